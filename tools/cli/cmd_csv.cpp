#include "base/safe_file.h"
#include "base/string_table.h"
#include "cli_files.h"
#include "commands.h"
#include "document/channel_csv.h"
#include "document/channel_csv_commands.h"

namespace rp58::cli {

namespace {

// Message 4143 when `out` is the same file as one of `inputs`.
bool RefuseOverwritingAnInput(const std::string& out, std::initializer_list<std::string> inputs,
                              Context& context) {
  for (const std::string& in : inputs) {
    if (SameFile(out, in)) {
      context.prompter.ShowMessage(sid::kOutputIsInput, out, MessageIcon::Error);
      return true;
    }
  }
  return false;
}

}  // namespace

Exit RunExportCsv(const Arguments& args, Context& context) {
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  data.RereadGroups();
  const std::string csv = ExportChannelsCsv(data);
  if (args.operands.size() < 2) {
    context.out << csv;
    return Exit::Ok;
  }
  const std::string& path = args.operands[1];
  if (RefuseOverwritingAnInput(path, {args.operands[0]}, context)) return Exit::Failure;
  return WriteChannelsCsvFile(path, csv, context.prompter) ? Exit::Ok : Exit::Failure;
}

Exit RunImportCsv(const Arguments& args, Context& context) {
  const std::string& out = args.operands[2];
  if (RefuseOverwritingAnInput(out, {args.operands[0], args.operands[1]}, context))
    return Exit::Failure;
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  data.RereadGroups();
  std::string csv;
  if (!ReadChannelsCsvFile(args.operands[1], csv, context.prompter)) return Exit::Failure;
  const CsvImportResult result = ImportChannelsCsv(csv, data);
  if (!result.ok) {
    context.err << "rp58-cli import-csv: " << args.operands[1] << ": " << result.Message() << "\n";
    return Exit::Failure;
  }
  data.Packed();
  return SaveDocumentFile(out, data, context.prompter) ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
