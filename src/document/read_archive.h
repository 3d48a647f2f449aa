// The archive of radio reads: every image read from a radio is kept as a
// document file (*.P58, default split 0.0) in the user's data folder, listed
// in an index with its time, serial number, model, band, SHA-256, the kind
// of read and the document written, so that what a radio held before a
// write can always be found again.
//
// Layout: DIR/index.tsv (one line per read, oldest first, tab-separated:
// file, time, serial number, model, band, sha256, kind, document written)
// and DIR/<file>.P58, where the file is named
// "YYYYMMDD-HHMMSS_MODEL_BAND_SERIAL.P58". Lines of six columns (written
// before the kind was kept) load with the kind unknown; columns after the
// eighth (a later tool's) are kept as they are. Core, no Qt;
// failures are returned as texts for the caller to show.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "image/radio_image.h"

namespace rp58 {

inline constexpr int kDefaultReadArchiveLimit = 1000;
inline constexpr const char kReadArchiveIndex[] = "index.tsv";
// An index is read only up to this size (far above 100,000 lines).
inline constexpr std::size_t kMaxReadArchiveIndexBytes = 32u << 20;

// Why a read was taken. The index keeps a token of each ("read",
// "before-write", "verify", "alignment"; "" unknown).
enum class ReadKind {
  kUnknown,      // an index line from before the kind was kept
  kRead,         // Upload, rp58-cli read
  kBeforeWrite,  // the checked write's read of the radio before it writes
  kVerify,       // the read-back of the verify after a write
  kAlignment,    // the read at the start of an alignment
  kNotWritten,   // a read before a write that then did not begin
};

// How a read came about: its kind and, for the read before a write and the
// verify read, the document written (its path; "" when it had none).
struct ReadOrigin {
  ReadKind kind = ReadKind::kRead;
  std::string written;
};

struct ArchivedRead {
  std::string fileName;      // inside the archive folder
  std::string time;          // local time, "YYYY-MM-DD HH:MM:SS"
  std::string serialNumber;  // as the marketing dialog shows it
  std::string model;         // "KR-416" / "KR-418"
  std::string band;          // "VHF" / "UHF"
  std::string sha256;        // of the file's 430 bytes, lower-case hex
  ReadKind kind = ReadKind::kUnknown;
  std::string written;       // the document written (kBeforeWrite, kVerify); "" untitled
  std::string later;         // a later tool's columns after these, kept as they were
};

// Whether a read of `kind` belongs to a write (and so names a document).
bool KindNamesDocument(ReadKind kind);
// The kind's name in the current language ("读取", "写入前读取", "校验读取",
// "校准读取"; "—" for an unknown kind).
std::string ReadKindText(ReadKind kind);
// The document a read names, in the current language: the file name of
// `written`, "未命名" when it is empty; "" for a kind that names none.
std::string WrittenDocumentText(const ArchivedRead& read);

// For each radio (serial number) the newest read taken before a write: the
// memory that write replaced, the one a dealer puts back. Indexes into
// `reads` (oldest first, as listed), ascending; radios without such a read
// have none.
std::vector<std::size_t> ReadsBeforeLastWrite(const std::vector<ArchivedRead>& reads);

// $XDG_DATA_HOME/rp58win/reads, or $HOME/.local/share/rp58win/reads when
// XDG_DATA_HOME is unset or not absolute; "" when neither is usable. On
// Windows %LOCALAPPDATA%\rp58win\reads.
std::string DefaultReadArchiveDir();

struct ArchiveResult {
  bool ok = false;
  std::string path;   // the file kept, when ok
  std::string error;  // why not, when not ok (names the path and the reason)
  std::vector<std::string> adopted;  // reads found outside the index and listed again
  bool relabelled = false;  // kNotWritten: the read already kept was relabelled
};

// Keeps `image` (read at `now`, as `origin` says) in `dir`, creating the folder as needed (its
// last two folders, rp58win/reads, must be this user's and no links), and
// then drops the oldest reads while more than `limit` (at least 1) are kept;
// the newest read of each serial number and its read before the last write
// (ReadsBeforeLastWrite) are never dropped. Reads of the
// archive's naming that the index lost are listed again (or removed when
// they are no document). The file and the index are written atomically and
// never through a link; an index that cannot be read (a folder, FIFO,
// device or link in its place, or too large) fails the archive.
ArchiveResult ArchiveRead(const std::string& dir, const RadioImage& image, const ReadOrigin& origin,
                          int limit, std::time_t now);

// The reads listed in the index, oldest first (an unreadable or missing
// index lists none; lines that do not parse are skipped).
std::vector<ArchivedRead> ListArchivedReads(const std::string& dir);
// The same, with `error` ("index: why") when the index exists but cannot be
// read; it is empty otherwise.
std::vector<ArchivedRead> ListArchivedReads(const std::string& dir, std::string& error);

// The newest read of `serialNumber`, if any.
std::optional<ArchivedRead> LastReadOfSerial(const std::string& dir,
                                             const std::string& serialNumber);

// The image of an archived read; false with `error` set when the file is
// missing, has the wrong size or no longer matches its SHA-256. `tampered`,
// when given, tells the last two: the file is there but was altered.
bool LoadArchivedRead(const std::string& dir, const ArchivedRead& read, RadioImage& image,
                      std::string& error, bool* tampered = nullptr);

}  // namespace rp58
