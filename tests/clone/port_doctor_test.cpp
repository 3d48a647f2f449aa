// The connection doctor on fake sysfs, /dev and /proc trees.
#include "clone/port_doctor.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/com_devices.h"
#include "base/string_table.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

namespace fs = std::filesystem;

// A machine's view of its serial ports, built under a temporary directory.
class FakeSystem {
 public:
  // All the roots lie in the temporary directory, so a test sees only the ports, rules and
  // processes it adds, whatever the real machine has. The folders exist from the start, so an
  // empty system is one without ports, not one without sysfs.
  FakeSystem() {
    paths.sys = dir_ / "sys";
    paths.dev = dir_ / "dev";
    paths.proc = dir_ / "proc";
    paths.udevRules = {dir_ / "etc/udev/rules.d", dir_ / "usr/lib/udev/rules.d"};
    for (const std::string& d : {paths.sys + "/class/tty", paths.dev, paths.proc})
      fs::create_directories(d);
    for (const std::string& d : paths.udevRules) fs::create_directories(d);
  }

  // The package's cable rule in udev's folder `folder` (0 /etc, 1 /usr/lib);
  // "/dev/null" links it there, as `udevadm` masking does.
  std::string AddCableRule(int folder, const std::string& text = "TAG+=\"uaccess\"") {
    // The folder number indexes the list set up in the constructor and is not checked, so it must
    // be 0 or 1.
    const fs::path rule = fs::path(paths.udevRules[folder]) / std::string(kCableRuleName);
    if (text == "/dev/null")
      fs::create_symlink("/dev/null", rule);
    else
      Write(rule, text);
    return rule;
  }

  // A USB adapter: the tty's device is the usb-serial port (driver `driver`)
  // under the USB interface under the USB device with the id strings.
  void AddUsb(const std::string& tty, const std::string& vid, const std::string& pid,
              const std::string& vendor, const std::string& product, const std::string& driver,
              int latency = -1) {
    // The tty name is part of the USB device's folder, so several adapters can stand side by side.
    // For ttyUSB0 the id files are in 1-ttyUSB0 and the port is two levels below, in
    // 1-ttyUSB0/1-1:1.0/ttyUSB0, so a reader has to climb from the port to find them.
    const fs::path usb = fs::path(paths.sys) / "devices/pci0000:00/usb1" / ("1-" + tty);
    const fs::path port = usb / "1-1:1.0" / tty;
    fs::create_directories(port / "tty" / tty);
    Write(usb / "idVendor", vid);
    Write(usb / "idProduct", pid);
    Write(usb / "manufacturer", vendor);
    Write(usb / "product", product);
    Write(usb / "serial", "A10K" + tty);
    // A negative latency writes no file at all, which is how a driver without such a timer looks
    // in sysfs.
    if (latency >= 0) Write(port / "latency_timer", std::to_string(latency));
    AddDriver(port, driver);
    AddClassTty(tty, port);
  }

  // A built-in port; `type` 0 is a UART that is not there.
  void AddBuiltIn(const std::string& tty, int type) {
    // All built-in ports share this one platform device, so adding a second one finds the folder
    // and its driver link already there.
    const fs::path platform = fs::path(paths.sys) / "devices/platform/serial8250";
    fs::create_directories(platform / "tty" / tty);
    AddDriver(platform, "serial8250");
    AddClassTty(tty, platform);
    // This has to follow AddClassTty, which creates the folder: a stream does not create missing
    // folders, and Write would fail without a word.
    Write(fs::path(paths.sys) / "class/tty" / tty / "type", std::to_string(type));
  }

  void AddById(const std::string& name, const std::string& tty) {
    fs::create_directories(fs::path(paths.dev) / "serial/by-id");
    // The target is relative, as udev makes it: two levels up from dev/serial/by-id is the fake
    // dev folder. An absolute /dev path would lead out to the real machine.
    fs::create_symlink("../../" + tty, fs::path(paths.dev) / "serial/by-id" / name);
  }

  // A process; `openDevice` (as in a real /proc: "/dev/ttyUSB0") among its fds.
  void AddProcess(int pid, const std::string& comm, const std::string& openDevice = {}) {
    const fs::path p = fs::path(paths.proc) / std::to_string(pid);
    fs::create_directories(p / "fd");
    Write(p / "comm", comm);
    // Each process has at least one open file that is not a serial port, so having descriptors
    // does not by itself make it a holder.
    fs::create_symlink("/dev/null", p / "fd/0");
    // The target is the plain /dev name, not the path under the temporary directory, and it need
    // not exist, since a link can be made and read without its target.
    if (!openDevice.empty()) fs::create_symlink(openDevice, p / "fd/3");
  }

