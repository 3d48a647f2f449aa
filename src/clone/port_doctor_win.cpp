// The connection doctor on Windows: the ports come from the device manager
// (SetupAPI: the "Ports" class, each device's PortName, hardware id, driver
// service, version and problem code, an FTDI adapter's latency timer), plus
// the ports of the serial device map that have no device-manager entry
// (Wine's mapped ports, some virtual ports).
#include <windows.h>
// clang-format off: the device headers need windows.h first
#include <cfgmgr32.h>
#include <devguid.h>
#include <setupapi.h>
// clang-format on

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/com_devices.h"
#include "base/string_table.h"
#include "base/win_text.h"
#include "clone/cable_test.h"
#include "clone/port_doctor.h"

namespace rp58 {

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// "COM3" for "COM3", "com3" or "\\.\COM3".
std::string PortKey(const std::string& device) {
  std::string s = device;
  if (s.rfind("\\\\.\\", 0) == 0) s = s.substr(4);
  return Upper(s);
}

// Reads one registry property of a device as text. The buffer starts zeroed and the call is
// offered one character less than it holds, so the text is terminated even if the stored value is
// not. A missing or oversized property gives an empty string.
std::string Property(HDEVINFO set, SP_DEVINFO_DATA& dev, DWORD property) {
  wchar_t buf[1024] = {};
  DWORD type = 0;
  if (!::SetupDiGetDeviceRegistryPropertyW(set, &dev, property, &type, reinterpret_cast<BYTE*>(buf),
                                           sizeof buf - sizeof(wchar_t), nullptr))
    return {};
  return Utf8FromWide(buf);  // a multi-string gives its first entry
}

// Holds back one zeroed character as Property does. A missing value, one too long for the buffer
// or one of another type gives an empty string.
std::string RegString(HKEY key, const wchar_t* name) {
  wchar_t buf[512] = {};
  DWORD size = sizeof buf - sizeof(wchar_t);
  DWORD type = 0;
  if (::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return {};
  return Utf8FromWide(buf);
}

// Returns -1 for a missing value or another type, the same mark SerialPortInfo uses for an unknown
// latency.
int RegDword(HKEY key, const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = 0;
  if (::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD)
    return -1;
  return static_cast<int>(value);
}

// 0 means "not a COM port": "com12" gives 12, while "LPT1", "COM" and an empty name give 0. The
// listing uses this both as its filter and as its sort key.
int ComNumber(const std::string& port) {
  if (port.size() < 4 || Upper(port.substr(0, 3)) != "COM") return 0;
  return std::atoi(port.c_str() + 3);
}

// Must run after both sources have filled the list, or ports added later would miss their COM
// numbers.
void AddMappedComs(std::vector<SerialPortInfo>& ports, const ComDeviceMap& map) {
  for (SerialPortInfo& p : ports) {
    // Both sides go through PortKey, so a mapping written as "\\.\COM3" still finds "COM3". An
    // unmapped number with an empty device matches nothing, because every listed port has a COM
    // name.
    for (int com = 1; com <= 4; ++com)
      if (PortKey(map.Device(com)) == PortKey(p.device)) p.comPorts.push_back(com);
  }
}

}  // namespace

// Gathers ports from the device manager first, because those entries carry the details, then adds
// bare names from the serial device map, links the mapped COM numbers and sorts.
std::vector<SerialPortInfo> ListSerialPorts(const SystemPaths&, const ComDeviceMap& map) {
  std::vector<SerialPortInfo> ports;
  const HDEVINFO set =
      ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
  if (set != INVALID_HANDLE_VALUE) {
    SP_DEVINFO_DATA dev{};
    dev.cbSize = sizeof dev;
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &dev); ++i) {
      SerialPortInfo info;
      if (const HKEY key =
              ::SetupDiOpenDevRegKey(set, &dev, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
          key != INVALID_HANDLE_VALUE) {
        info.device = RegString(key, L"PortName");
        // Read here because the value sits in the same device key as the port name. Whether it
        // applies is decided further down, once the hardware id and driver are known.
        info.latencyTimerMs = RegDword(key, L"LatencyTimer");
        ::RegCloseKey(key);
      }
      // Also skips a device whose key could not be opened, as its name is still empty. The key is
      // already closed at this point, so the jump leaks nothing.
      if (ComNumber(info.device) == 0) continue;  // a printer port or no port at all
      ParseUsbHardwareId(Property(set, dev, SPDRP_HARDWAREID), info);
      info.vendor = Property(set, dev, SPDRP_MFG);
      info.product = Property(set, dev, SPDRP_FRIENDLYNAME);
      if (info.product.empty()) info.product = Property(set, dev, SPDRP_DEVICEDESC);
      info.driver = Property(set, dev, SPDRP_SERVICE);
      if (const HKEY key =
              ::SetupDiOpenDevRegKey(set, &dev, DICS_FLAG_GLOBAL, 0, DIREG_DRV, KEY_READ);
          key != INVALID_HANDLE_VALUE) {
        info.driverVersion = RegString(key, L"DriverVersion");
        ::RegCloseKey(key);
      }
      ULONG status = 0, problem = 0;
      // The problem number means something only when the status carries DN_HAS_PROBLEM; otherwise
      // problemCode stays 0, which the advice takes as no problem.
      if (::CM_Get_DevNode_Status(&status, &problem, dev.DevInst, 0) == CR_SUCCESS &&
          (status & DN_HAS_PROBLEM))
        info.problemCode = static_cast<int>(problem);
      // Needs vidPid and driver, so it has to come after both are filled in.
      if (!IsFtdiAdapter(info)) info.latencyTimerMs = -1;
      ports.push_back(std::move(info));
    }
    ::SetupDiDestroyDeviceInfoList(set);
  }
  // The ports Windows has without a device-manager entry of the Ports
  // class (virtual ports, Wine's mapped ones): the serial device map.
  HKEY serialComm = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ,
                      &serialComm) == ERROR_SUCCESS) {
    // Walks the values by index until the call reports an error, normally the end of the list.
    for (DWORD i = 0;; ++i) {
      wchar_t name[256], value[64];
      // The call overwrites both sizes with the lengths it found, so they are set anew in each
      // round. The name is counted in characters, the value in bytes.
      DWORD nameSize = 256, valueSize = sizeof value - sizeof(wchar_t), type = 0;
      if (::RegEnumValueW(serialComm, i, name, &nameSize, nullptr, &type,
                          reinterpret_cast<BYTE*>(value), &valueSize) != ERROR_SUCCESS)
        break;
      if (type != REG_SZ) continue;
      // Registry text may come without a terminator. At most 126 bytes are accepted, so the index
      // is at most 63, the last element of `value`.
      value[valueSize / sizeof(wchar_t)] = L'\0';
      const std::string port = Utf8FromWide(value);
      // Also looks at ports added earlier in this loop, so a name that appears twice in the map is
      // listed once.
      const bool listed = std::any_of(ports.begin(), ports.end(), [&](const SerialPortInfo& p) {
        return PortKey(p.device) == PortKey(port);
      });
      if (!listed && ComNumber(port) > 0) {
        SerialPortInfo info;
        info.device = port;
        ports.push_back(std::move(info));
      }
    }
    ::RegCloseKey(serialComm);
  }
  AddMappedComs(ports, map);
  // USB adapters first, then by COM number.
  std::sort(ports.begin(), ports.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
    // When just one of the two is on USB, that one goes first; otherwise the number decides.
    // Comparing numbers puts COM9 before COM10, which text order would not.
    if (a.vidPid.empty() != b.vidPid.empty()) return !a.vidPid.empty();
    return ComNumber(a.device) < ComNumber(b.device);
  });
  return ports;
}

