// The parts of the connection doctor that do not depend on the platform:
// the radio check, the port opener and the texts of its lines.
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "base/com_devices.h"
#include "base/prompter.h"
#include "base/string_table.h"
#include "clone/clone_read.h"
#include "clone/port_doctor.h"
#include "clone/transfer_sink.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"
#include "image/option_texts.h"

namespace rp58 {

namespace {

// Ends the read when no block has started by the deadline.
class DeadlineSink final : public TransferSink {
 public:
  // The clock starts at construction, so the sink has to be built right before the read it limits.
  explicit DeadlineSink(int waitMs)
      : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs)) {}
  void SetTitle(int) override {}
  void SetRange(int) override {}
  // The flag latches: a position of 0 leaves it unset, the first one above 0 sets it, and a later
  // return to 0 does not clear it.
  void SetPosition(int position) override { started_ = started_ || position > 0; }
  void SetStatus(int, int) override {}
  void Done() override {}
  bool CancelRequested() override {
    // Once a block has started the deadline no longer counts, so a slow transfer is not cut off
    // halfway. With waitMs 3000 and no progress, this turns true from 3 seconds on.
    return !started_ && std::chrono::steady_clock::now() >= deadline_;
  }

 private:
  std::chrono::steady_clock::time_point deadline_;
  bool started_ = false;
};

}  // namespace

namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Device Manager's code 10: the device cannot start.
constexpr int kProblemFailedStart = 10;

}  // namespace

// Searches for the tags anywhere in the id, so the bus prefix does not matter. Fields whose tag is
// missing keep the value they had in `info`.
void ParseUsbHardwareId(const std::string& id, SerialPortInfo& info) {
  const std::string up = Upper(id);
  const auto vid = up.find("VID_");
  const auto pid = up.find("PID_");
  // Each tag is four characters and its number four more, hence the 8: an id cut off inside a
  // number is ignored. In "USB\VID_0403&PID_6001" the tags sit at 4 and 13, the numbers at 8 and
  // 17, giving "0403:6001".
  if (vid != std::string::npos && pid != std::string::npos && vid + 8 <= up.size() &&
      pid + 8 <= up.size()) {
    std::string v = up.substr(vid + 4, 4) + ":" + up.substr(pid + 4, 4);
    // Lower case matches the form the other comparisons use, such as "1a86:7523".
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    info.vidPid = v;
  }
  const auto rev = up.find("REV_");
  if (rev != std::string::npos && rev + 8 <= up.size()) info.usbRevision = up.substr(rev + 4, 4);
}

bool IsFtdiAdapter(const SerialPortInfo& p) {
  // The service name also identifies an adapter whose hardware id gave no vendor and product.
  return p.vidPid.rfind("0403:", 0) == 0 || Upper(p.driver) == "FTSER2K";
}

std::vector<DoctorLine> WindowsDriverAdvice(const SerialPortInfo& p) {
  std::vector<DoctorLine> lines;
  const bool prolific = p.vidPid == "067b:2303" || Upper(p.driver).rfind("SER2PL", 0) == 0;
  // Prolific's drivers from 3.4 on refuse the old HXA/XA chips (revision
  // 0300) and their clones.
  const bool oldChip = p.usbRevision == "0300" && std::atof(p.driverVersion.c_str()) >= 3.4;
  // The Prolific line replaces the general problem line, so one cause is not reported twice. Code
  // 10 on another make of adapter takes the second branch.
  if (prolific && (p.problemCode == kProblemFailedStart || oldChip))
    lines.push_back(
        {sid::kDoctorProlificDriver, p.driverVersion.empty() ? p.driver : p.driverVersion});
  else if (p.problemCode != 0)
    lines.push_back({sid::kDoctorDeviceProblem, std::to_string(p.problemCode)});
  // Independent of the branches above, so it can be a second line. An unknown latency (-1) and the
  // wanted 1 ms both stay silent.
  if (IsFtdiAdapter(p) && p.latencyTimerMs > 1)
    lines.push_back({sid::kDoctorFtdiLatencyWin, std::to_string(p.latencyTimerMs)});
  return lines;
}

std::string AdapterText(const SerialPortInfo& p) {
  std::string text = p.device;
  if (!p.vidPid.empty()) text += " [" + p.vidPid + "]";
  const std::string name = p.vendor.empty() ? p.product : p.vendor + " " + p.product;
  if (!name.empty()) text += " " + name;
  return text;
}

