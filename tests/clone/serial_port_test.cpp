/*
 * Opens a real SerialPort on the slave end of a pseudo-terminal while the test writes and reads
 * the master end, then checks how open failures are worded and how port numbers become device
 * paths. A port is staged with its settings, then opened, then used for bytes; the fixture does
 * this before each pty test, while other tests stage a port by hand or leave it to EnsurePortOpen.
 * A failed open leaves its reason in the port, and the wording helpers read it from there. The
 * last tests need no port: they parse ini text, and the COM device map is built from the result.
 */
#include "clone/serial_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "base/com_devices.h"
#include "base/string_table.h"
#include "base/ini_file.h"
#include "clone/byte_io.h"
#include "pseudo_terminal.h"
#include "support/clone_fakes.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

using Clock = std::chrono::steady_clock;

// The process id keeps parallel test runs apart. Within one process the same name gives the same
// path again, so the tests remove what they create.
std::string TempPath(const char* name) {
  return ::testing::TempDir() + "/rp58_" + std::to_string(::getpid()) + "_" + name;
}

class SerialPortPty : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.Open());
    PortSettings s;
    s.device = pty.SlavePath();
    port.Stage(s);
    ASSERT_TRUE(port.Open()) << PortOpenFailureLine(port);
  }
  // A short write counts as a failure. The ASSERT leaves only this helper, so the calling test
  // still goes on to its own checks.
  void Feed(const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(::write(pty.Master(), bytes.data(), bytes.size()),
              static_cast<ssize_t>(bytes.size()));
  }
  // Stops at the first result other than kOk, so a lost byte shows up as a shorter vector and not
  // as an endless loop.
  std::vector<std::uint8_t> Drain(std::size_t count) {
    std::vector<std::uint8_t> out;
    std::uint8_t b = 0;
    while (out.size() < count && port.ReadByte(b) == ByteResult::kOk) out.push_back(b);
    return out;
  }

  // Declared before the port, so it is destroyed after it and the port closes while its device
  // still exists.
  PseudoTerminal pty;
  SerialPort port;
};

// The 256 values include those a terminal may treat specially, such as 0x03, 0x0D, 0x11 and 0x13,
// so this fails if the line is not fully raw.
TEST_F(SerialPortPty, EveryByteValueArrivesIntact) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  Feed(all);
  EXPECT_EQ(Drain(256), all);
}

TEST_F(SerialPortPty, DataFFSplitAcrossTwoReadsIsOneByte) {
  // The line discipline doubles 0xFF; 255 zeros put the pair astride the
  // 256-byte read.
  std::vector<std::uint8_t> bytes(255, 0x00);
  // The zeros take positions 0 to 254, so the first 0xFF of the pair fills position 255 and the
  // second opens the next read. The line carries 258 bytes, of which 257 are data.
  bytes.push_back(0xFF);
  bytes.push_back(0x42);
  Feed(bytes);
  EXPECT_EQ(Drain(257), bytes);
}

TEST_F(SerialPortPty, SilentLineTimesOutAfterTheReadTimeout) {
  std::uint8_t b = 0x5A;
  const auto start = Clock::now();
  EXPECT_EQ(ReceiveByte(port, b), ByteResult::kTimeout);
  // Only a lower bound is checked, as a busy machine may take longer.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(500));
  // PollByte takes silence as kOk and leaves b alone, so the 0x5A set at the start must survive
  // both calls.
  EXPECT_EQ(PollByte(port, b), ByteResult::kOk);
  EXPECT_EQ(b, 0x5A);
}

// The byte goes out before the echo is awaited: the result is an error, yet 0x70 can be read at
// the master end.
TEST_F(SerialPortPty, SendWithoutEchoFails) {
  EXPECT_EQ(SendByte(port, 0x70), ByteResult::kLineError);
  std::uint8_t got = 0;
  ASSERT_EQ(::read(pty.Master(), &got, 1), 1);
  EXPECT_EQ(got, 0x70);
}

TEST_F(SerialPortPty, SendSucceedsWithTheEcho) {
  // SendByte waits for the echo on this same thread, so the echo must be queued first. It also
  // follows that SendByte may not discard waiting input.
  Feed({0x70});  // the echo, already waiting
  EXPECT_EQ(SendByte(port, 0x70), ByteResult::kOk);
}

