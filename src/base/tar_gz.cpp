#include "base/tar_gz.h"

#if RP58_HAVE_ZLIB
#include <zlib.h>
#endif

#include <algorithm>
#include <cstring>

#include "base/string_table.h"

namespace rp58 {

namespace {

constexpr std::size_t kBlock = 512;

// An octal field of `width` bytes: digits, then a NUL.
void Octal(char* field, std::size_t width, unsigned long long value) {
  field[width - 1] = '\0';
  for (std::size_t i = width - 1; i-- > 0;) {
    field[i] = static_cast<char>('0' + (value & 7));
    value >>= 3;
  }
}

bool PlainRelativePath(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return name.find('\0') == std::string::npos;
}

}  // namespace

bool MakeTar(const std::vector<TarEntry>& entries, std::string& out, std::string& error) {
  out.clear();
  for (const TarEntry& e : entries) {
    if (e.name.size() > 100 || !PlainRelativePath(e.name)) {
      error = FormatString(sid::kTarNameUnfit, e.name);
      return false;
    }
    char header[kBlock] = {};
    std::memcpy(header, e.name.data(), e.name.size());
    Octal(header + 100, 8, e.mode & 07777);
    Octal(header + 108, 8, 0);  // uid
    Octal(header + 116, 8, 0);  // gid
    Octal(header + 124, 12, e.data.size());
    Octal(header + 136, 12, static_cast<unsigned long long>(std::max<std::time_t>(e.mtime, 0)));
    header[156] = '0';  // a regular file
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    // The checksum is taken with its own field as eight blanks.
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    for (const char c : header) sum += static_cast<unsigned char>(c);
    Octal(header + 148, 7, sum);  // six digits and a NUL, then the blank
    header[155] = ' ';
    out.append(header, kBlock);
    out += e.data;
    out.append((kBlock - e.data.size() % kBlock) % kBlock, '\0');
  }
  out.append(2 * kBlock, '\0');
  return true;
}

#if RP58_HAVE_ZLIB
bool Gzip(const std::string& data, std::string& out) {
  z_stream z{};
  // 15 window bits + 16: a gzip header and trailer around the deflate data.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  out.resize(deflateBound(&z, static_cast<uLong>(data.size())) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return result == Z_STREAM_END;
}
#else
// Without zlib (the Windows cross build): the same gzip format with stored
// (uncompressed) deflate blocks.
bool Gzip(const std::string& data, std::string& out) {
  std::uint32_t table[256];
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : data) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
  crc ^= 0xFFFFFFFFu;
  const auto le = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  out.assign("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(data.size() - at, 65535);
    out += static_cast<char>(at + n == data.size() ? 1 : 0);
    le(static_cast<std::uint32_t>(n), 2);
    le(static_cast<std::uint32_t>(~n & 0xFFFF), 2);
    out.append(data, at, n);
    at += n;
  } while (at < data.size());
  le(crc, 4);
  le(static_cast<std::uint32_t>(data.size()), 4);
  return true;
}
#endif

}  // namespace rp58
