// The wire trace: what it writes for each kind of event on the line, and the
// radio's activity it keeps for the "no answer yet" hint.
#include "clone/wire_trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "clone/byte_io.h"
#include "support/clone_fakes.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

// A file that cannot be opened gives an empty list, so callers check the count before they index.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line without its time.
std::string Body(const std::string& line) {
  // Turns {"t":0.001,"dir":"tx"} into {"dir":"tx"}. A line whose time lacks exactly three decimals
  // stays as it is and then fails the comparison.
  return std::regex_replace(line, std::regex(R"(^\{"t":[0-9]+\.[0-9]{3},)"), "{");
}

TEST(WireTrace, WritesEveryEventAsAJsonLineIntoEachFile) {
  test::TempDir dir;
  testing::ScriptedLink link;
  // These answer the reads in order once the sends are done; the echoes are handled apart from
  // them, by echoFaults, whose index counts sent bytes from 0.
  link.Add({testing::B(0x50), testing::kSilence, testing::kLineError, testing::kGone});
  link.echoFaults[1] = ByteResult::kTimeout;  // the second byte's echo does not come
  LinkActivity activity;
  // Puts the last activity a minute back, so QuietMs shows whether an event counted as a sign of
  // life: below 1000 it did, at 60000 or more it did not.
  activity.Backdate(60000);
  std::filesystem::create_directory(dir / "sub");
  {
    // The empty path is passed over and not listed as failed. The inner block ends the trace
    // before its files are read back.
    WireTrace trace(link, {dir / "a.jsonl", "", dir / "sub/b.jsonl"},
                    "/dev/ttyUSB0", &activity);
    EXPECT_TRUE(trace.Failed().empty());
    EXPECT_EQ(SendByte(trace, 0x70), ByteResult::kOk);
    EXPECT_LT(activity.QuietMs(), 1000);  // the echo is a byte from the line
    activity.Backdate(60000);
    EXPECT_EQ(SendByte(trace, 0x20), ByteResult::kLineError);
    EXPECT_GE(activity.QuietMs(), 60000);  // a timeout is not a byte
    trace.PurgeRx();
    std::uint8_t b = 0;
    EXPECT_EQ(trace.ReadByte(b), ByteResult::kOk);
    EXPECT_EQ(trace.ReadByte(b), ByteResult::kTimeout);
    EXPECT_EQ(trace.ReadByte(b), ByteResult::kLineError);
    EXPECT_EQ(trace.ReadByte(b), ByteResult::kGone);
    EXPECT_EQ(trace.Write(0x06), ByteResult::kGone);
  }
  const std::vector<std::string> a = Lines(dir / "a.jsonl");
  EXPECT_EQ(a.size(), Lines(dir / "sub/b.jsonl").size());
  // One start line and ten events. A successful send makes two lines, the byte and its echo; a
  // missing echo is traced as a timeout although SendByte returns kLineError.
  ASSERT_EQ(a.size(), 11u);
  EXPECT_TRUE(std::regex_match(
      a[0], std::regex(R"(\{"t":0\.00\d,"event":"start","device":"/dev/ttyUSB0","time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ"\})")))
      << a[0];
  const std::vector<std::string> want = {
      R"({"dir":"tx","byte":"70"})",       R"({"dir":"rx","byte":"70"})",
      R"({"dir":"tx","byte":"20"})",       R"({"dir":"rx","event":"timeout"})",
      R"({"event":"purge"})",              R"({"dir":"rx","byte":"50"})",
      R"({"dir":"rx","event":"timeout"})", R"({"dir":"rx","event":"line-error"})",
      R"({"dir":"rx","event":"gone"})",    R"({"dir":"tx","event":"gone"})",
  };
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(Body(a[i + 1]), want[i]) << i;
}

TEST(WireTrace, AFileThatCannotBeMadeIsNamedAndTheLinkWorksOn) {
  test::TempDir dir;
  std::ofstream(dir / "file") << "x";
  testing::ScriptedLink link;
  WireTrace trace(link, {dir / "file/trace.jsonl"}, "dev");
  ASSERT_EQ(trace.Failed().size(), 1u);
  // An entry is the path, a colon and then the reason. Sending still works with no file to write
  // to.
  EXPECT_EQ(trace.Failed()[0].rfind(dir / "file/trace.jsonl: ", 0), 0u) << trace.Failed()[0];
  EXPECT_EQ(SendByte(trace, 0x70), ByteResult::kOk);
  EXPECT_EQ(link.sent, std::vector<std::uint8_t>{0x70});
}

TEST(WireTrace, LastTransferTraceLivesBesideTheReadArchive) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied into strings because setenv may invalidate the pointers getenv returned, and the old
  // values are needed again at the end.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(LastTransferTracePath(), "/data/rp58win/last-transfer.jsonl");
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: the home folder's
  setenv("HOME", "/home/dealer", 1);
  EXPECT_EQ(LastTransferTracePath(), "/home/dealer/.local/share/rp58win/last-transfer.jsonl");
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
  if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace rp58
