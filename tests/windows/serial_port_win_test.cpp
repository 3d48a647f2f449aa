// The Win32 serial port against the virtual radio: tests/windows/run.sh
// starts rp58-radiosim natively on its pseudo-terminal, links it as COM1 of
// the Wine prefix and names the port in RP58_TEST_COM. The line settings
// are read back from the device as Windows holds them.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "base/com_devices.h"
#include "clone/byte_io.h"
#include "clone/clone_read.h"
#include "clone/serial_port.h"
#include "image/document_data.h"
#include "support/clone_fakes.h"

namespace rp58 {
namespace {

class SerialPortWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* com = std::getenv("RP58_TEST_COM");
    if (com == nullptr || *com == '\0') GTEST_SKIP() << "RP58_TEST_COM names no port with a radio";
    device = com;
  }
  bool Open(SerialPort& port, const std::string& name) {
    PortSettings s;
    s.device = name;
    port.Stage(s);
    return port.Open();
  }
  std::string device;
};

TEST_F(SerialPortWinTest, OpenAppliesTheLineSettings) {
  SerialPort port;
  ASSERT_TRUE(Open(port, device)) << PortOpenFailureLine(port);
  EXPECT_TRUE(port.Configured());
  const HANDLE h = port.NativeHandle();
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  ASSERT_TRUE(::GetCommState(h, &dcb));
  EXPECT_EQ(dcb.BaudRate, 9600u);
  EXPECT_EQ(dcb.ByteSize, 8);
  EXPECT_EQ(dcb.Parity, NOPARITY);
  EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
  EXPECT_TRUE(dcb.fBinary);
  EXPECT_FALSE(dcb.fParity);
  EXPECT_FALSE(dcb.fOutxCtsFlow);
  EXPECT_FALSE(dcb.fOutxDsrFlow);
  EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_ENABLE));
  EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_ENABLE));
  EXPECT_FALSE(dcb.fOutX);
  EXPECT_FALSE(dcb.fInX);
  EXPECT_EQ(dcb.XonChar, 0x11);
  EXPECT_EQ(dcb.XoffChar, 0x13);
  COMMTIMEOUTS t{};
  ASSERT_TRUE(::GetCommTimeouts(h, &t));
  EXPECT_EQ(t.ReadIntervalTimeout, 100u);
  EXPECT_EQ(t.ReadTotalTimeoutMultiplier, 5u);
  EXPECT_EQ(t.ReadTotalTimeoutConstant, 500u);
  EXPECT_EQ(t.WriteTotalTimeoutMultiplier, 100u);
  EXPECT_EQ(t.WriteTotalTimeoutConstant, 5000u);
}

TEST_F(SerialPortWinTest, TheRadioIsReadWholeThroughThePort) {
  SerialPort port;
  ASSERT_TRUE(Open(port, device)) << PortOpenFailureLine(port);
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{port, sink, prompter, 1};
  RadioImage image;
  int progress = 0;
  ASSERT_TRUE(CloneRead(ctx, image, progress));
  EXPECT_EQ(progress, 424);
  EXPECT_TRUE(prompter.errors.empty());
  // The virtual radio serves a fresh default image.
  DocumentData fresh;
  SetDocumentDefaults(fresh);
  PackAll(fresh);
  EXPECT_EQ(image, fresh.RawImage());
}

TEST_F(SerialPortWinTest, ASilentLineTimesOutAndKeepsTheByte) {
  SerialPort port;
  ASSERT_TRUE(Open(port, device)) << PortOpenFailureLine(port);
  port.PurgeRx();
  std::uint8_t b = 0xA5;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.ReadByte(b), ByteResult::kTimeout);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  EXPECT_GE(ms, 400);  // the 505 ms of the read timeouts, not an immediate return
  EXPECT_EQ(b, 0xA5);
  EXPECT_EQ(PollByte(port, b), ByteResult::kOk);  // a poll of a silent line is no error
  EXPECT_EQ(b, 0xA5);
}

// Wine opens a device as often as asked, whatever the sharing mode says.
bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST_F(SerialPortWinTest, TheSecondOpenOfAPortIsBusy) {
  SerialPort first, second;
  ASSERT_TRUE(Open(first, device)) << PortOpenFailureLine(first);
  if (!UnderWine()) {
    EXPECT_FALSE(Open(second, device));
    EXPECT_EQ(second.LastError(), PortError::kBusy);
    EXPECT_EQ(PortOpenFailureId(second), sid::kPortBusy);
    EXPECT_FALSE(second.IsOpen());
  }
  // Closed, the port opens again (Close drops DTR, purges, closes).
  first.Close();
  EXPECT_FALSE(first.IsOpen());
  first.Close();  // closing twice is harmless
  EXPECT_TRUE(Open(second, device)) << PortOpenFailureLine(second);
}

TEST_F(SerialPortWinTest, PortsThatAreNotThere) {
  const struct {
    const char* device;
    PortError error;
  } cases[] = {
      {"COM9", PortError::kNoDevice},
      {"\\\\.\\COM9", PortError::kNoDevice},
  };
  for (const auto& c : cases) {
    SerialPort port;
    EXPECT_FALSE(Open(port, c.device)) << c.device;
    EXPECT_EQ(port.LastError(), c.error) << c.device;
    EXPECT_EQ(PortOpenFailureId(port), sid::kPortNoDeviceWin) << c.device;
    std::uint8_t b = 0;
    EXPECT_EQ(port.ReadByte(b), ByteResult::kGone) << c.device;
  }
}

TEST(ComDevicesWin, EachPortIsItsOwnDevice) {
  const ComDeviceMap map;
  for (int port = 1; port <= 4; ++port) EXPECT_EQ(map.Device(port), "COM" + std::to_string(port));
  EXPECT_EQ(map.Device(7), "COM1");
}

}  // namespace
}  // namespace rp58
