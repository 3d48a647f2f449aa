#include <fstream>
#include <iterator>
#include <sstream>

#include "cli_files.h"
#include "commands.h"
#include "document/channel_csv.h"

namespace rp58::cli {

Exit RunExportCsv(const Arguments& args, Context& context) {
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  UnpackAll(data);
  const std::string csv = ExportChannelsCsv(data);
  if (args.operands.size() < 2) {
    context.out << csv;
    return Exit::Ok;
  }
  const std::string& path = args.operands[1];
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file || !file.write(csv.data(), static_cast<std::streamsize>(csv.size())) || !file.flush()) {
    context.err << "rp58-cli export-csv: cannot write " << path << "\n";
    return Exit::Failure;
  }
  return Exit::Ok;
}

Exit RunImportCsv(const Arguments& args, Context& context) {
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  UnpackAll(data);
  std::ifstream file(args.operands[1], std::ios::binary);
  if (!file) {
    context.err << "rp58-cli import-csv: cannot read " << args.operands[1] << "\n";
    return Exit::Failure;
  }
  const std::string csv((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const CsvImportResult result = ImportChannelsCsv(csv, data);
  if (!result.ok) {
    context.err << "rp58-cli import-csv: " << args.operands[1] << ": " << result.Message() << "\n";
    return Exit::Failure;
  }
  PackAll(data);
  return SaveDocumentFile(args.operands[2], data, context.prompter) ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
