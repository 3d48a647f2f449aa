/*
 * Prints a document as rows of cells separated by spaces. The bytes come from encoding the loaded
 * document again, not from the file directly, so a file that fails to load prints nothing but its
 * message.
 */
#include "alignment/raw_view.h"
#include "cli_files.h"
#include "commands.h"
#include "document/document_file.h"

namespace rp58::cli {

Exit RunHexdump(const Arguments& args, Context& context) {
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  const DocumentFileBytes bytes = EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
  for (int row = 0; row < kRawViewRows; ++row) {
    std::string line;
    for (int col = 0; col < kRawViewCols; ++col) {
      if (col > 0) line.push_back(' ');
      line += RawViewCellText(bytes, row, col);
    }
    context.out << line << '\n';
  }
  return Exit::Ok;
}

}  // namespace rp58::cli
