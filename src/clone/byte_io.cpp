#include "clone/byte_io.h"

#include <system_error>

#include "base/com_devices.h"
#include "clone/serial_port.h"
#include "base/prompter.h"
#include "base/string_table.h"

namespace rp58 {

ByteResult SendByteEcho(ByteLink& link, std::uint8_t b, std::uint8_t& echo) {
  // ReadByte leaves `echo` alone unless it returns kOk, so after a timeout `echo` still equals
  // `b`: check the result before comparing.
  echo = b;
  const ByteResult written = link.Write(b);
  if (written != ByteResult::kOk) return written;
  return link.ReadByte(echo);
}

ByteResult SendByte(ByteLink& link, std::uint8_t b) {
  std::uint8_t echo = 0;
  const ByteResult r = SendByteEcho(link, b, echo);
  // kGone stays apart because callers such as the clone read end on it at once, yet go on after a
  // missing echo to their request.
  if (r == ByteResult::kOk || r == ByteResult::kGone) return r;
  return ByteResult::kLineError;
}

ByteResult ReceiveByte(ByteLink& link, std::uint8_t& b) { return link.ReadByte(b); }

ByteResult PollByte(ByteLink& link, std::uint8_t& b) {
  const ByteResult r = link.ReadByte(b);
  // `b` then still holds the caller's earlier byte, so a polling loop may see the same value
  // again.
  return r == ByteResult::kTimeout ? ByteResult::kOk : r;
}

bool EnsurePortOpen(SerialPort& port, int comPort, const ComDeviceMap& devices,
                    bool namedByPath) {
  // With an open port the other arguments have no effect.
  if (port.IsOpen()) return true;
  PortSettings settings;
  settings.portNumber = static_cast<std::uint8_t>(ClampComPort(comPort));
  settings.device = devices.Device(comPort);
  settings.namedByPath = namedByPath;
  // Open takes no arguments, so the settings must be staged first.
  port.Stage(settings);
  return port.Open();
}

void ReportPortNotConnected(Prompter& prompter, int comPort, const std::string& devicePath) {
  if (!devicePath.empty()) {
    prompter.ShowMessage(sid::kCheckConnectionDevice, devicePath, MessageIcon::Error);
    return;
  }
  prompter.ShowMessage(sid::kCheckConnection, std::to_string(ClampComPort(comPort)),
                       MessageIcon::Error);
}

std::string ChosenPortName(const PortSettings& settings) {
  if (settings.namedByPath) return settings.device;
  const std::string name = "COM" + std::to_string(ClampComPort(settings.portNumber));
  if (settings.device == name) return name;  // Windows: the port is its own device
  return name + " (" + settings.device + ")";
}

int PortOpenFailureId(const SerialPort& port) {
  switch (port.LastError()) {
    case PortError::kNoPermission:
      return sid::kPortNoPermission;
    case PortError::kBusy:
      return sid::kPortBusy;
    case PortError::kNoDevice:
      return sid::kPortNoDeviceHere;
    case PortError::kNotSerial:
      return sid::kPortNotSerial;
    case PortError::kSettingsRefused:
      return sid::kPortSettingsRefused;
    case PortError::kNone:
    case PortError::kOther:
      break;
  }
  return sid::kPortOtherError;
}

std::string PortOpenFailureArg(const SerialPort& port) {
  std::string arg = ChosenPortName(port.Settings());
  // Only the catch-all message needs the system's text, since the other ids state their cause:
  // "COM2 (/dev/ttyUSB0) (Input/output error)".
  if (PortOpenFailureId(port) == sid::kPortOtherError && port.LastErrno() != 0)
    arg += " (" + std::error_code(port.LastErrno(), std::generic_category()).message() + ")";
  return arg;
}

std::string ReasonLine(std::string_view message) {
  const auto eol = message.find("\r\n");
  // For "A\r\nB" `eol` is 1 and the result starts at 3, giving "B"; a message without a line break
  // is returned whole.
  return std::string(eol == std::string_view::npos ? message : message.substr(eol + 2));
}

std::string PortOpenFailureLine(const SerialPort& port) {
  return ReasonLine(FormatString(PortOpenFailureId(port), PortOpenFailureArg(port)));
}

void ReportPortOpenFailure(Prompter& prompter, const SerialPort& port) {
  prompter.ShowMessage(PortOpenFailureId(port), PortOpenFailureArg(port), MessageIcon::Error);
}

}  // namespace rp58
