// CSV records as RFC 4180 has them: fields split at a separator (a comma,
// or the semicolon or tab that spreadsheets of decimal-comma locales
// write), quotes doubled inside quoted fields, CRLF or LF between records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rp58 {

struct CsvRecord {
  int row = 0;  // 1 = the first record of the text
  std::vector<std::string> fields;
};

struct CsvParse {
  bool ok = false;
  int unclosedRow = 0;  // the record whose quoted field runs to the end
  std::vector<CsvRecord> records;
};

// A UTF-8 byte-order mark at the start is skipped. A quote opens a quoted
// field only at the field's start; text after the closing quote belongs to
// the field. An empty line is a record of one empty field. With `comments`,
// a line starting with '#' is no record, but counts in the row numbers.
CsvParse ParseCsv(std::string_view text, char separator = ',', bool comments = false);

// The first line that is no comment, without a byte-order mark and the line
// end (the whole rest when it holds a quoted line break).
std::string_view CsvHeaderLine(std::string_view text);

// The separator of a header line: whichever of ',' ';' and tab occurs most
// often outside quotes; ',' when none does.
char DetectCsvSeparator(std::string_view headerLine);

enum class CsvQuoting {
  kGuarded,  // also empty fields and fields starting or ending with a blank
  kMinimal,  // only fields holding a comma, quote, CR or LF
};

// Appends the fields as one comma-separated record ending in CRLF.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields,
                     CsvQuoting quoting = CsvQuoting::kGuarded);

}  // namespace rp58
