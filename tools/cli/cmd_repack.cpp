/*
 * Loads a document, repacks it as the program command does before a transfer, and saves it to the
 * second path.
 */
#include "cli_files.h"
#include "commands.h"

namespace rp58::cli {

Exit RunRepack(const Arguments& args, Context& context) {
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  data.Repacked();
  return SaveDocumentFile(args.operands[1], data, context.prompter) ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
