#include "document/document_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "base/sha256.h"
#include "base/string_table.h"

namespace rp58 {
namespace {

static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == kSplitSize,
              "the document trailer is an IEEE 754 double");

// Reads until `size` bytes, end of file or an error; returns the count read.
std::size_t ReadFully(int fd, std::uint8_t* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, buffer + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  return done;
}

bool WriteFully(int fd, const std::uint8_t* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, buffer + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

// O_NONBLOCK keeps a FIFO or a terminal given as a document from blocking the
// program; it changes nothing for regular files.
int OpenForReading(const std::string& path) {
  if (path.empty()) return -1;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the result (close can report a late write error).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a symbolic link points to, so that the rename replaces the file
// and keeps the link; the path itself otherwise (or when the link dangles).
std::string ResolveTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// Creates a new, empty file in `directory` with mode 0666 minus the umask.
int CreateTempFile(const std::string& directory, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = directory + "/.rp58-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1)) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  return -1;
}

void SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is done; some file systems refuse this
  ::close(fd);
}

}  // namespace

std::array<std::uint8_t, kSplitSize> EncodeSplit(double split) {
  const auto bits = std::bit_cast<std::uint64_t>(split);
  std::array<std::uint8_t, kSplitSize> out{};
  for (std::size_t i = 0; i < kSplitSize; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return out;
}

double DecodeSplit(const std::uint8_t* bytes) {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kSplitSize; ++i) bits |= std::uint64_t{bytes[i]} << (8 * i);
  return std::bit_cast<double>(bits);
}

double SplitFromFile(double stored) {
  return std::isfinite(stored) && std::fabs(stored) <= kMaxSplit + 1e-9 ? stored : 0.0;
}

DocumentFileBytes EncodeDocumentFile(const RadioImage& image, double split) {
  DocumentFileBytes out{};
  std::copy(image.bytes.begin(), image.bytes.end(), out.begin());
  const auto trailer = EncodeSplit(split);
  std::copy(trailer.begin(), trailer.end(), out.begin() + kImageSize);
  return out;
}

FileCheck ProbeFile(const std::string& path) {
  FileDescriptor fd(OpenForReading(path));
  if (fd.get() < 0) return FileCheck::CannotOpen;
  std::uint8_t byte;
  return ReadFully(fd.get(), &byte, 1) == 1 ? FileCheck::Ok : FileCheck::Unreadable;
}

FileCheck CheckDocumentFile(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileCheck::CannotOpen;
  if (st.st_size != static_cast<off_t>(kDocumentFileSize)) return FileCheck::WrongSize;
  return ProbeFile(path);
}

bool ReadDocumentFile(const std::string& path, DocumentData& data, Prompter& prompter) {
  FileDescriptor fd(OpenForReading(path));
  if (fd.get() < 0) {
    prompter.ShowMessage(sid::kFileOpenError, path, MessageIcon::Error);
    return false;
  }
  DocumentFileBytes buffer{};
  const std::size_t got = ReadFully(fd.get(), buffer.data(), buffer.size());
  if (got < kImageSize) {
    prompter.ShowMessage(sid::kFileReadError, path, MessageIcon::Error);
    return false;
  }
  std::copy(buffer.begin(), buffer.begin() + kImageSize, data.image.bytes.begin());
  if (got == kDocumentFileSize) data.defaultSplit = SplitFromFile(DecodeSplit(&buffer[kImageSize]));
  return true;
}

AtomicWrite WriteFileAtomically(const std::string& path, const std::uint8_t* bytes,
                                std::size_t size) {
  if (path.empty()) return AtomicWrite::CannotCreate;
  const std::string target = ResolveTarget(path);
  const std::string directory = DirectoryOf(target);
  std::string tempName;
  FileDescriptor fd(CreateTempFile(directory, tempName));
  if (fd.get() < 0) return AtomicWrite::CannotCreate;

  struct stat existing;
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    ::fchmod(fd.get(), existing.st_mode & 07777);
    if (::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0) {
      // Only a privileged user can give the file away; the owner stays ours.
    }
  }

  if (!WriteFully(fd.get(), bytes, size) || ::fsync(fd.get()) != 0 || !fd.Close()) {
    ::unlink(tempName.c_str());
    return AtomicWrite::CannotWrite;
  }
  if (::rename(tempName.c_str(), target.c_str()) != 0) {
    ::unlink(tempName.c_str());
    return AtomicWrite::CannotCreate;
  }
  SyncDirectory(directory);
  return AtomicWrite::Ok;
}

bool WriteDocumentFile(const std::string& path, const DocumentData& data, Prompter& prompter) {
  const DocumentFileBytes bytes = EncodeDocumentFile(data.image, data.defaultSplit);
  switch (WriteFileAtomically(path, bytes.data(), bytes.size())) {
    case AtomicWrite::Ok:
      return true;
    case AtomicWrite::CannotWrite:
      prompter.ShowMessage(sid::kFileWriteError, path, MessageIcon::Error);
      return false;
    case AtomicWrite::CannotCreate:
      break;
  }
  prompter.ShowMessage(sid::kFileCreateError, path, MessageIcon::Error);
  return false;
}

bool IsWritable(const std::string& path, Prompter& prompter) {
  if (::access(path.c_str(), F_OK) != 0) return true;  // absent: the write reports any failure
  if (::access(path.c_str(), W_OK) == 0) return true;
  prompter.ShowMessage(sid::kFileReadOnly, path, MessageIcon::Error);
  return false;
}

std::string ImageSha256(const RadioImage& image) {
  const DocumentFileBytes file = EncodeDocumentFile(image, 0.0);
  return Sha256Hex(file.data(), file.size());
}

}  // namespace rp58
