// Channel exchange as CSV (RFC 4180, UTF-8): one header line, then one row
// per channel 1 to 16 carrying every field of the channel entry and the
// priority and dial-scan roles.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "image/document_data.h"

namespace rp58 {

// Texts a spreadsheet would read as a number, date, time or formula (a tag
// such as "=MZ21", "2+", "0012" or "1E5") carry a leading apostrophe, which
// is no tag character; import removes it.
std::string ExportChannelsCsv(const DocumentData& doc);

// One refused field, or a refused row or file when `column` is empty.
struct CsvRefusal {
  int row = 0;         // record of the file, 1 = header
  int channel = 0;     // the row's channel, once its number was read
  std::string column;  // header name of the refused field
  std::string text;    // the field as the file has it
  int reason = 0;      // string id; "%1" in it is `arg`
  std::string arg;
};

// The string-table text of an id in the language to show.
using TextOf = std::function<std::string(int id)>;

struct CsvImportResult {
  bool ok = false;
  bool changed = false;  // something in the channel table differs now
  std::vector<CsvRefusal> refusals;
  // One line per refusal, at most a screenful, then how many more:
  // Row 3 (channel 2), column "Receive (MHz)": "999" - outside ...
  // `textOf` defaults to the stored texts.
  std::string Message(const TextOf& textOf = {}) const;
};

// All or nothing. A field whose text is what export writes for the channel's
// current value (by value in numeric columns, so "150" is "150.0") keeps
// that value as stored; only the fields that differ are checked: a
// frequency must lie inside the band and be storable with its step, tones
// come from the lists, numbers must be in range, tags use tag characters,
// VEXO needs DCS on both sides, and at most one channel may be the priority
// and one the dial-scan channel. Every refused field is reported.
CsvImportResult ImportChannelsCsv(std::string_view csv, DocumentData& doc);

}  // namespace rp58