  SystemPaths paths;

 private:
  // The newline is there because sysfs and /proc end their values with one, so a reader has to
  // strip it before comparing ids or names.
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text << "\n";
  }
  // The driver's name is not stored in a file; it is the last part of the path that the "driver"
  // link points to.
  void AddDriver(const fs::path& device, const std::string& driver) {
    const fs::path d = fs::path(paths.sys) / "bus/drivers" / driver;
    fs::create_directories(d);
    // Creating a link that exists would throw, hence the check for built-in ports that share a
    // device. The check follows the link, so the driver folder must be made first, or a link left
    // dangling would count as missing.
    if (!fs::exists(device / "driver", ec_)) fs::create_directory_symlink(d, device / "driver");
  }
  void AddClassTty(const std::string& tty, const fs::path& device) {
    const fs::path cls = fs::path(paths.sys) / "class/tty" / tty;
    fs::create_directories(cls);
    // Connects the two halves of the tree: the class entry found by tty name leads through this
    // link to the device, and from there to the driver and the USB ids.
    fs::create_directory_symlink(device, cls / "device");
    Write(fs::path(paths.dev) / tty, "");  // the device node stands in as a file
  }
  test::TempDir dir_;
  // Passed only to choose the form of exists() that reports an error instead of throwing; its
  // value is not read.
  std::error_code ec_;
};

// The ports are added out of order on purpose. USB adapters must come before built-in ports, and
// ttyS0 before ttyS1, whatever order the folder is read in.
TEST(PortDoctor, ListsPortsWithWhatSysfsKnows) {
  FakeSystem sys;
  sys.AddBuiltIn("ttyS1", 4);
  sys.AddBuiltIn("ttyS0", 4);
  sys.AddBuiltIn("ttyS2", 0);
  sys.AddUsb("ttyUSB0", "0403", "6001", "FTDI", "FT232R USB UART", "ftdi_sio", 16);
  sys.AddUsb("ttyACM0", "1a86", "55d4", "QinHeng", "USB Single Serial", "cdc_acm");
  sys.AddById("usb-FTDI_FT232R_USB_UART_A10KttyUSB0-if00-port0", "ttyUSB0");
  ComDeviceMap map;
  // COM2 is set through the by-id link and COM3 through the plain name. Both lead to the same tty,
  // so the port must list both numbers, which a comparison of the bare strings would miss.
  map.SetDevice(2, "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KttyUSB0-if00-port0");
  map.SetDevice(3, "/dev/ttyUSB0");

  const std::vector<SerialPortInfo> ports = ListSerialPorts(sys.paths, map);
  ASSERT_EQ(ports.size(), 4u);  // ttyS2 has no UART
  EXPECT_EQ(ports[0].device, "/dev/ttyUSB0");
  EXPECT_EQ(ports[0].byId, "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KttyUSB0-if00-port0");
  EXPECT_EQ(ports[0].vidPid, "0403:6001");
  EXPECT_EQ(ports[0].vendor, "FTDI");
  EXPECT_EQ(ports[0].product, "FT232R USB UART");
  EXPECT_EQ(ports[0].usbSerial, "A10KttyUSB0");
  EXPECT_EQ(ports[0].driver, "ftdi_sio");
  EXPECT_EQ(ports[0].latencyTimerMs, 16);
  EXPECT_EQ(ports[0].comPorts, (std::vector<int>{2, 3}));
  EXPECT_EQ(ports[1].device, "/dev/ttyACM0");
  EXPECT_EQ(ports[1].driver, "cdc_acm");
  EXPECT_EQ(ports[2].device, "/dev/ttyS0");
  EXPECT_EQ(ports[2].comPorts, (std::vector<int>{1}));  // the default COM1
  // A built-in port has no USB device above it, so the search for ids must end with nothing found.
  EXPECT_TRUE(ports[2].vidPid.empty());
  EXPECT_EQ(ports[2].driver, "serial8250");
  EXPECT_EQ(ports[3].device, "/dev/ttyS1");

  const auto lines = PortListText(ports, [](const DoctorLine& l) {
    return FormatString(l.stringId, l.arg);
  });
  // The lines are indexed next, so a list that is too short has to end the test here.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "/dev/ttyUSB0  COM2  COM3");
  EXPECT_NE(lines[2].find("0403:6001 FTDI FT232R USB UART (A10KttyUSB0)"), std::string::npos);
}

