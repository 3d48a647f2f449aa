// The file door on Windows. Paths arrive as UTF-8 and are used as UTF-16;
// devices (COM1, NUL, CON), pipes and reparse points (symbolic links,
// junctions, mount points) are refused before anything opens them, and a
// file is replaced by writing a temporary file beside it, flushing it and
// moving it over the target in one step (ReplaceFileW keeps the target's
// attributes and access list, MoveFileExW makes a new one).
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <vector>
#include <string>

#include "base/safe_file.h"
#include "base/win_text.h"

namespace rp58 {
namespace {

constexpr const char* kTempPrefix = ".rp58-";
constexpr const char* kTempSuffix = ".tmp";

std::wstring Wide(const std::string& utf8) { return WideFromUtf8(utf8); }

std::string Narrow(const std::wstring& wide) { return Utf8FromWide(wide); }

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) ::CloseHandle(h_);
  }
  HANDLE get() const { return h_; }
  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }

 private:
  HANDLE h_;
};

// The last part of a path without its extension, upper-cased: "COM1" for
// "C:\\x\\com1.txt", which Windows opens as the serial port.
bool IsReservedDeviceName(const std::wstring& path) {
  std::size_t start = path.find_last_of(L"\\/:");
  start = start == std::wstring::npos ? 0 : start + 1;
  std::wstring base = path.substr(start);
  base = base.substr(0, base.find(L'.'));
  while (!base.empty() && (base.back() == L' ')) base.pop_back();
  for (wchar_t& c : base) c = static_cast<wchar_t>(::towupper(c));
  static const wchar_t* const kNames[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  for (const wchar_t* n : kNames)
    if (base == n) return true;
  if (base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0) &&
      base[3] >= L'0' && base[3] <= L'9')
    return true;
  return false;
}

// Device namespace paths: "\\\\.\\COM1", "\\\\?\\GLOBALROOT\\...", pipes.
bool IsDevicePath(const std::wstring& path) {
  return path.rfind(L"\\\\.\\", 0) == 0 || path.rfind(L"//./", 0) == 0 ||
         path.rfind(L"\\\\?\\GLOBALROOT", 0) == 0;
}

enum class Kind { Missing, Regular, Special };

