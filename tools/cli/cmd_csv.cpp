/*
 * Moves a document's channels out to CSV text and back in from it. The export renders the loaded
 * document in the program's own layout or the chirp layout, then prints it or writes it to a
 * second operand. The import applies a CSV file to a document held in memory and saves the result
 * under a third path, so a refused CSV leaves no output behind. Both refuse an output path that is
 * also an input.
 */
#include "base/safe_file.h"
#include "base/string_table.h"
#include "cli_files.h"
#include "cli_text.h"
#include "commands.h"
#include "document/channel_csv.h"
#include "document/channel_csv_commands.h"
#include "document/chirp_csv.h"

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

// A message's lines as a terminal shows them.
std::string Lines(std::string text) {
  // Each pass drops only the "\r" of the first pair left, so "a\r\nb" is found at 1 and becomes
  // "a\nb". A "\r" without "\n" stays.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  return text;
}

}  // namespace

Exit RunExportCsv(const Arguments& args, Context& context) {
  const std::string* format = args.Option("--format");
  const bool chirp = format && *format == "chirp";
  if (format && !chirp && *format != "rp58")
    return UsageError(*FindCommand("export-csv"), CliFormat("--format 应为 rp58 或 chirp，而不是“%1”", *format),
                      context);
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  data.RereadGroups();
  ChirpExport exported;
  if (chirp) exported = ExportChirpCsv(data);
  const std::string csv = chirp ? exported.csv : ExportChannelsCsv(data);
  if (args.operands.size() < 2) {
    context.out << csv;
  } else {
    const std::string& path = args.operands[1];
    if (RefuseOverwritingAnInput(path, {args.operands[0]}, context)) return Exit::Failure;
    if (!WriteChannelsCsvFile(path, csv, context.prompter)) return Exit::Failure;
  }
  // The note goes to the error stream, so CSV printed to standard output can be piped without it.
  if (chirp) context.err << "rp58-cli export-csv: " << Lines(exported.Note()) << "\n";
  return Exit::Ok;
}

Exit RunImportCsv(const Arguments& args, Context& context) {
  const std::string& out = args.operands[2];
  // Both inputs are compared before anything is loaded, as the save at the end would replace the
  // file.
  if (RefuseOverwritingAnInput(out, {args.operands[0], args.operands[1]}, context))
    return Exit::Failure;
  DocumentData data;
  if (!LoadDocumentFile(args.operands[0], data, context.prompter)) return Exit::Failure;
  data.RereadGroups();
  std::string csv;
  if (!ReadChannelsCsvFile(args.operands[1], csv, context.prompter)) return Exit::Failure;
  const CsvImportResult result = ImportChannelsCsv(csv, data);
  // Leaving here, before the save, keeps a partly applied import from reaching the output file.
  if (!result.ok) {
    context.err << "rp58-cli import-csv: " << args.operands[1] << ": " << result.Message() << "\n";
    return Exit::Failure;
  }
  data.Packed();
  if (!SaveDocumentFile(out, data, context.prompter)) return Exit::Failure;
  if (const std::string notes = result.Notes(); !notes.empty()) context.out << Lines(notes) << "\n";
  return Exit::Ok;
}

}  // namespace rp58::cli
