// File > "Export Channels (CSV)..." and "Import Channels (CSV)...": the
// channel list of the document as a CSV file, through the Prompter.
#pragma once

#include <string>

#include "document/document.h"
#include "base/prompter.h"

namespace rp58 {

inline constexpr const char* kExportChannelsCsvText = "Export Channels (CSV)...";
inline constexpr const char* kImportChannelsCsvText = "Import Channels (CSV)...";
inline constexpr const char* kCsvFilter = "CSV Files|*.CSV|All Files|*||";

// Asks for a file name and writes the list atomically; message 4100 when it
// cannot be written. False when cancelled or failed.
bool ExportChannelsCsvCommand(const Document& doc, Prompter& prompter);
bool ExportChannelsCsvTo(const Document& doc, const std::string& path, Prompter& prompter);

// Asks for a file and imports it all or nothing. True when the channel table
// changed (the document is then marked modified); a refused field is shown
// with its row, column, text and reason (message 4102) and changes nothing.
bool ImportChannelsCsvCommand(Document& doc, Prompter& prompter);
bool ImportChannelsCsvFrom(Document& doc, const std::string& path, Prompter& prompter);

}  // namespace rp58
