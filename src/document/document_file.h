// The document file "*.P58": exactly 430 bytes, the 422-byte radio image
// followed by the default split as a little-endian IEEE 754 double (MHz).
//
// Every function that can fail shows its own message through the Prompter
// and returns false; a user cancel never reaches these functions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/prompter.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "image/document_data.h"
#include "image/radio_image.h"

namespace rp58 {

inline constexpr std::size_t kSplitSize = 8;
inline constexpr std::size_t kDocumentFileSize = kImageSize + kSplitSize;
inline constexpr double kMaxSplit = 99.9;  // MHz, either sign

// Filter and default extension of the document file dialogs.
inline constexpr std::string_view kDocumentFilter = "RP58 Files(*.P58)|*.P58||";
inline constexpr std::string_view kDocumentExtension = "P58";

using DocumentFileBytes = std::array<std::uint8_t, kDocumentFileSize>;

// The file's bytes for an image and a split.
DocumentFileBytes EncodeDocumentFile(const RadioImage& image, double split);

// The SHA-256 the fleet log, the job sheet and the archive give an image: of
// its 430-byte document file with split 0.0, so `sha256sum` of a read saved
// by rp58-cli read gives the same.
std::string ImageSha256(const RadioImage& image);
// Little-endian IEEE 754 on every host.
std::array<std::uint8_t, kSplitSize> EncodeSplit(double split);
double DecodeSplit(const std::uint8_t* bytes);
// A split taken from a file: values that are not finite or lie outside
// -99.9..+99.9 cannot have been written by the tool and become 0.0, so a
// damaged trailer never reaches the frequency arithmetic.
double SplitFromFile(double stored);

// Result codes of the file checks; the values are those the rules use.
enum class FileCheck {
  Ok = 0,          // the file opens and at least one byte can be read
  CannotOpen = 1,  // empty path, no status, or the file does not open
  Unreadable = 2,  // the file opens but not one byte can be read
  WrongSize = 3,   // (CheckDocumentFile only) size is not 430 bytes
  NotRegular = 4,  // a folder, FIFO, device or socket: never opened
};

// Opens `path` for reading and tries one byte. Shows nothing. Special files
// are refused before they are opened, so nothing blocks or is consumed.
FileCheck ProbeFile(const std::string& path);
// The size check of Open, then ProbeFile. Shows nothing.
FileCheck CheckDocumentFile(const std::string& path);

// Reads the image and, when the file holds all 8 trailer bytes, the split.
// True when the 422 image bytes were read; otherwise shows message 32 (does
// not open), 34 (shorter than 422 bytes) or 4140 (not a regular file) with
// `path` and changes nothing. Bytes beyond 430 are never read.
bool ReadDocumentFile(const std::string& path, DocumentData& data, Prompter& prompter);

// Writes the 430 bytes atomically: a temporary file in the target's
// directory, flushed to disk and renamed over the target (through a symbolic
// link, the file it points to). An existing file keeps its permissions.
// Message 35 (with `path`) when the file cannot be created or replaced, 33
// when the bytes cannot be written, 4141 when the target is a folder, FIFO or
// device; in every case the target is untouched and no temporary file is
// left.
// With `unlessSame`, a file that already holds these bytes is left as it is.
bool WriteDocumentFile(const std::string& path, const DocumentData& data, Prompter& prompter,
                       bool unlessSame = false);

// Shows what a write or save check (WriteFileAtomically, CheckSaveTarget)
// came to for `path`: `notRegular` (by default message 4141) for a target
// that is a folder, FIFO or device, `cannotCreate` or `cannotWrite` for
// those failures, nothing when it succeeded. True when it succeeded.
bool ReportWriteOutcome(AtomicWrite outcome, const std::string& path, Prompter& prompter,
                        int cannotCreate, int cannotWrite,
                        int notRegular = sid::kSaveTargetNotRegular);

// True when `path` does not exist, or its owner-write bit is set and this
// user may write it (access(2), W_OK); otherwise shows message 49 with
// `path` and returns false. A 0444 file is read-only for root as well.
bool IsWritable(const std::string& path, Prompter& prompter);

}  // namespace rp58