// An opener that fails with `error`, or hands out `link`.
PortOpener Opener(PortError error, ByteLink* link = nullptr) {
  // The values are captured by copy because the opener outlives this call. The link itself is not
  // owned: it must live as long as the opener, and has to be given when the error is kNone, or a
  // success would hand out null.
  return [error, link](const std::string&, PortError& e, int&) -> ByteLink* {
    e = error;
    return error == PortError::kNone ? link : nullptr;
  };
}

// Echoes every byte, as the cable does.
class EchoLink : public ByteLink {
 public:
  // Holds a single echo, so a second write before a read replaces the first byte. Each echo can be
  // read once; after that, reads time out.
  ByteResult Write(std::uint8_t b) override {
    last_ = b;
    due_ = true;
    return ByteResult::kOk;
  }
  ByteResult ReadByte(std::uint8_t& b) override {
    if (!due_) return ByteResult::kTimeout;
    due_ = false;
    b = last_;
    return ByteResult::kOk;
  }
  void PurgeRx() override {}

 private:
  std::uint8_t last_ = 0;
  bool due_ = false;
};

// Nothing on the other end.
class SilentLink : public ByteLink {
 public:
  // Writes succeed and only the reads time out, so the doctor sees a port that works with no echo
  // coming back, not a port that fails.
  ByteResult Write(std::uint8_t) override { return ByteResult::kOk; }
  ByteResult ReadByte(std::uint8_t&) override { return ByteResult::kTimeout; }
  void PurgeRx() override {}
};

// A device node of group dialout (or the group with its number) that the
// group may read and write.
std::string MakeDialoutDevice(const std::string& file) {
  const group* g = ::getgrnam("dialout");
  // On a machine without a dialout group, the number 20 is used, and its digits are returned in
  // place of a name.
  const gid_t gid = g ? g->gr_gid : 20;
  // A user id of -1 leaves the owner as it is. If the group cannot be changed, the file stays
  // untouched and the expected answer is "dialout", the same as in the other permission rows.
  if (::chown(file.c_str(), static_cast<uid_t>(-1), gid) != 0) return "dialout";  // not root: the fallback
  ::chmod(file.c_str(), 0660);
  return g ? g->gr_name : std::to_string(gid);
}

