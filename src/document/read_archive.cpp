#include "document/read_archive.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

#include "base/string_table.h"
#include "base/sha256.h"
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

std::string IndexText(const std::vector<ArchivedRead>& reads) {
  std::string text;
  for (const ArchivedRead& r : reads) {
    text += r.fileName + '\t' + r.time + '\t' + r.serialNumber + '\t' + r.model + '\t' + r.band +
            '\t' + r.sha256 + '\n';
  }
  return text;
}

bool WriteIndex(const std::string& dir, const std::vector<ArchivedRead>& reads) {
  const std::string text = IndexText(reads);
  return WriteFileAtomically(Join(dir, kReadArchiveIndex),
                             reinterpret_cast<const std::uint8_t*>(text.data()),
                             text.size()) == AtomicWrite::Ok;
}

// Drops the oldest reads beyond `limit`, keeping each serial number's newest.
void Prune(const std::string& dir, std::vector<ArchivedRead>& reads, std::size_t limit) {
  while (reads.size() > limit) {
    std::set<std::string> newerSerials;
    std::size_t drop = reads.size();
    // The oldest read whose serial number has a newer read.
    for (std::size_t i = reads.size(); i-- > 0;) {
      if (newerSerials.count(reads[i].serialNumber) != 0) drop = i;
      newerSerials.insert(reads[i].serialNumber);
    }
    if (drop == reads.size()) return;  // only last reads are left
    std::error_code ignored;
    fs::remove(Join(dir, reads[drop].fileName), ignored);
    reads.erase(reads.begin() + static_cast<std::ptrdiff_t>(drop));
  }
}

}  // namespace

ArchiveResult ArchiveRead(const std::string& dir, const RadioImage& image, int limit,
                          std::time_t now) {
  ArchiveResult result;
  if (dir.empty()) {
    result.error = std::string(LocalText(sid::kArchiveNoDataFolder));
    return result;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    result.error = dir + ": " + ec.message();
    return result;
  }

  HardwareSettings hw;
  hw.Unpack(image);
  MarketingInfo marketing;
  marketing.Unpack(image);
  ArchivedRead read;
  read.serialNumber = marketing.serialNumber;
  read.model = std::string(texts::At(texts::kModel, hw.model));
  read.band = std::string(texts::At(texts::kBand, static_cast<int>(hw.band)));
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  read.time = stamp;
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = std::string(stamp) + "_" + FileSafe(read.model) + "_" +
                           FileSafe(read.band) + "_" + FileSafe(read.serialNumber);
  read.fileName = base + ".P58";
  for (int n = 2; fs::exists(Join(dir, read.fileName), ec); ++n) {
    read.fileName = base + "_" + std::to_string(n) + ".P58";
  }

  const DocumentFileBytes bytes = EncodeDocumentFile(image, 0.0);
  read.sha256 = Sha256Hex(bytes.data(), bytes.size());
  const std::string path = Join(dir, read.fileName);
  if (WriteFileAtomically(path, bytes.data(), bytes.size()) != AtomicWrite::Ok) {
    result.error = path + ": " + std::strerror(errno);
    return result;
  }
  std::vector<ArchivedRead> reads = ListArchivedReads(dir);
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
  std::vector<ArchivedRead> reads;
  std::ifstream in(Join(dir, kReadArchiveIndex));
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> p = SplitTabs(line);
    if (p.size() != 6 || p[0].empty() || p[0].find('/') != std::string::npos) continue;
    reads.push_back(ArchivedRead{p[0], p[1], p[2], p[3], p[4], p[5]});
  }
  return reads;
}

std::optional<ArchivedRead> LastReadOfSerial(const std::string& dir,
                                             const std::string& serialNumber) {
  const std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  for (auto it = reads.rbegin(); it != reads.rend(); ++it) {
    if (it->serialNumber == serialNumber) return *it;
  }
  return std::nullopt;
}

bool LoadArchivedRead(const std::string& dir, const ArchivedRead& read, RadioImage& image,
                      std::string& error) {
  const std::string path = Join(dir, read.fileName);
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  if (bytes.size() != kDocumentFileSize) {
    error = FormatString(sid::kArchiveNotADocument, path);
    return false;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (Sha256Hex(data, bytes.size()) != read.sha256) {
    error = FormatString(sid::kArchiveHashDiffers, path);
    return false;
  }
  std::copy(data, data + kImageSize, image.bytes.begin());
  return true;
}

}  // namespace rp58