TEST_F(SerialPortPty, PurgeDiscardsWhatWasNotRead) {
  Feed({1, 2, 3});
  std::uint8_t b = 0;
  ASSERT_EQ(port.ReadByte(b), ByteResult::kOk);
  ::usleep(20000);
  // Bytes 2 and 3 may sit in the port's own buffer or still in the terminal's queue. The purge has
  // to empty both, or one of them would be read in place of the 9.
  port.PurgeRx();
  Feed({9});
  ASSERT_EQ(port.ReadByte(b), ByteResult::kOk);
  EXPECT_EQ(b, 9);
}

TEST_F(SerialPortPty, VanishedDeviceIsGoneNotATimeout) {
  pty.Close();
  std::uint8_t b = 0;
  const auto start = Clock::now();
  EXPECT_EQ(port.ReadByte(b), ByteResult::kGone);
  // 400 ms is less than the 500 ms read timeout, so the loss was noticed without waiting it out.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.Write(0x06), ByteResult::kGone);
}

TEST_F(SerialPortPty, ClosedPortCanBeOpenedAgain) {
  // The settings staged in SetUp outlast Close, so Open needs no new Stage.
  port.Close();
  EXPECT_TRUE(port.Open()) << PortOpenFailureLine(port);
}

TEST(SerialPortOpen, FailuresKeepTheirReason) {
  // The line names the port as the user chose it: a COM port with its
  // device, or the device path alone.
  struct Case {
    std::string device;
    int comPort;  // 0: named by its path
    PortError error;
    const char* advice;
    std::string named;
    int id;
  };
  const std::vector<Case> cases = {
      {"/nonexistent/ttyUSB9", 3, PortError::kNoDevice, "[Devices]", "COM3 (/nonexistent/ttyUSB9)",
       sid::kPortNoDevice},
      {"/nonexistent/ttyUSB9", 0, PortError::kNoDevice, "[Devices]", "/nonexistent/ttyUSB9",
       sid::kPortNoDevice},
      {"/dev/null", 1, PortError::kNotSerial, "不是串口", "COM1 (/dev/null)", sid::kPortNotSerial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    SerialPort port;
    PortSettings s;
    s.device = c.device;
    // A port named by its path still carries a valid number, 1, while namedByPath keeps "COM1" out
    // of the text.
    s.portNumber = static_cast<std::uint8_t>(c.comPort == 0 ? 1 : c.comPort);
    s.namedByPath = c.comPort == 0;
    port.Stage(s);
    EXPECT_FALSE(port.Open());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.LastError(), c.error);
    const std::string line = PortOpenFailureLine(port);
    EXPECT_EQ(line.rfind(c.named + "：", 0), 0u) << line;
    EXPECT_NE(line.find(c.advice), std::string::npos) << line;

    testing::RecordingPrompter prompter;
    ReportPortOpenFailure(prompter, port);
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(prompter.errors[0].first, c.id);
    // The box shows a heading and then exactly the line PortOpenFailureLine returns, so both
    // wordings must change together.
    EXPECT_EQ(FormatString(c.id, prompter.errors[0].second), "串口错误\r\n" + line);
  }
}

TEST(SerialPortOpen, PortHeldByAnotherProgramIsBusy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores exclusive opens";
  PseudoTerminal pty;
  ASSERT_TRUE(pty.Open());
  SerialPort first, second;
  PortSettings s;
  s.device = pty.SlavePath();
  first.Stage(s);
  second.Stage(s);
  ASSERT_TRUE(first.Open());
  EXPECT_FALSE(second.Open());
  EXPECT_EQ(second.LastError(), PortError::kBusy);
  EXPECT_NE(PortOpenFailureLine(second).find("请关闭占用它的程序"), std::string::npos);
  first.Close();
  EXPECT_TRUE(second.Open());  // the exclusive flag went with the first
}

// An ordinary file with mode 0 will do, because the open is refused before it matters that the
// file is not a serial port.
TEST(SerialPortOpen, DeviceWithoutPermission) {
  if (::geteuid() == 0) GTEST_SKIP() << "root has every permission";
  const std::string path = TempPath("noaccess");
  { std::ofstream(path) << ""; }
  ::chmod(path.c_str(), 0);
  SerialPort port;
  PortSettings s;
  s.device = path;
  port.Stage(s);
  EXPECT_FALSE(port.Open());
  EXPECT_EQ(port.LastError(), PortError::kNoPermission);
  EXPECT_NE(PortOpenFailureLine(port).find("dialout"), std::string::npos);
  std::remove(path.c_str());
}

