// Reading and writing the program's files (documents, templates, channel
// lists, the INI file, reports) so that no path can hang, flood or damage
// anything: only regular files are read or replaced, reads are bounded, and
// a write goes to a temporary file in the target's folder that is flushed to
// disk and renamed over the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rp58 {

enum class FileRead {
  Ok,
  CannotOpen,  // empty path, missing, no permission
  NotRegular,  // a folder, FIFO, device or socket (also through a link)
  TooLarge,    // more than the cap (ReadFileCapped only)
  ReadError,   // the read itself failed
};

// The whole file when it is a regular file of at most `cap` bytes. Never
// blocks (FIFOs and devices are refused before anything is read) and never
// holds more than `cap` + 1 bytes, even for a file that grows while read.
FileRead ReadFileCapped(const std::string& path, std::size_t cap, std::string& out);
// The first `limit` bytes of a regular file (fewer when it is shorter).
FileRead ReadFilePrefix(const std::string& path, std::size_t limit, std::string& out);

enum class AtomicWrite {
  Ok,
  CannotCreate,  // the folder is missing or not writable, or the rename failed
  CannotWrite,   // the bytes did not reach the disk (full disk, quota)
  NotRegular,    // the target exists and is a folder, FIFO, device or socket
};

// Whether a file can be saved to `path` now, without writing it: Ok,
// NotRegular, or CannotCreate when no file can be created in its folder.
AtomicWrite CheckSaveTarget(const std::string& path);

// Writes `bytes` to `path`: a temporary file ".rp58-<pid>-<n>.tmp" in the
// target's folder, flushed and renamed over the target. Through a symbolic
// link the file it points to is replaced and the link kept; an existing file
// keeps its permissions. On failure the target is untouched and no temporary
// file is left. Temporary files that a killed process left in that folder
// are removed first.
AtomicWrite WriteFileAtomically(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size);
// WriteFileAtomically, except that a regular file already holding exactly
// these bytes is left as it is (Ok): for files the tool rewrites on its own
// (its INI, a band template), where an identical write only costs flushes.
AtomicWrite WriteFileUnlessSame(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size);

// For writers that produce the file themselves (the PDF report): Begin checks
// the target and creates the temporary file, whose name it gives; Commit
// flushes and renames it over the target; Abandon removes it.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  AtomicWrite Begin(const std::string& path);
  const std::string& TempName() const { return temp_; }
  // Appends to the temporary file; false when the bytes were not written.
  bool Write(const std::uint8_t* bytes, std::size_t size);
  AtomicWrite Commit();
  void Abandon();

 private:
  std::string target_;
  std::string temp_;
#ifdef _WIN32
  std::intptr_t fd_ = -1;  // the temporary file's HANDLE (-1: none)
#else
  int fd_ = -1;
#endif
};

// Removes the ".rp58-<pid>-<n>.tmp" files in `directory` whose process no
// longer exists; returns how many were removed.
int RemoveStaleTempFiles(const std::string& directory);

// The folder part of `path` ("." for a bare name).
std::string DirectoryOf(const std::string& path);

// True when both paths name the same existing file (same device and inode,
// links followed).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace rp58
