/*
 * Lists the serial ports and diagnoses the one chosen for the radio. DoctorLines does the
 * diagnosis: it hands DiagnosePort a way to open the port and a way to ask for a radio, then turns
 * the report into text lines for its caller to print or store. The device map is read afresh from
 * the ini file in the working directory on each use.
 */
#include <cstdlib>

#include "base/com_devices.h"
#include "base/ini_file.h"
#include "base/string_table.h"
#include "clone/byte_io.h"
#include "cli_safety.h"
#include "cli_transfer.h"
#include "clone/port_doctor.h"
#include "cli_text.h"
#include "commands.h"

namespace rp58::cli {

namespace {

ComDeviceMap IniDevices() {
  IniFile ini;
  ini.Load("RP58Win.ini");  // a missing file leaves the default devices
  return ComDeviceMap::FromIni(ini);
}

// The lines speak the language main() chose (--lang or the locale).
void SetLanguage(Context& context) {
  context.prompter.SetEnglish(ChangeListLanguage() == DiffLanguage::kEnglish);
}

}  // namespace

DoctorVerdict DoctorLines(const std::string& device, int comPort, int waitSeconds, Context& context,
                          std::vector<std::string>& lines) {
  SerialPort port;
  const PortOpener open = SerialPortOpener(port, comPort);
  const RadioCheck radio = [&](ByteLink& link, std::string& identity) {
    // The wait is given in seconds and passed on in milliseconds: the default 3 becomes 3000, and
    // the largest --wait, 600, becomes 600000.
    return RadioAnswersRead(link, waitSeconds * 1000, identity);
  };
  PortSettings chosen;
  chosen.portNumber = static_cast<std::uint8_t>(ClampComPort(comPort));
  chosen.device = device;
  // A port number of 0 marks a device given by path; the stored number is then only what
  // ClampComPort makes of 0.
  chosen.namedByPath = comPort == 0;
  const DoctorReport report =
      DiagnosePort({}, IniDevices(), device, ChosenPortName(chosen), open, radio);
  const auto text = [&context](int id, const std::string& arg) {
    return context.prompter.MessageText(id, arg);
  };
  for (const DoctorLine& line : report.lines) lines.push_back(DoctorText(line, text));
  return report.verdict;
}

Exit RunPorts(const Arguments&, Context& context) {
  SetLanguage(context);
  const auto text = [&context](const DoctorLine& l) { return context.prompter.MessageText(l.stringId, l.arg); };
  for (const std::string& line : PortListText(ListSerialPorts({}, IniDevices()), text))
    context.out << line << "\n";
  return Exit::Ok;
}

Exit RunDoctor(const Arguments& args, Context& context) {
  const Command& command = *FindCommand("doctor");
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(command, args, context, device, comPort)) return Exit::Usage;
  SetLanguage(context);
  int waitSeconds = 3;
  if (const std::string* wait = args.Option("--wait")) {
    char* end = nullptr;
    const long v = std::strtol(wait->c_str(), &end, 10);
    // strtol must have used the whole text: "5s" stops at "s" and is refused. An empty value would
    // pass that test as 0, so it is checked apart, and a number too large for long saturates and
    // fails the upper limit.
    if (wait->empty() || *end != '\0' || v < 0 || v > 600)
      return UsageError(command, CliText("--wait 需要一个秒数（0 到 600）"), context);
    waitSeconds = static_cast<int>(v);
  }
  std::vector<std::string> lines;
  const DoctorVerdict verdict = DoctorLines(device, comPort, waitSeconds, context, lines);
  for (const std::string& line : lines) context.out << line << "\n";
  return verdict == DoctorVerdict::kRadioAnswers ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
