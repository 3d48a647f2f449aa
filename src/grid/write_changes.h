// What a Download changes in a radio, field by field: the radio's image
// against the document after the checked write's merge of the radio's own
// bytes. Shown before the write, and checked again against the radio as
// read inside the write.
#pragma once

#include <vector>

#include "grid/document_diff.h"
#include "image/document_data.h"

namespace rp58 {

// The changes writing `doc` (packed and merged as the checked write does,
// on a copy) makes to a radio that holds `radio`.
std::vector<DiffEntry> WriteChanges(const DocumentData& doc, const RadioImage& radio,
                                    bool serviceMode, bool marketingEdited,
                                    DiffLanguage language);

// Whether two lists name the same changes with the same values.
bool SameChanges(const std::vector<DiffEntry>& a, const std::vector<DiffEntry>& b);

// The verify's text: one DiffLine per difference, "\n" between them.
std::string DiffLines(const std::vector<DiffEntry>& entries, DiffLanguage language);

}  // namespace rp58
