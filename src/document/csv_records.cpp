/*
 * Splits CSV text into numbered records and writes fields back as such text. The parser is a
 * single pass over the bytes, with one flag for being inside quotes and one for a field having
 * begun. The writer quotes whatever the parser would otherwise split or drop.
 */
#include "document/csv_records.h"

namespace rp58 {

CsvParse ParseCsv(std::string_view text) {
  CsvParse out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // BOM from spreadsheets
  CsvRecord record;
  record.row = 1;
  std::string field;
  // fieldStarted records that a field exists although its text is empty: a text of just two quotes
  // must still give one record with one empty field.
  bool quoted = false, fieldStarted = false;
  auto endRecord = [&] {
    record.fields.push_back(std::move(field));
    field.clear();
    // Rows count records, not text lines, so a line break inside a quoted field does not advance
    // the number.
    const int next = record.row + 1;
    out.records.push_back(std::move(record));
    record = CsvRecord{next, {}};
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"' && field.empty()) {
      // Only an empty field gets here; in a"b the quote is an ordinary character.
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      record.fields.push_back(std::move(field));
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' || c == '\n') {
      // CRLF is taken as one break, or each line would be followed by an empty record. A lone CR
      // ends a record too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRecord();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  // An unclosed quote has swallowed the rest of the text, so no record is returned, only the row
  // it began in.
  if (quoted) {
    out.unclosedRow = record.row;
    out.records.clear();
    return out;
  }
  // Closes a last record without a line break: "a," gives "a" and an empty field, while "a" plus
  // CRLF adds nothing here.
  if (fieldStarted || !field.empty() || !record.fields.empty()) endRecord();
  out.ok = true;
  return out;
}

namespace {

std::string Quoted(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos && !field.empty() &&
      field.front() != ' ' && field.back() != ' ')
    return field;
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += Quoted(fields[i]);
  }
  out += "\r\n";
}

}  // namespace rp58