// Goes from the port's presence to its driver, opening, cable and radio, and returns at the first
// step that fails, since each later test needs the earlier ones to hold.
DoctorReport DiagnosePort(const SystemPaths& paths, const ComDeviceMap& map,
                          const std::string& device, const std::string& shown,
                          const PortOpener& open, const RadioCheck& radio) {
  DoctorReport report;
  auto say = [&report](int id, std::string arg = {}) {
    report.lines.push_back({id, std::move(arg)});
  };
  const std::vector<SerialPortInfo> ports = ListSerialPorts(paths, map);
  const auto info = std::find_if(ports.begin(), ports.end(), [&](const SerialPortInfo& p) {
    return PortKey(p.device) == PortKey(device);
  });

  // The verdict is not set here: a fresh DoctorReport already says kPortProblem.
  if (info == ports.end()) {
    say(sid::kPortNoDeviceWin, shown);
    std::string adapters;
    for (const SerialPortInfo& p : ports) {
      // Built-in and virtual ports are passed over, so the line offers only USB adapters the user
      // may have meant.
      if (p.vidPid.empty()) continue;
      adapters += (adapters.empty() ? "" : "; ") + AdapterText(p);
    }
    say(adapters.empty() ? sid::kDoctorNoAdapters : sid::kDoctorAdapters, adapters);
    return report;
  }

  // Said before the port is opened, so driver advice appears even when opening then fails, which a
  // bad driver may well cause.
  for (DoctorLine& line : WindowsDriverAdvice(*info)) report.lines.push_back(std::move(line));

  PortError error = PortError::kNone;
  int err = 0;
  ByteLink* link = open(device, error, err);
  if (link == nullptr) {
    // Has no default and names each PortError, so the compiler can warn when a new value is added
    // without a message.
    switch (error) {
      case PortError::kBusy:
        // Windows names no holder without walking every handle of the
        // system (brltty and ModemManager, the Linux culprits, do not exist).
        say(sid::kPortBusy, shown);
        say(sid::kDoctorHolderUnknown);
        break;
      case PortError::kNoDevice:
        say(sid::kPortNoDeviceWin, shown);
        break;
      case PortError::kNotSerial:
        say(sid::kPortNotSerial, shown);
        break;
      case PortError::kSettingsRefused:
        say(sid::kPortSettingsRefused, shown);
        break;
      // The Win32 port reports "access denied" as busy, so kNoPermission is not expected from it
      // and shares the general message. kNone covers an opener that returned nullptr without
      // giving a reason.
      case PortError::kNoPermission:
      case PortError::kNone:
      case PortError::kOther:
        say(sid::kPortOtherError, shown);
        break;
    }
    report.verdict = DoctorVerdict::kPortProblem;
    return report;
  }

  const CableTestResult cable = RunCableTest(*link);
  // Without a good echo a silent radio would prove nothing, so the radio is not asked.
  if (cable.verdict != CableVerdict::kWorks) {
    say(CableTestLineId(cable), shown);
    report.verdict = DoctorVerdict::kCableProblem;
    return report;
  }
  std::string identity;
  // An empty `radio` function is allowed and counts as no answer; the report then ends with
  // kCableWorks.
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
