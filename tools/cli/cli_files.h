// Loading and writing documents the way every command does.
#pragma once

#include <string>

#include "base/prompter.h"
#include "image/document_data.h"

namespace rp58::cli {

// The defaults, then the file as the desktop tool's command line reads it:
// the image, and the split when the file holds its 8 bytes. Not unpacked.
bool LoadDocumentFile(const std::string& path, DocumentData& data, Prompter& prompter);
// Whether `path` can be written now: message 49 for a file this user may not
// write, 4141 for a folder, FIFO or device, 4142 when no file can be created
// in its folder. Writes nothing.
bool CheckOutputFile(const std::string& path, Prompter& prompter);
// Refuses a file this user may not write (message 49), then writes the 430
// bytes atomically.
bool SaveDocumentFile(const std::string& path, const DocumentData& data, Prompter& prompter);

}  // namespace rp58::cli
