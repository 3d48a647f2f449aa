// The configuration file: start-up clamps and write-back, window size,
// exit write, recently-used list, devices, and that other content survives.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "support/test_support.h"
#include "base/app_settings.h"

namespace rp58 {
namespace {

// Runs AppConfig and IniFile against real files in a temporary directory. Tests of the stored
// settings mostly seed the file as raw text, make one config call, then check the result in memory
// and again through a separately loaded IniFile, so a value that was corrected but not written
// back fails. Raw text is compared where line ends, key spelling or position matter. The fixture
// is built anew for each test, so no file carries over; the closing tests use IniFile without it.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// written out before the caller's next line.
void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class AppConfigTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Must stay below dir: members are initialised in declaration order, and this one needs dir's
  // path.
  AppConfig config{dir.path()};
  IniFile Reread() {
    IniFile ini;
    EXPECT_TRUE(ini.Load(config.Path()));
    return ini;
  }
};

TEST_F(AppConfigTest, FreshFileIsCompleteAfterStartup) {
  AppSettings s;
  // The directory starts empty, so this also requires that a missing file counts as success and
  // gets created.
  ASSERT_TRUE(config.LoadStartup(s));
  EXPECT_EQ(s.comPort, 1);
  const IniFile ini = Reread();
  EXPECT_EQ(ini.Get("Initialize", "COM_PORT"), "1");
  for (int n = 0; n < kColumnGroups; ++n) EXPECT_EQ(ini.Get("ITEM", ItemKey(n)), "1") << n;
  EXPECT_EQ(config.Path(), dir / "RP58Win.ini");
}

TEST_F(AppConfigTest, StartupRewritesOnlyAFileThatWouldChange) {
  AppSettings s;
  ASSERT_TRUE(config.LoadStartup(s));
  const std::string written = ReadText(config.Path());
  // The struct keyword is needed because the function stat hides the type of the same name.
  struct stat first {};
  ASSERT_EQ(::stat(config.Path().c_str(), &first), 0);
  // Already as it would be written: the same file, not a new one.
  ASSERT_TRUE(config.LoadStartup(s));
  struct stat again {};
  ASSERT_EQ(::stat(config.Path().c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, first.st_ino);
  // The same settings with CRLF line ends: written back the program's way.
  std::string crlf;
  for (char c : written) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  WriteText(config.Path(), crlf);
  ASSERT_TRUE(config.LoadStartup(s));
  EXPECT_EQ(ReadText(config.Path()), written);
}

TEST_F(AppConfigTest, PortOutsideOneToFourBecomesOneAndIsRewritten) {
  for (const char* value : {"7", "0", "-3", "x"}) {
    WriteText(config.Path(), std::string("[Initialize]\nCOM_PORT=") + value + "\n");
    AppSettings s;
    // Starts from a valid port other than 1, so the expected 1 can only come from LoadStartup.
    s.comPort = 3;
    config.LoadStartup(s);
    EXPECT_EQ(s.comPort, 1) << value;
    EXPECT_EQ(Reread().Get("Initialize", "COM_PORT"), "1") << value;
  }
  WriteText(config.Path(), "[Initialize]\nCOM_PORT=4\n");
  AppSettings s;
  config.LoadStartup(s);
  EXPECT_EQ(s.comPort, 4);
}

TEST_F(AppConfigTest, MissingItemIsVisibleAndAdded) {
  std::string text = "[ITEM]\n";
  // Key 5 is left out and key 3 is 0: the first must be filled in as 1, the second must survive as
  // stored.
  for (int n = 0; n < kColumnGroups; ++n)
    if (n != 5) text += ItemKey(n) + "=" + (n == 3 ? "0" : "1") + "\n";
  WriteText(config.Path(), text);
  AppSettings s;
  config.LoadStartup(s);
  EXPECT_EQ(s.columnVisibility[5], 1);
  EXPECT_EQ(s.columnVisibility[3], 0);
  EXPECT_EQ(Reread().Get("ITEM", "ITEM5"), "1");
  EXPECT_EQ(Reread().Get("ITEM", "ITEM3"), "0");
}

TEST_F(AppConfigTest, WindowSizeDefaultsAndIsRaisedToTheMinimum) {
  // The screen's free area, 0 when unknown; a screen smaller than the
  // minimum leaves the minimum.
  struct Case {
    const char* text;
    int maxW, maxH;
    // Expected size. Width and height are handled separately: 749x2000 without a limit gives
    // 750x2000. 2147483647 is cut to the limit of 1920, while 99999999999, too big for an int,
    // ends at 750. A limit of 640x480, below the minimum, is not applied, so 1280x800 stays.
    int cx, cy;
  } cases[] = {
      {"", 0, 0, 750, 540},
      {"[Initialize]\nCX=100\nCY=100\n", 1920, 1050, 750, 540},
      {"[Initialize]\nCX=1280\nCY=800\n", 0, 0, 1280, 800},
      {"[Initialize]\nCX=749\nCY=2000\n", 0, 0, 750, 2000},
      {"[Initialize]\nCX=2147483647\nCY=2147483647\n", 1920, 1050, 1920, 1050},
      {"[Initialize]\nCX=99999999999\nCY=-2147483647\n", 1920, 1050, 750, 540},
      {"[Initialize]\nCX=1280\nCY=800\n", 1024, 600, 1024, 600},
      {"[Initialize]\nCX=1280\nCY=800\n", 640, 480, 1280, 800},
  };
  for (const Case& c : cases) {
    WriteText(config.Path(), c.text);
    // No case expects 0, so an output left unset fails.
    int cx = 0, cy = 0;
    config.ReadWindowSize(cx, cy, c.maxW, c.maxH);
    EXPECT_EQ(cx, c.cx) << c.text;
    EXPECT_EQ(cy, c.cy) << c.text;
  }
}

TEST_F(AppConfigTest, ExitWriteKeepsForeignContent) {
  WriteText(config.Path(),
            "; comment kept\n[Devices]\nCOM2=/dev/ttyUSB0\n[Service]\nAccessCodeHash=abc\n"
            "[Initialize]\ncom_port=2\n");
  AppSettings s;
  s.comPort = 3;
  s.columnVisibility[14] = 0;
  ASSERT_TRUE(config.WriteOnExit(s, 1024, 700));
  const std::string text = ReadText(config.Path());
  // With start position 0, rfind can match only at the very beginning, which makes this a prefix
  // test.
  EXPECT_EQ(text.rfind("; comment kept\n", 0), 0u);
  const IniFile ini = Reread();
  EXPECT_EQ(ini.Get("Initialize", "COM_PORT"), "3");
  EXPECT_EQ(ini.Get("Initialize", "CX"), "1024");
  EXPECT_EQ(ini.Get("Initialize", "CY"), "700");
  EXPECT_EQ(ini.Get("ITEM", "ITEM14"), "0");
  EXPECT_EQ(ini.Get("Devices", "COM2"), "/dev/ttyUSB0");
  EXPECT_EQ(config.AccessCodeHash(), "abc");
  // The key keeps its spelling; no second COM_PORT line appears.
  EXPECT_NE(text.find("com_port=3"), std::string::npos);
  EXPECT_EQ(text.find("COM_PORT"), std::string::npos);
}

TEST_F(AppConfigTest, RecentFilesKeepFourInOrder) {
  ASSERT_TRUE(config.WriteRecentFiles({"/a.P58", "/b.P58", "/c c.P58"}));
  EXPECT_EQ(config.ReadRecentFiles(), (std::vector<std::string>{"/a.P58", "/b.P58", "/c c.P58"}));
  EXPECT_NE(ReadText(config.Path()).find("[Recent File List]\nFile1=/a.P58\n"), std::string::npos);
  // A shorter list must replace the longer one, with no old entries left behind it.
  ASSERT_TRUE(config.WriteRecentFiles({"/d.P58"}));
  EXPECT_EQ(config.ReadRecentFiles(), (std::vector<std::string>{"/d.P58"}));
}

TEST_F(AppConfigTest, DevicesDefaultAndMapping) {
  // Without an entry the port number drops by one: COM2 is ttyS1.
  EXPECT_EQ(config.Devices().Device(2), "/dev/ttyS1");
  ASSERT_TRUE(config.WriteDevice(2, "/dev/ttyUSB0"));
  EXPECT_EQ(config.Devices().Device(2), "/dev/ttyUSB0");
  EXPECT_EQ(Reread().Get("Devices", "COM2"), "/dev/ttyUSB0");
}

TEST_F(AppConfigTest, EachWorkingDirectoryHasItsOwnFile) {
  test::TempDir other;
  AppConfig second(other.path());
  AppSettings s;
  second.LoadStartup(s);
  EXPECT_TRUE(test::Exists(other / "RP58Win.ini"));
  EXPECT_FALSE(test::Exists(config.Path()));
}

TEST(IniFileTest, ReadsLikeTheProfileFunctions) {
  IniFile ini;
  // Spaces and the carriage return around 800 are dropped, 12abc reads as 12, and the second
  // section differs only in case, so its 900 loses to the earlier 800.
  ini.Parse("[Initialize]\r\n  cx = 800 \r\nCY=12abc\n[initialize]\nCX=900\n#c=1\nQ=\"quoted\"\n");
  EXPECT_EQ(ini.GetInt("INITIALIZE", "CX", 0), 800);  // first occurrence wins
  EXPECT_EQ(ini.GetInt("Initialize", "CY", 0), 12);
  EXPECT_EQ(ini.GetInt("Initialize", "missing", 7), 7);
  EXPECT_EQ(ini.Value("Initialize", "Q"), "quoted");
  EXPECT_FALSE(ini.Value("Initialize", "#c"));
}

TEST(IniFileTest, UnreadableFileGivesDefaultsAndFalse) {
  test::TempDir dir;
  IniFile ini;
  EXPECT_FALSE(ini.Load(dir / "missing.ini"));
  EXPECT_FALSE(ini.Load(dir.path()));  // a directory cannot be read as a file
  // After failed loads the object still answers, with the caller's fallback.
  EXPECT_EQ(ini.GetInt("Initialize", "COM_PORT", 1), 1);
}

}  // namespace
}  // namespace rp58
