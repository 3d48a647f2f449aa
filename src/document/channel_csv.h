// Channel exchange as CSV (RFC 4180, UTF-8): one header line, then one row
// per channel 1 to 16 carrying every field of the channel entry and the
// priority and dial-scan roles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/document_data.h"

namespace rp58 {

std::string ExportChannelsCsv(const DocumentData& doc);

struct CsvImportResult {
  bool ok = false;
  bool changed = false;  // something in the channel table differs now
  int row = 0;           // line of the file, 1 = header
  int channel = 0;       // the row's channel, once its number was read
  std::string column;    // header name of the refused field
  std::string text;      // the refused text
  std::string reason;
  // Row 3 (channel 2), column "Receive (MHz)": "999" - outside ...
  std::string Message() const;
};

// Validates every field first; only when all are accepted is the channel
// table changed. Frequencies must lie inside the band's limits and be
// storable exactly with their step; tones come from the lists; at most one
// channel may be the priority and one the dial-scan channel.
CsvImportResult ImportChannelsCsv(std::string_view csv, DocumentData& doc);

// RFC 4180 records: fields split at commas, quotes doubled inside quoted
// fields, CRLF or LF between records. Returns false on an unterminated quote.
bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& records);

}  // namespace rp58
