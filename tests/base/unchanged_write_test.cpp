// A file the tool rewrites on its own (its INI, a band template) is left
// alone when it already holds the bytes: the same inode, no new file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "base/ini_file.h"
#include "base/safe_file.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

AtomicWrite Write(const std::string& path, const std::string& text) {
  return WriteFileUnlessSame(path, reinterpret_cast<const std::uint8_t*>(text.data()),
                             text.size());
}

TEST(UnchangedWrite, TheSameBytesLeaveTheFileOthersReplaceIt) {
  test::TempDir dir;
  const std::string path = dir.path() + "/file";
  ASSERT_EQ(Write(path, "abc"), AtomicWrite::Ok);
  const ino_t first = Inode(path);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(Write(path, "abc"), AtomicWrite::Ok);
  EXPECT_EQ(Inode(path), first);
  // Different bytes, a prefix of the file, and a longer text are all written.
  for (const std::string text : {"abd", "ab", "abcd"}) {
    const ino_t before = Inode(path);
    EXPECT_EQ(Write(path, text), AtomicWrite::Ok) << text;
    EXPECT_NE(Inode(path), before) << text;
    std::string held;
    ASSERT_EQ(ReadFileCapped(path, 100, held), FileRead::Ok);
    EXPECT_EQ(held, text);
  }
}

TEST(UnchangedWrite, AnIniSavedTwiceIsWrittenOnce) {
  test::TempDir dir;
  const std::string path = dir.path() + "/RP58Win.ini";
  IniFile ini;
  ini.SetInt("Initialize", "COM_PORT", 2);
  ASSERT_TRUE(ini.Save(path));
  const ino_t first = Inode(path);
  ASSERT_TRUE(ini.Save(path));
  EXPECT_EQ(Inode(path), first);
  ini.SetInt("Initialize", "COM_PORT", 3);
  ASSERT_TRUE(ini.Save(path));
  EXPECT_NE(Inode(path), first);
}

}  // namespace
}  // namespace rp58
