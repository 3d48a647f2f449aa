#include "document/read_archive.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <unordered_set>

#include "base/safe_file.h"
#include "base/sha256.h"
#include "base/string_table.h"
#include "document/document_file.h"
#include "image/general_settings.h"
#include "image/hardware_settings.h"
#include "image/option_texts.h"

namespace rp58 {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::string& dir, const std::string& name) {
  return (fs::path(dir) / name).string();
}

// Keeps a file name to letters, digits and '-'.
std::string FileSafe(std::string s) {
  for (char& c : s) {
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!ok) c = '-';
  }
  return s;
}

// Empty fields are kept so that the caller can check the field count: two tabs in a row give an
// empty part between them, and an empty line gives one empty part.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return parts;
    start = tab + 1;
  }
}

// The index's tokens of the kinds, in the order of ReadKind.
constexpr const char* kKindTokens[] = {"",       "read",      "before-write",
                                       "verify", "alignment", "not-written"};

const char* KindToken(ReadKind kind) { return kKindTokens[static_cast<int>(kind)]; }

// An unknown token (a later tool's kind) is an unknown kind.
ReadKind KindOfToken(const std::string& token) {
  for (int k = 1; k < static_cast<int>(std::size(kKindTokens)); ++k)
    if (token == kKindTokens[k]) return static_cast<ReadKind>(k);
  return ReadKind::kUnknown;
}

// A path kept in one column of one line: no tab or line break in it.
std::string OneColumn(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

std::string IndexText(const std::vector<ArchivedRead>& reads) {
  std::string text;
  for (const ArchivedRead& r : reads) {
    text += r.fileName + '\t' + r.time + '\t' + r.serialNumber + '\t' + r.model + '\t' + r.band +
            '\t' + r.sha256 + '\t' + KindToken(r.kind) + '\t' + OneColumn(r.written) +
            (r.later.empty() ? "" : '\t' + r.later) + '\n';
  }
  return text;
}

bool WriteIndex(const std::string& dir, const std::vector<ArchivedRead>& reads) {
  const std::string text = IndexText(reads);
  return WriteFileAtomically(Join(dir, kReadArchiveIndex),
                             reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                             Links::Refuse) == AtomicWrite::Ok;
}

// Drops the oldest reads beyond `limit`, keeping each serial number's newest
// read and its read before the last write: one pass to find those of each
// serial number, one to drop.
void Prune(const std::string& dir, std::vector<ArchivedRead>& reads, std::size_t limit) {
  if (reads.size() <= limit) return;
  std::vector<bool> keep(reads.size(), false);
  std::unordered_set<std::string> seen, written;
  for (std::size_t i = reads.size(); i-- > 0;) {
    keep[i] = seen.insert(reads[i].serialNumber).second;
    if (reads[i].kind == ReadKind::kBeforeWrite && written.insert(reads[i].serialNumber).second)
      keep[i] = true;
  }
  std::size_t excess = reads.size() - limit;
  std::vector<ArchivedRead> kept;
  kept.reserve(reads.size());
  for (std::size_t i = 0; i < reads.size(); ++i) {
    if (excess > 0 && !keep[i]) {
      std::error_code ignored;
      fs::remove(Join(dir, reads[i].fileName), ignored);
      --excess;
      continue;
    }
    kept.push_back(std::move(reads[i]));
  }
  reads = std::move(kept);
}

// What the index lists; false with `error` when it exists but cannot be
// read (a folder, FIFO, device or link in its place, or larger than any
// index the limit allows).
bool ReadIndex(const std::string& dir, std::vector<ArchivedRead>& reads, std::string& error) {
  reads.clear();
  const std::string path = Join(dir, kReadArchiveIndex);
  std::string text;
  const FileRead got = ReadFileCapped(path, kMaxReadArchiveIndexBytes, text, Links::Refuse);
  if (got == FileRead::CannotOpen) {
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) return true;  // no read yet
  }
  if (got != FileRead::Ok) {
    error = FileProblemText(path, got);
    return false;
  }
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    const std::vector<std::string> p = SplitTabs(text.substr(begin, end - begin));
    begin = end + 1;
    // Six columns: a line from before the kind was kept. Columns after the
    // eighth belong to a later tool: kept as they are.
    if (p.size() < 6 || p[0].empty() || p[0].find('/') != std::string::npos) continue;
    ArchivedRead read{p[0], p[1], p[2], p[3], p[4], p[5], ReadKind::kUnknown, {}, {}};
    if (p.size() > 6) read.kind = KindOfToken(p[6]);
    if (p.size() > 7) read.written = p[7];
    for (std::size_t c = 8; c < p.size(); ++c) read.later += (c > 8 ? "\t" : "") + p[c];
    reads.push_back(std::move(read));
  }
  return true;
}

