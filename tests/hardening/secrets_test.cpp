// The shipped service access code appears nowhere in clear: not in the
// built programs, the test binaries, the configuration files and outputs of
// the build tree, the sources, nor in what the tool writes and prints when
// it is started in service mode. The code is only known here through its
// salted hash: every text of its shape (five letters, a hyphen, five
// letters; any case, as bytes or as UTF-16) is hashed and compared.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/access_code.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHalf = 5;
constexpr std::size_t kLength = 2 * kHalf + 1;

bool Letter(unsigned c) { return c < 0x80 && std::isalpha(static_cast<int>(c)) != 0; }

// Every window of the code's shape in `bytes`, read with `stride` 1 (bytes)
// or 2 (UTF-16 little-endian, high bytes zero), in lower case.
void Collect(const std::vector<unsigned char>& bytes, std::size_t stride,
             std::set<std::string>& out) {
  const std::size_t span = kLength * stride;
  if (bytes.size() < span) return;
  const unsigned char* const data = bytes.data();
  const std::size_t end = bytes.size() - span + 1;  // windows start before this
  for (std::size_t at = kHalf * stride; at < end + kHalf * stride;) {
    // Jump from hyphen to hyphen: the middle of every window.
    const void* hit = std::memchr(data + at, '-', end + kHalf * stride - at);
    if (hit == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - data) + 1;
    const std::size_t start = at - 1 - kHalf * stride;
    std::string text(kLength, '\0');
    bool shape = true;
    for (std::size_t i = 0; i < kLength && shape; ++i) {
      const unsigned c = bytes[start + i * stride];
      if (stride == 2 && bytes[start + i * stride + 1] != 0) shape = false;
      if (i == kHalf) continue;
      if (!Letter(c)) shape = false;
      text[i] = static_cast<char>(std::tolower(static_cast<int>(c)));
    }
    text[kHalf] = '-';
    if (shape) out.insert(text);
  }
}

std::vector<unsigned char> Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
  std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return bytes;
}

// The files under `root` (not following links), skipping the top-level
// entries named in `skip` and, in a build tree, the object files and build
// bookkeeping (what they hold is in the programs and libraries).
std::vector<fs::path> Files(const fs::path& root, const std::set<std::string>& skip = {}) {
  std::vector<fs::path> files;
  std::error_code ec;
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool bookkeeping = name == "CMakeFiles" || name.ends_with("_autogen");
    if ((it.depth() == 0 && skip.count(name)) || bookkeeping) {
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec) && !it->is_symlink(ec)) files.push_back(it->path());
  }
  return files;
}

// The files whose contents hold a text that hashes to `expected`. Each text
// is hashed once, on every core: the shipped hash is slow by design.
std::vector<std::string> FilesWithCode(const std::vector<fs::path>& files,
                                       const AccessCodeHash& expected) {
  std::vector<std::set<std::string>> perFile(files.size());
  std::set<std::string> all;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto bytes = Contents(files[i]);
    Collect(bytes, 1, perFile[i]);
    Collect(bytes, 2, perFile[i]);
    all.insert(perFile[i].begin(), perFile[i].end());
  }
  const std::vector<std::string> texts(all.begin(), all.end());
  std::vector<char> hits(texts.size(), 0);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t i; (i = next.fetch_add(1)) < texts.size();)
        hits[i] = AccessCodeMatches(QString::fromLatin1(texts[i].c_str()), expected) ? 1 : 0;
    });
  }
  for (std::thread& w : workers) w.join();
  std::set<std::string> matching;
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (hits[i]) matching.insert(texts[i]);
  std::vector<std::string> found;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const bool hit = std::any_of(perFile[i].begin(), perFile[i].end(),
                                 [&](const std::string& c) { return matching.count(c) != 0; });
    if (hit) found.push_back(files[i].string());
  }
  return found;
}

// Starts the tool in service mode in `dir` (its configuration file is
// written there), lets it reach the access-code dialog, and ends it; its
// output goes to files in `dir`.
void RunToolBriefly(const std::string& dir) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(2);
    if (std::freopen("stdout.txt", "w", stdout) == nullptr) ::_exit(2);
    if (std::freopen("stderr.txt", "w", stderr) == nullptr) ::_exit(2);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A runtime directory of its own, so that no other running instance
    // takes this start over.
    ::mkdir("runtime", 0700);
    const std::string runtime = dir + "/runtime";
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::execl(RP58_TOOL_PATH, RP58_TOOL_PATH, "/m", static_cast<char*>(nullptr));
    ::_exit(3);
  }
  ::sleep(2);
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 30; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return;
    ::usleep(100000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

TEST(Secrets, TheScanFindsACodeOfTheShapeInBytesAndUtf16) {
  test::TempDir dir;
  const AccessCodeHash hash = AccessCodeHash::Make("quick-zebra", "salt", 100);
  const std::string narrow = "xx QUICK-zebra yy";
  test::WriteBytes(dir / "narrow.bin", test::Bytes(narrow.begin(), narrow.end()));
  test::Bytes wide;
  for (const char c : std::string("..quick-zebra.."))
    wide.insert(wide.end(), {static_cast<std::uint8_t>(c), 0});
  test::WriteBytes(dir / "wide.bin", wide);
  test::WriteBytes(dir / "other.bin",
                   test::Bytes{'q', 'u', 'i', 'c', 'k', '-', 'z', 'e', 'b', 'r', 'x'});
  auto found = FilesWithCode(Files(dir.path()), hash);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{dir / "narrow.bin", dir / "wide.bin"}));
}

TEST(Secrets, ShippedCodeIsNowhereInClear) {
  const AccessCodeHash shipped = ShippedAccessCodeHash();
  ASSERT_GT(shipped.iterations, 0);

  test::TempDir run;
  RunToolBriefly(run.path());
  EXPECT_TRUE(test::Exists(run / "RP58Win.ini"));

  std::vector<fs::path> files = Files(run.path());
  const auto build = Files(RP58_BINARY_DIR);
  files.insert(files.end(), build.begin(), build.end());
  // The sources; the build trees inside a checkout are its own.
  const auto sources = Files(RP58_SOURCE_DIR, {"build", ".git"});
  files.insert(files.end(), sources.begin(), sources.end());
  EXPECT_EQ(FilesWithCode(files, shipped), std::vector<std::string>{});
}

}  // namespace
}  // namespace rp58
