// The archive of radio reads: files, index (kinds of read and documents
// written, old and later lines), checksums, the read before each radio's last
// write, the limit that never drops a serial number's last read, and its
// failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/language.h"
#include "base/sha256.h"
#include "base/string_table.h"
#include "document/document_file.h"
#include "document/read_archive.h"
#include "image/document_data.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

RadioImage ImageWithSerial(const std::string& serial) {
  DocumentData d;
  SetDocumentDefaults(d);
  d.EditMarketing().serialNumber = serial;
  PackAll(d);
  return d.RawImage();
}

constexpr std::time_t kNoon = 1798372800;  // a fixed moment; names follow the local time

TEST(ReadArchive, KeepsTheFileWithItsIndexLineAndChecksum) {
  test::TempDir tmp;
  const std::string dir = tmp / "reads";
  const RadioImage image = ImageWithSerial("1C010042");
  const ArchiveResult r = ArchiveRead(dir, image, ReadOrigin{}, kDefaultReadArchiveLimit, kNoon);
  ASSERT_TRUE(r.ok) << r.error;
  const std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  ASSERT_EQ(reads.size(), 1u);
  const ArchivedRead& a = reads[0];
  EXPECT_EQ(r.path, dir + "/" + a.fileName);
  EXPECT_NE(a.fileName.find("_KR-418_VHF_1C010042.P58"), std::string::npos) << a.fileName;
  EXPECT_EQ(a.serialNumber, "1C010042");
  EXPECT_EQ(a.model, "KR-418");
  EXPECT_EQ(a.band, "VHF");
  const test::Bytes file = test::ReadBytes(r.path);
  ASSERT_EQ(file.size(), kDocumentFileSize);
  EXPECT_EQ(a.sha256, Sha256Hex(file.data(), file.size()));

  RadioImage back;
  std::string error;
  ASSERT_TRUE(LoadArchivedRead(dir, a, back, error)) << error;
  EXPECT_EQ(back, image);

  // The same second twice: a second name, not an overwrite.
  ASSERT_TRUE(ArchiveRead(dir, image, ReadOrigin{}, kDefaultReadArchiveLimit, kNoon).ok);
  const std::vector<ArchivedRead> two = ListArchivedReads(dir);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0].fileName, two[1].fileName);
}

TEST(ReadArchive, LimitDropsTheOldestButNeverASerialsLastRead) {
  test::TempDir tmp;
  const std::string dir = tmp.path();
  // A (oldest), B, A, C, A with a limit of 3: the first two A go; B and C
  // are their serials' last reads and stay although they are older.
  const char* serials[] = {"1C01000A", "1C01000B", "1C01000A", "1C01000C", "1C01000A"};
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) {
    const ArchiveResult r = ArchiveRead(dir, ImageWithSerial(serials[i]), ReadOrigin{}, 3, kNoon + i);
    ASSERT_TRUE(r.ok) << r.error;
    paths.push_back(r.path);
  }
  std::vector<std::string> kept;
  for (const ArchivedRead& a : ListArchivedReads(dir)) kept.push_back(a.serialNumber);
  EXPECT_EQ(kept, (std::vector<std::string>{"1C01000B", "1C01000C", "1C01000A"}));
  EXPECT_FALSE(std::filesystem::exists(paths[0]));
  EXPECT_FALSE(std::filesystem::exists(paths[2]));
  EXPECT_TRUE(std::filesystem::exists(paths[4]));
  ASSERT_TRUE(LastReadOfSerial(dir, "1C01000A").has_value());
  EXPECT_EQ(dir + "/" + LastReadOfSerial(dir, "1C01000A")->fileName, paths[4]);
  EXPECT_FALSE(LastReadOfSerial(dir, "1C01000D").has_value());

  // Only last reads left: a limit of 1 keeps all three serials.
  ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial("1C01000B"), ReadOrigin{}, 1, kNoon + 9).ok);
  EXPECT_EQ(ListArchivedReads(dir).size(), 3u);
}

