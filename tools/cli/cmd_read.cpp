/*
 * Reads a radio's memory over the serial port and saves it as a document. The output path is
 * checked first, then the port is opened and the image fetched. Only after a full read is it
 * archived and saved.
 */
#include "cli_files.h"
#include "clone/clone_protocol.h"
#include "cli_safety.h"
#include "cli_transfer.h"
#include "clone/clone_read.h"
#include "commands.h"
#include "document/document_file.h"
#include "base/string_table.h"

namespace rp58::cli {

Exit RunRead(const Arguments& args, Context& context) {
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(*FindCommand("read"), args, context, device, comPort)) {
    return Exit::Usage;
  }
  const std::string& out = args.operands[0];
  // Refuse an unwritable target before the user switches the radio on.
  if (!CheckOutputFile(out, context.prompter)) return Exit::Failure;
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;

  RadioImage scratch;
  const bool read = RunTransfer("read", sid::kReadTitle, clone::kReadSteps, port, comPort, context,
                                [&](CloneContext& ctx) {
                                  int progress = 0;
                                  return CloneRead(ctx, scratch, progress);
                                });
  if (!read) return Exit::Failure;  // nothing written
  // Archiving comes before the save, so the read is handed to the archive even if the output file
  // then fails.
  KeepRead(scratch, ReadOrigin{ReadKind::kRead, {}}, context);
  DocumentData data;
  // The defaults fill what the image does not cover; the image then replaces the raw bytes, and
  // the split is set to 0.
  SetDocumentDefaults(data);
  data.EditRawImage() = scratch;
  data.SetDefaultSplit(0.0);
  if (!SaveDocumentFile(out, data, context.prompter)) return Exit::Failure;
  context.prompter.ShowMessage(sid::kReadComplete, {}, MessageIcon::Information);
  return Exit::Ok;
}

}  // namespace rp58::cli
