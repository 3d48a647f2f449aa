// A document save that fails or is cut off at any point never damages the
// file that was there: a full disk at every byte, a failing flush, and the
// tool killed in the middle of saves (the file is then the old one or the
// new one, never a mix).
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <atomic>
#include <cerrno>
#include <string>
#include <vector>

#include "clone/fleet_program.h"
#include "document/document.h"
#include "document/document_file.h"
#include "image/document_data.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"

namespace {

// While `gBudget` is not negative, the writes to files (descriptors above
// 2) of this process run out of room once that many bytes have gone in, as
// on a full disk; `gFsyncError` makes the flush fail.
std::atomic<long> gBudget{-1};
std::atomic<int> gFsyncError{0};

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  const long budget = gBudget.load();
  if (fd > 2 && budget >= 0) {
    if (budget == 0) {
      errno = ENOSPC;
      return -1;
    }
    if (static_cast<long>(count) > budget) count = static_cast<size_t>(budget);
    const ssize_t n = real(fd, buffer, count);
    if (n > 0) gBudget -= n;
    return n;
  }
  return real(fd, buffer, count);
}

extern "C" int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  if (const int e = gFsyncError.load(); e != 0) {
    errno = e;
    return -1;
  }
  return real(fd);
}

namespace rp58 {
namespace {

using test::Bytes;

class SaveSafety : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDocumentDefaults(oldData);
    oldData.EditChannels().Entry(1).tag = "OLD";
    PackAll(oldData);
    SetDocumentDefaults(newData);
    newData.EditChannels().Entry(1).tag = "NEW";
    newData.SetDefaultSplit(5.0);
    PackAll(newData);
    ASSERT_TRUE(WriteDocumentFile(path, oldData, prompter));
    oldBytes = test::ReadBytes(path);
    ASSERT_EQ(oldBytes.size(), 430u);
    ASSERT_TRUE(WriteDocumentFile(dir / "new.P58", newData, prompter));
    newBytes = test::ReadBytes(dir / "new.P58");
    ::unlink((dir / "new.P58").c_str());
  }
  void TearDown() override {
    gBudget = -1;
    gFsyncError = 0;
  }

  test::TempDir dir;
  std::string path = dir / "radio.P58";
  DocumentData oldData, newData;
  Bytes oldBytes, newBytes;
  test::ScriptedPrompter prompter;
};

TEST_F(SaveSafety, FullDiskAtEveryByteKeepsTheOldFile) {
  for (long room = 0; room < 430; ++room) {
    prompter.log.clear();
    gBudget = room;
    const bool written = WriteDocumentFile(path, newData, prompter);
    gBudget = -1;
    EXPECT_FALSE(written) << room;
    EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kFileWriteError) + path})
        << room;
    EXPECT_EQ(test::ReadBytes(path), oldBytes) << room;
    EXPECT_EQ(test::Listing(dir.path()), std::vector<std::string>{"radio.P58"}) << room;
  }
}

// A log on a full disk: at every byte the append falls short, the log is
// cut back to the lines it had and the message names the real cause.
TEST_F(SaveSafety, FullDiskAtEveryByteOfALogLineKeepsTheLogWhole) {
  const std::string log = dir / "fleet.csv";
  std::string error;
  ASSERT_TRUE(AppendFleetLog(log, "first,line", error)) << error;
  const Bytes before = test::ReadBytes(log);
  const std::string line = "2026-01-01T00:00:00+00:00,1C010002,0002,KR-418,VHF,,ok,ab,cd";
  for (long room = 0; room <= static_cast<long>(line.size()); ++room) {
    gBudget = room;
    const bool appended = AppendFleetLog(log, line, error);
    gBudget = -1;
    EXPECT_FALSE(appended) << room;
    EXPECT_NE(error.find(log + ": No space left on device"), std::string::npos) << error;
    EXPECT_EQ(test::ReadBytes(log), before) << room;
  }
  ASSERT_TRUE(AppendFleetLog(log, line, error)) << error;
  const Bytes after = test::ReadBytes(log);
  EXPECT_EQ(std::string(after.begin() + static_cast<long>(before.size()), after.end()), line + "\n");
}

TEST_F(SaveSafety, FailingFlushKeepsTheOldFile) {
  for (const int error : {ENOSPC, EIO, EDQUOT}) {
    prompter.log.clear();
    gFsyncError = error;
    EXPECT_FALSE(WriteDocumentFile(path, newData, prompter));
    gFsyncError = 0;
    EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kFileWriteError) + path});
    EXPECT_EQ(test::ReadBytes(path), oldBytes);
    EXPECT_EQ(test::Listing(dir.path()), std::vector<std::string>{"radio.P58"});
  }
}

// File > Save on a full disk: the file, the name and the modified flag stay.
TEST_F(SaveSafety, FailedSaveKeepsTheDocumentModified) {
  Document doc(prompter, dir.path());
  doc.Data() = newData;
  doc.SetFileName(path);
  doc.SetModified(true);
  gBudget = 100;
  EXPECT_FALSE(doc.Save());
  gBudget = -1;
  EXPECT_EQ(test::ReadBytes(path), oldBytes);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.FileName(), path);
  ASSERT_TRUE(doc.Save());
  EXPECT_EQ(test::ReadBytes(path), newBytes);
  EXPECT_FALSE(doc.IsModified());
}

// A child saves the old and the new document in turn until it is killed,
// after a delay that walks through the whole save. The file is one of the
// two every time.
TEST_F(SaveSafety, ToolKilledDuringSavesLeavesTheOldOrTheNewFile) {
  int sawOld = 0, sawNew = 0;
  for (int i = 0; i < 200; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      test::ScriptedPrompter quiet;
      for (bool flip = false;; flip = !flip) {
        (void)WriteDocumentFile(path, flip ? oldData : newData, quiet);
      }
    }
    ::usleep(static_cast<useconds_t>(200 + (i * 37) % 3000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const Bytes now = test::ReadBytes(path);
    ASSERT_TRUE(now == oldBytes || now == newBytes) << "mixed file after kill " << i;
    (now == oldBytes ? sawOld : sawNew)++;
  }
  // The kills landed on both sides of the rename.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace rp58
