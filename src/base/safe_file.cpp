#include "base/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace rp58 {
namespace {

constexpr const char* kTempPrefix = ".rp58-";
constexpr const char* kTempSuffix = ".tmp";

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `limit` bytes of a regular file; `refuseLarger` makes a file
// of more than `limit` bytes TooLarge instead of cutting it.
// The open flag and the pre-open check that keep a refused link refused.
int NoFollow(Links links) { return links == Links::Refuse ? O_NOFOLLOW : 0; }
bool IsRefusedLink(const std::string& path, Links links) {
  struct stat st;
  return links == Links::Refuse && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

FileRead ReadRegular(const std::string& path, std::size_t limit, bool refuseLarger,
                     Links links, std::string& out) {
  out.clear();
  if (path.empty()) return FileRead::CannotOpen;
  if (IsRefusedLink(path, links)) return FileRead::NotRegular;
  // Refuse special files before opening them: opening a serial device
  // raises its modem lines, opening a FIFO can block or steal a writer's
  // data.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return FileRead::CannotOpen;
  if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
  const int raw =
      OpenRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | NoFollow(links));
  FileDescriptor fd(raw);
  if (fd.get() < 0) return errno == ELOOP ? FileRead::NotRegular : FileRead::CannotOpen;
  // The path may have been replaced since the stat: the open file decides.
  if (::fstat(fd.get(), &st) != 0) return FileRead::ReadError;
  if (!S_ISREG(st.st_mode)) return FileRead::NotRegular;
  if (refuseLarger && st.st_size > static_cast<off_t>(limit)) return FileRead::TooLarge;

  // One byte beyond the cap tells a file that grew while it was read.
  const std::size_t want = refuseLarger ? limit + 1 : limit;
  out.resize(std::min<std::size_t>(want, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1));
  std::size_t got = 0;
  while (got < want) {
    if (got == out.size()) out.resize(std::min(want, out.size() * 2 + 4096));
    const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      out.clear();
      return FileRead::ReadError;
    }
  }
  out.resize(got);
  if (refuseLarger && got > limit) {
    out.clear();
    return FileRead::TooLarge;
  }
  return FileRead::Ok;
}

// Writes everything; false with errno set to the cause (ENOSPC for a write
// that took nothing, as a full disk does) when not.
bool WriteFully(int fd, const std::uint8_t* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, buffer + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n == 0) errno = ENOSPC;
      return false;
    }
  }
  return true;
}

// The file a symbolic link points to, so that the rename replaces the file
// and keeps the link; the path itself otherwise (or when the link dangles).
// With Links::Refuse a link is not resolved: the caller refuses it.
std::string ResolveTarget(const std::string& path, Links links = Links::Follow) {
  struct stat st;
  if (links == Links::Refuse || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
    return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// False when `target` exists and is anything but a regular file: a rename
// over it would replace a device node or a FIFO by a plain file.
bool TargetIsRegularOrAbsent(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return true;
  return S_ISREG(st.st_mode);
}

// Creates a new, empty file in `directory` with mode 0666 minus the umask.
int CreateTempFile(const std::string& directory, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = directory + "/" + kTempPrefix + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + kTempSuffix;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  name.clear();
  return -1;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is done; some file systems refuse this
  ::close(fd);
}

// The process id in ".rp58-<pid>-<n>.tmp"; 0 when `name` is not of that form.
pid_t TempFileOwner(const std::string& name) {
  const std::string prefix = kTempPrefix;
  const std::string suffix = kTempSuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const auto dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() || dash > 9) return 0;
  long pid = 0;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    if (i == dash) continue;
    if (middle[i] < '0' || middle[i] > '9') return 0;
    if (i < dash) pid = pid * 10 + (middle[i] - '0');
  }
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

FileRead ReadFileCapped(const std::string& path, std::size_t cap, std::string& out,
                        Links links) {
  return ReadRegular(path, cap, true, links, out);
}

FileRead ReadFilePrefix(const std::string& path, std::size_t limit, std::string& out,
                        Links links) {
  return ReadRegular(path, limit, false, links, out);
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int RemoveStaleTempFiles(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const pid_t owner = TempFileOwner(name);
    // Only a process that is gone (ESRCH) cannot be writing the file still;
    // EPERM means it runs under another user.
    if (owner == 0 || owner == self || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    const std::string full = directory + "/" + name;
    struct stat st;
    if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0)
      ++removed;
  }
  ::closedir(dir);
  return removed;
}

AtomicWrite CheckSaveTarget(const std::string& path, Links links) {
  if (path.empty()) return AtomicWrite::CannotCreate;
  if (IsRefusedLink(path, links)) return AtomicWrite::NotRegular;
  const std::string target = ResolveTarget(path, links);
  if (!TargetIsRegularOrAbsent(target)) return AtomicWrite::NotRegular;
  // Creating a file there is the only test that holds for root, read-only
  // mounts and access lists alike.
  std::string probe;
  FileDescriptor fd(CreateTempFile(DirectoryOf(target), probe));
  if (fd.get() < 0) return AtomicWrite::CannotCreate;
  ::unlink(probe.c_str());
  return AtomicWrite::Ok;
}

AtomicFile::~AtomicFile() { Abandon(); }

AtomicWrite AtomicFile::Begin(const std::string& path, Links links) {
  Abandon();
  if (path.empty()) return AtomicWrite::CannotCreate;
  if (IsRefusedLink(path, links)) return AtomicWrite::NotRegular;
  target_ = ResolveTarget(path, links);
  if (!TargetIsRegularOrAbsent(target_)) return AtomicWrite::NotRegular;
  const std::string directory = DirectoryOf(target_);
  RemoveStaleTempFiles(directory);
  fd_ = CreateTempFile(directory, temp_);
  if (fd_ < 0) {
    temp_.clear();
    return AtomicWrite::CannotCreate;
  }
  struct stat existing;
  if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    ::fchmod(fd_, existing.st_mode & 07777);
    if (::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
      // Only a privileged user can give the file away; the owner stays ours.
    }
  }
  return AtomicWrite::Ok;
}

