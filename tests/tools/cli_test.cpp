// rp58-cli run as a program on real files.
#include <gtest/gtest.h>

#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "document/document_file.h"
#include "support/test_support.h"
#include "image/document_data.h"

namespace rp58 {
namespace {

using test::Bytes;
using test::Pattern;
using test::ReadBytes;
using test::WriteBytes;

// What one run of the program left behind. `status` is its exit code, or -1 when it did not exit
// by itself, so a crash can't match an expected 0, 1 or 2.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  // Runs rp58-cli with `args` in the locale `locale` (Chinese unless told);
  // `unprivileged` runs it as a user without special rights (root may write
  // any file).
  CliRun Cli(const std::vector<std::string>& args, bool unprivileged = false,
             const std::vector<std::string>& locale = {"LANG=zh_CN.UTF-8"}) {
    // The captures go to `io`, not `dir`, so that a listing of `dir` shows just what the test and
    // the command put there.
    const std::string outPath = io / "out", errPath = io / "err";
    test::ChildEnvironment env(locale);
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The child ends with _exit on a failed setup, which skips the test program's exit handlers
      // and inherited stdio buffers. The codes 120 to 122 lie outside the 0, 1 and 2 the tests
      // expect, so a failed setup isn't taken for an answer of the program.
      if (!std::freopen(outPath.c_str(), "w", stdout) ||
          !std::freopen(errPath.c_str(), "w", stderr))
        ::_exit(120);
      // The captures are already open here, so giving up root can't stop the output. The group has
      // to go first: after setuid the process would no longer have the right to change it. When
      // the tests don't run as root, nothing needs to be dropped.
      if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(121);
      // execve wants pointers to non-const char but doesn't write to the strings, hence the casts.
      // The pointers refer to `args`, which the forked child has its own copy of.
      std::vector<char*> argv{const_cast<char*>(RP58_CLI_PATH)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execve(RP58_CLI_PATH, argv.data(), env.Get());
      ::_exit(122);
    }
    // The wait has no time limit: a command that blocks, for example on a FIFO, hangs the test
    // instead of failing it. The capture files are read only after it, when the output is
    // complete.
    int status = 0;
    ::waitpid(pid, &status, 0);
    CliRun run;
    // WEXITSTATUS has a meaning only after a normal exit. Death by a signal gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const Bytes out = ReadBytes(outPath), err = ReadBytes(errPath);
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    return run;
  }

  test::TempDir dir;  // the files the commands work on
  test::TempDir io;   // the captured output
};

// Encodes the raw image plus the default split, 422 + 8 = 430 bytes. Edits made through the fields
// reach the file only if PackAll has run before this call.
Bytes FileOf(const DocumentData& data) {
  const auto bytes = EncodeDocumentFile(data.RawImage(), data.DefaultSplit());
  return Bytes(bytes.begin(), bytes.end());
}

// The bytes `new` is expected to write, built with the library instead of the program. The
// defaults come first, the band's changes go on top, and PackAll runs last because FileOf looks at
// the raw image.
Bytes FreshDocument(Band band) {
  DocumentData data;
  SetDocumentDefaults(data);
  // The plain defaults already serve as the VHF document, so only UHF needs more work. Hardware
  // and channels are changed by separate calls, and both are needed for a consistent UHF document.
  if (band == Band::Uhf) {
    data.EditHardware().ApplyBandDefaults(Band::Uhf, data.EditDefaultSplit(),
                                          data.EditCameFromRadio());
    data.EditChannels().ResetForBand(Band::Uhf);
  }
  PackAll(data);
  return FileOf(data);
}

// Splits at newlines. A final newline adds no empty line, so "a\nb\n" gives two entries and an
// empty text gives none, while blank lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(CliTest, Help) {
  for (const char* flag : {"--help", "-h"}) {
    const CliRun run = Cli({flag}, false, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // rfind with position 0 can match only at the very start, so this is a "starts with" test that
    // doesn't search the rest of the text.
    EXPECT_EQ(run.out.rfind("Usage: rp58-cli [--lang zh|en] COMMAND", 0), 0u) << run.out;
    EXPECT_FALSE(test::HasChineseUtf8(run.out)) << run.out;
    // The newline and two blanks tie each name to the start of an entry in the command list. A
    // mention elsewhere in the help doesn't count.
    for (const char* command : {"\n  new ", "\n  repack ", "\n  hexdump ", "\n  report "})
      EXPECT_NE(run.out.find(command), std::string::npos) << command;
  }
  // The second row puts --help after a complete command. The empty listing at the end of the test
  // shows that help wins and x.p58 is not created.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"new", "--help"}, "Usage: rp58-cli new [--band vhf|uhf] OUT.p58\n"},
      {{"new", dir / "x.p58", "--help"}, "Usage: rp58-cli new [--band vhf|uhf] OUT.p58\n"},
      {{"repack", "--help"}, "Usage: rp58-cli repack IN.p58 OUT.p58\n"},
      {{"hexdump", "-h"}, "Usage: rp58-cli hexdump FILE.p58\n"},
      {{"report", "--help"},
       "Usage: rp58-cli report [--job-sheet [--dealer TEXT] [--customer TEXT] [--log LOG.csv] "
       "[--lang zh|en]] FILE.p58\n"},
  };
  for (const auto& [args, usage] : cases) {
    const CliRun run = Cli(args, false, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(usage, 0), 0u) << run.out;
  }
  EXPECT_TRUE(test::Listing(dir.path()).empty());
}

