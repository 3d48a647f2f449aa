#include "cli_files.h"
#include "cli_transfer.h"
#include "clone/clone_write.h"
#include "commands.h"
#include "base/string_table.h"

namespace rp58::cli {

Exit RunWrite(const Arguments& args, Context& context) {
  std::string device;
  int comPort = 1;
  if (!ResolveDeviceOption(*FindCommand("write"), args, context, device, comPort)) {
    return Exit::Usage;
  }
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  UnpackAll(data);
  PackAll(data);  // as Download does before the transfer
  SerialPort port;
  if (!OpenPort(port, device, comPort, context)) return Exit::Failure;

  const bool written =
      RunTransfer("write", sid::kWriteTitle, 853, port, comPort, context, [&](CloneContext& ctx) {
        RadioImage radio;
        int progress = 0;
        bool marketingEdited = false;  // outside service mode
        return CloneWriteChecked(ctx, data, radio, progress, false, marketingEdited);
      });
  if (!written) return Exit::Failure;
  context.prompter.ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  return Exit::Ok;
}

}  // namespace rp58::cli