// What is at `path`, without opening it: folders, reparse points, device
// names and device paths are Special.
Kind KindOf(const std::wstring& path) {
  if (path.empty()) return Kind::Missing;
  if (IsDevicePath(path) || IsReservedDeviceName(path)) return Kind::Special;
  // The directory entry itself: a link or junction shows as a reparse
  // point there, whatever it points to.
  WIN32_FIND_DATAW data;
  const HANDLE search = ::FindFirstFileW(path.c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) {
    // A drive or share root has no entry of its own.
    const DWORD a = ::GetFileAttributesW(path.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return Kind::Missing;
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Special : Kind::Regular;
  }
  ::FindClose(search);
  const DWORD a = data.dwFileAttributes;
  if (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
    return Kind::Special;
  return Kind::Regular;
}

// After opening: the handle must be a plain disk file.
bool HandleIsRegular(HANDLE h) {
  if (::GetFileType(h) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(h, &info)) return false;
  return !(info.dwFileAttributes &
           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
}

FileRead ReadRegular(const std::string& path, std::size_t limit, bool refuseLarger,
                     std::string& out) {
  out.clear();
  const std::wstring wide = Wide(path);
  if (wide.empty()) return FileRead::CannotOpen;
  const Kind kind = KindOf(wide);
  if (kind == Kind::Missing) return FileRead::CannotOpen;
  if (kind == Kind::Special) return FileRead::NotRegular;
  // FILE_FLAG_OPEN_REPARSE_POINT: a link put there since the look is opened
  // as itself and refused below, not followed.
  Handle h(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                         nullptr));
  if (!h.valid()) return FileRead::CannotOpen;
  if (!HandleIsRegular(h.get())) return FileRead::NotRegular;
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(h.get(), &size)) return FileRead::ReadError;
  if (refuseLarger && static_cast<unsigned long long>(size.QuadPart) > limit)
    return FileRead::TooLarge;

  const std::size_t want = refuseLarger ? limit + 1 : limit;
  out.resize(std::min<std::size_t>(want, static_cast<std::size_t>(size.QuadPart) + 1));
  std::size_t got = 0;
  while (got < want) {
    if (got == out.size()) out.resize(std::min(want, out.size() * 2 + 4096));
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(out.size() - got, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(h.get(), out.data() + got, ask, &n, nullptr)) {
      out.clear();
      return FileRead::ReadError;
    }
    if (n == 0) break;
    got += n;
  }
  out.resize(got);
  if (refuseLarger && got > limit) {
    out.clear();
    return FileRead::TooLarge;
  }
  return FileRead::Ok;
}

bool WriteFully(HANDLE h, const std::uint8_t* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
    DWORD n = 0;
    if (!::WriteFile(h, buffer + done, ask, &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  const char last = directory.back();
  return last == '\\' || last == '/' ? directory + name : directory + "\\" + name;
}

HANDLE CreateTempFile(const std::string& directory, std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = JoinPath(directory, std::string(kTempPrefix) + std::to_string(::GetCurrentProcessId()) +
                                   "-" + std::to_string(counter.fetch_add(1)) + kTempSuffix);
    const HANDLE h = ::CreateFileW(Wide(name).c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return h;
    if (::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  name.clear();
  return INVALID_HANDLE_VALUE;
}

// The process id in ".rp58-<pid>-<n>.tmp"; 0 when `name` is not of that form.
DWORD TempFileOwner(const std::string& name) {
  const std::string prefix = kTempPrefix;
  const std::string suffix = kTempSuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const auto dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() || dash > 10) return 0;
  unsigned long long pid = 0;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    if (i == dash) continue;
    if (middle[i] < '0' || middle[i] > '9') return 0;
    if (i < dash) pid = pid * 10 + static_cast<unsigned>(middle[i] - '0');
  }
  return pid > 0 && pid <= 0xFFFFFFFFull ? static_cast<DWORD>(pid) : 0;
}

// Whether process `pid` is gone: only then can its temporary file go.
bool ProcessIsGone(DWORD pid) {
  const HANDLE h = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (h == nullptr) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = ::WaitForSingleObject(h, 0) == WAIT_OBJECT_0;
  ::CloseHandle(h);
  return ended;
}

}  // namespace

// Links: every reparse point is refused on Windows, so Refuse is what
// Follow already does here.
FileRead ReadFileCapped(const std::string& path, std::size_t cap, std::string& out, Links) {
  return ReadRegular(path, cap, true, out);
}

FileRead ReadFilePrefix(const std::string& path, std::size_t limit, std::string& out, Links) {
  return ReadRegular(path, limit, false, out);
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  if (slash == std::string::npos) {
    // "C:name" lies in drive C's current folder.
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return ".";
  }
  if (slash == 0) return path.substr(0, 1);
  if (slash == 2 && path[1] == ':') return path.substr(0, 3);  // "C:\\"
  return path.substr(0, slash);
}

bool SameFile(const std::string& a, const std::string& b) {
  auto identify = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
    Handle h(::CreateFileW(Wide(path).c_str(), 0,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return h.valid() && ::GetFileInformationByHandle(h.get(), &info);
  };
  BY_HANDLE_FILE_INFORMATION ia, ib;
  if (!identify(a, ia) || !identify(b, ib)) return false;
  return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
         ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

int RemoveStaleTempFiles(const std::string& directory) {
  WIN32_FIND_DATAW found;
  const std::wstring pattern =
      Wide(JoinPath(directory, std::string(kTempPrefix) + "*" + kTempSuffix));
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int removed = 0;
  const DWORD self = ::GetCurrentProcessId();
  do {
    const std::string name = Narrow(found.cFileName);
    const DWORD owner = TempFileOwner(name);
    if (owner == 0 || owner == self || !ProcessIsGone(owner)) continue;
    if (found.dwFileAttributes &
        (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
      continue;
    if (::DeleteFileW(Wide(JoinPath(directory, name)).c_str())) ++removed;
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return removed;
}

AtomicWrite CheckSaveTarget(const std::string& path, Links) {
  if (path.empty()) return AtomicWrite::CannotCreate;
  if (KindOf(Wide(path)) == Kind::Special) return AtomicWrite::NotRegular;
  std::string probe;
  const HANDLE h = CreateTempFile(DirectoryOf(path), probe);
  if (h == INVALID_HANDLE_VALUE) return AtomicWrite::CannotCreate;
  ::CloseHandle(h);
  ::DeleteFileW(Wide(probe).c_str());
  return AtomicWrite::Ok;
}

AtomicFile::~AtomicFile() { Abandon(); }

// The handle lives in fd_ as an integer: the header is shared with the
// POSIX branch. -1 is INVALID_HANDLE_VALUE there as here.
static HANDLE AsHandle(std::intptr_t fd) { return reinterpret_cast<HANDLE>(fd); }

AtomicWrite AtomicFile::Begin(const std::string& path, Links) {
  Abandon();
  if (path.empty()) return AtomicWrite::CannotCreate;
  // A link or junction at the target is refused rather than replaced by a
  // file: the tool never follows a link into a file it names itself.
  if (KindOf(Wide(path)) == Kind::Special) return AtomicWrite::NotRegular;
  target_ = path;
  const std::string directory = DirectoryOf(target_);
  RemoveStaleTempFiles(directory);
  const HANDLE h = CreateTempFile(directory, temp_);
  if (h == INVALID_HANDLE_VALUE) {
    temp_.clear();
    return AtomicWrite::CannotCreate;
  }
  fd_ = reinterpret_cast<std::intptr_t>(h);
  return AtomicWrite::Ok;
}

bool AtomicFile::Write(const std::uint8_t* bytes, std::size_t size) {
  return fd_ != -1 && WriteFully(AsHandle(fd_), bytes, size);
}

AtomicWrite AtomicFile::Commit() {
  if (fd_ == -1) return AtomicWrite::CannotCreate;
  const bool flushed = ::FlushFileBuffers(AsHandle(fd_)) != 0;
  const bool closed = ::CloseHandle(AsHandle(fd_)) != 0;
  fd_ = -1;
  if (!flushed || !closed) {
    Abandon();
    return AtomicWrite::CannotWrite;
  }
  const std::wstring target = Wide(target_);
  const std::wstring temp = Wide(temp_);
  const Kind kind = KindOf(target);  // checked again: it may have changed since Begin
  if (kind == Kind::Special) {
    Abandon();
    return AtomicWrite::NotRegular;
  }
  bool moved = false;
  if (kind == Kind::Regular) {
    // Keeps the target's attributes, owner and access list.
    moved = ::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                           nullptr, nullptr) != 0;
  }
  if (!moved) {
    moved = ::MoveFileExW(temp.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (!moved) {
    Abandon();
    return AtomicWrite::CannotCreate;
  }
  temp_.clear();
  return AtomicWrite::Ok;
}

void AtomicFile::Abandon() {
  if (fd_ != -1) ::CloseHandle(AsHandle(fd_));
  fd_ = -1;
  if (!temp_.empty()) ::DeleteFileW(Wide(temp_).c_str());
  temp_.clear();
}

namespace {

// The errno value of a Windows error, so that AppendResult means the same
// on both branches.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    default:
      return EIO;
  }
}

AppendResult Failed(FileAppend result, DWORD error) {
  return AppendResult{result, error == 0 ? 0 : ErrnoOf(error)};
}

// Opens (or creates) a plain disk file for appending, never a device, pipe
// or link: refused before the open and checked again on the handle.
HANDLE OpenForAppend(const std::string& path, AppendResult& why) {
  const std::wstring wide = Wide(path);
  if (wide.empty()) {
    why = Failed(FileAppend::CannotOpen, ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (KindOf(wide) == Kind::Special) {
    why = Failed(FileAppend::NotRegular, 0);
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    why = Failed(FileAppend::CannotOpen, ::GetLastError());
    return INVALID_HANDLE_VALUE;
  }
  if (!HandleIsRegular(h)) {
    ::CloseHandle(h);
    why = Failed(FileAppend::NotRegular, 0);
    return INVALID_HANDLE_VALUE;
  }
  why = {};
  return h;
}

// Writes `text` at `at` (the end); a short write is cut back to `at`.
AppendResult WriteAt(HANDLE h, long long at, const std::string& text, bool flush) {
  LARGE_INTEGER end;
  end.QuadPart = at;
  if (!::SetFilePointerEx(h, end, nullptr, FILE_BEGIN))
    return Failed(FileAppend::CannotWrite, ::GetLastError());
  if (WriteFully(h, reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) &&
      (!flush || ::FlushFileBuffers(h)))
    return {};
  const DWORD error = ::GetLastError();
  if (::SetFilePointerEx(h, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(h);
  return Failed(FileAppend::CannotWrite, error == 0 ? ERROR_DISK_FULL : error);
}

long long SizeOf(HANDLE h) {
  LARGE_INTEGER size;
  return ::GetFileSizeEx(h, &size) ? size.QuadPart : -1;
}

}  // namespace

AppendResult CheckAppendTarget(const std::string& path, Links) {
  const std::wstring wide = Wide(path);
  const Kind kind = KindOf(wide);
  if (kind == Kind::Special) return Failed(FileAppend::NotRegular, 0);
  if (kind == Kind::Missing) {
    std::string probe;
    const HANDLE h = CreateTempFile(DirectoryOf(path), probe);
    if (h == INVALID_HANDLE_VALUE) return Failed(FileAppend::CannotOpen, ::GetLastError());
    ::CloseHandle(h);
    ::DeleteFileW(Wide(probe).c_str());
    return {};
  }
  AppendResult why;
  const HANDLE h = OpenForAppend(path, why);
  if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  return why;
}

AppendResult AppendLines(const std::string& path, std::string_view lines, std::string_view header,
                         Links) {
  AppendResult why;
  Handle h(OpenForAppend(path, why));
  if (!h.valid()) return why;
  OVERLAPPED whole{};
  // Two programs starting a log at once must not both write the header.
  if (!::LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole))
    return Failed(FileAppend::CannotWrite, ::GetLastError());
  const long long size = SizeOf(h.get());
  std::string text;
  if (size < 0) {
    why = Failed(FileAppend::CannotWrite, ::GetLastError());
  } else {
    if (size == 0 && !header.empty()) {
      text.append(header);
      text += '\n';
    } else if (size > 0) {
      LARGE_INTEGER last;
      last.QuadPart = size - 1;
      char c = '\n';
      DWORD n = 0;
      if (::SetFilePointerEx(h.get(), last, nullptr, FILE_BEGIN) && ::ReadFile(h.get(), &c, 1, &n, nullptr) &&
          n == 1 && c != '\n')
        text += '\n';
    }
    text.append(lines);
    why = WriteAt(h.get(), size, text, true);
  }
  OVERLAPPED again{};
  ::UnlockFileEx(h.get(), 0, MAXDWORD, MAXDWORD, &again);
  return why;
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

AppendResult LineFile::Open(const std::string& path, Links) {
  Close();
  const HANDLE h = OpenForAppend(path, status_);
  if (h == INVALID_HANDLE_VALUE) return status_;
  fd_ = reinterpret_cast<std::intptr_t>(h);
  LARGE_INTEGER zero{};
  if (!::SetFilePointerEx(h, zero, nullptr, FILE_BEGIN) || !::SetEndOfFile(h)) {
    status_ = Failed(FileAppend::CannotWrite, ::GetLastError());
    Close();
  }
  return status_;
}

bool LineFile::WriteLine(std::string_view line) {
  if (fd_ == -1) return false;
  const HANDLE h = AsHandle(fd_);
  std::string text(line);
  text += '\n';
  const long long size = SizeOf(h);
  status_ = size < 0 ? Failed(FileAppend::CannotWrite, ::GetLastError()) : WriteAt(h, size, text, false);
  if (status_.Ok()) return true;
  Close();
  return false;
}

void LineFile::Close() {
  if (fd_ != -1) ::CloseHandle(AsHandle(fd_));
  fd_ = -1;
}

AppendResult MakeOwnFolder(const std::string& path, int ownLevels) {
  std::vector<std::string> folders;  // every prefix, shortest first, past the drive
  for (std::size_t at = 0; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '\\' || path[at] == '/') {
      if (at > 0 && path[at - 1] != ':' && path[at - 1] != '\\' && path[at - 1] != '/')
        folders.push_back(path.substr(0, at));
    }
  }
  if (folders.empty()) return Failed(FileAppend::CannotOpen, ERROR_PATH_NOT_FOUND);
  const std::size_t firstOwn =
      folders.size() > static_cast<std::size_t>(ownLevels) ? folders.size() - ownLevels : 0;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::wstring wide = Wide(folders[i]);
    if (!::CreateDirectoryW(wide.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
      return Failed(FileAppend::CannotOpen, ::GetLastError());
    const DWORD a = ::GetFileAttributesW(wide.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return Failed(FileAppend::CannotOpen, ::GetLastError());
    if (i >= firstOwn && (a & FILE_ATTRIBUTE_REPARSE_POINT)) return Failed(FileAppend::NotRegular, 0);
    if (!(a & FILE_ATTRIBUTE_DIRECTORY)) return AppendResult{FileAppend::CannotOpen, ENOTDIR};
  }
  return {};
}

}  // namespace rp58
