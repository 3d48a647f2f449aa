/*
 * Checks how a document is saved to disk and loaded back: a 422-byte radio image followed by the
 * default split as an 8-byte double, 430 bytes in all. The tests build files byte by byte in a
 * scratch directory, call the read, write and check functions on them, then compare the return
 * value, the prompter's log and the bytes left on disk. Failures are judged by two things
 * together: the message shown, and that the old data or file is unchanged.
 */
#include "document/document_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "base/string_table.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

using test::Bytes;
using test::Pattern;
using test::ReadBytes;
using test::WriteBytes;

// The same start value gives the same bytes as Pattern(kImageSize, start), so a test can write a
// raw pattern to disk and compare the loaded image with this one.
RadioImage PatternImage(std::uint8_t start = 7) {
  RadioImage image;
  const Bytes bytes = Pattern(kImageSize, start);
  std::copy(bytes.begin(), bytes.end(), image.bytes.begin());
  return image;
}

// Takes the bytes by value, so the caller's copy stays as it was. A 422-byte pattern comes back as
// a full 430-byte document.
Bytes WithSplit(Bytes bytes, double split) {
  const auto trailer = EncodeSplit(split);
  bytes.insert(bytes.end(), trailer.begin(), trailer.end());
  return bytes;
}

// GoogleTest builds a new fixture for each test, so files, logged messages and document data do
// not carry over between tests. Within one test they do, which is why loops clear the log.
class DocumentFileTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::ScriptedPrompter prompter;
  DocumentData data;
};

TEST_F(DocumentFileTest, LayoutIsImageThenLittleEndianDouble) {
  data.EditRawImage() = PatternImage();
  data.SetDefaultSplit(-0.6);  // 0xBFE3333333333333
  const std::string path = dir / "a.P58";
  ASSERT_TRUE(WriteDocumentFile(path, data, prompter));
  const Bytes file = ReadBytes(path);
  ASSERT_EQ(file.size(), 430u);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 422), Pattern(422, 7));
  // The low byte comes first: 0xBFE3333333333333 is stored from its last 0x33 up to 0xBF.
  EXPECT_EQ(Bytes(file.begin() + 422, file.end()),
            (Bytes{0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xE3, 0xBF}));
  // 1.5 is 0x3FF8000000000000, so six zero bytes come before F8 and 3F.
  EXPECT_EQ(EncodeSplit(1.5), (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
  EXPECT_TRUE(prompter.log.empty());
}

TEST_F(DocumentFileTest, ReadBySize) {
  struct Case {
    std::size_t size;
    bool ok;
    bool splitRead;
  };
  // Two sizes matter. Below 422 the image is incomplete and the read fails; from 422 to 429 the
  // image loads but the partial split is ignored; from 430 on both load, and extra bytes do no
  // harm.
  const Case cases[] = {{0, false, false},   {1, false, false},  {100, false, false},
                        {421, false, false}, {422, true, false}, {423, true, false},
                        {429, true, false},  {430, true, true},  {1000, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Bytes bytes = WithSplit(Pattern(422, 1), 12.5);
    // Cuts the 430-byte document short or pads it: size 423 keeps one byte of the split, while
    // size 1000 adds 570 bytes of 0xEE.
    bytes.resize(c.size, 0xEE);
    const std::string path = dir / ("f" + std::to_string(c.size));
    WriteBytes(path, bytes);
    prompter.log.clear();
    DocumentData doc;
    // Differs from the 12.5 in the file, so the last check can tell a split that was read from one
    // left alone.
    doc.SetDefaultSplit(3.25);
    const RadioImage before = doc.RawImage();
    EXPECT_EQ(ReadDocumentFile(path, doc, prompter), c.ok);
    if (c.ok) {
      EXPECT_TRUE(prompter.log.empty());
      EXPECT_EQ(doc.RawImage(), PatternImage(1));
    } else {
      EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kFileReadError) + path});
      EXPECT_EQ(doc.RawImage(), before);  // a failed read changes nothing
    }
    EXPECT_EQ(doc.DefaultSplit(), c.splitRead ? 12.5 : 3.25);
  }
}

