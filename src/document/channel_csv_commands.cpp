/*
 * Moves the channel list between a document and a CSV file. The two command functions ask for a
 * path and hand it to their From and To counterparts, which also work alone when the path is
 * already known. Export builds the whole text from the document's data before writing it; import
 * reads the whole file into memory before the document's data is passed on. Failures are shown
 * through the Prompter and come back as false.
 */
#include "document/channel_csv_commands.h"

#include "base/safe_file.h"
#include "base/string_table.h"
#include "document/channel_csv.h"
#include "document/document_file.h"

namespace rp58 {

namespace {

// The document's name with .csv; "channels.csv" when untitled.
std::string SuggestedName(const Document& doc) {
  std::string name = doc.FileName();
  if (name.empty() || name == "<none>") return "channels.csv";
  // The dot counts only after the last slash, so a dotted folder is not cut: "/a.b/radio" gives
  // "/a.b/radio.csv", "/a/x.P58" gives "/a/x.csv".
  const auto slash = name.find_last_of('/');
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
  return name + ".csv";
}

FileDialogOptions CsvDialog(const Document& doc, bool save) {
  FileDialogOptions o;
  o.filter = std::string(LocalText(sid::kCsvFileFilter));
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
    case FileRead::CannotOpen:
    case FileRead::ReadError:
      break;
  }
  prompter.ShowMessage(sid::kCsvReadError, path, MessageIcon::Error);
  return false;
}

bool WriteChannelsCsvFile(const std::string& path, const std::string& csv, Prompter& prompter) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(csv.data());
  // The same id is passed twice, so a failed create and a failed write show one message.
  return ReportWriteOutcome(WriteFileAtomically(path, bytes, csv.size()), path, prompter,
                            sid::kCsvWriteError, sid::kCsvWriteError);
}

bool ExportChannelsCsvCommand(const Document& doc, Prompter& prompter) {
  const auto path = prompter.ChooseSavePath(CsvDialog(doc, true));
  // A cancelled dialog yields no path, and the && stops before it is dereferenced.
  return path && ExportChannelsCsvTo(doc, *path, prompter);
}

bool ExportChannelsCsvTo(const Document& doc, const std::string& path, Prompter& prompter) {
  return WriteChannelsCsvFile(path, ExportChannelsCsv(doc.Data()), prompter);
}

bool ImportChannelsCsvCommand(Document& doc, Prompter& prompter) {
  const auto path = prompter.ChooseOpenPath(CsvDialog(doc, false));
  return path && ImportChannelsCsvFrom(doc, *path, prompter);
}

bool ImportChannelsCsvFrom(Document& doc, const std::string& path, Prompter& prompter) {
  std::string csv;
  if (!ReadChannelsCsvFile(path, csv, prompter)) return false;
  const CsvImportResult result = ImportChannelsCsv(csv, doc.Data());
  if (!result.ok) {
    prompter.ShowMessage(sid::kCsvRefused,
                         result.Message([&](int id) { return prompter.Text(id); }),
                         MessageIcon::Error);
    return false;
  }
  // The flag must be set before the caller records the step, because Document::RecordStep marks an
  // unmodified document as saved. An import that changes nothing leaves the flag alone and returns
  // false, just as a refused one does.
  if (result.changed) doc.SetModified();
  return result.changed;
}

}  // namespace rp58