bool AtomicFile::Write(const std::uint8_t* bytes, std::size_t size) {
  return fd_ >= 0 && WriteFully(fd_, bytes, size);
}

AtomicWrite AtomicFile::Commit() {
  if (fd_ < 0) return AtomicWrite::CannotCreate;
  // fsync of this descriptor also flushes what another writer (Qt) put into
  // the same file by its name.
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed) {
    Abandon();
    return AtomicWrite::CannotWrite;
  }
  // Checked again: the target may have been replaced since Begin.
  if (!TargetIsRegularOrAbsent(target_)) {
    Abandon();
    return AtomicWrite::NotRegular;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    Abandon();
    return AtomicWrite::CannotCreate;
  }
  temp_.clear();
  SyncDirectory(DirectoryOf(target_));
  return AtomicWrite::Ok;
}

void AtomicFile::Abandon() {
  const int cause = errno;  // the failure's, for the caller to report
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  errno = cause;
}

namespace {

AppendResult Failed(FileAppend result, int error) { return AppendResult{result, error}; }

// Opens an existing regular file, or creates one, for appending (and for
// reading its last byte), without
// ever blocking on or touching a FIFO or device: the type is checked before
// the open, and again on the open file.
int OpenForAppend(const std::string& path, Links links, AppendResult& why) {
  if (path.empty()) {
    why = Failed(FileAppend::CannotOpen, ENOENT);
    return -1;
  }
  if (IsRefusedLink(path, links)) {
    why = Failed(FileAppend::NotRegular, 0);
    return -1;
  }
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = Failed(FileAppend::NotRegular, 0);
    return -1;
  }
  const int fd = OpenRetrying(
      path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | NoFollow(links),
      0644);
  if (fd < 0) {
    const int error = errno;
    why = error == ELOOP || error == ENXIO ? Failed(FileAppend::NotRegular, 0)
                                           : Failed(FileAppend::CannotOpen, error);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    why = Failed(FileAppend::NotRegular, 0);
    return -1;
  }
  why = {};
  return fd;
}

// Writes `text` at the end of `fd`; on a short write the file is cut back to
// `oldSize` and the cause returned.
AppendResult WriteWhole(int fd, off_t oldSize, std::string_view text) {
  if (WriteFully(fd, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) &&
      ::fsync(fd) == 0)
    return {};
  const int error = errno;
  if (::ftruncate(fd, oldSize) == 0) ::fsync(fd);
  return Failed(FileAppend::CannotWrite, error);
}

}  // namespace

