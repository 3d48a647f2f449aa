// Helpers for tests that work on real files: temporary directories, byte
// files and running a check as a user without special rights.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/string_table.h"

namespace rp58::test {

// This process's environment with the locale variables replaced by
// `locale` (name=value entries, e.g. "LANG=zh_CN.UTF-8"), for a child process.
class ChildEnvironment {
 public:
  explicit ChildEnvironment(const std::vector<std::string>& locale) {
    for (char** e = ::environ; *e; ++e) {
      const std::string entry(*e);
      const bool isLocale = entry.rfind("LANG=", 0) == 0 || entry.rfind("LC_ALL=", 0) == 0 ||
                            entry.rfind("LC_MESSAGES=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0;
      if (!isLocale) entries_.push_back(entry);
    }
    entries_.insert(entries_.end(), locale.begin(), locale.end());
    for (std::string& e : entries_) pointers_.push_back(e.data());
    pointers_.push_back(nullptr);
  }
  char** Get() { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

// True when `text` (UTF-8) holds a CJK ideograph (U+4E00..U+9FFF).
inline bool HasChineseUtf8(const std::string& text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0xE4 && b <= 0xE9 && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
      return true;
  }
  return false;
}

// The core's texts in English while it lives (tests that read the wording),
// Chinese again afterwards.
class EnglishTexts {
 public:
  EnglishTexts() { SetTextLanguage(TextLanguage::kEnglish); }
  ~EnglishTexts() { SetTextLanguage(TextLanguage::kChinese); }
  EnglishTexts(const EnglishTexts&) = delete;
  EnglishTexts& operator=(const EnglishTexts&) = delete;
};

using Bytes = std::vector<std::uint8_t>;

// A fresh directory, traversable by every user, removed with its contents.
class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/rp58-test-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    ::chmod(path_.c_str(), 0755);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0755);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Bytes 0, 1, 2, ... of the given length (wrapping at 256).
inline Bytes Pattern(std::size_t size, std::uint8_t start = 0) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(start + i);
  return bytes;
}

// The names in `dir`, sorted.
inline std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `action` while no file may grow beyond `limit` bytes, so a write
// fails in the middle (with EFBIG) as on a full disk.
inline void WithFileSizeLimit(rlim_t limit, const std::function<void()>& action) {
  struct rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = limit;
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &small);
  action();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);
}

// Runs `check` in a child process whose user has no special rights (root
// becomes "nobody", since root may write any file), and returns the text the
// check returned, or "child failed" when it did not finish.
inline std::string RunUnprivileged(const std::function<std::string()>& check) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    if (::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    }
    const std::string result = check();
    const bool written =
        ::write(fds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    ::_exit(written ? 0 : 4);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

// A case's description as a parameterised test's name: "the index is a
// FIFO" becomes "TheIndexIsAFIFO" (letters and digits only).
inline std::string CaseName(const std::string& description) {
  std::string name;
  bool upper = true;
  for (const char ch : description) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) && c < 0x80) {
      name += upper ? static_cast<char>(std::toupper(c)) : ch;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name;
}

}  // namespace rp58::test
