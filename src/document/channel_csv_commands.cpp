/*
 * Moves the channel list between the document and a CSV file, with the Prompter supplying dialogs,
 * texts and messages. A command asks for a path and hands it to the matching function that takes
 * one. Export builds the complete text first and then writes it atomically. Import reads the text,
 * checks it into a separate ChannelTable, shows a refusal or asks about notes, and touches the
 * document last, so an early return leaves it as it was.
 */
#include "document/channel_csv_commands.h"

#include "base/safe_file.h"
#include "base/string_table.h"
#include "document/channel_csv.h"
#include "document/chirp_csv.h"
#include "document/document_file.h"

namespace rp58 {

namespace {

// The document's name with .csv; "channels.csv" when untitled.
std::string SuggestedName(const Document& doc) {
  std::string name = doc.FileName();
  if (name.empty() || name == "<none>") return "channels.csv";
  const auto slash = name.find_last_of('/');
  const auto dot = name.find_last_of('.');
  // A dot counts as an extension only after the last slash: "radios.d/base.dat" loses ".dat", but
  // "radios.d/base" keeps its folder's dot and becomes "radios.d/base.csv".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
  return name + ".csv";
}

// The export's file types, in the order of its filter.
enum ExportType { kOurCsv, kChirpCsv };

FileDialogOptions CsvDialog(const Document& doc, bool save, Prompter& prompter) {
  FileDialogOptions o;
  o.filter = prompter.Text(save ? sid::kChirpExportFilter : sid::kCsvFileFilter);
  o.defaultExtension = "csv";
  o.initialPath = SuggestedName(doc);
  o.mustExist = !save;
  o.promptOverwrite = save;
  return o;
}

}  // namespace

bool ReadChannelsCsvFile(const std::string& path, std::string& csv, Prompter& prompter) {
  switch (ReadFileCapped(path, kLargestChannelsCsv, csv)) {
    case FileRead::Ok:
      return true;
    case FileRead::NotRegular:
      prompter.ShowMessage(sid::kCsvNotRegular, path, MessageIcon::Error);
      return false;
    case FileRead::TooLarge:
      prompter.ShowMessage(sid::kCsvTooLarge, path, MessageIcon::Error);
      return false;
    // Both cases leave the switch for the general read error below.
    case FileRead::CannotOpen:
    case FileRead::ReadError:
      break;
  }
  prompter.ShowMessage(sid::kCsvReadError, path, MessageIcon::Error);
  return false;
}

bool WriteChannelsCsvFile(const std::string& path, const std::string& csv, Prompter& prompter) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(csv.data());
  return ReportWriteOutcome(WriteFileAtomically(path, bytes, csv.size()), path, prompter,
                            sid::kCsvWriteError, sid::kCsvWriteError);
}

bool ExportChannelsCsvCommand(const Document& doc, Prompter& prompter) {
  // Its value is a position in the export filter, so ExportType must stay in the filter's order.
  int type = kOurCsv;
  const auto path = prompter.ChooseSavePathAndType(CsvDialog(doc, true, prompter), type);
  if (!path) return false;
  return type == kChirpCsv ? ExportChirpCsvTo(doc, *path, prompter)
                           : ExportChannelsCsvTo(doc, *path, prompter);
}

bool ExportChirpCsvTo(const Document& doc, const std::string& path, Prompter& prompter) {
  const ChirpExport exported = ExportChirpCsv(doc.Data());
  // The note below speaks of a finished export, so a failed write returns before it.
  if (!WriteChannelsCsvFile(path, exported.csv, prompter)) return false;
  prompter.ShowMessage(sid::kChirpExported, exported.Note([&](int id) { return prompter.Text(id); }),
                       MessageIcon::Information);
  return true;
}

bool ExportChannelsCsvTo(const Document& doc, const std::string& path, Prompter& prompter) {
  return WriteChannelsCsvFile(path, ExportChannelsCsv(doc.Data()), prompter);
}

bool ImportChannelsCsvCommand(Document& doc, Prompter& prompter) {
  const auto path = prompter.ChooseOpenPath(CsvDialog(doc, false, prompter));
  return path && ImportChannelsCsvFrom(doc, *path, prompter);
}

bool ImportChannelsCsvFrom(Document& doc, const std::string& path, Prompter& prompter) {
  std::string csv;
  if (!ReadChannelsCsvFile(path, csv, prompter)) return false;
  const TextOf text = [&](int id) { return prompter.Text(id); };
  ChannelTable table;
  const CsvImportResult result = CheckChannelsCsv(csv, doc.Data(), table);
  if (!result.ok) {
    prompter.ShowMessage(sid::kCsvRefused, result.Message(text), MessageIcon::Error);
    return false;
  }
  // Asked before the table is assigned, because Cancel must leave nothing to undo. Without notes
  // there is no question.
  if (const std::string notes = result.Notes(text);
      !notes.empty() && !prompter.AskOkCancel(sid::kCsvImportNotes, notes, MessageIcon::Question))
    return false;
  // The table already passed all checks, so it is assigned whole. An import equal to the stored
  // list does not mark the document modified and returns false, although nothing failed.
  doc.Data().EditChannels() = table;
  if (result.changed) doc.SetModified();
  return result.changed;
}

}  // namespace rp58