TEST_F(CliTest, WrongUsageExitsWith2AndWritesNothing) {
  // The input exists and is well formed, so the rows that use it can fail only over their
  // arguments, with status 2, and not over an unreadable file, which gives 1.
  WriteBytes(dir / "in.p58", FreshDocument(Band::Vhf));
  // The rows cover no command, an unknown one, missing and surplus file names, a refused option
  // value, an option without its value and an unknown option.
  const std::vector<std::string> cases[] = {
      {},
      {"bogus"},
      {"new"},
      {"new", "--band", "hf", dir / "o.p58"},
      {"new", "--band"},
      {"new", "--colour", "red", dir / "o.p58"},
      {"new", dir / "o.p58", dir / "p.p58"},
      {"repack", dir / "in.p58"},
      {"hexdump"},
      {"hexdump", dir / "in.p58", dir / "in.p58"},
      {"report"},
  };
  for (const auto& args : cases) {
    const CliRun run = Cli(args, false, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("rp58-cli"), std::string::npos);
    EXPECT_FALSE(test::HasChineseUtf8(run.err)) << run.err;
    const CliRun zh = Cli(args, false, {"LANG=zh_CN.UTF-8"});
    EXPECT_EQ(zh.status, 2);
    EXPECT_TRUE(test::HasChineseUtf8(zh.err)) << zh.err;
  }
  // Neither o.p58 nor p.p58 may appear, even in the rows that name them beside a wrong option.
  EXPECT_EQ(test::Listing(dir.path()), std::vector<std::string>{"in.p58"});
}

