#include <algorithm>

#include "base/string_table.h"
#include "cli_safety.h"
#include "commands.h"
#include "document/read_archive.h"
#include "grid/document_diff.h"

namespace rp58::cli {

Exit RunHistory(const Arguments& args, Context& context) {
  const DiffLanguage language = ChangeListLanguage();
  context.prompter.SetEnglish(language == DiffLanguage::kEnglish);
  const std::string& serial = args.operands[0];
  const std::string dir = DefaultReadArchiveDir();
  std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  reads.erase(std::remove_if(reads.begin(), reads.end(),
                             [&serial](const ArchivedRead& r) { return r.serialNumber != serial; }),
              reads.end());
  const bool diff = args.Flag("--diff");
  if (reads.empty()) {
    context.prompter.ShowMessage(sid::kHistoryNone, serial, MessageIcon::Error);
    return diff ? Exit::Usage : Exit::Failure;
  }
  if (!diff) {
    // Oldest first, as the radio's story goes.
    for (const ArchivedRead& r : reads)
      context.out << r.time << "  " << r.model << " " << r.band << "  " << r.sha256 << "  " << dir
                  << "/" << r.fileName << "\n";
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
  context.out << "--- " << older.time << "  " << older.fileName << "\n+++ " << newer.time << "  "
              << newer.fileName << "\n";
  const std::vector<DiffEntry> changes = DiffImages(a, b, language);
  if (changes.empty()) context.out << context.prompter.MessageText(sid::kHistorySame) << "\n";
  for (const DiffEntry& e : changes) context.out << DiffLine(e, language) << "\n";
  return changes.empty() ? Exit::Ok : Exit::Failure;
}

}  // namespace rp58::cli