TEST(ReadArchive, ChangedFileIsRefusedOnLoad) {
  test::TempDir tmp;
  const ArchiveResult r = ArchiveRead(tmp.path(), ImageWithSerial("1C010001"), ReadOrigin{}, 10, kNoon);
  ASSERT_TRUE(r.ok);
  test::Bytes bytes = test::ReadBytes(r.path);
  bytes[100] ^= 1;
  test::WriteBytes(r.path, bytes);
  RadioImage image;
  std::string error;
  bool tampered = false;
  EXPECT_FALSE(LoadArchivedRead(tmp.path(), ListArchivedReads(tmp.path())[0], image, error, &tampered));
  EXPECT_NE(error.find("SHA-256"), std::string::npos) << error;
  EXPECT_TRUE(tampered);
  test::WriteBytes(r.path, test::Bytes(10, 0));
  EXPECT_FALSE(LoadArchivedRead(tmp.path(), ListArchivedReads(tmp.path())[0], image, error, &tampered));
  EXPECT_TRUE(tampered);
  // Gone is not altered: the reason is named.
  std::filesystem::remove(r.path);
  EXPECT_FALSE(LoadArchivedRead(tmp.path(), ListArchivedReads(tmp.path())[0], image, error, &tampered));
  EXPECT_FALSE(tampered);
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

// A large archive: one read over the limit drops exactly the oldest droppable
// read (the walk is linear).
TEST(ReadArchive, TenThousandLinesPruneOneAtATime) {
  test::TempDir tmp;
  const std::string dir = tmp / "reads";
  ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial("1C010001"), ReadOrigin{}, 10000, kNoon).ok);
  const ArchivedRead first = ListArchivedReads(dir)[0];
  std::string index;
  for (int i = 0; i < 10000; ++i)
    index += "gone-" + std::to_string(i) + ".P58\t2026-01-01 00:00:00\t1C01" + std::to_string(i % 50) +
             "\tKR-418\tVHF\t00\n";
  test::WriteBytes(dir + "/index.tsv", test::Bytes(index.begin(), index.end()));
  ASSERT_EQ(ListArchivedReads(dir).size(), 10000u);
  const ArchiveResult r = ArchiveRead(dir, ImageWithSerial("1C010002"), ReadOrigin{}, 10000, kNoon + 1);
  ASSERT_TRUE(r.ok) << r.error;
  const std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  ASSERT_EQ(reads.size(), 10000u);
  // 10,000 listed, the first read found again and the new one: the two
  // oldest go (each serial number has newer reads).
  EXPECT_EQ(reads.front().fileName, "gone-2.P58");
  EXPECT_EQ(reads.back().serialNumber, "1C010002");
  // The first read's file, missing from this index, was listed again.
  EXPECT_NE(std::find(r.adopted.begin(), r.adopted.end(), first.fileName), r.adopted.end());
}

TEST(ReadArchive, FolderThatCannotBeMadeIsAnError) {
  test::TempDir tmp;
  test::WriteBytes(tmp / "file", {1});
  const ArchiveResult r = ArchiveRead(tmp / "file/reads", ImageWithSerial("1C010001"), ReadOrigin{}, 10, kNoon);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(tmp / "file/reads"), std::string::npos) << r.error;
  EXPECT_FALSE(ArchiveRead("", ImageWithSerial("1C010001"), ReadOrigin{}, 10, kNoon).ok);
}

std::vector<std::string> IndexLines(const std::string& dir) {
  const test::Bytes bytes = test::ReadBytes(dir + "/index.tsv");
  std::vector<std::string> lines;
  std::string line;
  for (std::uint8_t b : bytes) {
    if (b != '\n') {
      line += static_cast<char>(b);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

std::size_t Columns(const std::string& line) {
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1;
}

// What each kind of read keeps in the index and how the list names it, in
// both languages: the document only for the reads of a write, untitled
// named as such, a tab or line break in a path never splitting the line.
TEST(ReadArchive, KeepsTheKindAndTheDocumentWritten) {
  struct Case {
    ReadOrigin origin;
    std::string written;  // as listed
    const char* kindZh;
    const char* kindEn;
    const char* documentZh;
    const char* documentEn;
  };
  const Case cases[] = {
      {{ReadKind::kRead, {}}, "", "读取", "Read", "", ""},
      {{ReadKind::kRead, "/ignored.P58"}, "", "读取", "Read", "", ""},
      {{ReadKind::kBeforeWrite, "/home/dealer/fleet.P58"}, "/home/dealer/fleet.P58", "写入前读取",
       "Read before write", "fleet.P58", "fleet.P58"},
      {{ReadKind::kBeforeWrite, {}}, "", "写入前读取", "Read before write", "未命名", "Untitled"},
      {{ReadKind::kVerify, "/d/a\tb\nc.P58"}, "/d/a b c.P58", "校验读取", "Verify read", "a b c.P58",
       "a b c.P58"},
      {{ReadKind::kAlignment, "/ignored.P58"}, "", "校准读取", "Alignment read", "", ""},
      // The newest read is not a read before a write: a read of its own.
      {{ReadKind::kNotWritten, "/x/fleet.P58"}, "/x/fleet.P58", "写入前读取（未写入）",
       "Read before write (not written)", "fleet.P58", "fleet.P58"},
  };
  test::TempDir tmp;
  const std::string dir = tmp / "reads";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial("1C010042"), cases[i].origin, 100, kNoon + i).ok);
  }
  const std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  ASSERT_EQ(reads.size(), std::size(cases));
  const std::vector<std::string> lines = IndexLines(dir);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.kindEn + std::string(" ") + c.origin.written);
    EXPECT_EQ(Columns(lines[i]), 8u) << lines[i];
    EXPECT_EQ(reads[i].kind, c.origin.kind);
    EXPECT_EQ(reads[i].written, c.written);
    SetTextLanguage(TextLanguage::kChinese);
    EXPECT_EQ(ReadKindText(reads[i].kind), c.kindZh);
    EXPECT_EQ(WrittenDocumentText(reads[i]), c.documentZh);
    SetTextLanguage(TextLanguage::kEnglish);
    EXPECT_EQ(ReadKindText(reads[i].kind), c.kindEn);
    EXPECT_EQ(WrittenDocumentText(reads[i]), c.documentEn);
    SetTextLanguage(TextLanguage::kChinese);
  }
}

