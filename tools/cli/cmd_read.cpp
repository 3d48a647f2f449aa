#include "cli_files.h"
#include "cli_transfer.h"
#include "clone/clone_read.h"
#include "commands.h"
#include "document/document_file.h"
#include "document/string_table.h"

namespace rp58::cli {

Exit RunRead(const Arguments& args, Context& context) {
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(*FindCommand("read"), args, context, device, comPort)) {
    return Exit::Usage;
  }
  const std::string& out = args.operands[0];
  // Refuse an unwritable target before the user switches the radio on.
  if (!IsWritable(out, context.prompter)) return Exit::Failure;
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;

  RadioImage scratch;
  int progress = 0;
  bool read = false;
  bool cancelled = false;
  {
    CliTransferSink sink(context.err);
    CloneContext ctx{port, sink, context.prompter, comPort};
    sink.SetTitle(sid::kReadTitle);
    sink.SetRange(424);
    read = CloneRead(ctx, scratch, progress);
    sink.Done();
    cancelled = sink.Cancelled();
  }
  if (!read) {
    if (cancelled) context.err << "rp58-cli read: cancelled; nothing written\n";
    return Exit::Failure;
  }
  DocumentData data;
  SetDocumentDefaults(data);
  data.image = scratch;
  data.defaultSplit = 0.0;
  if (!SaveDocumentFile(out, data, context.prompter)) return Exit::Failure;
  context.prompter.ShowMessage(sid::kReadComplete, {}, MessageIcon::Information);
  return Exit::Ok;
}

}  // namespace rp58::cli
