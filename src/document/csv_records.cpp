/*
 * Turns CSV text into records and records back into text, all in memory. For text whose separator
 * is unknown, the header line can be cut out first, its separators counted, and the winner handed
 * to the parser. Both reading entry points skip a byte-order mark themselves, so they can be given
 * the same raw text. Writing is independent of that choice: it puts commas between fields.
 */
#include "document/csv_records.h"

#include <array>

namespace rp58 {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";  // from spreadsheets

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  return text;
}

}  // namespace

CsvParse ParseCsv(std::string_view text, char separator, bool comments) {
  CsvParse out;
  text = WithoutBom(text);
  CsvRecord record;
  record.row = 1;
  std::string field;
  // fieldStarted tells an empty field that has begun from no field at all: "a," ends as two
  // fields, while "a" and a line end leave no extra record behind.
  bool quoted = false, fieldStarted = false;
  auto endRecord = [&](bool keep) {
    record.fields.push_back(std::move(field));
    field.clear();
    const int next = record.row + 1;
    if (keep) out.records.push_back(std::move(record));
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
    } else if (comments && c == '#' && !fieldStarted && record.fields.empty()) {
      while (i + 1 < text.size() && text[i + 1] != '\r' && text[i + 1] != '\n') ++i;
      // i stands on the last character before the line end. The extra step for CRLF puts the next
      // one on the LF, so the loop goes on with the following line.
      if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') ++i;
      ++i;
      endRecord(false);
    } else if (c == '"' && field.empty()) {
      quoted = true;
      fieldStarted = true;
    } else if (c == separator) {
      record.fields.push_back(std::move(field));
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRecord(true);
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  // Line breaks inside quotes end no record, so record.row is still the row where the quote
  // opened. The records before it are dropped too.
  if (quoted) {
    out.unclosedRow = record.row;
    out.records.clear();
    return out;
  }
  if (fieldStarted || !field.empty() || !record.fields.empty()) endRecord(true);
  out.ok = true;
  return out;
}

std::string_view CsvHeaderLine(std::string_view text) {
  text = WithoutBom(text);
  while (!text.empty()) {
    std::size_t end = 0;
    bool quoted = false;
    while (end < text.size() && (quoted || (text[end] != '\r' && text[end] != '\n'))) {
      // A doubled quote flips the state twice and so leaves it as it was.
      if (text[end] == '"') quoted = !quoted;
      ++end;
    }
    const std::string_view line = text.substr(0, end);
    if (line.empty() || line[0] != '#') return line;
    text.remove_prefix(end);
    if (!text.empty() && text[0] == '\r') text.remove_prefix(1);
    if (!text.empty() && text[0] == '\n') text.remove_prefix(1);
  }
  return text;
}

char DetectCsvSeparator(std::string_view headerLine) {
  constexpr std::array<char, 3> kSeparators = {',', ';', '\t'};
  std::array<int, 3> count{};
  bool quoted = false;
  for (char c : headerLine) {
    if (c == '"') quoted = !quoted;
    for (std::size_t k = 0; k < kSeparators.size() && !quoted; ++k)
      if (c == kSeparators[k]) ++count[k];
  }
  std::size_t best = 0;
  // Only a higher count wins, so a tie goes to the earlier entry: one ',' and one ';' give ','.
  for (std::size_t k = 1; k < kSeparators.size(); ++k)
    if (count[k] > count[best]) best = k;
  return kSeparators[best];
}

namespace {

std::string Quoted(const std::string& field, CsvQuoting quoting) {
  const bool plain = field.find_first_of(",\"\r\n") == std::string::npos;
  if (plain && (quoting == CsvQuoting::kMinimal ||
                (!field.empty() && field.front() != ' ' && field.back() != ' ')))
    return field;
  std::string out = "\"";
  for (char c : field) {
    // The text a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

void AppendCsvRecord(std::string& out, const std::vector<std::string>& fields, CsvQuoting quoting) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += Quoted(fields[i], quoting);
  }
  out += "\r\n";
}

}  // namespace rp58
