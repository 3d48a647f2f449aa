/*
 * Works out what a write would change in a radio, and compares such lists or turns them into text.
 */
#include "grid/write_changes.h"

#include "clone/clone_write.h"

namespace rp58 {

std::vector<DiffEntry> WriteChanges(const DocumentData& doc, const RadioImage& radio,
                                    bool serviceMode, bool marketingEdited,
                                    DiffLanguage language) {
  // Merging into a copy leaves the caller's document untouched.
  DocumentData merged = doc;
  MergeRadioBytes(merged, radio, serviceMode, marketingEdited);
  return DiffImages(radio, merged.image, language);
}

bool SameChanges(const std::vector<DiffEntry>& a, const std::vector<DiffEntry>& b) {
  if (a.size() != b.size()) return false;
  // Entries are compared by position, so the same changes in another order count as different.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].place != b[i].place || a[i].number != b[i].number || a[i].field != b[i].field ||
        a[i].oldText != b[i].oldText || a[i].newText != b[i].newText)
      return false;
  }
  return true;
}

std::string DiffLines(const std::vector<DiffEntry>& entries, DiffLanguage language) {
  std::string lines;
  for (const DiffEntry& e : entries) {
    // The break goes before each later line, so the text has no trailing newline.
    if (!lines.empty()) lines += '\n';
    lines += DiffLine(e, language);
  }
  return lines;
}

}  // namespace rp58
