// The archive of radio reads: files, index, checksums, the limit that never
// drops a serial number's last read, and its failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/sha256.h"
#include "document/document_file.h"
#include "document/read_archive.h"
#include "image/document_data.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

RadioImage ImageWithSerial(const std::string& serial) {
  DocumentData d;
  SetDocumentDefaults(d);
  d.marketing.serialNumber = serial;
  PackAll(d);
  return d.image;
}

constexpr std::time_t kNoon = 1798372800;  // a fixed moment; names follow the local time

TEST(ReadArchive, KeepsTheFileWithItsIndexLineAndChecksum) {
  test::TempDir tmp;
  const std::string dir = tmp / "reads";
  const RadioImage image = ImageWithSerial("1C010042");
  const ArchiveResult r = ArchiveRead(dir, image, kDefaultReadArchiveLimit, kNoon);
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
  ASSERT_TRUE(ArchiveRead(dir, image, kDefaultReadArchiveLimit, kNoon).ok);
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
    const ArchiveResult r = ArchiveRead(dir, ImageWithSerial(serials[i]), 3, kNoon + i);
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
  ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial("1C01000B"), 1, kNoon + 9).ok);
  EXPECT_EQ(ListArchivedReads(dir).size(), 3u);
}

TEST(ReadArchive, ChangedFileIsRefusedOnLoad) {
  test::TempDir tmp;
  const ArchiveResult r = ArchiveRead(tmp.path(), ImageWithSerial("1C010001"), 10, kNoon);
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
  ASSERT_TRUE(ArchiveRead(dir, ImageWithSerial("1C010001"), 10000, kNoon).ok);
  const ArchivedRead first = ListArchivedReads(dir)[0];
  std::string index;
  for (int i = 0; i < 10000; ++i)
    index += "gone-" + std::to_string(i) + ".P58\t2026-01-01 00:00:00\t1C01" + std::to_string(i % 50) +
             "\tKR-418\tVHF\t00\n";
  test::WriteBytes(dir + "/index.tsv", test::Bytes(index.begin(), index.end()));
  ASSERT_EQ(ListArchivedReads(dir).size(), 10000u);
  const ArchiveResult r = ArchiveRead(dir, ImageWithSerial("1C010002"), 10000, kNoon + 1);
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
  const ArchiveResult r = ArchiveRead(tmp / "file/reads", ImageWithSerial("1C010001"), 10, kNoon);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(tmp / "file/reads"), std::string::npos) << r.error;
  EXPECT_FALSE(ArchiveRead("", ImageWithSerial("1C010001"), 10, kNoon).ok);
}

TEST(ReadArchive, DefaultFolderFollowsXdgDataHomeThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("HOME", "/home/dealer", 1);
  EXPECT_EQ(DefaultReadArchiveDir(), "/data/rp58win/reads");
  ::setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(DefaultReadArchiveDir(), "/home/dealer/.local/share/rp58win/reads");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultReadArchiveDir(), "/home/dealer/.local/share/rp58win/reads");
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace rp58
