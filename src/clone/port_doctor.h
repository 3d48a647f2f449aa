// The connection doctor: what the system knows about the serial ports (on
// Linux sysfs, /dev/serial/by-id, /proc; on Windows the device manager's
// SetupAPI), and for one device the cause of a failure named in words with
// its fix. The Linux roots are parameters, so tests run it on fake trees.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "clone/byte_link.h"
#include "clone/serial_port.h"

namespace rp58 {

class ComDeviceMap;

struct SystemPaths {
  std::string sys = "/sys";
  std::string dev = "/dev";
  std::string proc = "/proc";
  // Where udev looks for rules; a file in an earlier folder masks one of
  // the same name in a later folder.
  std::vector<std::string> udevRules = {"/etc/udev/rules.d", "/run/udev/rules.d",
                                        "/usr/lib/udev/rules.d", "/lib/udev/rules.d"};
};

// The udev rule the package installs for the programming cables' adapters,
// and the adapters ("vendor:product") it gives the seat's user.
inline constexpr std::string_view kCableRuleName = "60-rp58win.rules";
inline constexpr std::string_view kCableRuleAdapters[] = {"0403:6001", "0403:6015", "1a86:7523",
                                                          "10c4:ea60", "067b:2303"};

// The cable rule as udev sees it: its path when it is in force, else empty
// (missing, or masked by an empty file or a link to /dev/null).
std::string InstalledCableRule(const SystemPaths& paths);

struct SerialPortInfo {
  std::string device;  // as the user names it: "/dev/ttyUSB0"
  std::string byId;    // "/dev/serial/by-id/usb-..." or empty
  std::string vidPid;  // "0403:6001"; empty for a port that is not on USB
  std::string vendor, product, usbSerial;
  std::string driver;        // "ftdi_sio", "ch341-uart", "serial8250", ...
  int latencyTimerMs = -1;   // FTDI adapters: the driver's latency timer
  std::string driverVersion;  // Windows: the installed driver's version
  std::string usbRevision;    // Windows: the chip's revision ("0300")
  int problemCode = 0;        // Windows: the Device Manager's problem code
  std::vector<int> comPorts;  // COM numbers whose device is this port
};

// The serial ports present: USB adapters (ttyUSB*, ttyACM*) first, then the
// built-in ports that have hardware (ttyS* whose UART type is not 0).
std::vector<SerialPortInfo> ListSerialPorts(const SystemPaths& paths, const ComDeviceMap& map);

struct ProcessInfo {
  int pid = 0;
  std::string name;  // /proc/PID/comm
};

// Processes with `device` open (its /dev path as the user names it). Only
// the processes whose fd folder can be read are seen. Linux only, as is
// RunningPortGrabbers.
std::vector<ProcessInfo> ProcessesHolding(const SystemPaths& paths, const std::string& device);

// brltty and ModemManager when they run: both are known to take USB serial
// adapters away from other programs.
std::vector<ProcessInfo> RunningPortGrabbers(const SystemPaths& paths);

// One line of the doctor's advice: a string-table id and its "%1".
struct DoctorLine {
  int stringId = 0;
  std::string arg;
};

enum class DoctorVerdict : std::uint8_t {
  kRadioAnswers,  // cable and radio work
  kCableWorks,    // the cable echoes, no radio answered
  kPortProblem,   // the device is missing or cannot be opened
  kCableProblem,  // the port opens, the echo is missing or wrong
};

struct DoctorReport {
  DoctorVerdict verdict = DoctorVerdict::kPortProblem;
  std::vector<DoctorLine> lines;
};

// Opens `device` for the tests that follow; nullptr with `error` (and the
// errno in `err`) when it cannot. The link stays the caller's.
using PortOpener = std::function<ByteLink*(const std::string& device, PortError& error, int& err)>;
// Opens the device with `probe`; `held`, when open on that device, is used
// as it is (the port is exclusive, so the tool's own port is tested through).
PortOpener SerialPortOpener(SerialPort& probe, int comPort, SerialPort* held = nullptr);

// Whether a radio answers on a working cable; on success `identity` says
// which radio ("KR-418 VHF, serial number 1C010001").
using RadioCheck = std::function<bool(ByteLink& link, std::string& identity)>;

// The doctor's round for `device` (a path as the user names it): is it there
// (else which adapters are), can it be opened (permission with the group and
// the command that fixes it, busy with the process that holds it), what
// takes adapters away, the FTDI latency, the cable's echo, then the radio.
// `shown` names the port in the lines ("COM2 (/dev/ttyUSB0)", or the path).
DoctorReport DiagnosePort(const SystemPaths& paths, const ComDeviceMap& map,
                          const std::string& device, const std::string& shown,
                          const PortOpener& open, const RadioCheck& radio);

// The line in words through `text` (the string table in the caller's
// language); the open-failure messages give their reason line only.
std::string DoctorText(const DoctorLine& line,
                       const std::function<std::string(int, const std::string&)>& text);

// The real radio check: sends the read request and waits up to `waitMs` for
// a radio to send its memory (a radio sends it at once, or after its
// power-on poll).
bool RadioAnswersRead(ByteLink& link, int waitMs, std::string& identity);

// Windows: the vendor and product id and the chip's revision of a device
// manager hardware id ("USB\\VID_067B&PID_2303&REV_0300": "067b:2303",
// "0300"); nothing for another kind of id.
void ParseUsbHardwareId(const std::string& id, SerialPortInfo& info);
bool IsFtdiAdapter(const SerialPortInfo& p);
// What the doctor says about a Windows adapter's driver: the Prolific PL2303
// driver that refuses the chip (Device Manager code 10, or a 3.4 or later
// driver on an old HXA/XA chip), another device problem, an FTDI latency
// timer above 1 ms.
std::vector<DoctorLine> WindowsDriverAdvice(const SerialPortInfo& p);

// One adapter in a line: "/dev/ttyUSB0 [067b:2303] Prolific USB-Serial".
std::string AdapterText(const SerialPortInfo& p);

// The lines of `rp58-cli ports`, formatted with `format` (the string table
// in the caller's language).
std::vector<std::string> PortListText(const std::vector<SerialPortInfo>& ports,
                                      const std::function<std::string(const DoctorLine&)>& format);

}  // namespace rp58
