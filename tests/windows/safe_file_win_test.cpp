// The file door on Windows: device names, pipes, folders and links are
// refused before anything opens them, reads are capped, a replace is atomic
// and leaves no temporary file, and paths are UTF-16 (Chinese names).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/safe_file.h"
#include "base/win_text.h"

namespace rp58 {
namespace {

class SafeFileWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = Utf8FromWide(temp) + "rp58-safe-file-" + name + "-" +
           std::to_string(::GetCurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(WideFromUtf8(dir_).c_str(), nullptr)) << dir_;
  }
  void TearDown() override {
    for (const std::string& name : Names()) ::DeleteFileW(WideFromUtf8(dir_ + "\\" + name).c_str());
    for (const std::string& sub : subdirs_) ::RemoveDirectoryW(WideFromUtf8(sub).c_str());
    ::RemoveDirectoryW(WideFromUtf8(dir_).c_str());
  }

  std::string Path(const std::string& name) const { return dir_ + "\\" + name; }

  void Put(const std::string& name, const std::string& bytes) {
    const HANDLE h = ::CreateFileW(WideFromUtf8(Path(name)).c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    ASSERT_TRUE(::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr));
    ::CloseHandle(h);
  }

  std::string Subdir(const std::string& name) {
    const std::string path = Path(name);
    EXPECT_TRUE(::CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr));
    subdirs_.push_back(path);
    return path;
  }

  // The names in the folder, as Windows lists them (UTF-16 turned UTF-8).
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(WideFromUtf8(dir_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string n = Utf8FromWide(found.cFileName);
      if (n != "." && n != ".." && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        names.push_back(n);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
  }

  static std::string Read(const std::string& path) {
    std::string out;
    EXPECT_EQ(ReadFileCapped(path, 1 << 20, out), FileRead::Ok) << path;
    return out;
  }

  std::string dir_;
  std::vector<std::string> subdirs_;
};

TEST_F(SafeFileWinTest, SpecialNamesAreRefusedWithoutBeingOpened) {
  Subdir("folder");
  // COM1 is not even opened (that would raise its modem lines); a reserved
  // name is the device in any folder and with any extension.
  const std::string specials[] = {
      "NUL",
      "CON",
      "COM1",
      "com1.p58",
      Path("LPT1.txt"),
      "\\\\.\\COM1",
      "//./NUL",
      "\\\\.\\pipe\\rp58-no-such-pipe",
      Path("folder"),
  };
  for (const std::string& path : specials) {
    std::string out = "untouched";
    const FileRead r = ReadFileCapped(path, 4096, out);
    EXPECT_TRUE(r == FileRead::NotRegular) << path << " gave " << static_cast<int>(r);
    EXPECT_TRUE(out.empty()) << path;
    EXPECT_EQ(CheckSaveTarget(path), AtomicWrite::NotRegular) << path;
    const std::uint8_t byte = 1;
    EXPECT_EQ(WriteFileAtomically(path, &byte, 1), AtomicWrite::NotRegular) << path;
  }
  EXPECT_TRUE(Names().empty());  // no temporary file left behind
}

TEST_F(SafeFileWinTest, APipeWithAServerIsRefusedAtOnce) {
  const HANDLE server = ::CreateNamedPipeW(L"\\\\.\\pipe\\rp58-safe-file-test", PIPE_ACCESS_DUPLEX,
                                           PIPE_TYPE_BYTE, 1, 512, 512, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  std::string out;
  EXPECT_EQ(ReadFileCapped("\\\\.\\pipe\\rp58-safe-file-test", 4096, out), FileRead::NotRegular);
  ::CloseHandle(server);
}

TEST_F(SafeFileWinTest, ALinkIsRefusedNotFollowed) {
  Put("target.p58", "target");
  const std::wstring link = WideFromUtf8(Path("link.p58"));
  if (!::CreateSymbolicLinkW(link.c_str(), WideFromUtf8(Path("target.p58")).c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
    GTEST_SKIP() << "this system makes no symbolic links for this user";
  // Wine keeps such a link as a special Unix link that it does not show as
  // a reparse point: there the door cannot name it, only not follow it.
  const DWORD attributes = ::GetFileAttributesW(link.c_str());
  const bool shown =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  std::string out;
  const FileRead read = ReadFileCapped(Path("link.p58"), 4096, out);
  EXPECT_NE(read, FileRead::Ok);
  if (shown) {
    EXPECT_EQ(read, FileRead::NotRegular);
  }
  const std::uint8_t bytes[] = {'n', 'e', 'w'};
  const AtomicWrite written = WriteFileAtomically(Path("link.p58"), bytes, 3);
  if (shown) {
    EXPECT_EQ(written, AtomicWrite::NotRegular);
  }
  EXPECT_EQ(Read(Path("target.p58")), "target");  // never written through the link
}

TEST_F(SafeFileWinTest, ReadsAreCapped) {
  Put("doc.p58", std::string(430, 'x'));
  std::string out;
  EXPECT_EQ(ReadFileCapped(Path("doc.p58"), 430, out), FileRead::Ok);
  EXPECT_EQ(out.size(), 430u);
  EXPECT_EQ(ReadFileCapped(Path("doc.p58"), 429, out), FileRead::TooLarge);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(ReadFilePrefix(Path("doc.p58"), 10, out), FileRead::Ok);
  EXPECT_EQ(out, std::string(10, 'x'));
  EXPECT_EQ(ReadFileCapped(Path("missing.p58"), 430, out), FileRead::CannotOpen);
  EXPECT_EQ(ReadFileCapped("", 430, out), FileRead::CannotOpen);
}

TEST_F(SafeFileWinTest, ReplaceIsWholeAndLeavesNoTemporaryFile) {
  Put("doc.p58", "old contents");
  const std::string fresh = "new";
  EXPECT_EQ(WriteFileAtomically(Path("doc.p58"),
                                reinterpret_cast<const std::uint8_t*>(fresh.data()), fresh.size()),
            AtomicWrite::Ok);
  EXPECT_EQ(Read(Path("doc.p58")), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"doc.p58"});

  // Into a folder that does not exist: refused, and nothing changes.
  EXPECT_EQ(WriteFileAtomically(Path("no-such-folder\\doc.p58"),
                                reinterpret_cast<const std::uint8_t*>(fresh.data()), fresh.size()),
            AtomicWrite::CannotCreate);
  EXPECT_EQ(CheckSaveTarget(Path("no-such-folder\\doc.p58")), AtomicWrite::CannotCreate);
  EXPECT_EQ(CheckSaveTarget(Path("doc.p58")), AtomicWrite::Ok);
  EXPECT_EQ(Names(), std::vector<std::string>{"doc.p58"});
}

TEST_F(SafeFileWinTest, AnAbandonedWriteKeepsTheOldFile) {
  Put("doc.p58", "old");
  {
    AtomicFile file;
    ASSERT_EQ(file.Begin(Path("doc.p58")), AtomicWrite::Ok);
    const std::uint8_t b = 'x';
    ASSERT_TRUE(file.Write(&b, 1));
    EXPECT_EQ(Names().size(), 2u);  // the temporary file beside it
  }                                 // destroyed without Commit, as after a failure
  EXPECT_EQ(Read(Path("doc.p58")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"doc.p58"});
}

TEST_F(SafeFileWinTest, ChineseNamesAreKeptAsTheyAre) {
  const std::string folder = Subdir("文档");
  const std::string path = folder + "\\对讲机 频道.P58";
  const std::string bytes = "频道";
  ASSERT_EQ(
      WriteFileAtomically(path, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
      AtomicWrite::Ok);
  // Windows sees the UTF-16 name, not the UTF-8 bytes read as another code page.
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW(WideFromUtf8(folder + "\\*.P58").c_str(), &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  EXPECT_EQ(std::wstring(found.cFileName), L"\u5bf9\u8bb2\u673a \u9891\u9053.P58");
  ::FindClose(search);
  EXPECT_EQ(Read(path), bytes);
  EXPECT_TRUE(SameFile(path, folder + "/对讲机 频道.p58"));  // other separator and case
  ::DeleteFileW(WideFromUtf8(path).c_str());
}

TEST_F(SafeFileWinTest, OnlyTheTemporaryFilesOfEndedProcessesAreRemoved) {
  // A process id that no process has: ids are multiples of 4.
  Put(".rp58-4294967294-0.tmp", "left by a killed save");
  const std::string mine = ".rp58-" + std::to_string(::GetCurrentProcessId()) + "-7.tmp";
  Put(mine, "being written");
  Put(".rp58-x-0.tmp", "not ours");
  EXPECT_EQ(RemoveStaleTempFiles(dir_), 1);
  const std::vector<std::string> left = Names();
  EXPECT_EQ(left.size(), 2u);
  EXPECT_NE(std::find(left.begin(), left.end(), mine), left.end());
}

TEST(SafeFileWinPaths, FolderOfAPath) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\radios\\a.p58", "C:\\radios"},
      {"C:\\a.p58", "C:\\"},
      {"C:a.p58", "C:"},
      {"a.p58", "."},
      {"C:/radios/a.p58", "C:/radios"},
      {"\\\\server\\share\\a.p58", "\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectoryOf(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace rp58
