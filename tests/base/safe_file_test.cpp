// The door's logs, traces and own folders: whole lines only, the header
// once even when several programs start a log at once, a missing line end
// mended, no link followed into a file the program names itself.
#include "base/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace rp58 {
namespace {

namespace fs = std::filesystem;

// Compares the file byte for byte, so a missing or doubled line end shows up in the result.
std::string Text(const std::string& path) {
  const test::Bytes bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void Put(const std::string& path, const std::string& text) {
  test::WriteBytes(path, test::Bytes(text.begin(), text.end()));
}

TEST(AppendLines, HeaderOnceMissingLineEndMendedLinesWhole) {
  test::TempDir dir;
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file
    const char* header;
    const char* lines;
    const char* after;
  } cases[] = {
      {"new file: the header first", nullptr, "h", "a\n", "h\na\n"},
      {"empty file: the header first", "", "h", "a\nb\n", "h\na\nb\n"},
      {"a log: no second header", "h\na\n", "h", "b\n", "h\na\nb\n"},
      {"the last line lacks its end: mended first", "h\na", "h", "b\n", "h\na\nb\n"},
      {"no header asked for", nullptr, "", "a\n", "a\n"},
  };
  // The cases share one path, so the file is removed before each; removing a file that is not
  // there is no error. A null "before" leaves it missing, while "" creates it empty, and both must
  // get the header.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / "log.csv";
    fs::remove(path);
    if (c.before != nullptr) Put(path, c.before);
    const AppendResult r = AppendLines(path, c.lines, c.header);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(Text(path), c.after);
  }
}

TEST(AppendLines, MissingFolderAndLinksAreRefusedWithTheirCause) {
  test::TempDir dir;
  AppendResult r = AppendLines(dir / "no/such/log", "a\n");
  EXPECT_EQ(r.result, FileAppend::CannotOpen);
  EXPECT_EQ(r.error, ENOENT);
  EXPECT_FALSE(fs::exists(dir / "no"));  // no folder made
  // The check made ahead of an append reports the same cause as the append itself.
  EXPECT_EQ(CheckAppendTarget(dir / "no/such/log").error, ENOENT);
  EXPECT_NE(FileProblemText(dir / "no/such/log", r).find("No such file or directory"),
            std::string::npos);

  // The user's own log may be a link; a file the program names itself not.
  Put(dir / "target", "t\n");
  fs::create_symlink(dir / "target", dir / "link");
  EXPECT_TRUE(AppendLines(dir / "link", "a\n").Ok());
  EXPECT_EQ(Text(dir / "target"), "t\na\n");
  // The empty header is passed only to reach the link argument; links are followed by default, as
  // the append above shows.
  EXPECT_EQ(AppendLines(dir / "link", "b\n", {}, Links::Refuse).result, FileAppend::NotRegular);
  EXPECT_EQ(CheckAppendTarget(dir / "link", Links::Refuse).result, FileAppend::NotRegular);
  LineFile trace;
  EXPECT_EQ(trace.Open(dir / "link", Links::Refuse).result, FileAppend::NotRegular);
  // Opening a link whose target is missing could create that target, so the refusal must come
  // before anything is made. The target's text is compared as well, because Open starts a file
  // afresh and would empty it through the first link.
  fs::create_symlink(dir / "made-through-the-link", dir / "dangling");
  EXPECT_EQ(trace.Open(dir / "dangling", Links::Refuse).result, FileAppend::NotRegular);
  EXPECT_FALSE(fs::exists(dir / "made-through-the-link"));
  EXPECT_EQ(Text(dir / "target"), "t\na\n");

  std::string bytes;
  // The capped read and the atomic write keep the same rule, and the refused write leaves the
  // target as it was.
  EXPECT_EQ(ReadFileCapped(dir / "link", 100, bytes, Links::Refuse), FileRead::NotRegular);
  const std::uint8_t byte = 1;
  EXPECT_EQ(WriteFileAtomically(dir / "link", &byte, 1, Links::Refuse), AtomicWrite::NotRegular);
  EXPECT_EQ(Text(dir / "target"), "t\na\n");
}