// Messages, usage and help follow --lang, else LC_ALL, LC_MESSAGES and LANG
// in that order: Chinese for zh*, English otherwise.
TEST_F(CliTest, LanguageFollowsTheLocaleAndTheLangOption) {
  const std::string zhUsage = "用法：rp58-cli new [--band vhf|uhf] OUT.p58\n";
  const std::string enUsage = "Usage: rp58-cli new [--band vhf|uhf] OUT.p58\n";
  // The LC_ALL rows show the edge of the order: LC_ALL=zh_CN beats LC_MESSAGES=en_US, but an empty
  // LC_ALL counts as not set and LANG decides. The last four rows show that --lang beats the
  // locale, before or after the command and in both spellings, `--lang en` and `--lang=zh`.
  const struct Case {
    std::vector<std::string> locale;
    std::vector<std::string> args;
    bool chinese;
  } cases[] = {
      {{"LANG=zh_CN.UTF-8"}, {"new", "--help"}, true},
      {{"LANG=zh_TW.UTF-8"}, {"new", "--help"}, true},
      {{"LANG=en_US.UTF-8"}, {"new", "--help"}, false},
      {{"LANG=de_DE.UTF-8"}, {"new", "--help"}, false},
      {{}, {"new", "--help"}, false},
      {{"LANG=C"}, {"new", "--help"}, false},
      {{"LANG=en_US.UTF-8", "LC_MESSAGES=zh_CN.UTF-8"}, {"new", "--help"}, true},
      {{"LANG=zh_CN.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, {"new", "--help"}, false},
      {{"LC_ALL=zh_CN.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, {"new", "--help"}, true},
      {{"LC_ALL=", "LANG=zh_CN.UTF-8"}, {"new", "--help"}, true},
      {{"LANG=zh_CN.UTF-8"}, {"--lang", "en", "new", "--help"}, false},
      {{"LANG=en_US.UTF-8"}, {"--lang", "zh", "new", "--help"}, true},
      {{"LANG=en_US.UTF-8"}, {"--lang=zh", "new", "--help"}, true},
      {{"LANG=zh_CN.UTF-8"}, {"new", "--help", "--lang", "en"}, false},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args, false, c.locale);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(c.chinese ? zhUsage : enUsage, 0), 0u)
        << ::testing::PrintToString(c.locale) << " " << ::testing::PrintToString(c.args) << "\n"
        << run.out;
  }
  const CliRun general = Cli({"--help"}, false, {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(general.out.rfind("用法：rp58-cli [--lang zh|en] 命令 [参数]\n", 0), 0u);
  // The pattern takes one or more blanks between name and description, so the width of the name
  // column may change without breaking the test.
  EXPECT_TRUE(std::regex_search(general.out, std::regex("\n  cable-test +检查编程电缆和串口\n")));
  // An empty value is refused just like an unknown one, and the --help that follows doesn't rescue
  // the run. The message itself is in the locale's language, as the option gave no usable one.
  for (const char* bad : {"fr", ""}) {
    const CliRun run = Cli({std::string("--lang=") + bad, "--help"}, false, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "rp58-cli: --lang must be zh or en\n");
  }
  // --lang as the last argument, with no value after it, gets the same message, here in Chinese.
  EXPECT_EQ(Cli({"--lang"}, false, {"LANG=zh_CN.UTF-8"}).err, "rp58-cli: --lang 必须为 zh 或 en\n");
}

TEST_F(CliTest, NewWritesAFreshDocument) {
  // All rows write the same a.p58, so each run after the first must replace an existing file. The
  // last row has to stay a UHF one: the checks after the loop read the file it leaves.
  const std::pair<std::vector<std::string>, Band> cases[] = {
      {{"new", dir / "a.p58"}, Band::Vhf},
      {{"new", "--band", "vhf", dir / "a.p58"}, Band::Vhf},
      {{"new", "--band=uhf", dir / "a.p58"}, Band::Uhf},
      {{"new", dir / "a.p58", "--band", "uhf"}, Band::Uhf},
  };
  for (const auto& [args, band] : cases) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(ReadBytes(dir / "a.p58"), FreshDocument(band));
  }
  DocumentData loaded;
  const Bytes uhf = ReadBytes(dir / "a.p58");
  ASSERT_EQ(uhf.size(), 430u);
  // Only the first 422 bytes are the image; the remaining 8 hold the split. The size check above
  // must come first, or this copy could run past the end of a short file.
  std::copy(uhf.begin(), uhf.begin() + 422, loaded.EditRawImage().bytes.begin());
  UnpackAll(loaded);
  // The loop compares the program with the library, which would miss a mistake that both share.
  // These fixed values pin the UHF defaults themselves.
  EXPECT_EQ(loaded.Hardware().band, Band::Uhf);
  EXPECT_EQ(loaded.Hardware().spacing, 2);
  EXPECT_EQ(loaded.Channels().Entry(1).rx, 450.0);
  EXPECT_EQ(loaded.Channels().Entry(16).tx, 450.0);
  // If both bands gave the same bytes, the loop could not tell whether --band had any effect.
  EXPECT_NE(FreshDocument(Band::Uhf), FreshDocument(Band::Vhf));
}

TEST_F(CliTest, RepackLoadsAsTheCommandLineDoes) {
  // A 422-byte file loads with split 0.0; a 430-byte one keeps its split.
  const Bytes image = Pattern(422, 33);
  for (const double split : {0.0, -2.5}) {
    Bytes in = image;
    // Split 0.0 stands for the file without a trailer, 422 bytes; -2.5 adds the 8 trailer bytes
    // and makes it 430.
    if (split != 0.0) {
      const auto trailer = EncodeSplit(split);
      in.insert(in.end(), trailer.begin(), trailer.end());
    }
    WriteBytes(dir / "in.p58", in);
    const CliRun run = Cli({"repack", dir / "in.p58", dir / "out.p58"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out + run.err, "");

    // The expected file is the input unpacked into fields and packed again, not the input itself,
    // since an arbitrary pattern need not come through that trip unchanged.
    DocumentData expected;
    SetDocumentDefaults(expected);
    std::copy(image.begin(), image.end(), expected.EditRawImage().bytes.begin());
    expected.SetDefaultSplit(split);
    UnpackAll(expected);
    PackAll(expected);
    EXPECT_EQ(ReadBytes(dir / "out.p58"), FileOf(expected));
  }
  // In place.
  const Bytes before = ReadBytes(dir / "out.p58");
  // repack accepts its input as its output, unlike import-csv, which refuses that. The listing
  // below also shows that no helper file stays behind.
  EXPECT_EQ(Cli({"repack", dir / "out.p58", dir / "out.p58"}).status, 0);
  EXPECT_EQ(ReadBytes(dir / "out.p58").size(), 430u);
  EXPECT_EQ(test::Listing(dir.path()), (std::vector<std::string>{"in.p58", "out.p58"}));
}

TEST_F(CliTest, FailuresExitWith1AndTheProgramsMessage) {
  // One file for each kind of trouble: good.p58 lets a command get as far as its output, short.p58
  // has 100 of the 422 bytes an image needs, and ro.p58 has its write permission taken away.
  WriteBytes(dir / "good.p58", FreshDocument(Band::Vhf));
  WriteBytes(dir / "short.p58", Pattern(100));
  WriteBytes(dir / "ro.p58", Pattern(430));
  ::chmod((dir / "ro.p58").c_str(), 0444);
  // `chinese` and `english` are the beginning of stderr, not all of it. `unprivileged` is for the
  // read-only case, because root may write to the file whatever its mode says.
  struct Case {
    std::vector<std::string> args;
    std::string chinese, english;
    bool unprivileged;
  };
  const std::string missing = dir / "missing.p58", shortFile = dir / "short.p58";
  // Nothing can be created under /proc, even by root, so those rows get an open error without
  // changing the user. In the last row short.p58 serves as the CSV: its first bytes, 0 and 1, must
  // show up as the escapes \x00 and \x01, not as raw control characters.
  const Case cases[] = {
      {{"repack", missing, dir / "o.p58"},
       "文件打开错误\nFile Name = " + missing + "\n",
       "File open error\nFile Name = " + missing + "\n",
       false},
      {{"hexdump", missing},
       "文件打开错误\nFile Name = " + missing + "\n",
       "File open error\nFile Name = " + missing + "\n",
       false},
      {{"repack", shortFile, dir / "o.p58"},
       "文件读取错误\nFile Name = " + shortFile + "\n",
       "File read error\nFile Name = " + shortFile + "\n",
       false},
      {{"hexdump", shortFile},
       "文件读取错误\nFile Name = " + shortFile + "\n",
       "File read error\nFile Name = " + shortFile + "\n",
       false},
      {{"report", missing},
       "文件打开错误\nFile Name = " + missing + "\n",
       "File open error\nFile Name = " + missing + "\n",
       false},
      {{"new", "/proc/rp58-test.p58"},
       "文件打开错误\n/proc/rp58-test.p58\n",
       "File open error\n/proc/rp58-test.p58\n",
       false},
      {{"repack", dir / "good.p58", "/proc/rp58-test.p58"},
       "文件打开错误\n/proc/rp58-test.p58\n",
       "File open error\n/proc/rp58-test.p58\n",
       false},
      {{"new", dir / "ro.p58"},
       "文件属性为只读.\nFile Name = " + dir / "ro.p58" + "\n",
       "The file is read-only.\nFile Name = " + dir / "ro.p58" + "\n",
       true},
      {{"export-csv", dir / "good.p58", dir / "no-dir/list.csv"},
       "信道表写入错误\nFile Name = " + dir / "no-dir/list.csv" + "\n",
       "Cannot write the channel list.\nFile Name = " + dir / "no-dir/list.csv" + "\n",
       false},
      {{"import-csv", dir / "good.p58", dir / "missing.csv", dir / "o.p58"},
       "信道表读取错误\nFile Name = " + dir / "missing.csv" + "\n",
       "Cannot read the channel list.\nFile Name = " + dir / "missing.csv" + "\n",
       false},
      {{"import-csv", dir / "good.p58", shortFile, dir / "o.p58"},
       "rp58-cli import-csv: " + shortFile + ": 第 1 行：“\\x00\\x01",
       "rp58-cli import-csv: " + shortFile + ": Row 1: \"\\x00\\x01",
       false},
  };
  for (const Case& c : cases) {
    for (const bool chinese : {true, false}) {
      const CliRun run =
          Cli(c.args, c.unprivileged, {chinese ? "LANG=zh_CN.UTF-8" : "LANG=en_US.UTF-8"});
      EXPECT_EQ(run.status, 1) << ::testing::PrintToString(c.args);
      const std::string& expected = chinese ? c.chinese : c.english;
      // substr cuts stderr to the expected length and accepts a shorter text, so a mismatch shows
      // up as two readable strings.
      EXPECT_EQ(run.err.substr(0, expected.size()), expected);
      // This looks at the whole message, so Chinese text left over after the expected beginning
      // fails an English run too.
      EXPECT_EQ(test::HasChineseUtf8(run.err), chinese) << run.err;
      EXPECT_EQ(run.out, "");
    }
  }
  // The refused write must leave the old content, and none of the failed commands may leave an
  // o.p58.
  EXPECT_EQ(ReadBytes(dir / "ro.p58"), Pattern(430));
  EXPECT_EQ(test::Listing(dir.path()),
            (std::vector<std::string>{"good.p58", "ro.p58", "short.p58"}));
}

TEST_F(CliTest, HexdumpPrintsTheRawImageView) {
  // Byte i of the pattern is i modulo 256, so the row at 0x100 starts at 00 again and the image's
  // last byte, 421, is a5.
  Bytes file = Pattern(422);
  const auto trailer = EncodeSplit(1.5);
  file.insert(file.end(), trailer.begin(), trailer.end());
  WriteBytes(dir / "a.p58", file);
  const CliRun run = Cli({"hexdump", dir / "a.p58"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const auto lines = Lines(run.out);
  // 430 bytes at 16 to a row make 27 rows, the last with 14 bytes, and the heading makes 28 lines.
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], " 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
  EXPECT_EQ(lines[1], "00000h 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
  EXPECT_EQ(lines[17], "00100h 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f");
  // Row 0x1a0 starts at byte 416: six image bytes, a0 to a5, then the eight of the split. 1.5 as a
  // little-endian double is 00 00 00 00 00 00 f8 3f. The trailing blanks are part of the
  // comparison.
  EXPECT_EQ(lines[27], "001a0h a0 a1 a2 a3 a4 a5 00 00 00 00 00 00 f8 3f  ");

  // Without a trailer the split is 0.0.
  file.resize(422);
  WriteBytes(dir / "b.p58", file);
  // The dump still shows all 430 bytes for a 422-byte file; the eight zero bytes at the end are
  // the encoding of 0.0.
  EXPECT_EQ(Lines(Cli({"hexdump", dir / "b.p58"}).out).back(),
            "001a0h a0 a1 a2 a3 a4 a5 00 00 00 00 00 00 00 00  ");
}

TEST_F(CliTest, ReportPrintsThePagesLines) {
  // The name has a blank and capitals, and the report must show it unchanged and without its
  // directory.
  WriteBytes(dir / "UHF FLEET.p58", FreshDocument(Band::Uhf));
  const CliRun run = Cli({"report", dir / "UHF FLEET.p58"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[0],
            "                  **********  Torvane KR-416/-418 Portable Transceiver  **********");
  // The left column is 55 wide: 23 for the label and its blanks, 13 for the name and 19 of
  // padding. The right column's heading starts after it, and a line with nothing on the right
  // still keeps its 55 blanks.
  EXPECT_EQ(lines[2], "           File Name:  UHF FLEET.p58" + std::string(19, ' ') +
                          "Miscellaneous Parameters");
  EXPECT_EQ(lines[12], std::string(55, ' '));  // trailing blanks kept
  // 450.00000 is the UHF channel default, so this row also shows that the report used the file's
  // own band.
  EXPECT_EQ(lines[50],
            "           1  - W --CH01-- 450.00000 450.00000  ------- ------- -  -  H X -  4 - "
            "---- - - -- -  ");
}

TEST_F(CliTest, ChannelCsvExportEditImport) {
  ASSERT_EQ(Cli({"new", "--band", "uhf", dir / "a.p58"}).status, 0);
  const CliRun exported = Cli({"export-csv", dir / "a.p58"});
  ASSERT_EQ(exported.status, 0);
  auto lines = Lines(exported.out);
  // A heading and 16 channels, so lines[n] is channel n, while the error messages count the
  // heading as row 1 and call channel 2 row 3.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[1].rfind("1,1,'--CH01--,450.0,5,450.0,5,", 0), 0u) << lines[1];

  // A user edits channel 2 in a text editor and imports the list.
  std::string csv = exported.out;
  // If the export no longer holds this text, find gives npos and replace throws, so a changed
  // format can't slip through as an edit that did nothing.
  const std::string from = "2,1,'--CH02--,450.0,5,450.0,5,0,0,-------,-------";
  // The number after each frequency changes along with it: 446.00625 MHz is 71361 times 6.25 kHz,
  // but not a multiple of 5 kHz.
  const std::string to = "2,1,RPT OUT,446.00625,6.25,441.00625,6.25,0,1,C-100.0,D-023";
  csv.replace(csv.find(from), from.size(), to);
  const Bytes text(csv.begin(), csv.end());
  WriteBytes(dir / "edit.csv", text);
  const CliRun imported = Cli({"import-csv", dir / "a.p58", dir / "edit.csv", dir / "b.p58"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // Exporting the imported document must give back the row as the user typed it, which checks
  // reading and writing of the list together.
  lines = Lines(Cli({"export-csv", dir / "b.p58"}).out);
  EXPECT_EQ(lines[2].rfind(to, 0), 0u) << lines[2];

  // A refused field names row, column, text and reason and writes nothing.
  std::string bad = csv;
  // 9 is the length of "446.00625". The new value, 300.0, lies below the UHF limit of 400.0, so
  // only this field is wrong.
  bad.replace(bad.find("446.00625"), 9, "300.0");
  WriteBytes(dir / "bad.csv", Bytes(bad.begin(), bad.end()));
  const CliRun refused = Cli({"import-csv", dir / "a.p58", dir / "bad.csv", dir / "c.p58"}, false,
                             {"LANG=zh_CN.UTF-8"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("第 3 行（信道 2），列“Receive (MHz)”的“300.0”：超出频段范围 400.0-512.0 MHz"),
            std::string::npos)
      << refused.err;
  const CliRun english = Cli({"import-csv", dir / "a.p58", dir / "bad.csv", dir / "c.p58"}, false,
                             {"LANG=en_US.UTF-8"});
  EXPECT_NE(english.err.find("Row 3 (channel 2), column \"Receive (MHz)\": \"300.0\" - outside the "
                             "band's limits 400.0-512.0 MHz"),
            std::string::npos)
      << english.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "c.p58"));
}

// The channel list's files: special files as IN.csv and OUT.csv, an output
// that is one of the inputs, and a failed export that keeps the old file.
TEST_F(CliTest, ChannelCsvFilesThatAreNotPlainOrAreTheInput) {
  ASSERT_EQ(Cli({"new", dir / "a.p58"}).status, 0);
  // Without an output name the list goes to stdout.
  const std::string csv = Cli({"export-csv", dir / "a.p58"}).out;
  WriteBytes(dir / "in.csv", Bytes(csv.begin(), csv.end()));
  ::mkdir((dir / "folder").c_str(), 0755);
  ::mkfifo((dir / "fifo").c_str(), 0666);
  // Opening a FIFO normally blocks until the other end is opened, and nobody does that here, so
  // the commands must refuse it without waiting. The link checks that what counts is the file it
  // leads to.
  ASSERT_EQ(::symlink((dir / "fifo").c_str(), (dir / "link").c_str()), 0);
  WriteBytes(dir / "huge.csv", {});
  // 510 << 20 is 534,773,760 bytes, but the file is one hole and takes up hardly any disk space.
  // The command must turn it down as unreadable.
  ASSERT_EQ(::truncate((dir / "huge.csv").c_str(), off_t{510} << 20), 0);  // sparse
  const Bytes original = ReadBytes(dir / "a.p58");
  struct Case {
    std::vector<std::string> args;
    std::string message;  // the first line of the refusal on stderr
  };
  // When the output is also an input, the first line names the output as it was typed. `./in.csv`
  // is in.csv spelled differently: it must be recognized as the same file, yet be shown with the
  // `./`.
  const Case cases[] = {
      {{"import-csv", dir / "a.p58", dir / "folder", dir / "o.p58"}, "信道表读取错误"},
      {{"import-csv", dir / "a.p58", dir / "fifo", dir / "o.p58"}, "信道表读取错误"},
      {{"import-csv", dir / "a.p58", dir / "link", dir / "o.p58"}, "信道表读取错误"},
      {{"import-csv", dir / "a.p58", "/dev/zero", dir / "o.p58"}, "信道表读取错误"},
      {{"import-csv", dir / "a.p58", dir / "huge.csv", dir / "o.p58"}, "信道表读取错误"},
      {{"import-csv", dir / "a.p58", dir / "in.csv", dir / "in.csv"}, dir / "in.csv"},
      {{"import-csv", dir / "a.p58", dir / "in.csv", dir / "a.p58"}, dir / "a.p58"},
      {{"import-csv", dir / "a.p58", dir / "in.csv", dir / "./in.csv"}, dir / "./in.csv"},
      {{"import-csv", dir / "a.p58", dir / "in.csv", dir / "fifo"}, "文件打开错误"},
      {{"export-csv", dir / "a.p58", dir / "a.p58"}, dir / "a.p58"},
      {{"export-csv", dir / "a.p58", dir / "fifo"}, "文件打开错误"},
      {{"export-csv", dir / "a.p58", dir / "link"}, "文件打开错误"},
      {{"export-csv", dir / "a.p58", dir / "folder"}, "文件打开错误"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, 1) << c.args[2];
    EXPECT_EQ(run.err.rfind(c.message + "\n", 0), 0u) << run.err;
  }
  // The refusals must come before anything is written: both inputs keep their bytes, no o.p58
  // appears, and the FIFO has not been replaced by a plain file.
  EXPECT_EQ(ReadBytes(dir / "a.p58"), original);
  EXPECT_EQ(ReadBytes(dir / "in.csv"), Bytes(csv.begin(), csv.end()));
  EXPECT_FALSE(std::filesystem::exists(dir / "o.p58"));
  struct stat st;
  EXPECT_TRUE(::stat((dir / "fifo").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));

  // A failed export keeps the old list whole and leaves no other file.
  WriteBytes(dir / "old.csv", Pattern(100));
  // The list is well over 200 bytes, 16 rows of more than 30 characters each, so writing it fails
  // partway, while the old 100 bytes fit. Status 1 rather than -1 means the program reported the
  // failure itself instead of dying from a signal.
  test::WithFileSizeLimit(200, [&] {
    EXPECT_EQ(Cli({"export-csv", dir / "a.p58", dir / "old.csv"}).status, 1);
  });
  EXPECT_EQ(ReadBytes(dir / "old.csv"), Pattern(100));
  for (const std::string& name : test::Listing(dir.path()))
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// The two documents differ in one general setting, two channel fields and one raw byte, so each
// kind of output line occurs.
TEST_F(CliTest, DiffPrintsOneLinePerFieldAndExitsLikeDiff) {
  DocumentData a;
  SetDocumentDefaults(a);
  PackAll(a);
  DocumentData b = a;
  b.EditChannels().Entry(5).rx = 151.25;
  b.EditChannels().Entry(12).squelchLevel = 9;
  b.SetDefaultSplit(5.0);
  PackAll(b);
  // Byte 22 is set after PackAll so that packing can't write over it, and the checksum is stored
  // last so that it covers the new byte. The checksum's own change gets no line in the output.
  b.EditRawImage()[22] = 0x5A;
  StoreChecksum(b.EditRawImage());
  WriteBytes(dir / "a.p58", FileOf(a));
  WriteBytes(dir / "b.p58", FileOf(b));
  // An image without a trailer. repack and hexdump take files of this length, but diff answers
  // this one with a read error.
  WriteBytes(dir / "short.p58", Bytes(422, 0));

  // `status` is 0 for equal, 1 for different and 2 for trouble, so here 1 is not the failure code
  // it is for the other commands.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> out;
    const char* err;  // part of stderr, "" for none
  };
  // General settings come first, then channels in rising order, then raw bytes. Swapping the files
  // swaps the two sides of each arrow: 0.0 → 5.0 becomes 5.0 → 0.0. The rows with status 2 print
  // nothing on stdout.
  const Case cases[] = {
      {{"diff", dir / "a.p58", dir / "a.p58"}, 0, {}, ""},
      {{"diff", "--lang", "zh", dir / "a.p58", dir / "b.p58"},
       1,
       {"特殊功能：默认差频 0.0 → 5.0", "信道 5，接收频率：150.00000 → 151.25000",
        "信道 12，静噪：4 → 9", "字节 22：0x00 → 0x5A"},
       ""},
      {{"diff", "--lang=en", dir / "b.p58", dir / "a.p58"},
       1,
       {"Miscellaneous: Default split 5.0 → 0.0",
        "channel 5, Receive frequency: 151.25000 → 150.00000", "channel 12, Squelch: 9 → 4",
        "byte 22: 0x5A → 0x00"},
       ""},
      {{"diff", dir / "a.p58", dir / "short.p58"}, 2, {}, "文件读取错误"},
      {{"diff", dir / "missing.p58", dir / "a.p58"}, 2, {}, "文件打开错误"},
      {{"diff", "--lang", "fr", dir / "a.p58", dir / "b.p58"}, 2, {}, "--lang 必须为 zh 或 en"},
      {{"diff", dir / "a.p58"}, 2, {}, "缺少文件名"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << run.err;
    EXPECT_EQ(Lines(run.out), c.out) << c.args.back();
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace rp58
