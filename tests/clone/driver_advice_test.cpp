// The Windows doctor's reading of the device manager: hardware ids, and the
// driver advice (Prolific PL2303 refusing its chip, a device problem, the
// FTDI latency timer). Plain rules, run on Linux and under Wine alike.
#include <gtest/gtest.h>

#include "base/string_table.h"
#include "clone/port_doctor.h"

namespace rp58 {
namespace {

// Letter case in the id does not matter, and a missing REV part blanks only the revision: the
// FTDIBUS id gives 0403:6001 and an empty revision. A vendor cut to three digits, as in VID_067,
// yields no ids at all.
TEST(UsbHardwareId, VendorProductAndRevision) {
  const struct {
    const char* id;
    const char* vidPid;
    const char* revision;
  } cases[] = {
      {"USB\\VID_067B&PID_2303&REV_0300", "067b:2303", "0300"},
      {"FTDIBUS\\COMPORT&VID_0403&PID_6001", "0403:6001", ""},
      {"usb\\vid_1a86&pid_7523&rev_0264", "1a86:7523", "0264"},
      {"ACPI\\PNP0501", "", ""},
      {"USB\\VID_067", "", ""},
  };
  for (const auto& c : cases) {
    // Each id gets a new record, so one that matches nothing is seen to leave both fields empty
    // instead of showing the values of the row before.
    SerialPortInfo info;
    ParseUsbHardwareId(c.id, info);
    EXPECT_EQ(info.vidPid, c.vidPid) << c.id;
    EXPECT_EQ(info.usbRevision, c.revision) << c.id;
  }
}

// A latency of -1 means no timer value, for the rows where the latency advice plays no part.
SerialPortInfo Adapter(const char* vidPid, const char* revision, const char* driver,
                       const char* version, int problem, int latency = -1) {
  SerialPortInfo p;
  p.device = "COM3";
  p.vidPid = vidPid;
  p.usbRevision = revision;
  p.driver = driver;
  p.driverVersion = version;
  p.problemCode = problem;
  p.latencyTimerMs = latency;
  return p;
}

TEST(WindowsDriverAdvice, NamesTheProblemThatKeepsTheAdapterFromWorking) {
  const struct {
    const char* name;
    SerialPortInfo port;
    std::vector<int> ids;
    std::string firstArg;
  } cases[] = {
      {"prolific refused (code 10)",
       Adapter("067b:2303", "0300", "Ser2pl", "3.8.41.0", 10),
       {sid::kDoctorProlificDriver},
       "3.8.41.0"},
      {"prolific old chip, new driver, no code yet",
       Adapter("067b:2303", "0300", "Ser2pl", "3.4.25.218", 0),
       {sid::kDoctorProlificDriver},
       "3.4.25.218"},
      {"prolific old chip, old driver works",
       Adapter("067b:2303", "0300", "Ser2pl", "3.3.2.105", 0),
       {},
       ""},
      {"prolific newer chip works", Adapter("067b:2303", "0400", "Ser2pl", "3.8.41.0", 0), {}, ""},
      {"another adapter's problem",
       Adapter("1a86:7523", "0264", "CH341SER_A64", "3.8.2023.2", 28),
       {sid::kDoctorDeviceProblem},
       "28"},
      {"ftdi slow latency",
       Adapter("0403:6001", "", "FTSER2K", "2.12.36.4", 0, 16),
       {sid::kDoctorFtdiLatencyWin},
       "16"},
      {"ftdi at 1 ms", Adapter("0403:6001", "", "FTSER2K", "2.12.36.4", 0, 1), {}, ""},
      {"built-in port", Adapter("", "", "Serial", "10.0.19041.1", 0), {}, ""},
  };
  for (const auto& c : cases) {
    const std::vector<DoctorLine> lines = WindowsDriverAdvice(c.port);
    std::vector<int> ids;
    for (const DoctorLine& l : lines) ids.push_back(l.stringId);
    EXPECT_EQ(ids, c.ids) << c.name;
    // A wrong id list does not end the test, so the first line is read only when there is one.
    if (!lines.empty()) {
      EXPECT_EQ(lines[0].arg, c.firstArg) << c.name;
    }
  }
}

}  // namespace
}  // namespace rp58