// Runs a full clone read into a local image, with a silent prompter and a sink that gives up if
// nothing starts in time. The image is used for the identity only and then dropped.
bool RadioAnswersRead(ByteLink& link, int waitMs, std::string& identity) {
  SilentPrompter quiet;
  DeadlineSink sink(waitMs);
  CloneContext ctx{link, sink, quiet, 1};
  RadioImage image;
  int progress = 0;
  // A cancelled and a failed read look the same to the caller: false, with `identity` untouched.
  if (!CloneRead(ctx, image, progress)) return false;
  HardwareSettings hw;
  hw.Unpack(image);
  MarketingInfo marketing;
  marketing.Unpack(image);
  identity = std::string(texts::At(texts::kModel, hw.model)) + " " +
             std::string(texts::At(texts::kBand, static_cast<int>(hw.band))) + ", " +
             marketing.serialNumber;
  return true;
}

// The returned function keeps a reference to `probe` and the `held` pointer, so both ports must
// outlive it. It never closes what it opened; that stays with the owner of the port.
PortOpener SerialPortOpener(SerialPort& probe, int comPort, SerialPort* held) {
  return
      [&probe, comPort, held](const std::string& device, PortError& error, int& err) -> ByteLink* {
        // The held port is matched by its exact device string, and a hit leaves its settings
        // alone. Opening the same device again through `probe` would fail as busy, since ports are
        // opened exclusively.
        if (held != nullptr && held->IsOpen() && held->Settings().device == device) return held;
        PortSettings settings;
        settings.portNumber = static_cast<std::uint8_t>(ClampComPort(comPort));
        settings.device = device;
        probe.Stage(settings);
        // On success `error` and `err` are not written; the caller reads them only after a
        // nullptr.
        if (probe.Open()) return &probe;
        error = probe.LastError();
        err = probe.LastErrno();
        return nullptr;
      };
}

std::string DoctorText(const DoctorLine& line,
                       const std::function<std::string(int, const std::string&)>& text) {
  const std::string words = text(line.stringId, line.arg);
  const auto eol = words.find('\n');
  // The range test relies on the string ids from kPortNoPermission to kPortOtherError being
  // consecutive. The Windows id lies outside that test and is named on its own.
  const bool portMessage =
      (line.stringId >= sid::kPortNoPermission && line.stringId <= sid::kPortOtherError) ||
      line.stringId == sid::kPortNoDeviceWin;
  // Drops the first line and keeps all that follows: "Cannot open COM2\nIt is busy" becomes "It is
  // busy". A message without a line break is returned whole.
  if (portMessage && eol != std::string::npos) return words.substr(eol + 1);
  return words;
}

std::vector<std::string> PortListText(const std::vector<SerialPortInfo>& ports,
                                      const std::function<std::string(const DoctorLine&)>& format) {
  std::vector<std::string> lines;
  if (ports.empty()) lines.push_back(format({sid::kPortsNone, {}}));
  for (const SerialPortInfo& p : ports) {
    std::string head = p.device;
    // One port can serve several COM numbers, giving "/dev/ttyUSB0  COM1  COM3".
    for (const int com : p.comPorts) head += "  COM" + std::to_string(com);
    lines.push_back(head);
    if (!p.byId.empty()) lines.push_back(format({sid::kPortsById, p.byId}));
    if (!p.vidPid.empty()) {
      std::string usb = p.vidPid;
      if (!p.vendor.empty()) usb += " " + p.vendor;
      if (!p.product.empty()) usb += " " + p.product;
      if (!p.usbSerial.empty()) usb += " (" + p.usbSerial + ")";
      lines.push_back(format({sid::kPortsUsb, usb}));
    }
    if (!p.driver.empty()) {
      const std::string driver =
          p.driverVersion.empty() ? p.driver : p.driver + " " + p.driverVersion;
      lines.push_back(format({sid::kPortsDriver, driver}));
    }
    if (p.problemCode != 0)
      lines.push_back(format({sid::kPortsProblemCode, std::to_string(p.problemCode)}));
    // Zero is a real reading and is shown; only -1, the mark for no latency timer, is left out.
    if (p.latencyTimerMs >= 0)
      lines.push_back(format({sid::kPortsLatency, std::to_string(p.latencyTimerMs)}));
  }
  return lines;
}

}  // namespace rp58
