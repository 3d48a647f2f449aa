/*
 * Builds the system text for the bundle from two independent sources, the kernel's uname and the
 * distribution's release file; either may fail and merely leaves its line out, so the result can
 * be empty.
 */
#include <sys/utsname.h>

#include <algorithm>

#include "base/safe_file.h"
#include "clone/support_bundle.h"

namespace rp58 {

std::string SystemDescription() {
  std::string out;
  utsname u{};
  if (uname(&u) == 0)
    out = std::string(u.sysname) + " " + u.release + " " + u.version + " " + u.machine + "\n";
  std::string release;
  if (ReadFileCapped("/etc/os-release", std::size_t{1} << 20, release) == FileRead::Ok) {
    std::size_t at = 0;
    while (at < release.size()) {
      const std::size_t end = std::min(release.find('\n', at), release.size());
      const std::string line = release.substr(at, end - at);
      // rfind from position 0 matches only at the line's start; the prefix is 12 characters long.
      // PRETTY_NAME="Some Linux" gives Some Linux.
      if (line.rfind("PRETTY_NAME=", 0) == 0) {
        std::string name = line.substr(12);
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        out += name + "\n";
      }
      at = end + 1;
    }
  }
  return out;
}

}  // namespace rp58
