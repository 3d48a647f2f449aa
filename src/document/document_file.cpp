/*
 * Converts between a document and its file, which is the radio image followed by the default split
 * as eight bytes. Checks come in two strengths: a one-byte probe that tells whether a file can be
 * read, and a stricter one that also wants the exact size. Reading fills only the raw image and
 * the split, so the caller must reread the groups afterwards; writing takes the raw image, so the
 * caller must pack before. Failures of reading and writing are shown through the prompter here,
 * and callers need only the returned bool.
 */
#include "document/document_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>

#include "base/sha256.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == kSplitSize,
              "the document trailer is an IEEE 754 double");

}  // namespace

std::array<std::uint8_t, kSplitSize> EncodeSplit(double split) {
  const auto bits = std::bit_cast<std::uint64_t>(split);
  std::array<std::uint8_t, kSplitSize> out{};
  // Lowest byte first, whatever the byte order of the machine: 1.0 has the bits 0x3FF0000000000000
  // and is stored as six zero bytes, then F0 and 3F.
  for (std::size_t i = 0; i < kSplitSize; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return out;
}

double DecodeSplit(const std::uint8_t* bytes) {
  std::uint64_t bits = 0;
  // Each byte is widened to 64 bits before the shift; as an int it could not be shifted by up to
  // 56.
  for (std::size_t i = 0; i < kSplitSize; ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

double SplitFromFile(double stored) {
  // NaN, an infinity or a value beyond the limit becomes 0. The small margin keeps a split at the
  // limit that rounding has pushed just over it.
  return std::isfinite(stored) && std::fabs(stored) <= kMaxSplit + 1e-9 ? stored : 0.0;
}

DocumentFileBytes EncodeDocumentFile(const RadioImage& image, double split) {
  DocumentFileBytes out{};
  std::copy(image.bytes.begin(), image.bytes.end(), out.begin());
  const auto trailer = EncodeSplit(split);
  std::copy(trailer.begin(), trailer.end(), out.begin() + kImageSize);
  return out;
}

FileCheck ProbeFile(const std::string& path) {
  std::string first;
  switch (ReadFilePrefix(path, 1, first)) {
    case FileRead::Ok:
      // An empty file opens but yields no byte, so it counts as unreadable.
      return first.empty() ? FileCheck::Unreadable : FileCheck::Ok;
    case FileRead::NotRegular:
      return FileCheck::NotRegular;
    case FileRead::ReadError:
      return FileCheck::Unreadable;
    case FileRead::CannotOpen:
    case FileRead::TooLarge:
      break;
  }
  return FileCheck::CannotOpen;
}

FileCheck CheckDocumentFile(const std::string& path) {
  struct stat st;
  // stat comes before any open, so a FIFO or device is turned away by its type alone. It follows
  // links, so a link to a regular file passes.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileCheck::CannotOpen;
  if (!S_ISREG(st.st_mode)) return FileCheck::NotRegular;
  if (st.st_size != static_cast<off_t>(kDocumentFileSize)) return FileCheck::WrongSize;
  return ProbeFile(path);
}

bool ReadDocumentFile(const std::string& path, DocumentData& data, Prompter& prompter) {
  std::string bytes;
  switch (ReadFilePrefix(path, kDocumentFileSize, bytes)) {
    case FileRead::Ok:
      break;
    case FileRead::ReadError:
      prompter.ShowMessage(sid::kFileReadError, path, MessageIcon::Error);
      return false;
    case FileRead::NotRegular:  // a folder, FIFO or device cannot be opened as a document
    case FileRead::CannotOpen:
    case FileRead::TooLarge:
      prompter.ShowMessage(sid::kFileOpenError, path, MessageIcon::Error);
      return false;
  }
  // Tested before the data is touched, so a file that is too short leaves the document unchanged.
  if (bytes.size() < kImageSize) {
    prompter.ShowMessage(sid::kFileReadError, path, MessageIcon::Error);
    return false;
  }
  std::copy(bytes.begin(), bytes.begin() + kImageSize, data.EditRawImage().bytes.begin());
  // A file that holds the image but not the whole trailer is still accepted; the split then keeps
  // the value it had.
  if (bytes.size() == kDocumentFileSize) {
    const auto* split = reinterpret_cast<const std::uint8_t*>(bytes.data()) + kImageSize;
    data.SetDefaultSplit(SplitFromFile(DecodeSplit(split)));
  }
  return true;
}

bool WriteDocumentFile(const std::string& path, const DocumentData& data, Prompter& prompter,
                       bool unlessSame) {
  const DocumentFileBytes bytes = EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
  const AtomicWrite outcome = unlessSame ? WriteFileUnlessSame(path, bytes.data(), bytes.size())
                                         : WriteFileAtomically(path, bytes.data(), bytes.size());
  // A folder, FIFO or device in the document's place cannot be created as
  // the document file: message 35, as for any file that cannot be created.
  return ReportWriteOutcome(outcome, path, prompter, sid::kFileCreateError,
                            sid::kFileWriteError, sid::kFileCreateError);
}

// The caller supplies the message for each kind of failure, so one mapping can serve writers with
// different texts. Returns true only for Ok, and then shows nothing.
bool ReportWriteOutcome(AtomicWrite outcome, const std::string& path, Prompter& prompter,
                        int cannotCreate, int cannotWrite, int notRegular) {
  int message = 0;
  switch (outcome) {
    case AtomicWrite::Ok:
      return true;
    case AtomicWrite::NotRegular:
      message = notRegular;
      break;
    case AtomicWrite::CannotCreate:
      message = cannotCreate;
      break;
    case AtomicWrite::CannotWrite:
      message = cannotWrite;
      break;
  }
  prompter.ShowMessage(message, path, MessageIcon::Error);
  return false;
}

bool IsWritable(const std::string& path, Prompter& prompter) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return true;  // absent: the write reports any failure
  // The owner-write bit is the file's read-only attribute, which root's
  // access(W_OK) ignores; access still tells when this user may not write
  // a file that others may (not the owner, a read-only mount).
  if ((st.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0) return true;
  prompter.ShowMessage(sid::kFileReadOnly, path, MessageIcon::Error);
  return false;
}

std::string ImageSha256(const RadioImage& image) {
  // The hash covers a whole document file with split 0.0, that is the image and eight zero bytes.
  // It therefore equals the hash of such a saved file, not that of the bare image, and does not
  // depend on the document's own split.
  const DocumentFileBytes file = EncodeDocumentFile(image, 0.0);
  return Sha256Hex(file.data(), file.size());
}

}  // namespace rp58