// Describes `image` as a read of the time `stamp` ("YYYY-MM-DD HH:MM:SS").
ArchivedRead Describe(const RadioImage& image, const std::string& stamp) {
  HardwareSettings hw;
  hw.Unpack(image);
  MarketingInfo marketing;
  marketing.Unpack(image);
  ArchivedRead read;
  read.serialNumber = marketing.serialNumber;
  read.model = std::string(texts::At(texts::kModel, hw.model));
  read.band = std::string(texts::At(texts::kBand, static_cast<int>(hw.band)));
  read.time = stamp;
  return read;
}

// "YYYY-MM-DD HH:MM:SS" from a read's file name "YYYYMMDD-HHMMSS_...P58";
// "" when the name is not one the archive gives.
std::string StampOfName(const std::string& name) {
  if (name.size() < 20 || name[8] != '-' || name[15] != '_' ||
      name.compare(name.size() - 4, 4, ".P58") != 0)
    return {};
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14})
    if (name[i] < '0' || name[i] > '9') return {};
  return name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) + " " +
         name.substr(9, 2) + ":" + name.substr(11, 2) + ":" + name.substr(13, 2);
}

// Reads the archive's folder holds but its index does not list (a crash
// between the two writes): a whole document is listed again, anything else
// of a read's name is removed. Returns the names listed again.
std::vector<std::string> AdoptOrphans(const std::string& dir, std::vector<ArchivedRead>& reads) {
  std::unordered_set<std::string> listed;
  for (const ArchivedRead& r : reads) listed.insert(r.fileName);
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError)) continue;
    if (listed.count(name) != 0 || StampOfName(name).empty()) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::vector<ArchivedRead> adopted;
  std::vector<std::string> adoptedNames;
  for (const std::string& name : names) {
    std::string bytes;
    const std::string path = Join(dir, name);
    const FileRead got = ReadFileCapped(path, kDocumentFileSize, bytes, Links::Refuse);
    if (got != FileRead::Ok || bytes.size() != kDocumentFileSize) {
      if (got == FileRead::Ok || got == FileRead::TooLarge) {
        std::error_code ignored;
        fs::remove(path, ignored);
      }
      continue;
    }
    RadioImage image;
    std::copy(bytes.begin(), bytes.begin() + kImageSize, image.bytes.begin());
    ArchivedRead read = Describe(image, StampOfName(name));
    read.fileName = name;
    read.sha256 = Sha256Hex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    adopted.push_back(std::move(read));
    adoptedNames.push_back(name);
  }
  if (adopted.empty()) return adoptedNames;
  // Oldest first, as the index keeps them: by the time in the names.
  reads.insert(reads.end(), adopted.begin(), adopted.end());
  std::stable_sort(reads.begin(), reads.end(),
                   [](const ArchivedRead& a, const ArchivedRead& b) { return a.time < b.time; });
  return adoptedNames;
}

}  // namespace

bool KindNamesDocument(ReadKind kind) {
  return kind == ReadKind::kBeforeWrite || kind == ReadKind::kVerify ||
         kind == ReadKind::kNotWritten;
}

std::string ReadKindText(ReadKind kind) {
  switch (kind) {
    case ReadKind::kRead:
      return std::string(LocalText(sid::kReadKindRead));
    case ReadKind::kBeforeWrite:
      return std::string(LocalText(sid::kReadKindBeforeWrite));
    case ReadKind::kVerify:
      return std::string(LocalText(sid::kReadKindVerify));
    case ReadKind::kAlignment:
      return std::string(LocalText(sid::kReadKindAlignment));
    case ReadKind::kNotWritten:
      return std::string(LocalText(sid::kReadKindNotWritten));
    case ReadKind::kUnknown:
      break;
  }
  return "\u2014";  // not known: neither language guesses
}

std::string WrittenDocumentText(const ArchivedRead& read) {
  if (!KindNamesDocument(read.kind)) return {};
  if (read.written.empty()) return std::string(LocalText(sid::kReadWrittenUntitled));
  const std::string name = fs::path(read.written).filename().string();
  return name.empty() ? read.written : name;
}

std::vector<std::size_t> ReadsBeforeLastWrite(const std::vector<ArchivedRead>& reads) {
  std::vector<std::size_t> marked;
  std::unordered_set<std::string> seen;
  for (std::size_t i = reads.size(); i-- > 0;) {
    if (reads[i].kind == ReadKind::kBeforeWrite && seen.insert(reads[i].serialNumber).second)
      marked.push_back(i);
  }
  std::reverse(marked.begin(), marked.end());
  return marked;
}