AppendResult CheckAppendTarget(const std::string& path, Links links) {
  if (path.empty()) return Failed(FileAppend::CannotOpen, ENOENT);
  if (IsRefusedLink(path, links)) return Failed(FileAppend::NotRegular, 0);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return Failed(FileAppend::CannotOpen, errno);
    // Absent: its folder must take a new file.
    std::string probe;
    FileDescriptor fd(CreateTempFile(DirectoryOf(path), probe));
    if (fd.get() < 0) return Failed(FileAppend::CannotOpen, errno);
    ::unlink(probe.c_str());
    return {};
  }
  if (!S_ISREG(st.st_mode)) return Failed(FileAppend::NotRegular, 0);
  AppendResult why;
  const int fd = OpenForAppend(path, links, why);
  if (fd >= 0) ::close(fd);
  return why;
}

AppendResult AppendLines(const std::string& path, std::string_view lines, std::string_view header,
                         Links links) {
  AppendResult why;
  FileDescriptor fd(OpenForAppend(path, links, why));
  if (fd.get() < 0) return why;
  // Two programs starting a log at once must not both write the header.
  int locked;
  do {
    locked = ::flock(fd.get(), LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) return Failed(FileAppend::CannotWrite, errno);
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return Failed(FileAppend::CannotWrite, errno);
  std::string text;
  if (st.st_size == 0) {
    if (!header.empty()) {
      text.append(header);
      text += '\n';
    }
  } else {
    // A line end that a crashed writer or an editor left off is mended first.
    char last = '\n';
    if (::pread(fd.get(), &last, 1, st.st_size - 1) != 1) return Failed(FileAppend::CannotWrite, errno);
    if (last != '\n') text += '\n';
  }
  text.append(lines);
  return WriteWhole(fd.get(), st.st_size, text);
}

LineFile::~LineFile() { Close(); }

LineFile::LineFile(LineFile&& other) noexcept : fd_(other.fd_), status_(other.status_) {
  other.fd_ = -1;
}

LineFile& LineFile::operator=(LineFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    status_ = other.status_;
    other.fd_ = -1;
  }
  return *this;
}

AppendResult LineFile::Open(const std::string& path, Links links) {
  Close();
  fd_ = OpenForAppend(path, links, status_);
  if (fd_ >= 0 && ::ftruncate(fd_, 0) != 0) {
    status_ = Failed(FileAppend::CannotWrite, errno);
    Close();
  }
  return status_;
}

bool LineFile::WriteLine(std::string_view line) {
  if (fd_ < 0) return false;
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    status_ = Failed(FileAppend::CannotWrite, errno);
    Close();
    return false;
  }
  std::string text(line);
  text += '\n';
  // No fsync per line: the bytes are in the kernel, which keeps them when
  // the program crashes; a trace is written for every byte on the wire.
  if (WriteFully(fd_, reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) return true;
  const int error = errno;
  if (::ftruncate(fd_, st.st_size) != 0) {
    // The cut-back failed too: the cause of the write is what the user needs.
  }
  status_ = Failed(FileAppend::CannotWrite, error);
  Close();
  return false;
}

void LineFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

AppendResult MakeOwnFolder(const std::string& path, int ownLevels) {
  if (path.empty() || path[0] != '/') return Failed(FileAppend::CannotOpen, ENOENT);
  std::vector<std::string> folders;  // every prefix, shortest first
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') {
      if (at > 1 && path[at - 1] != '/') folders.push_back(path.substr(0, at));
    }
  }
  const std::size_t firstOwn =
      folders.size() > static_cast<std::size_t>(ownLevels) ? folders.size() - ownLevels : 0;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string& folder = folders[i];
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      return Failed(FileAppend::CannotOpen, errno);
    struct stat st;
    const bool own = i >= firstOwn;
    if ((own ? ::lstat(folder.c_str(), &st) : ::stat(folder.c_str(), &st)) != 0)
      return Failed(FileAppend::CannotOpen, errno);
    if (S_ISLNK(st.st_mode)) return Failed(FileAppend::NotRegular, 0);
    if (!S_ISDIR(st.st_mode)) return Failed(FileAppend::CannotOpen, ENOTDIR);
    if (own && st.st_uid != ::geteuid()) return Failed(FileAppend::CannotOpen, EPERM);
  }
  return {};
}

}  // namespace rp58
