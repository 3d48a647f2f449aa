// The parts of the file door that the POSIX and Windows branches share.
#include "base/safe_file.h"

namespace rp58 {

AtomicWrite WriteFileAtomically(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size, Links links) {
  AtomicFile file;
  const AtomicWrite begun = file.Begin(path, links);
  if (begun != AtomicWrite::Ok) return begun;
  if (!file.Write(bytes, size)) return AtomicWrite::CannotWrite;
  return file.Commit();
}

}  // namespace rp58