// Several programs start the same log at once, each appending many lines:
// one header, and every line whole.
TEST(AppendLines, ProgramsAppendingAtOnceWriteOneHeaderAndWholeLines) {
  test::TempDir dir;
  const std::string path = dir / "log.csv";
  constexpr int kWriters = 6, kLines = 40;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    // Separate processes share no memory, so a lock held inside one program could not keep these
    // appends apart.
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string line = "writer " + std::to_string(w) + std::string(300, 'x') + "\n";
      // The child must leave through _exit on both paths: it then runs neither the rest of the
      // test nor the exit handlers it inherited from the parent. Its status carries any failed
      // append back.
      for (int i = 0; i < kLines; ++i)
        if (!AppendLines(path, line, "header").Ok()) ::_exit(1);
      ::_exit(0);
    }
    children.push_back(pid);
  }
  // The log is read only after every child has ended, so the count below is final.
  for (const pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = Text(path);
  ASSERT_EQ(text.rfind("header\n", 0), 0u);
  int lines = 0;
  // Starts at 7, just past "header\n". A second header further down would fail the "writer "
  // check, and two lines run together would fail the length check: 7 characters, one digit for the
  // writer and 300 x's make 308. Ten writers at most keep that digit single.
  for (std::size_t at = 7; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(at, end - at);
    EXPECT_EQ(line.rfind("writer ", 0), 0u) << line;
    EXPECT_EQ(line.size(), 8 + 300u) << line;
    ++lines;
    at = end + 1;
  }
  // 6 writers with 40 lines each give 240, so a lost line is noticed too.
  EXPECT_EQ(lines, kWriters * kLines);
}

TEST(LineFile, StartsAfreshAndWritesWholeLines) {
  test::TempDir dir;
  Put(dir / "t.jsonl", "an old trace\n");
  LineFile trace;
  ASSERT_TRUE(trace.Open(dir / "t.jsonl").Ok());
  // WriteLine adds the line end itself, unlike AppendLines, whose callers pass it in the text.
  EXPECT_TRUE(trace.WriteLine("{\"a\":1}"));
  EXPECT_TRUE(trace.WriteLine("{\"b\":2}"));
  trace.Close();
  EXPECT_EQ(Text(dir / "t.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
  // After Close a write is refused by its return value.
  EXPECT_FALSE(trace.WriteLine("closed"));
}

TEST(MakeOwnFolder, MakesMissingFoldersAndRefusesLinksAndFilesInItsOwn) {
  test::TempDir dir;
  const std::string reads = dir / "share/rp58win/reads";
  // The 2 counts the trailing folders that are the program's own, here rp58win and reads. It
  // limits the link check, not what gets made: "share" is missing too and is created.
  ASSERT_TRUE(MakeOwnFolder(reads, 2).Ok());
  struct stat st;
  ASSERT_EQ(::stat(reads.c_str(), &st), 0);
  // The mask drops the file type bits; only the owner may enter the folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(MakeOwnFolder(reads, 2).Ok());  // again: there already

  // A link above the program's own folders is the user's business.
  fs::create_directories(dir / "real");
  // The link lies above the last two names, so it is followed and the folders appear under "real".
  fs::create_directory_symlink(dir / "real", dir / "linked-share");
  EXPECT_TRUE(MakeOwnFolder(dir / "linked-share/rp58win/reads", 2).Ok());
  EXPECT_TRUE(fs::is_directory(dir / "real/rp58win/reads"));

  // In the program's own part: a link or a file is refused.
  fs::create_directories(dir / "b/rp58win");
  fs::create_directory_symlink(dir / "real", dir / "b/rp58win/reads");
  // Here the link is the last name itself, inside the program's part, and is refused although it
  // leads to a real folder.
  EXPECT_EQ(MakeOwnFolder(dir / "b/rp58win/reads", 2).result, FileAppend::NotRegular);
  fs::create_directories(dir / "c/rp58win");
  Put(dir / "c/rp58win/reads", "x");
  const AppendResult file = MakeOwnFolder(dir / "c/rp58win/reads", 2);
  // A plain file in the way gives a different result from a link, with ENOTDIR as its cause.
  EXPECT_EQ(file.result, FileAppend::CannotOpen);
  EXPECT_EQ(file.error, ENOTDIR);
}

}  // namespace
}  // namespace rp58