TEST_F(DocumentFileTest, ReadOfMissingFileOrEmptyPathShowsMessage32) {
  for (const std::string& path : {dir / "missing.P58", std::string()}) {
    prompter.log.clear();
    EXPECT_FALSE(ReadDocumentFile(path, data, prompter));
    EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kFileOpenError) + path});
    EXPECT_EQ(prompter.icons.back(), MessageIcon::Error);
  }
}

TEST_F(DocumentFileTest, DamagedSplitBecomesZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each pair is the value stored and the value expected after loading. 99.9 survives with either
  // sign, while 100.0, -1e300, NaN and the infinities load as 0.0 without failing the read.
  const std::pair<double, double> cases[] = {{99.9, 99.9}, {-99.9, -99.9}, {0.5, 0.5},
                                             {100.0, 0.0}, {-1e300, 0.0},  {nan, 0.0},
                                             {inf, 0.0},   {-inf, 0.0}};
  for (const auto& [stored, loaded] : cases) {
    WriteBytes(dir / "s.P58", WithSplit(Pattern(422), stored));
    ASSERT_TRUE(ReadDocumentFile(dir / "s.P58", data, prompter));
    EXPECT_EQ(data.DefaultSplit(), loaded) << stored;
  }
}

// The two checks differ on regular files: ProbeFile accepts 422, 430 and 431 bytes alike and
// rejects the empty file as unreadable, while CheckDocumentFile accepts just the 430-byte one.
TEST_F(DocumentFileTest, ProbeAndOpenCheck) {
  WriteBytes(dir / "empty", {});
  WriteBytes(dir / "short", Pattern(422));
  WriteBytes(dir / "good", Pattern(430));
  WriteBytes(dir / "long", Pattern(431));
  ::mkfifo((dir / "fifo").c_str(), 0600);
  struct Case {
    std::string path;
    FileCheck probe;
    FileCheck check;
  };
  const Case cases[] = {
      {"", FileCheck::CannotOpen, FileCheck::CannotOpen},
      {dir / "missing", FileCheck::CannotOpen, FileCheck::CannotOpen},
      {dir / "empty", FileCheck::Unreadable, FileCheck::WrongSize},
      {dir / "short", FileCheck::Ok, FileCheck::WrongSize},
      {dir / "good", FileCheck::Ok, FileCheck::Ok},
      {dir / "long", FileCheck::Ok, FileCheck::WrongSize},
      {dir.path(), FileCheck::NotRegular, FileCheck::NotRegular},
      {dir / "fifo", FileCheck::NotRegular, FileCheck::NotRegular},  // and does not block
      {"/dev/zero", FileCheck::NotRegular, FileCheck::NotRegular},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProbeFile(c.path), c.probe) << c.path;
    EXPECT_EQ(CheckDocumentFile(c.path), c.check) << c.path;
  }
}

TEST_F(DocumentFileTest, ReplacingKeepsPermissionsAndLinksAndLeavesNoTemporaryFile) {
  const std::string real = dir / "real.P58";
  WriteBytes(real, Pattern(430, 99));
  ::chmod(real.c_str(), 0640);
  // The link target is relative, so it resolves against the link's own directory and not the
  // working directory of the test.
  ASSERT_EQ(::symlink("real.P58", (dir / "link.P58").c_str()), 0);
  data.EditRawImage() = PatternImage(3);
  ASSERT_TRUE(WriteDocumentFile(dir / "link.P58", data, prompter));

  struct stat st;
  // lstat looks at the link itself, which must still be a link after the save; the stat below
  // follows it to the real file.
  ASSERT_EQ(::lstat((dir / "link.P58").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The split was not set in this test, so the default of 0.0 is what gets written.
  EXPECT_EQ(ReadBytes(real), WithSplit(Pattern(422, 3), 0.0));
  // The full listing must match, so a leftover temporary file under any name would fail here.
  EXPECT_EQ(test::Listing(dir.path()), (std::vector<std::string>{"link.P58", "real.P58"}));
}

TEST_F(DocumentFileTest, WriteThatFailsHalfWayLeavesTheOldFileIntact) {
  const std::string path = dir / "old.P58";
  const Bytes old = WithSplit(Pattern(422, 50), 1.0);
  WriteBytes(path, old);
  data.EditRawImage() = PatternImage(9);

  // Starts as true so that the check below passes only if the write really returned false.
  bool written = true;
  // 200 bytes is less than the 430 needed, so the file can be started but not finished.
  test::WithFileSizeLimit(200, [&] { written = WriteDocumentFile(path, data, prompter); });

  EXPECT_FALSE(written);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::Msg(sid::kFileWriteError) + path});
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(test::Listing(dir.path()), std::vector<std::string>{"old.P58"});
}

