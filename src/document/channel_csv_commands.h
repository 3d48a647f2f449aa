// File > export and import of the channel list: the
// channel list of the document as a CSV file, through the Prompter.
#pragma once

#include <cstddef>
#include <string>

#include "document/document.h"
#include "base/prompter.h"

namespace rp58 {

// A 16-channel list is a few kB; anything this large is not one.
inline constexpr std::size_t kLargestChannelsCsv = std::size_t{1} << 20;

// The list file as text: a regular file of at most 1 MiB. Shows message 4144
// (not a regular file), 4145 (too large) or 4101 and returns false.
bool ReadChannelsCsvFile(const std::string& path, std::string& csv, Prompter& prompter);
// Writes the list atomically; message 4141 for a target that is a folder,
// FIFO or device, 4100 for any other failure (the old file stays).
bool WriteChannelsCsvFile(const std::string& path, const std::string& csv, Prompter& prompter);

// Asks for a file name and a file type (our CSV or CHIRP's) and writes the
// list atomically; message 4100 when it cannot be written. False when
// cancelled or failed.
bool ExportChannelsCsvCommand(const Document& doc, Prompter& prompter);
bool ExportChannelsCsvTo(const Document& doc, const std::string& path, Prompter& prompter);
// CHIRP's CSV; after writing, says once what CHIRP has no column for.
bool ExportChirpCsvTo(const Document& doc, const std::string& path, Prompter& prompter);

// Asks for a file and imports it all or nothing (ours or CHIRP's, told by the
// header). True when the channel table changed (the document is then marked
// modified); a refused field is shown with its row, column, text and reason
// (message 4102) and changes nothing. What the import leaves alone, marks
// unused or renames is shown first (message 5230), and Cancel keeps the
// document as it was.
bool ImportChannelsCsvCommand(Document& doc, Prompter& prompter);
bool ImportChannelsCsvFrom(Document& doc, const std::string& path, Prompter& prompter);

}  // namespace rp58
