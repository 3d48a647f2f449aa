#include "document/channel_csv_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/document_file.h"
#include "base/string_table.h"
#include "document/channel_csv.h"

namespace rp58 {

namespace {

constexpr off_t kLargestList = 1 << 20;  // a 16-channel list is a few kB

// The document's name with .csv; "channels.csv" when untitled.
std::string SuggestedName(const Document& doc) {
  std::string name = doc.FileName();
  if (name.empty() || name == "<none>") return "channels.csv";
  const auto slash = name.find_last_of('/');
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
  return name + ".csv";
}

FileDialogOptions CsvDialog(const Document& doc, bool save) {
  FileDialogOptions o;
  o.filter = kCsvFilter;
  o.defaultExtension = "csv";
  o.initialPath = SuggestedName(doc);
  o.mustExist = !save;
  o.promptOverwrite = save;
  return o;
}

bool ReadSmallFile(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestList;
  if (ok) {
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (ok && got < out.size()) {
      const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n > 0) {
        got += static_cast<std::size_t>(n);
      } else {
        ok = false;
      }
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool ExportChannelsCsvCommand(const Document& doc, Prompter& prompter) {
  const auto path = prompter.ChooseSavePath(CsvDialog(doc, true));
  return path && ExportChannelsCsvTo(doc, *path, prompter);
}

bool ExportChannelsCsvTo(const Document& doc, const std::string& path, Prompter& prompter) {
  const std::string csv = ExportChannelsCsv(doc.Data());
  if (WriteFileAtomically(path, reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()) ==
      AtomicWrite::Ok)
    return true;
  prompter.ShowMessage(sid::kCsvWriteError, path, MessageIcon::Error);
  return false;
}

bool ImportChannelsCsvCommand(Document& doc, Prompter& prompter) {
  const auto path = prompter.ChooseOpenPath(CsvDialog(doc, false));
  return path && ImportChannelsCsvFrom(doc, *path, prompter);
}

bool ImportChannelsCsvFrom(Document& doc, const std::string& path, Prompter& prompter) {
  std::string csv;
  if (!ReadSmallFile(path, csv)) {
    prompter.ShowMessage(sid::kCsvReadError, path, MessageIcon::Error);
    return false;
  }
  const CsvImportResult result = ImportChannelsCsv(csv, doc.Data());
  if (!result.ok) {
    prompter.ShowMessage(sid::kCsvRefused,
                         result.Message([&](int id) { return prompter.Text(id); }),
                         MessageIcon::Error);
    return false;
  }
  if (result.changed) doc.SetModified();
  return result.changed;
}

}  // namespace rp58
