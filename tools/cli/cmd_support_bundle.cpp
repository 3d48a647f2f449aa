/*
 * Gathers what is needed to look into a problem into one bundle: the last transfer trace, the read
 * archive, the ini file, a port diagnosis and, if given, a document. RunSupportBundle settles the
 * port, fills a SupportBundleInput and passes it to WriteSupportBundle. The diagnosis runs before
 * the bundle is written, as its lines are part of the input.
 */
#include <ctime>
#include <filesystem>

#include "base/com_devices.h"
#include "base/ini_file.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "cli_files.h"
#include "cli_safety.h"
#include "cli_transfer.h"
#include "clone/support_bundle.h"
#include "clone/wire_trace.h"
#include "commands.h"
#include "document/document_file.h"
#include "document/read_archive.h"

namespace rp58::cli {

namespace {

// The doctor's wait for a radio: enough to see one that is switched on.
constexpr int kDoctorWaitSeconds = 1;
// A relative name, so the settings come from the working directory; the same file supplies the
// port and is named to the bundle.
constexpr const char kIni[] = "RP58Win.ini";

}  // namespace

Exit RunSupportBundle(const Arguments& args, Context& context) {
  const Command& command = *FindCommand("support-bundle");
  context.prompter.SetEnglish(ChangeListLanguage() == DiffLanguage::kEnglish);
  const std::string& out = args.operands[0];
  // The doctor looks at the port the desktop tool uses, unless told another.
  std::string device;
  int comPort = 1;
  if (args.Option("--device") != nullptr) {
    if (!ResolveDeviceOption(command, args, context, device, comPort)) return Exit::Usage;
  } else {
    IniFile ini;
    ini.Load(kIni);
    // Port 1 is used when the setting is absent, and a configured number is clamped before "COM"
    // is put in front of it.
    const int configured = ClampComPort(ini.GetInt("Initialize", "COM_PORT", 1));
    device = ResolveDevice("COM" + std::to_string(configured), ComDeviceMap::FromIni(ini), comPort);
  }

  SupportBundleInput input;
  input.program = "rp58-cli";
  input.tracePath = LastTransferTracePath();
  input.archiveDir = DefaultReadArchiveDir();
  input.iniPath = kIni;
  input.now = std::time(nullptr);
  if (args.operands.size() > 1) {
    const std::string& doc = args.operands[1];
    // Checked before loading, since writing the bundle would replace the document.
    if (SameFile(doc, out)) {
      context.prompter.ShowMessage(sid::kOutputIsInput, out, MessageIcon::Error);
      return Exit::Failure;
    }
    DocumentData data;
    if (!LoadDocumentFile(doc, data, context.prompter)) return Exit::Failure;
    // The bundle gets the document as encoded from the loaded data, not a copy of the file's
    // bytes.
    const DocumentFileBytes bytes = EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
    input.openDocument = std::string(bytes.begin(), bytes.end());
    input.openDocumentName = std::filesystem::path(doc).filename().string();
  }
  input.doctorDevice = device;
  // The verdict is ignored: a radio that does not answer is a finding for the bundle, not a
  // failure of the command.
  DoctorLines(device, comPort, kDoctorWaitSeconds, context, input.doctorLines);

  const SupportBundleResult result = WriteSupportBundle(out, input);
  if (!result.ok) {
    context.prompter.ShowMessage(sid::kBundleFailed, result.error, MessageIcon::Error);
    return Exit::Failure;
  }
  // The saved message goes to the error stream, leaving standard output with just the entry names.
  context.err << context.prompter.MessageText(sid::kBundleSaved, out) << "\n";
  for (const std::string& name : result.names) context.out << name << "\n";
  return Exit::Ok;
}

}  // namespace rp58::cli