// Index lines of six columns (from before the kind was kept) load with the
// kind unknown and stay so when the index is written again; a later tool's
// columns after the eighth are kept; lines of fewer than six are skipped.
TEST(ReadArchive, OlderAndLaterIndexLinesLoad) {
  test::TempDir tmp;
  const std::string dir = tmp / "reads";
  ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial("1C010001"), ReadOrigin{}, 100, kNoon).ok);
  const std::string sha = ListArchivedReads(dir)[0].sha256;
  const std::string name = ListArchivedReads(dir)[0].fileName;
  const std::string index =
      name + "\t2026-01-01 10:00:00\t1C010001\tKR-418\tVHF\t" + sha + "\n" +
      "old.P58\t2026-01-01 11:00:00\t1C010002\tKR-416\tUHF\t00\n" +
      "short.P58\t2026-01-01 11:30:00\t1C010002\tKR-416\n" +
      "later.P58\t2026-01-01 12:00:00\t1C010002\tKR-416\tUHF\t00\tverify\t/x/a.P58\tnew\tcols\n" +
      "strange.P58\t2026-01-01 13:00:00\t1C010002\tKR-416\tUHF\t00\tsomething-new\t/x/b.P58\n";
  test::WriteBytes(dir + "/index.tsv", test::Bytes(index.begin(), index.end()));
  struct Want {
    const char* file;
    ReadKind kind;
    const char* written;
    const char* later;
  };
  const Want want[] = {
      {"", ReadKind::kUnknown, "", ""},
      {"old.P58", ReadKind::kUnknown, "", ""},
      {"later.P58", ReadKind::kVerify, "/x/a.P58", "new\tcols"},
      {"strange.P58", ReadKind::kUnknown, "/x/b.P58", ""},
  };
  const auto check = [&](const std::vector<ArchivedRead>& reads) {
    ASSERT_GE(reads.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
      SCOPED_TRACE(i);
      if (*want[i].file) {
        EXPECT_EQ(reads[i].fileName, want[i].file);
      }
      EXPECT_EQ(reads[i].kind, want[i].kind);
      EXPECT_EQ(reads[i].written, want[i].written);
      EXPECT_EQ(reads[i].later, want[i].later);
    }
    EXPECT_EQ(ReadKindText(reads[0].kind), "\u2014");
    EXPECT_EQ(WrittenDocumentText(reads[0]), "");
    // The old read still opens: its checksum is the one listed.
    RadioImage image;
    std::string error;
    EXPECT_TRUE(LoadArchivedRead(dir, reads[0], image, error)) << error;
  };
  check(ListArchivedReads(dir));
  // A new read rewrites the index; the old lines keep what they said.
  ASSERT_TRUE(
      ArchiveRead(dir, ImageWithSerial("1C010001"), {ReadKind::kBeforeWrite, "/f.P58"}, 100, kNoon + 1)
          .ok);
  const std::vector<ArchivedRead> reads = ListArchivedReads(dir);
  ASSERT_EQ(reads.size(), 5u);
  check(reads);
  EXPECT_EQ(reads[4].kind, ReadKind::kBeforeWrite);
  EXPECT_EQ(Columns(IndexLines(dir)[2]), 10u);
}

