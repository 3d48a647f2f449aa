// The one door for the program's files (documents, templates, channel
// lists, the INI file, reports, logs, traces, the read archive) so that no
// path can hang, flood or damage anything: only regular files are read,
// replaced or appended to, reads are bounded, a replacement goes to a
// temporary file in the target's folder that is flushed to disk and renamed
// over the target, and a log grows by whole lines only. No call creates a
// folder except MakeOwnFolder. The interface holds no platform type; the
// POSIX code is in safe_file.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rp58 {

// Whether the last component of a path may be a symbolic link. Files the
// program names itself in its data folder are opened with Refuse, so that a
// planted link never leads a write (or a read) elsewhere; a refused link is
// NotRegular.
enum class Links { Follow, Refuse };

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
FileRead ReadFileCapped(const std::string& path, std::size_t cap, std::string& out,
                        Links links = Links::Follow);
// The first `limit` bytes of a regular file (fewer when it is shorter).
FileRead ReadFilePrefix(const std::string& path, std::size_t limit, std::string& out,
                        Links links = Links::Follow);

enum class AtomicWrite {
  Ok,
  CannotCreate,  // the folder is missing or not writable, or the rename failed
  CannotWrite,   // the bytes did not reach the disk (full disk, quota)
  NotRegular,    // the target exists and is a folder, FIFO, device or socket
};

// Whether a file can be saved to `path` now, without writing it: Ok,
// NotRegular, or CannotCreate when no file can be created in its folder.
AtomicWrite CheckSaveTarget(const std::string& path, Links links = Links::Follow);

// Writes `bytes` to `path`: a temporary file ".rp58-<pid>-<n>.tmp" in the
// target's folder, flushed and renamed over the target. Through a symbolic
// link the file it points to is replaced and the link kept; an existing file
// keeps its permissions. On failure the target is untouched and no temporary
// file is left. Temporary files that a killed process left in that folder
// are removed first. With Links::Refuse a link at `path` is NotRegular.
AtomicWrite WriteFileAtomically(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size, Links links = Links::Follow);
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

  AtomicWrite Begin(const std::string& path, Links links = Links::Follow);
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

// Logs and traces: files that grow line by line.
enum class FileAppend {
  Ok,
  NotRegular,   // a folder, FIFO, device or socket (or a refused link)
  CannotOpen,   // missing folder, no permission, no file can be created
  CannotWrite,  // the write or the flush failed (full disk, quota, I/O)
};
struct AppendResult {
  FileAppend result = FileAppend::Ok;
  int error = 0;  // the errno value of CannotOpen / CannotWrite (also on Windows); 0 when none
  bool Ok() const { return result == FileAppend::Ok; }
};

// Whether lines can be appended to `path` now: a regular file this user
// may write, or absent with a folder that takes a new file. Creates and
// writes nothing and never blocks (a FIFO or device is refused unopened).
AppendResult CheckAppendTarget(const std::string& path, Links links = Links::Follow);

// Appends `lines` (whole lines, each ending in a line end) to a regular
// file in one write, creating the file (never its folder) when absent, and
// flushes it to disk. Under an exclusive lock on the file, so that two
// programs appending at once never mix their lines: `header` (one line,
// without its line end) first when the file is empty, a line end first
// when the last line lacks one; a write that falls short is cut back to
// the file's old length and reported with its cause.
AppendResult AppendLines(const std::string& path, std::string_view lines,
                         std::string_view header = {}, Links links = Links::Follow);

// A file written line by line while something happens (the wire trace):
// Open starts it afresh (creating it, never its folder), each line is one
// write. A line that cannot be written whole is cut back and closes the
// file, so that the file never ends in half a line.
class LineFile {
 public:
  LineFile() = default;
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;
  LineFile(LineFile&& other) noexcept;
  LineFile& operator=(LineFile&& other) noexcept;

  AppendResult Open(const std::string& path, Links links = Links::Follow);
  // `line` without its line end; false (and closed) when it was not written.
  bool WriteLine(std::string_view line);
  bool IsOpen() const { return fd_ != -1; }
  // Why the last Open or WriteLine failed.
  const AppendResult& Status() const { return status_; }
  void Close();

 private:
#ifdef _WIN32
  std::intptr_t fd_ = -1;  // the file's HANDLE (-1: none)
#else
  int fd_ = -1;
#endif
  AppendResult status_;
};

// Makes the program's own folder `path`: missing folders on the way are
// created (mode 0700); the last `ownLevels` components of `path`, which the
// program names itself, must be folders of this user, not links
// (NotRegular otherwise).
AppendResult MakeOwnFolder(const std::string& path, int ownLevels);

// "`path`: why", in the current language, for a refused or failed file.
std::string FileProblemText(const std::string& path, const AppendResult& problem);
std::string FileProblemText(const std::string& path, FileRead problem);

// The folder part of `path` ("." for a bare name).
std::string DirectoryOf(const std::string& path);

// True when both paths name the same existing file (same device and inode,
// links followed).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace rp58
