// Every file the tool reads or writes, given a path that is not a plain
// file: a folder, a FIFO, a device node, a symbolic link to a FIFO, a huge
// sparse file. Nothing blocks, nothing grows without bound, no non-regular file
// is replaced, and each refusal has its own message.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "clone/fleet_program.h"
#include "document/channel_csv_commands.h"
#include "document/read_archive.h"
#include "document/document_file.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

using test::Bytes;
using test::Pattern;
using test::ReadBytes;
using test::WriteBytes;

enum class Kind { Folder, Fifo, Device, LinkToFifo, HugeSparse, DevZero };

struct NonRegular {
  const char* name;
  Kind kind;
};

const NonRegular kNonRegulars[] = {
    {"folder", Kind::Folder},       {"fifo", Kind::Fifo},
    {"device", Kind::Device},       {"link-to-fifo", Kind::LinkToFifo},
    {"huge-sparse", Kind::HugeSparse}, {"dev-zero", Kind::DevZero},
};

class NonRegularFilesTest : public ::testing::Test {
 protected:
  // Makes the non-regular file; false when this user cannot (a device node
  // needs root).
  bool Make(const NonRegular& s, std::string& path) {
    path = dir / s.name;
    switch (s.kind) {
      case Kind::Folder:
        return ::mkdir(path.c_str(), 0755) == 0;
      case Kind::Fifo:
        return ::mkfifo(path.c_str(), 0666) == 0;
      case Kind::Device:
        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // a null device
      case Kind::LinkToFifo:
        return ::mkfifo((dir / "target-fifo").c_str(), 0666) == 0 &&
               ::symlink((dir / "target-fifo").c_str(), path.c_str()) == 0;
      case Kind::HugeSparse:
        WriteBytes(path, {});
        return ::truncate(path.c_str(), off_t{8} << 30) == 0;  // 8 GiB, no blocks
      case Kind::DevZero:
        path = "/dev/zero";
        return true;
    }
    return false;
  }

  // What the path is now, so a test sees whether it was replaced.
  static mode_t TypeOf(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
  }

  test::TempDir dir;
  test::ScriptedPrompter prompter;
};

