// CSV records as RFC 4180 has them: fields split at commas, quotes doubled
// inside quoted fields, CRLF or LF between records.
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
// the field. An empty line is a record of one empty field.
CsvParse ParseCsv(std::string_view text);

// Appends the fields as one record ending in CRLF. A field is quoted when
// it is empty, holds a comma, quote, CR or LF, or starts or ends with a
// blank.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields);

}  // namespace rp58
