#include <optional>

#include "base/string_table.h"
#include "clone/clone_protocol.h"
#include "cli_files.h"
#include "cli_safety.h"
#include "cli_transfer.h"
#include "clone/clone_verify.h"
#include "clone/clone_write.h"
#include "cli_text.h"
#include "commands.h"
#include "document/read_archive.h"
#include "grid/write_changes.h"

namespace rp58::cli {

namespace {

// What the write will change, shown before the transfer: the radio cannot be
// kept waiting for an answer between the read and the write, so the list is
// taken from the last archived read of the document's serial number, and the
// write stops if the radio read then shows other changes.
struct ShownChanges {
  std::optional<RadioImage> archived;  // the read the list was made from
  std::string serialNumber;            // of that read
  std::vector<DiffEntry> changes;
};

// Prints the list and asks on a terminal (unless --yes). False when the user
// says no.
bool ShowChanges(const DocumentData& doc, const Arguments& args, DiffLanguage language,
                 ShownChanges& shown, Context& context) {
  const bool ask = args.Option("--yes") == nullptr && InteractiveInput();
  const std::string dir = DefaultReadArchiveDir();
  const std::optional<ArchivedRead> last = LastReadOfSerial(dir, doc.Marketing().serialNumber);
  RadioImage archived;
  std::string error;
  bool tampered = false;
  if (!last || !LoadArchivedRead(dir, *last, archived, error, &tampered)) {
    // An altered file is named as such; an unreadable one with its reason.
    if (last && !tampered)
      context.prompter.ShowMessage(sid::kFileReadError, error, MessageIcon::Warning);
    if (tampered) context.err << error << "\n";
    const int message = tampered ? sid::kArchiveTampered : sid::kNoArchivedRead;
    if (ask) {
      context.prompter.ShowMessage(message, doc.Marketing().serialNumber, MessageIcon::Warning);
      return AskOnTerminal("", context);
    }
    // Not asked: the message without its question line.
    const std::string_view english = EnglishStringText(message);
    const std::string text =
        SubstituteArg(language == DiffLanguage::kEnglish ? english : StringText(message),
                      doc.Marketing().serialNumber);
    context.err << text.substr(0, text.find('\r')) << "\n";
    return true;
  }
  shown.archived = archived;
  shown.serialNumber = last->serialNumber;
  shown.changes = WriteChanges(doc, archived, false, false, language);
  context.prompter.ShowMessage(sid::kChangesAgainstRead, last->time, MessageIcon::None);
  PrintChanges(shown.changes, language, context.out);
  context.out.flush();
  if (!ask) return true;
  const std::string_view q = language == DiffLanguage::kEnglish
                                 ? EnglishStringText(sid::kWriteTheseChanges)
                                 : StringText(sid::kWriteTheseChanges);
  return AskOnTerminal(std::string(q), context);
}

}  // namespace

Exit RunWrite(const Arguments& args, Context& context) {
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(*FindCommand("write"), args, context, device, comPort)) {
    return Exit::Usage;
  }
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  data.Repacked();  // as Download does before the transfer

  ShownChanges shown;
  const bool showChanges = args.Option("--show-changes") != nullptr;
  if (showChanges && !ShowChanges(data, args, language, shown, context)) {
    context.err << "rp58-cli write: " << CliText("未写入任何内容") << "\n";
    return Exit::Failure;
  }
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;

  const DocumentData original = data;
  CheckedWriteHooks checks;
  if (shown.archived) {
    checks.beforeWrite = [&](const RadioImage& radio, const RadioImage&) {
      return WriteMatchesShown(radio, WriteChanges(original, radio, false, false, language),
                               shown.changes, shown.serialNumber, context.prompter);
    };
  }
  // The radio's memory is archived before it is written over; a read that
  // cannot be kept stops the write unless --no-archive.
  const std::string document = WrittenDocumentPath(args.operands[0]);
  const CheckedWriteHooks hooks = ArchiveBeforeWrite(
      [&context, &document](const RadioImage& radio, ReadKind kind) {
        return ArchiveOnly(radio, ReadOrigin{kind, document}, context);
      },
      UnkeptReadPolicy(args), context.prompter, checks);
  // One trace for the command: the write's bytes and the verify's read.
  CommandTrace trace("write", port, context);
  const bool written = RunTransferOn(
      "write", sid::kWriteTitle, clone::kCheckedWriteSteps, trace, comPort, context, [&](CloneContext& ctx) {
        RadioImage radio;
        int progress = 0;
        bool marketingEdited = false;  // outside service mode
        // The merge works on the document as loaded, also for the check.
        data = original;
        return CloneWriteChecked(ctx, data, radio, progress, false, marketingEdited, hooks);
      });
  if (!written) return Exit::Failure;
  context.prompter.ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  if (args.Option("--verify") == nullptr) return Exit::Ok;

  VerifyResult verify;
  RunTransferOn("write", sid::kVerifyTitle, clone::kReadSteps, trace, comPort, context,
                [&](CloneContext& ctx) {
                  verify = VerifyWritten(ctx, data.RawImage());
                  return verify.outcome != VerifyOutcome::kNotRead;
                });
  if (verify.outcome == VerifyOutcome::kNotRead) return Exit::Failure;
  if (verify.outcome == VerifyOutcome::kCancelled) {
    // The radio was written; only its check was cancelled.
    context.prompter.ShowMessage(sid::kWrittenVerifyCancelled, {}, MessageIcon::Warning);
    return Exit::Ok;
  }
  KeepRead(verify.readBack, ReadOrigin{ReadKind::kVerify, document}, context);
  if (verify.outcome == VerifyOutcome::kDiffers) {
    const std::string lines =
        DiffLines(VerifyDifferences(data.RawImage(), verify.readBack, language), language);
    context.prompter.ShowMessage(sid::kVerifyFailed, lines, MessageIcon::Error);
    return Exit::Failure;
  }
  context.prompter.ShowMessage(sid::kVerifyComplete, {}, MessageIcon::Information);
  return Exit::Ok;
}

}  // namespace rp58::cli