// The mark: per radio the newest read before a write, whatever follows it
// (the verify, later plain reads) and however the radios' reads interleave.
TEST(ReadArchive, ReadBeforeLastWriteIsEachRadiosNewestReadBeforeAWrite) {
  constexpr ReadKind R = ReadKind::kRead, W = ReadKind::kBeforeWrite, V = ReadKind::kVerify,
                     A = ReadKind::kAlignment, U = ReadKind::kUnknown;
  struct Case {
    const char* what;
    std::vector<std::pair<char, ReadKind>> reads;  // radio, kind; oldest first
    std::vector<std::size_t> marked;
  };
  const Case cases[] = {
      {"one Download with verify", {{'a', R}, {'a', W}, {'a', V}}, {1}},
      {"two writes, later reads", {{'a', W}, {'a', V}, {'a', W}, {'a', V}, {'a', R}, {'a', A}}, {2}},
      {"three radios interleaved",
       {{'a', W}, {'b', W}, {'a', V}, {'c', R}, {'b', V}, {'a', W}, {'b', W}, {'a', V}},
       {5, 6}},
      {"no write", {{'a', R}, {'a', A}, {'b', U}}, {}},
      {"old lines only", {{'a', U}, {'a', U}}, {}},
      {"Program Many without verify", {{'a', W}, {'b', W}, {'c', W}}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ArchivedRead> reads;
    for (const auto& [radio, kind] : c.reads) {
      ArchivedRead r;
      r.serialNumber = std::string("1C01000") + radio;
      r.kind = kind;
      reads.push_back(r);
    }
    EXPECT_EQ(ReadsBeforeLastWrite(reads), c.marked);
  }
}

// A write that did not begin: the radio's newest read, when it is the read
// before that write of the same bytes, is relabelled (no second file);
// anything else keeps the read as one of its own.
TEST(ReadArchive, ReadWhoseWriteDidNotBeginIsRelabelled) {
  constexpr ReadKind W = ReadKind::kBeforeWrite, V = ReadKind::kVerify, N = ReadKind::kNotWritten;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, ReadKind>> before;  // radio, kind; oldest first
    std::string radio;                                      // of the read not written
    std::vector<ReadKind> after;
    bool relabelled;
  };
  const Case cases[] = {
      {"the read before the write", {{"A", W}}, "A", {N}, true},
      {"another radio's read in between", {{"A", W}, {"B", W}}, "A", {N, W}, true},
      {"the newest is a verify read", {{"A", W}, {"A", V}}, "A", {W, V, N}, false},
      {"other bytes before", {{"A", W}}, "A2", {W, N}, false},
      {"an empty archive", {}, "A", {N}, false},
  };
  const auto image = [](const std::string& radio) {
    RadioImage i = ImageWithSerial(radio == "B" ? "1C010020" : "1C010010");
    if (radio == "A2") i[30] ^= 0x01;  // radio A with other bytes
    return i;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir tmp;
    const std::string dir = tmp / "reads";
    std::time_t t = kNoon;
    for (const auto& [radio, kind] : c.before)
      ASSERT_TRUE(ArchiveRead(dir, image(radio), ReadOrigin{kind, "/d.P58"}, 100, t++).ok);
    const ArchiveResult r = ArchiveRead(dir, image(c.radio), ReadOrigin{N, "/d.P58"}, 100, t++);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.relabelled, c.relabelled);
    std::vector<ReadKind> kinds;
    for (const ArchivedRead& read : ListArchivedReads(dir)) kinds.push_back(read.kind);
    EXPECT_EQ(kinds, c.after);
  }
}

// The limit never drops a radio's read before its last write: the memory a
// dealer puts back outlives the reads after it.
TEST(ReadArchive, LimitKeepsEachRadiosReadBeforeTheLastWrite) {
  test::TempDir tmp;
  const std::string dir = tmp.path();
  const ReadOrigin before{ReadKind::kBeforeWrite, "/f.P58"};
  const ReadOrigin verify{ReadKind::kVerify, "/f.P58"};
  const std::pair<const char*, ReadOrigin> sequence[] = {
      {"1C01000A", before}, {"1C01000A", verify}, {"1C01000B", before}, {"1C01000B", verify},
      {"1C01000A", {}},     {"1C01000A", {}},     {"1C01000A", {}},
  };
  std::time_t t = kNoon;
  for (const auto& [serial, origin] : sequence)
    ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial(serial), origin, 3, t++).ok);
  std::vector<std::pair<std::string, ReadKind>> kept;
  for (const ArchivedRead& a : ListArchivedReads(dir)) kept.emplace_back(a.serialNumber, a.kind);
  EXPECT_EQ(kept, (std::vector<std::pair<std::string, ReadKind>>{{"1C01000A", ReadKind::kBeforeWrite},
                                                                 {"1C01000B", ReadKind::kBeforeWrite},
                                                                 {"1C01000B", ReadKind::kVerify},
                                                                 {"1C01000A", ReadKind::kRead}}));
}

TEST(ReadArchive, DefaultFolderFollowsXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("HOME", "/home/dealer", 1);
  EXPECT_EQ(DefaultReadArchiveDir(), "/data/rp58win/reads");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  // A relative XDG_DATA_HOME is ignored and the folder under HOME is used, just as when the
  // variable is unset.
  EXPECT_EQ(DefaultReadArchiveDir(), "/home/dealer/.local/share/rp58win/reads");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultReadArchiveDir(), "/home/dealer/.local/share/rp58win/reads");
  // If the variable wasn't set before the test, it simply stays unset.
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace rp58
