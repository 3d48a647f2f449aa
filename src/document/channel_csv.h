// Channel exchange as CSV (RFC 4180, UTF-8). Our own list: one header line,
// then one row per channel 1 to 16 carrying every field of the channel entry
// and the priority and dial-scan roles. CHIRP's list (chirp_csv.h) is read
// by the same import, recognised by its header.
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

enum class CsvFormat { kRp58, kChirp };

// One refused field, or a refused row or file when `column` is empty.
struct CsvRefusal {
  int row = 0;         // record of the file, 1 = header (comment lines count)
  int channel = 0;     // the row's channel, once its number was read
  std::string column;  // header name of the refused field
  std::string text;    // the field as the file has it
  int reason = 0;      // string id; "%1" in it is `arg`
  std::string arg;
};

// A CHIRP name that became another tag (upper-cased, cut to 8 characters).
struct CsvNameChange {
  int channel = 0;
  std::string name;
  std::string tag;
  friend bool operator==(const CsvNameChange&, const CsvNameChange&) = default;
};

// The string-table text of an id in the language to show.
using TextOf = std::function<std::string(int id)>;

struct CsvImportResult {
  bool ok = false;
  bool changed = false;  // something in the channel table differs now
  CsvFormat format = CsvFormat::kRp58;
  std::vector<CsvRefusal> refusals;
  std::vector<int> channelsInFile;          // the channels that have a row, ascending
  std::vector<std::string> missingColumns;  // our columns the file does not have
  std::vector<CsvNameChange> nameChanges;   // CHIRP names changed into tags
  bool zeroBased = false;                   // CHIRP Locations counted from 0
  // One line per refusal, at most a screenful, then how many more:
  // Row 3 (channel 2), column "Receive (MHz)": "999" - outside ...
  // `textOf` defaults to the stored texts.
  std::string Message(const TextOf& textOf = {}) const;
  // What the user is told before an accepted import applies: the channels
  // the file leaves alone (ours) or marks unused (CHIRP's), the columns it
  // lacks, the names changed. Empty when the file carried everything.
  std::string Notes(const TextOf& textOf = {}) const;
};

// All or nothing, into `table` (the document's channel table when nothing
// is refused). Our list: columns are found by name in any order, a subset
// of them is enough (the missing ones keep the stored values), the
// separator is ',' ';' or tab as the header has it, with a decimal comma in
// numbers where it is not ','; rows may be fewer than 16, and only the
// channels with a row change. A field whose text is what export writes for
// the channel's current value (by value in numeric columns, so "150" is
// "150.0") keeps that value as stored; only the fields that differ are
// checked: a frequency must lie inside the band and be storable with its
// step, tones come from the lists, numbers must be in range, tags use tag
// characters, VEXO needs DCS on both sides, and at most one channel may be
// the priority and one the dial-scan channel. Every refused field is
// reported. A file whose header starts with "Location" is CHIRP's
// (ImportChirpCsv).
CsvImportResult CheckChannelsCsv(std::string_view csv, const DocumentData& doc, ChannelTable& table);
// The same, applied to the document when nothing is refused.
CsvImportResult ImportChannelsCsv(std::string_view csv, DocumentData& doc);

}  // namespace rp58