TEST(PortDoctor, NamesTheCause) {
  EchoLink echo;
  SilentLink silent;
  // The radio checks ignore the link and give a fixed answer. The "no echo" row uses the one that
  // succeeds, yet expects a cable problem: without an echo, the radio's answer must not count.
  const RadioCheck noRadio = [](ByteLink&, std::string&) { return false; };
  const RadioCheck radio = [](ByteLink&, std::string& id) {
    id = "KR-418 VHF, 1C010042";
    return true;
  };
  struct Case {
    const char* name;
    std::function<void(FakeSystem&)> setUp;
    std::string device;
    PortOpener open;
    RadioCheck radioCheck;
    DoctorVerdict verdict;
    // The lines are compared in order and by string id, so the wording of a message can change
    // without touching this table.
    std::vector<DoctorLine> lines;  // "GROUP" in an arg: the device's group
  };
  // The latency is 1 ms here so that the latency advice does not add a line to rows about
  // something else.
  const auto ftdi = [](FakeSystem& s) {
    s.AddUsb("ttyUSB0", "0403", "6001", "FTDI", "FT232R USB UART", "ftdi_sio", 1);
  };
  const std::vector<Case> cases = {
      {"missing device: the adapters that are there",
       [&](FakeSystem& s) {
         // The built-in port is added as well to show that the list of adapters names only the USB
         // one.
         ftdi(s);
         s.AddBuiltIn("ttyS0", 4);
       },
       "/dev/ttyUSB1", Opener(PortError::kNoDevice), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kPortNoDevice, "/dev/ttyUSB1"},
        {sid::kDoctorAdapters, "/dev/ttyUSB0 [0403:6001] FTDI FT232R USB UART"}}},
      {"missing device, no adapter, brltty running",
       [](FakeSystem& s) {
         // An unrelated process beside brltty, which must not be mentioned in the report.
         s.AddProcess(1, "systemd");
         s.AddProcess(812, "brltty");
       },
       "/dev/ttyUSB0", Opener(PortError::kNoDevice), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kPortNoDevice, "/dev/ttyUSB0"}, {sid::kDoctorNoAdapters, ""},
        {sid::kDoctorBrltty, "812"}}},
      {"no permission: the device's group and the fix", ftdi, "/dev/ttyUSB0",
       Opener(PortError::kNoPermission), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kDoctorNoPermission, "/dev/ttyUSB0"}, {sid::kDoctorJoinGroup, "GROUP"}}},
      {"no permission on a device of root's group: dialout", ftdi, "/dev/ttyUSB0",
       Opener(PortError::kNoPermission), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kDoctorNoPermission, "/dev/ttyUSB0"}, {sid::kDoctorJoinGroup, "dialout"}}},
      {"no permission with the cable rule in force: the seat, SSH, containers",
       [&](FakeSystem& s) {
         ftdi(s);
         // The rule lies in /usr/lib with nothing over it in /etc, so it is in force and the
         // report names its path.
         s.AddCableRule(1);
       },
       "/dev/ttyUSB0", Opener(PortError::kNoPermission), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kDoctorNoPermission, "/dev/ttyUSB0"}, {sid::kDoctorCableRule, "RULE"},
        {sid::kDoctorJoinGroup, "dialout"}}},
      {"no permission, the rule in force, an adapter it does not cover",
       [](FakeSystem& s) {
         // The ids 2341:0043 are not among those the rule covers, so having the rule installed is
         // no help here and the advice names the adapter instead.
         s.AddUsb("ttyUSB0", "2341", "0043", "Arduino", "Uno", "cdc_acm");
         s.AddCableRule(0);
       },
       "/dev/ttyUSB0", Opener(PortError::kNoPermission), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kDoctorNoPermission, "/dev/ttyUSB0"},
        {sid::kDoctorCableRuleOtherAdapter, "2341:0043"},
        {sid::kDoctorJoinGroup, "dialout"}}},
      {"no permission, the rule masked in /etc: only the group",
       [&](FakeSystem& s) {
         ftdi(s);
         // A link to /dev/null in /etc hides the file of the same name in /usr/lib. The rule is
         // therefore installed but not in force, and the report must not mention it.
         s.AddCableRule(0, "/dev/null");
         s.AddCableRule(1);
       },
       "/dev/ttyUSB0", Opener(PortError::kNoPermission), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kDoctorNoPermission, "/dev/ttyUSB0"}, {sid::kDoctorJoinGroup, "dialout"}}},
      {"busy: the program that holds it",
       [&](FakeSystem& s) {
         ftdi(s);
         s.AddProcess(4242, "minicom", "/dev/ttyUSB0");
         // This process holds another port, so finding just any open tty is not enough to name the
         // holder.
         s.AddProcess(4243, "bash", "/dev/ttyS0");
       },
       "/dev/ttyUSB0", Opener(PortError::kBusy), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kPortBusy, "/dev/ttyUSB0"}, {sid::kDoctorHeldBy, "4242 (minicom)"}}},
      {"busy through a by-id name, holder unseen, ModemManager and brltty running",
       [&](FakeSystem& s) {
         ftdi(s);
         // The device is asked for by its link here, so telling that it is a USB port, and that
         // brltty matters, takes following the link to ttyUSB0.
         s.AddById("usb-FTDI-port0", "ttyUSB0");
         s.AddProcess(700, "ModemManager");
         s.AddProcess(812, "brltty");
       },
       "/dev/serial/by-id/usb-FTDI-port0", Opener(PortError::kBusy), noRadio,
       DoctorVerdict::kPortProblem,
       {{sid::kPortBusy, "/dev/serial/by-id/usb-FTDI-port0"}, {sid::kDoctorHolderUnknown, ""},
        {sid::kDoctorModemManager, "700"}, {sid::kDoctorBrltty, "812"}}},
      {"busy on a built-in port: brltty does not matter",
       [](FakeSystem& s) {
         s.AddBuiltIn("ttyS0", 4);
         s.AddProcess(812, "brltty");
       },
       "/dev/ttyS0", Opener(PortError::kBusy), noRadio, DoctorVerdict::kPortProblem,
       {{sid::kPortBusy, "/dev/ttyS0"}, {sid::kDoctorHolderUnknown, ""}}},
      {"FTDI latency timer at 16 ms, cable works, no radio",
       [](FakeSystem& s) {
         // At 16 ms the latency line is added before the result, but it is only advice: the
         // verdict is still that the cable works.
         s.AddUsb("ttyUSB0", "0403", "6001", "FTDI", "FT232R USB UART", "ftdi_sio", 16);
       },
       "/dev/ttyUSB0", Opener(PortError::kNone, &echo), noRadio, DoctorVerdict::kCableWorks,
       {{sid::kDoctorFtdiLatency, "16"}, {sid::kDoctorSwitchRadioOn, "/dev/ttyUSB0"}}},
      {"a radio answers", ftdi, "/dev/ttyUSB0", Opener(PortError::kNone, &echo), radio,
       DoctorVerdict::kRadioAnswers,
       {{sid::kCableOk, "/dev/ttyUSB0"}, {sid::kDoctorRadioAnswers, "KR-418 VHF, 1C010042"}}},
      {"no echo", ftdi, "/dev/ttyUSB0", Opener(PortError::kNone, &silent), radio,
       DoctorVerdict::kCableProblem, {{sid::kCableNoEcho, "/dev/ttyUSB0"}}},
      {"not a serial port", ftdi, "/dev/ttyUSB0", Opener(PortError::kNotSerial), noRadio,
       DoctorVerdict::kPortProblem, {{sid::kPortNotSerial, "/dev/ttyUSB0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSystem sys;
    c.setUp(sys);
    std::string group = "dialout";
    // The row's name chooses this step, so renaming the row changes what it tests. It runs after
    // setUp, because the device file must exist before its group can be changed.
    if (std::string(c.name).find("device's group") != std::string::npos)
      group = MakeDialoutDevice(sys.paths.dev + "/ttyUSB0");
    const DoctorReport report = DiagnosePort(sys.paths, ComDeviceMap(), c.device, c.device, c.open, c.radioCheck);
    EXPECT_EQ(report.verdict, c.verdict);
    // The loop goes by the expected count, so a shorter report has to stop the test here before it
    // is indexed.
    ASSERT_EQ(report.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(report.lines[i].stringId, c.lines[i].stringId) << "line " << i;
      std::string want = c.lines[i].arg == "GROUP" ? group : c.lines[i].arg;
      // The path lies in a temporary directory and is not known when the table is written, so the
      // word RULE is replaced here.
      if (want == "RULE") want = InstalledCableRule(sys.paths);
      EXPECT_EQ(report.lines[i].arg, want) << "line " << i;
    }
  }
}

// The rule the package installs gives exactly the adapters the doctor knows
// it covers to the seat's user and keeps ModemManager off them.
TEST(PortDoctor, CableRuleMatchesThePackagedRule) {
  std::ifstream in(std::string(RP58_SOURCE_DIR) + "/packaging/" + std::string(kCableRuleName));
  // If the file could not be opened, the loop would read nothing and the later failure would look
  // like a difference in the adapters.
  ASSERT_TRUE(in.good());
  std::vector<std::string> covered;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t vendor = line.find("ATTRS{idVendor}==\"");
    // The test for an empty line comes first because the next one reads its first character. Lines
    // that name no vendor are passed over.
    if (line.empty() || line[0] == '#' || vendor == std::string::npos) continue;
    const std::size_t product = line.find("ATTRS{idProduct}==\"");
    // The position is used in arithmetic next, so a vendor without a product has to end the test
    // here.
    ASSERT_NE(product, std::string::npos) << line;
    // 18 and 19 are the lengths of the two search texts up to and including the opening quote, so
    // each part starts at the first digit of an id: vendor 0403 and product 6001 become
    // "0403:6001".
    covered.push_back(line.substr(vendor + 18, 4) + ":" + line.substr(product + 19, 4));
    EXPECT_NE(line.find("TAG+=\"uaccess\""), std::string::npos) << line;
    EXPECT_NE(line.find("ENV{ID_MM_DEVICE_IGNORE}=\"1\""), std::string::npos) << line;
  }
  // The order counts too: the doctor's table must list the adapters in the same order as the rule
  // file, with none missing, added or repeated.
  EXPECT_EQ(covered, std::vector<std::string>(std::begin(kCableRuleAdapters),
                                              std::end(kCableRuleAdapters)));
}

}  // namespace
}  // namespace rp58