TEST(EnsurePortOpen, OpensTheMappedDeviceOnlyOnce) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.Open());
  const std::string link = TempPath("com2");
  std::remove(link.c_str());
  // The link can vanish while the pty behind it lives on. With the link gone the second call can
  // succeed only if it opens nothing, and after Close the same call fails with kNoDevice.
  ASSERT_EQ(::symlink(pty.SlavePath().c_str(), link.c_str()), 0);
  ComDeviceMap devices;
  devices.SetDevice(2, link);
  SerialPort port;
  ASSERT_TRUE(EnsurePortOpen(port, 2, devices));
  EXPECT_EQ(port.Settings().device, link);
  EXPECT_EQ(port.Settings().portNumber, 2);
  std::remove(link.c_str());
  EXPECT_TRUE(EnsurePortOpen(port, 2, devices));  // still open: not opened again
  port.Close();
  EXPECT_FALSE(EnsurePortOpen(port, 2, devices));
  EXPECT_EQ(port.LastError(), PortError::kNoDevice);
}

TEST(EnsurePortOpen, PortNumberOutsideOneToFourOpensCom1) {
  ComDeviceMap devices;
  devices.SetDevice(1, "/nonexistent/com1");
  SerialPort port;
  EXPECT_FALSE(EnsurePortOpen(port, 7, devices));
  EXPECT_EQ(port.Settings().device, "/nonexistent/com1");
  EXPECT_EQ(port.Settings().portNumber, 1);
  testing::RecordingPrompter prompter;
  // Number 7 is reported as port 1, the same fallback that EnsurePortOpen uses.
  ReportPortNotConnected(prompter, 7);
  ReportPortNotConnected(prompter, 2, "/dev/ttyUSB0");  // named by its path
  EXPECT_EQ(prompter.errors,
            (std::vector<std::pair<int, std::string>>{{81, "1"}, {4007, "/dev/ttyUSB0"}}));
}

// Section and key names match in any case, blanks and quotes around a value are dropped, and the
// first of two COM1 entries wins. COM1 under [Initialize] has no effect on the map.
TEST(ComDeviceMap, DefaultsAndIniOverrides) {
  IniFile ini;
  ini.Parse(
      "[Initialize]\r\nCOM_PORT=2\r\nCOM1=/dev/wrong-section\r\n"
      "[devices]\r\n com1 = /dev/ttyUSB0 \r\nCOM3=\"/dev/serial/by-id/usb-FTDI\"\r\nCOM4=\r\n"
      "COM1=/dev/second-entry\r\n");
  const ComDeviceMap map = ComDeviceMap::FromIni(ini);
  EXPECT_EQ(map.Device(1), "/dev/ttyUSB0");
  EXPECT_EQ(map.Device(2), "/dev/ttyS1");
  EXPECT_EQ(map.Device(3), "/dev/serial/by-id/usb-FTDI");
  EXPECT_EQ(map.Device(4), "/dev/ttyS3");  // an empty value keeps the default
  EXPECT_EQ(map.Device(0), "/dev/ttyUSB0");
  EXPECT_EQ(ini.Value("INITIALIZE", "com_port"), "2");
  EXPECT_FALSE(ini.Value("Devices", "COM5").has_value());
}

TEST(ComDeviceMap, DeviceNamesResolve) {
  ComDeviceMap map;
  map.SetDevice(3, "/dev/ttyUSB1");
  struct Case {
    const char* name;
    const char* device;
    int port;
  };
  const Case cases[] = {{"COM3", "/dev/ttyUSB1", 3},
                        {"com1", "/dev/ttyS0", 1},
                        {"COM5", "COM5", 1},
                        {"COM", "COM", 1},
                        {"/dev/ttyACM0", "/dev/ttyACM0", 1}};
  for (const Case& c : cases) {
    // Starts at 0, which no case expects, so ResolveDevice must set the port even when it hands
    // the name back unchanged.
    int port = 0;
    EXPECT_EQ(ResolveDevice(c.name, map, port), c.device) << c.name;
    EXPECT_EQ(port, c.port) << c.name;
  }
}

TEST(IniFile, EditorsByteOrderMarkIsSkipped) {
  IniFile ini;
  // If the mark were kept, the first line would not start with the bracket, the section would be
  // missed and COM2 would stay /dev/ttyS1.
  ini.Parse("\xEF\xBB\xBF[Devices]\nCOM2=/dev/ttyACM0\n");
  EXPECT_EQ(ComDeviceMap::FromIni(ini).Device(2), "/dev/ttyACM0");
}

TEST(IniFile, MissingFileIsEmpty) {
  IniFile ini;
  EXPECT_FALSE(ini.Load("/nonexistent/RP58Win.ini"));
  EXPECT_EQ(ComDeviceMap::FromIni(ini).Device(2), "/dev/ttyS1");
}

}  // namespace
}  // namespace rp58
