/*
 * Finds out why a serial port does not work by reading sysfs, procfs, udev rule folders and the
 * device node, then trying the port itself. The diagnosis first gathers the ports and the
 * interfering daemons, then goes from node to open, cable and radio, stopping at the first stage
 * that fails. The helpers share no state. They take their root folders from SystemPaths, so a fake
 * tree can stand in for the real one, and they compare devices by resolved path, so that links to
 * one port count as the same port.
 */
#include "clone/port_doctor.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/com_devices.h"
#include "base/string_table.h"
#include "clone/cable_test.h"

namespace rp58 {

namespace fs = std::filesystem;

namespace {

// USB adapters that brltty's device rules claim (its braille displays use
// the same converter chips).
constexpr std::string_view kBrlttyClaims[] = {"1a86:7523", "10c4:ea60", "0403:6001", "067b:2303"};

// A missing or unreadable file gives an empty string, which callers take as "attribute not there".
std::string ReadLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// A /dev path as the user names it, under the (possibly fake) dev root.
fs::path UnderDev(const SystemPaths& paths, const std::string& device) {
  // The "/dev/" is cut off because joining an absolute path would replace the root. With dev root
  // "/tmp/t/dev", "/dev/ttyS0" becomes "/tmp/t/dev/ttyS0".
  if (paths.dev != "/dev" && StartsWith(device, "/dev/")) return fs::path(paths.dev) / device.substr(5);
  return device;
}

// The reverse: a path under the dev root as "/dev/...".
std::string AsDevName(const SystemPaths& paths, const fs::path& real) {
  // The root is resolved too, because the paths passed in are already canonical and would not
  // match a root that is itself a link. The added "/" keeps a sibling such as "/dev2" from
  // matching.
  const std::string root = fs::weakly_canonical(paths.dev).string();
  const std::string s = real.string();
  if (StartsWith(s, root + "/")) return "/dev/" + s.substr(root.size() + 1);
  return s;
}

// Any failure, be it a missing file or a link loop, gives an empty path. Test for that before
// comparing two results, or two failures would look like the same device.
fs::path Canonical(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::canonical(p, ec);
  return ec ? fs::path() : c;
}

bool IsSerialName(const std::string& name) {
  return StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM") || StartsWith(name, "ttyS") ||
         StartsWith(name, "ttyAMA");
}

// Reads the USB attributes from the first folder above `device` that has them.
void ReadUsb(const fs::path& sysRoot, fs::path dir, SerialPortInfo& info) {
  const fs::path root = Canonical(sysRoot);
  // The tty's device folder lies below the USB device that holds the ids: from
  // ".../1-2/1-2:1.0/ttyUSB0" two steps up reach "1-2". The climb ends after 8 levels, at the
  // sysfs root or at "/", whose parent is itself.
  for (int depth = 0; depth < 8 && !dir.empty() && dir != root && dir != dir.parent_path();
       ++depth, dir = dir.parent_path()) {
    if (!fs::exists(dir / "idVendor")) continue;
    info.vidPid = ReadLine(dir / "idVendor") + ":" + ReadLine(dir / "idProduct");
    info.vendor = ReadLine(dir / "manufacturer");
    info.product = ReadLine(dir / "product");
    info.usbSerial = ReadLine(dir / "serial");
    // Stopping at the nearest match matters, since hubs further up have an idVendor of their own.
    return;
  }
}

int Order(const SerialPortInfo& p) {
  if (StartsWith(p.device, "/dev/ttyUSB")) return 0;
  if (StartsWith(p.device, "/dev/ttyACM")) return 1;
  return 2;
}

// "ttyS10" after "ttyS9".
bool NaturalLess(const std::string& a, const std::string& b) {
  // The shorter name goes first, so numbers without leading zeros sort by value when the prefix is
  // the same.
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string ProcessList(const std::vector<ProcessInfo>& list) {
  std::string text;
  for (const ProcessInfo& p : list) {
    if (!text.empty()) text += ", ";
    text += std::to_string(p.pid) + " (" + p.name + ")";
  }
  return text;
}

// The group whose members may use the device: its own when the group may
// read and write it (and is not root's), else dialout, the group serial
// devices belong to on Debian and its relatives.
std::string GroupOf(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || st.st_gid == 0 ||
      (st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
    return "dialout";
  if (const group* g = ::getgrgid(st.st_gid)) return g->gr_name;
  // A group id without an entry in the group database is given as its number.
  return std::to_string(st.st_gid);
}

}  // namespace

// The first folder that has an entry of the rule's name decides, and later folders are not looked
// at. An empty file or a link to /dev/null masks the rule, as udev treats it, so the result is
// then empty, as for no rule.
std::string InstalledCableRule(const SystemPaths& paths) {
  for (const std::string& dir : paths.udevRules) {
    const fs::path rule = fs::path(dir) / kCableRuleName;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link still counts as the deciding
    // entry. Its size then cannot be read and the result is empty.
    if (!fs::exists(fs::symlink_status(rule, ec))) continue;
    if (fs::is_symlink(fs::symlink_status(rule, ec)) && fs::read_symlink(rule, ec) == "/dev/null")
      return {};
    const std::uintmax_t size = fs::file_size(rule, ec);
    return ec || size == 0 ? std::string() : rule.string();
  }
  return {};
}

// Builds the list from sysfs first, then adds by-id names and COM numbers to the ports found
// there. Those two passes match on the "/dev/..." name and never add a port.
std::vector<SerialPortInfo> ListSerialPorts(const SystemPaths& paths, const ComDeviceMap& map) {
  std::vector<SerialPortInfo> ports;
  std::error_code ec;
  const fs::path classTty = fs::path(paths.sys) / "class" / "tty";
  for (const auto& entry : fs::directory_iterator(classTty, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsSerialName(name) || !fs::exists(entry.path() / "device")) continue;
    // A built-in port without a UART behind it reports type 0.
    if (StartsWith(name, "ttyS") && ReadLine(entry.path() / "type") == "0") continue;
    SerialPortInfo info;
    info.device = "/dev/" + name;
    const fs::path device = Canonical(entry.path() / "device");
    // The driver's name is the last part of the resolved link, such as "ftdi_sio", and is empty
    // when no driver link exists.
    info.driver = Canonical(device / "driver").filename().string();
    if (fs::exists(device / "latency_timer"))
      info.latencyTimerMs = std::atoi(ReadLine(device / "latency_timer").c_str());
    ReadUsb(paths.sys, device, info);
    ports.push_back(std::move(info));
  }
  // With an error code given, a missing by-id folder yields an empty loop instead of an exception.
  for (const auto& link : fs::directory_iterator(fs::path(paths.dev) / "serial" / "by-id", ec)) {
    const std::string target = AsDevName(paths, Canonical(link.path()));
    for (SerialPortInfo& p : ports) {
      if (p.device == target) p.byId = "/dev/serial/by-id/" + link.path().filename().string();
    }
  }
  // A mapping may go through a link, so it is resolved before the comparison. Two COM numbers
  // mapped to one device are both kept, in ascending order.
  for (int com = 1; com <= 4; ++com) {
    const fs::path mapped = Canonical(UnderDev(paths, map.Device(com)));
    if (mapped.empty()) continue;
    const std::string target = AsDevName(paths, mapped);
    for (SerialPortInfo& p : ports) {
      if (p.device == target) p.comPorts.push_back(com);
    }
  }
  std::sort(ports.begin(), ports.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
    if (Order(a) != Order(b)) return Order(a) < Order(b);
    return NaturalLess(a.device, b.device);
  });
  return ports;
}

// Compares the resolved target of each open descriptor with the resolved device. Descriptor
// folders this user may not read are passed over, so an empty result means no holder was visible,
// not that there is none.
std::vector<ProcessInfo> ProcessesHolding(const SystemPaths& paths, const std::string& device) {
  std::vector<ProcessInfo> found;
  const fs::path target = Canonical(UnderDev(paths, device));
  if (target.empty()) return found;
  std::error_code ec;
  for (const auto& proc : fs::directory_iterator(paths.proc, ec)) {
    const std::string pid = proc.path().filename().string();
    if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
    std::error_code fdEc;
    for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fdEc)) {
      std::error_code linkEc;
      fs::path to = fs::read_symlink(fd.path(), linkEc);
      if (linkEc) continue;
      // Links such as "pipe:[123]" also count as relative. Joined to the fd folder they resolve to
      // nothing, and the empty path cannot equal the target, which was checked above.
      if (to.is_relative()) to = fd.path().parent_path() / to;
      if (Canonical(UnderDev(paths, to.string())) == target) {
        found.push_back({std::atoi(pid.c_str()), ReadLine(proc.path() / "comm")});
        // One match is enough, so a process with several descriptors on the port is listed once.
        break;
      }
    }
  }
  std::sort(found.begin(), found.end(),
            [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  return found;
}

std::vector<ProcessInfo> RunningPortGrabbers(const SystemPaths& paths) {
  std::vector<ProcessInfo> found;
  std::error_code ec;
  for (const auto& proc : fs::directory_iterator(paths.proc, ec)) {
    const std::string pid = proc.path().filename().string();
    if (pid.empty() || !std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
    const std::string comm = ReadLine(proc.path() / "comm");
    // The kernel cuts comm to 15 characters; both names are short enough to compare whole.
    if (comm == "brltty" || comm == "ModemManager")
      found.push_back({std::atoi(pid.c_str()), comm});
  }
  std::sort(found.begin(), found.end(),
            [](const ProcessInfo& a, const ProcessInfo& b) { return a.pid < b.pid; });
  return found;
}

// `device` is the path that is examined and opened, while `shown` is the name put into messages.
// Lines are added in the order they are found, with the main finding ahead of its hints.
DoctorReport DiagnosePort(const SystemPaths& paths, const ComDeviceMap& map,
                          const std::string& device, const std::string& shown,
                          const PortOpener& open, const RadioCheck& radio) {
  DoctorReport report;
  auto say = [&report](int id, std::string arg = {}) { report.lines.push_back({id, std::move(arg)}); };
  const std::vector<SerialPortInfo> ports = ListSerialPorts(paths, map);
  const std::vector<ProcessInfo> grabbers = RunningPortGrabbers(paths);
  const fs::path real = Canonical(UnderDev(paths, device));
  // A by-id link is turned into its kernel name, such as "/dev/ttyUSB0", since the port list is
  // keyed by that. An unresolvable path stays as given and matches no USB entry.
  const std::string realName = real.empty() ? device : AsDevName(paths, real);
  const auto info = std::find_if(ports.begin(), ports.end(),
                                 [&](const SerialPortInfo& p) { return p.device == realName; });
  const bool onUsb = info != ports.end() && !info->vidPid.empty();
  const bool brlttyClaims =
      onUsb && std::find(std::begin(kBrlttyClaims), std::end(kBrlttyClaims), info->vidPid) !=
                   std::end(kBrlttyClaims);

  // ModemManager is mentioned whenever it runs. brltty is mentioned only if the caller says it
  // matters: the adapter is one it claims, or the device is gone and its ids cannot be known.
  auto grabberNotes = [&](bool brlttyMatters) {
    for (const ProcessInfo& g : grabbers) {
      if (g.name == "brltty" && brlttyMatters) say(sid::kDoctorBrltty, std::to_string(g.pid));
      if (g.name == "ModemManager") say(sid::kDoctorModemManager, std::to_string(g.pid));
    }
  };

  // A path that is no device is named for what it is, and never opened.
  struct stat node;
  const std::string nodePath = UnderDev(paths, device).string();
  // stat follows links, so ELOOP means the links form a circle. Other errors leave `notDevice` at
  // 0 and are left to the existence check and the open.
  const int noNode = ::stat(nodePath.c_str(), &node) == 0 ? 0 : errno;
  int notDevice = 0;
  if (noNode == ELOOP)
    notDevice = sid::kDoctorLinkLoop;
  else if (noNode == 0 && S_ISDIR(node.st_mode))
    notDevice = sid::kDoctorIsFolder;
  else if (noNode == 0 && S_ISSOCK(node.st_mode))
    notDevice = sid::kDoctorIsSocket;
  else if (noNode == 0 && S_ISFIFO(node.st_mode))
    notDevice = sid::kDoctorIsFifo;
  if (notDevice != 0) {
    say(notDevice, shown);
    report.verdict = DoctorVerdict::kPortProblem;
    return report;
  }

  std::error_code ec;
  if (!fs::exists(UnderDev(paths, device), ec)) {
    say(sid::kPortNoDevice, shown);
    std::string adapters;
    for (const SerialPortInfo& p : ports) {
      // Built-in ports have no USB ids and are left out, as the list is to show which adapters are
      // plugged in.
      if (p.vidPid.empty()) continue;
      adapters += (adapters.empty() ? "" : "; ") + AdapterText(p);
    }
    say(adapters.empty() ? sid::kDoctorNoAdapters : sid::kDoctorAdapters, adapters);
    // brltty takes a converter it claims away entirely: the device vanishes.
    grabberNotes(true);
    return report;
  }

  // The latency as the driver had it before this tool opened the port.
  if (info != ports.end() && info->driver == "ftdi_sio" && info->latencyTimerMs > 1)
    say(sid::kDoctorFtdiLatency, std::to_string(info->latencyTimerMs));

  PortError error = PortError::kNone;
  int err = 0;
  // The link is borrowed from the opener: nothing here closes or deletes it. `error` has a meaning
  // only when the result is null.
  ByteLink* link = open(device, error, err);
  if (link == nullptr) {
    switch (error) {
      case PortError::kNoPermission: {
        say(sid::kDoctorNoPermission, shown);
        // With the rule in force a covered adapter fails only outside the
        // seat's session (or before udev applied it).
        if (const std::string rule = InstalledCableRule(paths); !rule.empty() && onUsb) {
          const bool covered = std::find(std::begin(kCableRuleAdapters), std::end(kCableRuleAdapters),
                                         info->vidPid) != std::end(kCableRuleAdapters);
          if (covered)
            say(sid::kDoctorCableRule, rule);
          else
            say(sid::kDoctorCableRuleOtherAdapter, info->vidPid);
        }
        say(sid::kDoctorJoinGroup, GroupOf(UnderDev(paths, device)));
        break;
      }
      case PortError::kBusy: {
        say(sid::kPortBusy, shown);
        const std::vector<ProcessInfo> holders = ProcessesHolding(paths, device);
        if (holders.empty())
          say(sid::kDoctorHolderUnknown);
        else
          say(sid::kDoctorHeldBy, ProcessList(holders));
        grabberNotes(brlttyClaims);
        break;
      }
      case PortError::kNoDevice:
        say(sid::kPortNoDevice, shown);
        grabberNotes(true);
        break;
      case PortError::kNotSerial:
        say(sid::kPortNotSerial, shown);
        break;
      case PortError::kSettingsRefused:
        say(sid::kPortSettingsRefused, shown);
        break;
      // A null link without a stated reason is reported like an unknown error, so a failed open
      // always yields a line.
      case PortError::kNone:
      case PortError::kOther:
        say(sid::kPortOtherError, shown);
        break;
    }
    report.verdict = DoctorVerdict::kPortProblem;
    return report;
  }

  const CableTestResult cable = RunCableTest(*link);
  if (cable.verdict != CableVerdict::kWorks) {
    say(CableTestLineId(cable), shown);
    // A wrong echo can come from another program using the port, so the grabbers are named for
    // this verdict alone.
    if (cable.verdict == CableVerdict::kWrongEcho) grabberNotes(brlttyClaims);
    report.verdict = DoctorVerdict::kCableProblem;
    return report;
  }
  std::string identity;
  // The radio check is optional. Without one, or when the radio stays silent, the verdict goes no
  // further than a working cable.
  if (radio && radio(*link, identity)) {
    say(sid::kCableOk, shown);
    say(sid::kDoctorRadioAnswers, identity);
    report.verdict = DoctorVerdict::kRadioAnswers;
  } else {
    say(sid::kDoctorSwitchRadioOn, shown);
    report.verdict = DoctorVerdict::kCableWorks;
  }
  return report;
}

}  // namespace rp58
