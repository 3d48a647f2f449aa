/*
 * Works out what a write would change in a radio and decides whether that still agrees with the
 * list the user accepted. WriteChanges produces the entries, WriteMatchesShown compares a fresh
 * set with the shown one and reports a refusal, and DiffLines turns entries into text.
 */
#include "grid/write_changes.h"

#include <algorithm>
#include <string_view>

#include "base/string_table.h"
#include "clone/clone_write.h"
#include "image/general_settings.h"

namespace rp58 {

std::vector<DiffEntry> WriteChanges(const DocumentData& doc, const RadioImage& radio,
                                    bool serviceMode, bool marketingEdited,
                                    DiffLanguage language) {
  // The merge alters the document it is given, so it runs on a copy and the caller's document
  // stays as it was.
  DocumentData merged = doc;
  MergeRadioBytes(merged, radio, serviceMode, marketingEdited);
  return DiffImages(radio, merged.RawImage(), language);
}

namespace {

// The old text counts too: a shown change from 4 to 5 does not cover an actual change from 3 to 5.
bool SameChange(const DiffEntry& a, const DiffEntry& b) {
  return a.place == b.place && a.number == b.number && a.field == b.field &&
         a.oldText == b.oldText && a.newText == b.newText;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

// Order and extra shown entries do not matter, and an empty `actual` passes.
bool ChangesWithin(const std::vector<DiffEntry>& actual, const std::vector<DiffEntry>& shown) {
  return std::all_of(actual.begin(), actual.end(), [&shown](const DiffEntry& a) {
    return std::any_of(shown.begin(), shown.end(),
                       [&a](const DiffEntry& s) { return SameChange(a, s); });
  });
}

bool WriteMatchesShown(const RadioImage& radio, const std::vector<DiffEntry>& actual,
                       const std::vector<DiffEntry>& shown, const std::string& shownSerial,
                       Prompter& prompter) {
  if (ChangesWithin(actual, shown)) return true;
  MarketingInfo marketing;
  // The serial number comes from the image just read, and decides which of the two refusals is
  // shown.
  marketing.Unpack(radio);
  if (marketing.serialNumber == shownSerial) {
    prompter.ShowMessage(sid::kRadioNotAsArchived, {}, MessageIcon::Error);
    return false;
  }
  // Two numbers: the second is put in first, the serial numbers hold no "%".
  const std::string text =
      SubstituteArg(ReplaceAll(prompter.Text(sid::kOtherRadioConnected), "%2", shownSerial),
                    marketing.serialNumber);
  prompter.ShowMessage(sid::kComposedMessage, text, MessageIcon::Error);
  return false;
}

std::string DiffLines(const std::vector<DiffEntry>& entries, DiffLanguage language) {
  std::string lines;
  for (const DiffEntry& e : entries) {
    if (!lines.empty()) lines += '\n';
    lines += DiffLine(e, language);
  }
  return lines;
}

}  // namespace rp58
