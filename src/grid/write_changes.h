// What a Download changes in a radio, field by field: the radio's image
// against the document after the checked write's merge of the radio's own
// bytes. Shown before the write, and checked again against the radio as
// read inside the write.
#pragma once

#include <string>
#include <vector>

#include "base/prompter.h"
#include "grid/document_diff.h"
#include "image/document_data.h"

namespace rp58 {

// The changes writing `doc` (packed and merged as the checked write does,
// on a copy) makes to a radio that holds `radio`.
std::vector<DiffEntry> WriteChanges(const DocumentData& doc, const RadioImage& radio,
                                    bool serviceMode, bool marketingEdited,
                                    DiffLanguage language);

// Whether every change of `actual` is in `shown`, with the same values.
bool ChangesWithin(const std::vector<DiffEntry>& actual, const std::vector<DiffEntry>& shown);

// The check before a Download's write, on `radio` as read inside it, when
// the list `shown` was made (and accepted) against an archived read of
// `shownSerial`: the write goes on unless `actual` (what it changes in this
// radio) holds a change the list did not show. A refusal is said through
// `prompter`: for another radio, naming both serial numbers (string 5050),
// else string 4207. True to write.
bool WriteMatchesShown(const RadioImage& radio, const std::vector<DiffEntry>& actual,
                       const std::vector<DiffEntry>& shown, const std::string& shownSerial,
                       Prompter& prompter);

// The verify's text: one DiffLine per difference, "\n" between them.
std::string DiffLines(const std::vector<DiffEntry>& entries, DiffLanguage language);

}  // namespace rp58
