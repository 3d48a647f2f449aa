// The parts of the file door that the POSIX and Windows branches share.
#include "base/safe_file.h"

#include <algorithm>

namespace rp58 {

AtomicWrite WriteFileAtomically(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size, Links links) {
  AtomicFile file;
  const AtomicWrite begun = file.Begin(path, links);
  if (begun != AtomicWrite::Ok) return begun;
  // Returning here destroys `file`, whose destructor calls Abandon: the temporary file is closed
  // and deleted, and the target is never touched.
  if (!file.Write(bytes, size)) return AtomicWrite::CannotWrite;
  return file.Commit();
}

AtomicWrite WriteFileUnlessSame(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size) {
  std::string held;
  // With `size` as the cap, a longer file is TooLarge; a shorter one fails the size test, so
  // std::equal never reads past `bytes`.
  if (ReadFileCapped(path, size, held) == FileRead::Ok && held.size() == size &&
      std::equal(held.begin(), held.end(), reinterpret_cast<const char*>(bytes)))
    return AtomicWrite::Ok;
  return WriteFileAtomically(path, bytes, size);
}

}  // namespace rp58
