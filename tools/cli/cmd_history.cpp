#include <algorithm>

#include "base/string_table.h"
#include "cli_safety.h"
#include "commands.h"
#include "document/read_archive.h"
#include "grid/document_diff.h"

namespace rp58::cli {

namespace {

// The column of a read that names no document.
constexpr const char kNoDocument[] = "\u2014";

// The kind of read `i`, with the mark when it is the read before the last
// write (`marked`: ReadsBeforeLastWrite of the listed reads).
std::string KindText(const ArchivedRead& read, const std::vector<std::size_t>& marked,
                     std::size_t i) {
  std::string text = ReadKindText(read.kind);
  if (std::find(marked.begin(), marked.end(), i) != marked.end())
    text += LocalText(sid::kReadBeforeLastWrite);
  return text;
}

}  // namespace

Exit RunHistory(const Arguments& args, Context& context) {
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  const std::string& serial = args.operands[0];
  const std::string dir = DefaultReadArchiveDir();
  std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  reads.erase(std::remove_if(reads.begin(), reads.end(),
                             [&serial](const ArchivedRead& r) { return r.serialNumber != serial; }),
              reads.end());
  const std::vector<std::size_t> marked = ReadsBeforeLastWrite(reads);
  const bool diff = args.Flag("--diff");
  if (reads.empty()) {
    context.prompter.ShowMessage(sid::kHistoryNone, serial, MessageIcon::Error);
    return diff ? Exit::Usage : Exit::Failure;
  }
  if (!diff) {
    // Oldest first, as the radio's story goes.
    // The kind of each read and the document written, as the GUI's list
    // gives them, the read before the last write marked.
    for (std::size_t i = 0; i < reads.size(); ++i) {
      const ArchivedRead& r = reads[i];
      const std::string written = WrittenDocumentText(r);
      context.out << r.time << "  " << r.model << " " << r.band << "  " << KindText(r, marked, i)
                  << "  " << (written.empty() ? kNoDocument : written) << "  " << r.sha256 << "  "
                  << dir << "/" << r.fileName << "\n";
    }
    return Exit::Ok;
  }
  // The last two reads, as diff(1) exits: 0 the same, 1 different, 2 trouble.
  if (reads.size() < 2) {
    context.prompter.ShowMessage(sid::kHistoryOne, serial, MessageIcon::Error);
    return Exit::Usage;
  }
  const ArchivedRead& older = reads[reads.size() - 2];
  const ArchivedRead& newer = reads.back();
  RadioImage a, b;
  std::string error;
  if (!LoadArchivedRead(dir, older, a, error) || !LoadArchivedRead(dir, newer, b, error)) {
    context.prompter.ShowMessage(sid::kFileReadError, error, MessageIcon::Error);
    return Exit::Usage;
  }
  const std::size_t last = reads.size() - 1;
  context.out << "--- " << older.time << "  " << KindText(older, marked, last - 1) << "  "
              << older.fileName << "\n+++ " << newer.time << "  " << KindText(newer, marked, last)
              << "  " << newer.fileName << "\n";
  const std::vector<DiffEntry> changes = DiffImages(a, b, language);
  if (changes.empty()) context.out << context.prompter.MessageText(sid::kHistorySame) << "\n";
  for (const DiffEntry& e : changes) context.out << DiffLine(e, language) << "\n";
  return changes.empty() ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
