// rp58-cli's files against the virtual radio: the trace, the fleet log and
// the read archive refused up front when they cannot be written (never a
// hang, never a folder made, never an input overwritten), the archive kept
// before every write, and a command's trace holding all its exchanges.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <filesystem>
#include <functional>

#include "cli_radio_fixture.h"
#include "clone/fleet_program.h"
#include "document/read_archive.h"
#include "image/image_layout.h"
#include "pseudo_terminal.h"

namespace rp58 {
namespace {

namespace fs = std::filesystem;

// A file that does not exist reads as an empty string, since ReadBytes reports no error, so a
// missing output shows up in the checks on its content and not here.
std::string Text(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The search resumes one character after a hit, so overlapping hits count too: "aa" is found twice
// in "aaa". An empty `part` would give the text's size plus 1.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Puts a document and an ini file into the folder the program runs in, next to the radio's device
// link, so a test can name one of these inputs as an output by mistake.
class CliDoorTest : public CliRadioTest {
 protected:
  void SetUp() override {
    // The base class points XDG_DATA_HOME into `dir`. Without that call the program would archive
    // its reads in the data folder of whoever runs the tests.
    CliRadioTest::SetUp();
    WriteBytes(dir / "doc.p58", FileOf(FreshDocument().RawImage()));
    const std::string ini = "[Initialize]\nCOM_PORT=1\n";
    WriteBytes(dir / "RP58Win.ini", Bytes(ini.begin(), ini.end()));
  }
  // An output path that is no file the tool may write: made by `make`.
  struct Target {
    // Shown by SCOPED_TRACE, and compared by the fleet log test to leave one entry out, so
    // renaming an entry here can change what that test covers.
    const char* name;
    // Takes the fixture as an argument because the table is built by a static function, while the
    // paths lie in a temporary directory that belongs to one running test.
    std::function<std::string(CliDoorTest&)> make;
    const char* words;  // in the message (Chinese)
  };
  // The first three targets are things the program itself uses, the others are not regular files
  // or cannot be created. The paths that need a FIFO or a folder get it when `make` is called, not
  // when the table is built.
  static std::vector<Target> Unwritable() {
    return {
        {"the input document", [](CliDoorTest& t) { return t.dir / "doc.p58"; }, "输出文件就是输入文件之一"},
        {"RP58Win.ini", [](CliDoorTest& t) { return t.dir / "RP58Win.ini"; }, "输出文件就是输入文件之一"},
        {"the serial device", [](CliDoorTest& t) { return t.dir / "radio"; }, "输出文件就是输入文件之一"},
        {"a FIFO",
         [](CliDoorTest& t) {
           ::mkfifo((t.dir / "fifo").c_str(), 0600);
           // TempDir's operator/ joins plain strings, so this is a std::string ready for the
           // command line and not a filesystem path.
           return t.dir / "fifo";
         },
         "不是普通文件"},
        {"/dev/full", [](CliDoorTest&) { return std::string("/dev/full"); }, "不是普通文件"},
        {"/dev/null", [](CliDoorTest&) { return std::string("/dev/null"); }, "不是普通文件"},
        {"a folder",
         [](CliDoorTest& t) {
           fs::create_directory(t.dir / "folder");
           return t.dir / "folder";
         },
         "不是普通文件"},
        {"a file in a missing folder", [](CliDoorTest& t) { return t.dir / "missing/dir/t"; },
         "No such file or directory"},
    };
  }
  // Lies under the XDG_DATA_HOME set by the base fixture, so it is the folder the program under
  // test keeps its reads in.
  std::string Reads() const { return dir / "data/rp58win/reads"; }
};

// The radio is served throughout, so a run that got past the check would show in the simulator's
// counters instead of failing on a dead line.
TEST_F(CliDoorTest, TraceThatCannotBeWrittenIsRefusedBeforeTheRadio) {
  StartRadio({}, FreshDocument().RawImage());
  // Taken before the loop: two of the targets are these very files, and a refusal that came after
  // truncating them would still exit with 1.
  const Bytes doc = ReadBytes(dir / "doc.p58"), ini = ReadBytes(dir / "RP58Win.ini");
  for (const Target& t : Unwritable()) {
    SCOPED_TRACE(t.name);
    const std::string trace = t.make(*this);
    // With the FIFO as target nobody reads the other end, so a plain blocking open for writing
    // would wait forever. Wait() has no time limit, so such a hang would stall the test itself.
    const CliRun run = Cli({"write", "--device", dir / "radio", "--trace", trace, dir / "doc.p58"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, t.words)) << run.err;
    // The path has to appear as well as the reason, so the user can tell which of the files on the
    // command line was refused.
    EXPECT_TRUE(Contains(run.err, trace)) << run.err;
  }
  EXPECT_EQ(sim->ReadBlocksSent(), 0);  // not a byte reached the radio
  EXPECT_EQ(sim->AcceptedWrites(), 0);
  EXPECT_EQ(ReadBytes(dir / "doc.p58"), doc);
  EXPECT_EQ(ReadBytes(dir / "RP58Win.ini"), ini);
  EXPECT_FALSE(fs::exists(dir / "missing"));  // no folder made for a trace
}

// Uses the same targets as the trace test, but checks one common message for them together with
// the path, not the separate reason in `words`.
TEST_F(CliDoorTest, FleetLogThatCannotBeWrittenIsRefusedBeforeTheFirstRadio) {
  StartRadio({}, FreshDocument().RawImage());
  for (const Target& t : Unwritable()) {
    if (std::string(t.name) == "RP58Win.ini") continue;  // no input of program's
    SCOPED_TRACE(t.name);
    const std::string log = t.make(*this);
    // A count of 1 with --yes leaves no question to answer, so an exit status of 1 comes from the
    // log check and not from a missing confirmation.
    const CliRun run = Cli({"program", "--device", dir / "radio", "--count", "1", "--yes", "--log",
                            log, dir / "doc.p58"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(Contains(run.err, "日志文件不可用，未对任何电台编程")) << run.err;
    EXPECT_TRUE(Contains(run.err, log)) << run.err;
  }
  EXPECT_EQ(sim->ReadBlocksSent(), 0);
  EXPECT_EQ(sim->AcceptedWrites(), 0);
}

TEST_F(CliDoorTest, FleetLogWithoutItsLastLineEndIsMendedBeforeTheNextRecord) {
  StartRadio({}, FreshDocument().RawImage());
  // A header line and the start of one record with no line end behind it, as an interrupted append
  // would leave the file. Appending straight to it would glue the next record onto this one.
  const std::string old = std::string(kFleetLogHeader) + "\n2026-01-01T00:00:00+00:00,1C0X";
  WriteBytes(dir / "log.csv", Bytes(old.begin(), old.end()));
  const CliRun run = Cli({"program", "--device", dir / "radio", "--count", "1", "--yes", "--log",
                          dir / "log.csv", dir / "doc.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string log = Text(dir / "log.csv");
  // The old bytes must still open the file, followed by the added line end. This is an ASSERT
  // because substr below throws when the log is shorter than old.size() + 1.
  ASSERT_EQ(log.rfind(old + "\n", 0), 0u) << log;
  const std::string added = log.substr(old.size() + 1);
  EXPECT_EQ(Count(added, "\n"), 1) << added;  // one whole line, no second header
  EXPECT_EQ(added.back(), '\n');
  // "serial_number" is a column title, so finding it in the added part would mean the header was
  // written a second time.
  EXPECT_FALSE(Contains(added, "serial_number"));
}

// The radio's memory cannot be archived: the write is refused naming why,
// and --no-archive writes with a warning.
struct BrokenArchive {
  const char* name;
  // Receives both paths as strings because the table is made outside the fixture, where the
  // protected `dir` and Reads() are out of reach.
  std::function<void(const std::string& dir, const std::string& reads)> breakArchive;
  const char* words;  // the reason named
};

// Each entry spoils the archive in its own way and runs as a separate test, so the damage done by
// one cannot leak into the next.
std::vector<BrokenArchive> BrokenArchives() {
  return {
    {"the folder is a file",
     [](const std::string& dir, const std::string& reads) {
       // The parent has to exist first, as WriteBytes creates no folders and would silently write
       // nothing.
       fs::create_directories(dir + "/data/rp58win");
       WriteBytes(reads, Bytes{1});
     },
     "Not a directory"},
    {"the folder is a link",
     [](const std::string& dir, const std::string& reads) {
       // The link leads to a real folder that could take files, so the archive fails here because
       // links are refused and not because the target is unusable.
       fs::create_directories(dir + "/elsewhere");
       fs::create_directories(dir + "/data/rp58win");
       fs::create_directory_symlink(dir + "/elsewhere", reads);
     },
     "不是普通文件"},
    {"the index is a FIFO",
     [](const std::string&, const std::string& reads) {
       // The folder itself is good and the fault sits in the index alone. Opening a FIFO in the
       // ordinary blocking way waits for a partner, so this entry also catches a hang.
       fs::create_directories(reads);
       ::mkfifo((reads + "/index.tsv").c_str(), 0600);
     },
     "index.tsv"},
    {"the index is a link to /dev/zero",
     [](const std::string&, const std::string& reads) {
       fs::create_directories(reads);
       // Reading this device never reaches an end, so code that followed the link and loaded the
       // whole index would not come back.
       fs::create_symlink("/dev/zero", reads + "/index.tsv");
     },
     "index.tsv"},
  };
}

// WithParamInterface adds GetParam() to the fixture, which lets these tests share the document and
// ini file of the plain door tests.
class CliDoorArchiveTest : public CliDoorTest,
                           public ::testing::WithParamInterface<BrokenArchive> {};

TEST_P(CliDoorArchiveTest, WriteAndProgramRefuseWhenTheRadiosMemoryCannotBeArchived) {
  const BrokenArchive& c = GetParam();
  fs::remove_all(dir / "data");
  fs::remove_all(dir / "elsewhere");
  StartRadio({}, FreshDocument().RawImage());
  // Done before the first command, because a command that worked would create the archive folder
  // itself and leave nothing to break.
  c.breakArchive(dir.path(), Reads());

  CliRun run = Cli({"write", "--device", dir / "radio", dir / "doc.p58"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(Contains(run.err, "电台原有的数据未能存档，未写入任何内容")) << run.err;
  EXPECT_TRUE(Contains(run.err, c.words)) << run.err;
  run = Cli({"program", "--device", dir / "radio", "--count", "1", "--yes", dir / "doc.p58"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(Contains(run.err, "电台原有的数据未能存档，未写入任何内容")) << run.err;
  // Covers both refused runs, write and program: the counter belongs to the simulator, which lives
  // on across the commands.
  EXPECT_EQ(sim->AcceptedWrites(), 0);

  // The archive is still broken at this point, so this run shows that the option turns the same
  // failure into a warning. The counter then goes from 0 to 1.
  run = Cli({"write", "--device", dir / "radio", "--no-archive", dir / "doc.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "读取的数据未能存档")) << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, CliDoorArchiveTest, ::testing::ValuesIn(BrokenArchives()),
                         [](const ::testing::TestParamInfo<BrokenArchive>& info) {
                           // GoogleTest wants unique names without spaces, so "the folder is a
                           // file" becomes TheFolderIsAFile. Two descriptions that differ only in
                           // punctuation or spacing would clash.
                           return test::CaseName(info.param.name);
                         });

TEST_F(CliDoorTest, WriteVerifyTraceHoldsTheWriteAndTheVerifyRead) {
  StartRadio({}, FreshDocument().RawImage());
  const CliRun run = Cli({"write", "--device", dir / "radio", "--verify", "--trace",
                          dir / "t.jsonl", dir / "doc.p58"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string trace = Text(dir / "t.jsonl");
  // One start event for two transfers: the verify goes on in the trace the write opened and does
  // not begin the file anew.
  EXPECT_EQ(Count(trace, "\"event\":\"start\""), 1);
  // Every sent byte comes back as its echo; beyond the echoes the radio sent
  // two images: the read before the write and the verify's.
  const int tx = Count(trace, "\"dir\":\"tx\",\"byte\"");
  const int rx = Count(trace, "\"dir\":\"rx\",\"byte\"");
  // The image is 422 bytes long, and the protocol may add bytes of its own, hence a lower limit
  // and not an exact count. For the radio's side the limit is 2 * 422 = 844 beyond the echoes.
  EXPECT_GE(tx, 422) << "the write's bytes";
  EXPECT_GE(rx - tx, 2 * 422) << "both reads";
  EXPECT_EQ(trace.back(), '\n');
}

TEST_F(CliDoorTest, LastTransferTraceNeverFollowsALinkNorHangsOnAFifo) {
  StartRadio({}, FreshDocument().RawImage());
  // The trace that a command writes without being asked for one. A failure to write it gives a
  // warning, while the command itself still succeeds with 0.
  const std::string own = dir / "data/rp58win/last-transfer.jsonl";
  fs::create_directories(dir / "data/rp58win");
  WriteBytes(dir / "victim", Bytes{'k', 'e', 'e', 'p'});
  fs::create_symlink(dir / "victim", own);
  CliRun run = Cli({"read", "--device", dir / "radio", dir / "a.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "无法写入跟踪文件")) << run.err;
  EXPECT_EQ(ReadBytes(dir / "victim"), (Bytes{'k', 'e', 'e', 'p'}));

  // Removes the link itself and leaves its target alone, so the next kind of obstacle can take the
  // same path.
  fs::remove(own);
  // Opening a dangling link with the usual create flag makes the file it points to, so the check
  // is that this target does not come into being.
  fs::create_symlink(dir / "created-through-the-link", own);  // dangling
  run = Cli({"read", "--device", dir / "radio", dir / "b.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::exists(dir / "created-through-the-link"));

  fs::remove(own);
  ASSERT_EQ(::mkfifo(own.c_str(), 0600), 0);
  run = Cli({"read", "--device", dir / "radio", dir / "c.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "不是普通文件")) << run.err;
  // 422 bytes of image and 8 bytes of split: the read's own output is complete although the trace
  // could not be kept.
  EXPECT_EQ(ReadBytes(dir / "c.p58").size(), 430u);
}

// A read kept as a file whose index line was lost is listed again; one
// altered after it was kept is named as such.
TEST_F(CliDoorTest, OrphanedReadsAreIndexedAndATamperedReadIsNamed) {
  const RadioImage image = FreshDocument().RawImage();
  StartRadio({}, image);
  ASSERT_EQ(Cli({"read", "--device", dir / "radio", dir / "a.p58"}).status, 0);
  std::vector<ArchivedRead> reads = ListArchivedReads(Reads());
  ASSERT_EQ(reads.size(), 1u);
  fs::remove(Reads() + "/index.tsv");  // a crash between the read's file and the index
  CliRun run = Cli({"read", "--device", dir / "radio", dir / "b.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, reads[0].fileName + "：存档中的读取不在索引中，已加入索引")) << run.err;
  // The orphan and the new read: picking up the lost entry must not replace the read just made,
  // nor list one of them twice.
  reads = ListArchivedReads(Reads());
  ASSERT_EQ(reads.size(), 2u);

  // The newest read altered: --show-changes names it.
  Bytes kept = ReadBytes(Reads() + "/" + reads[1].fileName);
  // Flipping the bits of one byte changes it whatever its value was. The index is left as it is,
  // so the file no longer agrees with what was recorded for it.
  kept[100] ^= 0xFF;
  WriteBytes(Reads() + "/" + reads[1].fileName, kept);
  lang = "en_US.UTF-8";
  run = Cli({"write", "--device", dir / "radio", "--show-changes", "--yes", dir / "doc.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "has been altered")) << run.err;
  // An altered read has to be told apart from a missing one and from a failed archive, since the
  // user would act differently on each.
  EXPECT_FALSE(Contains(run.err, "holds no read")) << run.err;
  EXPECT_FALSE(Contains(run.err, "could not be archived")) << run.err;
}

TEST_F(CliDoorTest, DiffComparesEveryByteAndTheSplitIsALineOfItsOwn) {
  const Bytes a = FileOf(FreshDocument().RawImage(), 5.0);
  Bytes b = a;
  b[422] ^= 0x01;  // the split's lowest byte: 5.0 and its neighbour, both "5.0" with one decimal
  WriteBytes(dir / "a.p58", a);
  WriteBytes(dir / "b.p58", b);
  CliRun run = Cli({"diff", dir / "a.p58", dir / "b.p58"});
  // The exit status follows diff(1): 1 when the files differ, 0 when they are equal.
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_EQ(Count(run.out, "\n"), 1) << run.out;
  // rfind with position 0 compares at the very start of the text, so nothing may come before the
  // split's line.
  EXPECT_EQ(run.out.rfind("默认差频（字节 422–429）：5 (", 0), 0u) << run.out;
  run = Cli({"diff", "--lang", "en", dir / "a.p58", dir / "b.p58"});
  EXPECT_EQ(run.out.rfind("Default split (bytes 422–429): 5 (", 0), 0u) << run.out;

  // The checksum alone: no field shows it, the byte is listed.
  b = a;
  // `b` was set back to `a` first, so the checksum byte is the sole difference and the split no
  // longer counts.
  b[layout::kChecksum.offset] ^= 0x10;
  WriteBytes(dir / "b.p58", b);
  run = Cli({"diff", "--lang", "en", dir / "a.p58", dir / "b.p58"});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_EQ(run.out.rfind("byte " + std::to_string(layout::kChecksum.offset) + ": ", 0), 0u) << run.out;

  run = Cli({"diff", dir / "a.p58", dir / "a.p58"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(run.out.empty());
}

TEST_F(CliDoorTest, DoctorNamesSocketsLinkLoopsFoldersAndFifos) {
  const std::string socketPath = dir / "sock";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A socket address has room for a short path only, so a long TMPDIR stops the test here instead
  // of binding a shortened name.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
  // Binding is what creates the socket's entry in the folder. Nobody needs to listen on it, as the
  // doctor only has to recognise its kind.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The first argument is the target: loop-a points to loop-b, which does not exist until the next
  // line closes the circle.
  fs::create_symlink(dir / "loop-b", dir / "loop-a");
  fs::create_symlink(dir / "loop-a", dir / "loop-b");
  fs::create_directory(dir / "folder");
  ::mkfifo((dir / "fifo").c_str(), 0600);
  const struct {
    std::string device;
    const char* zh;
    const char* en;
  } cases[] = {
      {socketPath, "是套接字，不是串口设备", "a socket, not a serial device"},
      {dir / "loop-a", "符号链接形成循环", "the symbolic links form a loop"},
      {dir / "folder", "是文件夹，不是串口设备", "a folder, not a serial device"},
      {dir / "fifo", "是管道（FIFO），不是串口设备", "a FIFO (named pipe), not a serial device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    CliRun run = Cli({"doctor", "--device", c.device});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.out + run.err, c.zh)) << run.out << run.err;
    // These paths do exist, so the message for a missing device would send the user looking for
    // the wrong fault.
    EXPECT_FALSE(Contains(run.out + run.err, "没有此设备")) << run.out;
    run = Cli({"doctor", "--device", c.device, "--lang", "en"});
    EXPECT_TRUE(Contains(run.out + run.err, c.en)) << run.out << run.err;
  }
  ::close(fd);
}

}  // namespace
}  // namespace rp58
