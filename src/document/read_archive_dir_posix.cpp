/*
 * Picks the archive folder from the environment at each call without touching the disk; an empty
 * or relative variable counts as unset and falls through.
 */
#include <cstdlib>
#include <filesystem>

#include "document/read_archive.h"

namespace rp58 {

std::string DefaultReadArchiveDir() {
  namespace fs = std::filesystem;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "rp58win" / "reads").string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/')
    return (fs::path(home) / ".local/share/rp58win/reads").string();
  return {};
}

}  // namespace rp58