// Runs `action` in a child with a 5 s alarm and a 256 MiB address-space
// limit: a blocking open or an unbounded read fails the test instead of
// hanging or filling the machine.
bool FinishesBounded(const std::function<void()>& action) {
  const pid_t pid = ::fork();
  if (pid == 0) {
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's shadow already spans far more address space: its
    // allocator could map nothing more. The other builds keep the bound.
    struct rlimit mem = {std::size_t{256} << 20, std::size_t{256} << 20};
    ::setrlimit(RLIMIT_AS, &mem);
#endif
    ::alarm(5);
    action();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(NonRegularFilesTest, ReadingRefusesWithoutBlockingOrGrowing) {
  for (const NonRegular& s : kNonRegulars) {
    std::string path;
    if (!Make(s, path)) {
      if (s.kind == Kind::Device) continue;  // not root
      FAIL() << s.name;
    }
    SCOPED_TRACE(s.name);
    const FileRead expected = s.kind == Kind::HugeSparse ? FileRead::TooLarge : FileRead::NotRegular;
    EXPECT_TRUE(FinishesBounded([&] {
      std::string text;
      if (ReadFileCapped(path, 1 << 20, text) != expected || !text.empty()) ::_exit(1);
      // A document reads its 430 bytes from a large file, nothing from a
      // non-regular one.
      const FileRead prefix = ReadFilePrefix(path, kDocumentFileSize, text);
      if (s.kind == Kind::HugeSparse ? prefix != FileRead::Ok || text.size() != 430
                                     : prefix != FileRead::NotRegular)
        ::_exit(2);
      IniFile ini;
      if (ini.Load(path)) ::_exit(3);
    }));

    test::ScriptedPrompter p;
    DocumentData data;
    const bool read = ReadDocumentFile(path, data, p);
    EXPECT_EQ(read, s.kind == Kind::HugeSparse);  // the command line reads its first 430 bytes
    if (!read) {
      // A document that cannot be opened: message 32, as for any such file.
      EXPECT_EQ(p.log, std::vector<std::string>{test::Msg(sid::kFileOpenError) + path});
    }
    EXPECT_EQ(CheckDocumentFile(path),
              s.kind == Kind::HugeSparse ? FileCheck::WrongSize : FileCheck::NotRegular);

    test::ScriptedPrompter q;
    std::string csv;
    EXPECT_FALSE(ReadChannelsCsvFile(path, csv, q));
    const int id = s.kind == Kind::HugeSparse ? sid::kCsvTooLarge : sid::kCsvNotRegular;
    EXPECT_EQ(q.log, std::vector<std::string>{"msg " + std::to_string(id) + " " + path});
  }
}

TEST_F(NonRegularFilesTest, WritingNeverReplacesANonRegularFile) {
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  for (const NonRegular& s : kNonRegulars) {
    if (s.kind == Kind::HugeSparse || s.kind == Kind::DevZero) continue;
    std::string path;
    if (!Make(s, path)) {
      if (s.kind == Kind::Device) continue;
      FAIL() << s.name;
    }
    SCOPED_TRACE(s.name);
    const mode_t before = TypeOf(path);
    EXPECT_EQ(CheckSaveTarget(path), AtomicWrite::NotRegular);
    EXPECT_TRUE(FinishesBounded([&] {
      const std::uint8_t byte = 1;
      if (WriteFileAtomically(path, &byte, 1) != AtomicWrite::NotRegular) ::_exit(1);
      IniFile ini;
      ini.Set("Initialize", "COM_PORT", "1");
      if (ini.Save(path)) ::_exit(2);
    }));
    test::ScriptedPrompter p;
    EXPECT_FALSE(WriteDocumentFile(path, data, p));
    EXPECT_FALSE(WriteChannelsCsvFile(path, "x\n", p));
    // The document's own message 35; the channel list's names the cause.
    EXPECT_EQ(p.log, (std::vector<std::string>{test::Msg(sid::kFileCreateError) + path,
                                               test::Msg(sid::kSaveTargetNotRegular) + path}));
    EXPECT_EQ(TypeOf(path), before);
    if (s.kind == Kind::LinkToFifo) {
      EXPECT_EQ(TypeOf(dir / "target-fifo"), S_IFIFO);
    }
  }
  // Only the non-regular files themselves: no temporary file was left.
  for (const std::string& name : test::Listing(dir.path()))
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST_F(NonRegularFilesTest, OutputCheckBeforeAnyWrite) {
  WriteBytes(dir / "existing", Pattern(10));
  ::mkdir((dir / "locked").c_str(), 0555);
  struct Case {
    std::string path;
    AtomicWrite root;  // as root, a 0555 folder is writable
    AtomicWrite user;
  } cases[] = {
      {dir / "new.p58", AtomicWrite::Ok, AtomicWrite::CannotCreate},  // dir is 0755, root's
      {dir / "existing", AtomicWrite::Ok, AtomicWrite::CannotCreate},
      {dir / "no-such-folder/out.p58", AtomicWrite::CannotCreate, AtomicWrite::CannotCreate},
      {dir / "locked/out.p58", AtomicWrite::Ok, AtomicWrite::CannotCreate},
      {"", AtomicWrite::CannotCreate, AtomicWrite::CannotCreate},
      {"/proc/rp58-test.p58", AtomicWrite::CannotCreate, AtomicWrite::CannotCreate},
  };
  const bool root = ::geteuid() == 0;
  for (const Case& c : cases) {
    EXPECT_EQ(CheckSaveTarget(c.path), root ? c.root : c.user) << c.path;
    if (root) {
      const std::string seen = test::RunUnprivileged(
          [&] { return std::to_string(static_cast<int>(CheckSaveTarget(c.path))); });
      EXPECT_EQ(seen, std::to_string(static_cast<int>(c.user))) << c.path;
    }
  }
  EXPECT_EQ(ReadBytes(dir / "existing"), Pattern(10));
  EXPECT_EQ(test::Listing(dir.path()), (std::vector<std::string>{"existing", "locked"}));
}

// Temporary files of a save that was killed are removed by the next save
// into that folder; those of a process that still runs stay.
TEST_F(NonRegularFilesTest, TemporariesOfDeadProcessesAreRemovedOnTheNextSave) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string live = std::to_string(::getppid());  // our parent runs
  const std::string gone = std::to_string(dead);
  const std::vector<std::string> names = {
      ".rp58-" + gone + "-0.tmp", ".rp58-" + gone + "-17.tmp", ".rp58-" + live + "-3.tmp",
      ".rp58-" + std::to_string(::getpid()) + "-99.tmp",  // this process: may be in use
      ".rp58-0-1.tmp", ".rp58--1.tmp", ".rp58-x-1.tmp", ".rp58-" + gone + "-1.txt",
      "notes.tmp"};
  for (const std::string& n : names) WriteBytes(dir / n, Pattern(3));
  ::mkdir((dir / (".rp58-" + gone + "-5.tmp")).c_str(), 0755);  // not a file: stays

  const std::uint8_t byte = 7;
  ASSERT_EQ(WriteFileAtomically(dir / "a.p58", &byte, 1), AtomicWrite::Ok);
  std::vector<std::string> expected = {"a.p58"};
  for (const std::string& n : names)
    if (n.find("-" + gone + "-") == std::string::npos || n.ends_with(".txt")) expected.push_back(n);
  expected.push_back(".rp58-" + gone + "-5.tmp");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::Listing(dir.path()), expected);
}

// Logs, traces and the archive's index: appended to or started line by
// line, never opened when they are no regular file, /dev/null and /dev/full
// included, and never blocking.
TEST_F(NonRegularFilesTest, LogsTracesAndTheIndexRefuseWithoutBlocking) {
  std::vector<std::pair<std::string, std::string>> paths;  // name, path
  for (const NonRegular& s : kNonRegulars) {
    if (s.kind == Kind::HugeSparse || s.kind == Kind::DevZero) continue;
    std::string path;
    if (Make(s, path)) paths.emplace_back(s.name, path);
  }
  paths.emplace_back("/dev/null", "/dev/null");
  paths.emplace_back("/dev/full", "/dev/full");
  for (const auto& [name, path] : paths) {
    SCOPED_TRACE(name);
    const mode_t before = TypeOf(path);
    EXPECT_TRUE(FinishesBounded([&] {
      if (CheckAppendTarget(path).result != FileAppend::NotRegular) ::_exit(1);
      if (AppendLines(path, "x\n", "header").result != FileAppend::NotRegular) ::_exit(2);
      LineFile trace;
      if (trace.Open(path).result != FileAppend::NotRegular || trace.IsOpen()) ::_exit(3);
      std::string error;
      if (CheckFleetLog(path, error) || error.find(path + ": ") != 0) ::_exit(4);
      if (AppendFleetLog(path, "x", error)) ::_exit(5);
    }));
    EXPECT_EQ(TypeOf(path), before);
  }

  // The same kinds in the archive's place of the index: the archive fails
  // and names the index; the read kept beside it is then listed again.
  for (const NonRegular& s : kNonRegulars) {
    if (s.kind == Kind::HugeSparse) continue;
    SCOPED_TRACE(s.name);
    test::TempDir data;
    const std::string reads = data / "rp58win/reads";
    ASSERT_EQ(MakeOwnFolder(reads, 2).result, FileAppend::Ok);
    std::string made;
    if (!Make(s, made)) continue;
    const std::string index = reads + "/" + kReadArchiveIndex;
    ASSERT_EQ(::symlink(made.c_str(), index.c_str()), 0);  // even a link to a file is refused
    RadioImage image;
    EXPECT_TRUE(FinishesBounded([&] {
      const ArchiveResult kept = ArchiveRead(reads, image, ReadOrigin{}, 10, 1767225600);
      if (kept.ok || kept.error.find(index) != 0) ::_exit(1);
      std::string error;
      if (!ListArchivedReads(reads, error).empty() || error.find(index) != 0) ::_exit(2);
    }));
    EXPECT_EQ(TypeOf(index), S_IFLNK);
  }
  // A FIFO as the index itself.
  test::TempDir data;
  const std::string reads = data / "reads";
  ASSERT_EQ(::mkdir(reads.c_str(), 0700), 0);
  const std::string index = reads + "/" + kReadArchiveIndex;
  ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0);
  EXPECT_TRUE(FinishesBounded([&] {
    const ArchiveResult kept = ArchiveRead(reads, RadioImage{}, ReadOrigin{}, 10, 1767225600);
    if (kept.ok || kept.error.find(index) != 0) ::_exit(1);
  }));
  EXPECT_EQ(TypeOf(index), S_IFIFO);
}

TEST_F(NonRegularFilesTest, SameFileFollowsLinksAndHardLinks) {
  WriteBytes(dir / "a", Pattern(1));
  WriteBytes(dir / "b", Pattern(1));
  ASSERT_EQ(::symlink((dir / "a").c_str(), (dir / "sym").c_str()), 0);
  ASSERT_EQ(::link((dir / "a").c_str(), (dir / "hard").c_str()), 0);
  EXPECT_TRUE(SameFile(dir / "a", dir / "sym"));
  EXPECT_TRUE(SameFile(dir / "a", dir / "hard"));
  EXPECT_TRUE(SameFile(dir / "a", dir.path() + "/./a"));
  EXPECT_FALSE(SameFile(dir / "a", dir / "b"));
  EXPECT_FALSE(SameFile(dir / "a", dir / "missing"));
}

}  // namespace
}  // namespace rp58
