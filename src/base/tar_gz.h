// A .tar.gz file made in memory: a POSIX ustar archive of regular files,
// compressed as one gzip member (what `tar tzf` and `tar xzf` read).
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace rp58 {

struct TarEntry {
  std::string name;  // a relative path of at most 100 bytes, no ".." part
  std::string data;
  std::time_t mtime = 0;
  unsigned mode = 0644;
};

// The archive: a 512-byte header per file, its data padded to 512 bytes,
// two zero blocks at the end. False with `error` set for a name that does
// not fit the header or that is not a plain relative path.
bool MakeTar(const std::vector<TarEntry>& entries, std::string& out, std::string& error);

// `data` as a gzip member (deflate at the default level).
bool Gzip(const std::string& data, std::string& out);

}  // namespace rp58