ArchiveResult ArchiveRead(const std::string& dir, const RadioImage& image, const ReadOrigin& origin,
                          int limit, std::time_t now) {
  ArchiveResult result;
  if (dir.empty()) {
    result.error = std::string(LocalText(sid::kArchiveNoDataFolder));
    return result;
  }
  // rp58win/reads are the program's own folders: made here, never links.
  const AppendResult folder = MakeOwnFolder(dir, 2);
  if (!folder.Ok()) {
    result.error = FileProblemText(dir, folder);
    return result;
  }
  std::vector<ArchivedRead> reads;
  if (!ReadIndex(dir, reads, result.error)) return result;
  result.adopted = AdoptOrphans(dir, reads);

  const DocumentFileBytes bytes = EncodeDocumentFile(image, 0.0);
  const std::string sha256 = Sha256Hex(bytes.data(), bytes.size());
  if (origin.kind == ReadKind::kNotWritten) {
    // The write did not begin: the read just kept before it is relabelled
    // rather than kept twice (and is no longer the read before a write).
    const std::string serial = Describe(image, {}).serialNumber;
    for (std::size_t i = reads.size(); i-- > 0;) {
      if (reads[i].serialNumber != serial) continue;
      if (reads[i].kind == ReadKind::kBeforeWrite && reads[i].sha256 == sha256) {
        reads[i].kind = ReadKind::kNotWritten;
        if (!WriteIndex(dir, reads)) {
          result.error = Join(dir, kReadArchiveIndex) + ": " + std::strerror(errno);
          return result;
        }
        result.ok = result.relabelled = true;
        result.path = Join(dir, reads[i].fileName);
        return result;
      }
      break;
    }
  }

  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  ArchivedRead read = Describe(image, stamp);
  read.kind = origin.kind;
  if (KindNamesDocument(origin.kind)) read.written = OneColumn(origin.written);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = std::string(stamp) + "_" + FileSafe(read.model) + "_" +
                           FileSafe(read.band) + "_" + FileSafe(read.serialNumber);
  read.fileName = base + ".P58";
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(Join(dir, read.fileName), ec)); ++n) {
    read.fileName = base + "_" + std::to_string(n) + ".P58";
  }

  read.sha256 = sha256;
  const std::string path = Join(dir, read.fileName);
  const AtomicWrite kept = WriteFileAtomically(path, bytes.data(), bytes.size(), Links::Refuse);
  if (kept != AtomicWrite::Ok) {
    result.error = kept == AtomicWrite::NotRegular
                       ? FileProblemText(path, AppendResult{FileAppend::NotRegular, 0})
                       : path + ": " + std::strerror(errno);
    return result;
  }
  reads.push_back(read);
  Prune(dir, reads, static_cast<std::size_t>(limit < 1 ? 1 : limit));
  if (!WriteIndex(dir, reads)) {
    result.error = Join(dir, kReadArchiveIndex) + ": " + std::strerror(errno);
    return result;
  }
  result.ok = true;
  result.path = path;
  return result;
}

std::vector<ArchivedRead> ListArchivedReads(const std::string& dir) {
  std::string ignored;
  return ListArchivedReads(dir, ignored);
}

std::vector<ArchivedRead> ListArchivedReads(const std::string& dir, std::string& error) {
  std::vector<ArchivedRead> reads;
  error.clear();
  if (!ReadIndex(dir, reads, error)) reads.clear();
  return reads;
}

std::optional<ArchivedRead> LastReadOfSerial(const std::string& dir,
                                             const std::string& serialNumber) {
  const std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  // The index is oldest first, so the first match from the back is the newest.
  for (auto it = reads.rbegin(); it != reads.rend(); ++it) {
    if (it->serialNumber == serialNumber) return *it;
  }
  return std::nullopt;
}

bool LoadArchivedRead(const std::string& dir, const ArchivedRead& read, RadioImage& image,
                      std::string& error, bool* tampered) {
  if (tampered != nullptr) *tampered = false;
  const std::string path = Join(dir, read.fileName);
  std::string bytes;
  const FileRead got = ReadFileCapped(path, kDocumentFileSize, bytes, Links::Refuse);
  if (got != FileRead::Ok && got != FileRead::TooLarge) {
    error = got == FileRead::CannotOpen ? path + ": " + std::strerror(errno)
                                        : FileProblemText(path, got);
    return false;
  }
  // A file the index lists that no longer is what was kept has been altered.
  if (tampered != nullptr) *tampered = true;
  if (got == FileRead::TooLarge || bytes.size() != kDocumentFileSize) {
    error = FormatString(sid::kArchiveNotADocument, path);
    return false;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (Sha256Hex(data, bytes.size()) != read.sha256) {
    error = FormatString(sid::kArchiveHashDiffers, path);
    return false;
  }
  if (tampered != nullptr) *tampered = false;
  std::copy(data, data + kImageSize, image.bytes.begin());
  return true;
}

}  // namespace rp58