TEST_F(DocumentFileTest, TargetInADirectoryThisUserCannotWrite) {
  const std::string locked = dir / "locked";
  ::mkdir(locked.c_str(), 0755);
  const std::string path = locked + "/doc.P58";
  const Bytes old = Pattern(430, 40);
  WriteBytes(path, old);
  ::chmod(path.c_str(), 0666);
  ::chmod(locked.c_str(), 0555);

  // The outcome comes back as one string, built from a prompter local to the lambda.
  const std::string result = test::RunUnprivileged([&] {
    test::ScriptedPrompter p;
    const bool writable = IsWritable(path, p);  // the file itself may be written
    const bool written = WriteDocumentFile(path, data, p);
    return std::to_string(writable) + std::to_string(written) + " " + p.log.at(0);
  });
  // "1" means the file is writable, "0" that the save failed, and the message follows. Write
  // permission on the file is not enough, because the save also needs to create a file in the
  // locked directory.
  EXPECT_EQ(result, "10 msg 35 " + path);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(test::Listing(locked), std::vector<std::string>{"doc.P58"});

  // A directory nobody can create files in, not even root.
  EXPECT_FALSE(WriteDocumentFile("/proc/rp58-test.P58", data, prompter));
  EXPECT_EQ(prompter.log.back(), test::Msg(sid::kFileCreateError, "/proc/rp58-test.P58"));
}

TEST_F(DocumentFileTest, IsWritableAsksWhetherThisUserMayWrite) {
  WriteBytes(dir / "mine", Pattern(430));
  ::chmod((dir / "mine").c_str(), 0666);
  WriteBytes(dir / "readonly", Pattern(430));
  ::chmod((dir / "readonly").c_str(), 0444);
  // Root's 0644 file: its owner-write bit is set, but this user may not
  // write it.
  struct Case {
    std::string path;
    bool writable;
  };
  // A missing file counts as writable, since there is nothing yet to protect from being
  // overwritten.
  const Case cases[] = {{dir / "missing", true},
                        {dir / "mine", true},
                        {dir / "readonly", false},
                        {"/etc/passwd", false}};
  for (const Case& c : cases) {
    const std::string result = test::RunUnprivileged([&] {
      test::ScriptedPrompter p;
      const bool writable = IsWritable(c.path, p);
      return std::to_string(writable) + (p.log.empty() ? "" : " " + p.log[0]);
    });
    // A bare "1" also shows that no message was logged, because any message would be appended to
    // the string.
    EXPECT_EQ(result, c.writable ? "1" : "0 msg 49 " + c.path);
  }
}

// Run as whoever runs the tests, root included: root may write anything,
// but a file without its owner-write bit is read-only all the same.
TEST_F(DocumentFileTest, ReadOnlyBitRefusesTheSaveForEveryUser) {
  const Bytes old = Pattern(430, 7);
  WriteBytes(dir / "readonly.P58", old);
  ::chmod((dir / "readonly.P58").c_str(), 0444);
  WriteBytes(dir / "writable.P58", old);
  ::chmod((dir / "writable.P58").c_str(), 0644);
  EXPECT_FALSE(IsWritable(dir / "readonly.P58", prompter));
  EXPECT_TRUE(IsWritable(dir / "writable.P58", prompter));
  // One entry in the log covers both calls: the read-only file gives the message and the writable
  // one adds nothing.
  EXPECT_EQ(prompter.log,
            std::vector<std::string>{test::Msg(sid::kFileReadOnly) + dir / "readonly.P58"});
  EXPECT_EQ(ReadBytes(dir / "readonly.P58"), old);
}

}  // namespace
}  // namespace rp58
