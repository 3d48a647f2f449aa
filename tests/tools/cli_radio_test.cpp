// rp58-cli's radio commands run as a program against the virtual radio,
// which serves on a thread of the test.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <regex>
#include <thread>

#include "base/com_devices.h"
#include "document/document_file.h"
#include "alignment/align_item.h"
#include "clone/fleet_program.h"
#include "image/general_settings.h"
#include "image/signalling_settings.h"
#include "document/read_archive.h"
#include "support/test_support.h"
#include "image/document_data.h"
#include "pseudo_terminal.h"
#include "radio_sim.h"
#include "cli_radio_fixture.h"

namespace rp58 {
namespace {

// Compares whole files, so it covers the image and the split behind it, which is 0.0 for a
// document made by a read.
TEST_F(CliRadioTest, ReadWritesTheRadiosImageAsANewDocument) {
  const RadioImage image = FreshDocument().RawImage();
  RadioSimOptions o;
  // Makes the simulator take its time over the bytes, so the program meets a transfer that goes on
  // for a while and not one that is over at once.
  o.pace = true;
  StartRadio(o, image);
  const CliRun run = Cli({"read", "--device", dir / "radio", dir / "radio.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir / "radio.p58"), FileOf(image));
  EXPECT_TRUE(Contains(run.err, "读取功能")) << run.err;
  EXPECT_TRUE(Contains(run.err, "读取完成")) << run.err;
}

TEST_F(CliRadioTest, ComNameResolvesThroughTheIniFile) {
  StartRadio({}, FreshDocument().RawImage());
  // The / binds tighter than the +, so the device path is joined first and then set into the ini
  // text.
  const std::string ini = "[Devices]\nCOM2=" + dir / "radio" + "\n";
  WriteBytes(dir / "RP58Win.ini", Bytes(ini.begin(), ini.end()));
  // A relative output name: Spawn changes the child's folder to `dir`, which is also where the
  // program finds the ini file just written.
  const CliRun run = Cli({"read", "--device", "COM2", "out.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir / "out.p58").size(), 430u);
}

TEST_F(CliRadioTest, CtrlCWhileWaitingForThePollWritesNothing) {
  RadioSimOptions o;
  o.answer = RadioSimOptions::Answer::kPoll;
  // A minute, far beyond the pause below, so the signal is certain to arrive before the radio's
  // poll does.
  o.pollDelayMs = 60000;
  StartRadio(o, FreshDocument().RawImage());
  const pid_t pid = Spawn({"read", "--device", dir / "radio", dir / "never.p58"});
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  ::kill(pid, SIGINT);
  const CliRun run = Wait(pid);
  // Wait() gives -1 for a child that a signal killed, so 1 shows that the program caught the
  // interrupt and ended on its own terms.
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "已取消")) << run.err;
  EXPECT_TRUE(ReadBytes(dir / "never.p58").empty());
  // ReadBytes returns nothing for an empty file and for a missing one alike. This check settles
  // that the file was not even created.
  EXPECT_EQ(::access((dir / "never.p58").c_str(), F_OK), -1);
}

TEST_F(CliRadioTest, WriteKeepsTheRadiosOwnBytesAndLeavesTheFile) {
  DocumentData radioDoc = FreshDocument();
  // Distinct values from 0x20 to 0x31, so an adjustment byte that was overwritten, lost or moved
  // shows up in the comparison at the end.
  for (std::size_t i = 0; i < 18; ++i)
    radioDoc.EditHardware().alignment[i] = static_cast<std::uint8_t>(0x20 + i);
  // The edits above live in the decoded groups. The simulator is given the raw image, which holds
  // them only once they are packed.
  PackAll(radioDoc);
  StartRadio({}, radioDoc.RawImage());
  // Starts from the defaults again, so this document carries other adjustment bytes than the radio
  // and the two sources can be told apart.
  DocumentData doc = FreshDocument();
  doc.EditChannels().Entry(1).tag = "FROMFILE";
  PackAll(doc);
  const Bytes file = FileOf(doc.RawImage(), doc.DefaultSplit());
  WriteBytes(dir / "doc.p58", file);

  lang = "en_US.UTF-8";  // status lines in English
  const CliRun run = Cli({"write", "--device", dir / "radio", dir / "doc.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "Download complete")) << run.err;
  EXPECT_FALSE(test::HasChineseUtf8(run.err)) << run.err;
  // The radio's own bytes are merged into what is sent, and the document on disk must not take
  // them over.
  EXPECT_EQ(ReadBytes(dir / "doc.p58"), file);
  DocumentData written;
  SetDocumentDefaults(written);
  // Decodes what the simulator now stores: the raw image is put into a document and UnpackAll
  // fills the groups from it. Without that call the checks would see the defaults.
  written.EditRawImage() = sim->Image();
  UnpackAll(written);
  EXPECT_EQ(written.Channels().Entry(1).tag, "FROMFILE");
  EXPECT_EQ(written.Hardware().alignment, radioDoc.Hardware().alignment);
}

TEST_F(CliRadioTest, WriteToOtherHardwareIsRefused) {
  RadioSimOptions o;
  // The simulated radio reports other identity bytes than the document expects, so the refusal
  // must come before the image is sent.
  o.identity = std::array<std::uint8_t, 5>{1, 2, 3, 4, 5};
  StartRadio(o, FreshDocument().RawImage());
  WriteBytes(dir / "doc.p58", FileOf(FreshDocument().RawImage()));
  const CliRun run = Cli({"write", "--device", dir / "radio", dir / "doc.p58"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "硬件设置不匹配!")) << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), 0);
}

TEST_F(CliRadioTest, CableTest) {
  StartRadio({}, FreshDocument().RawImage());
  lang = "en_US.UTF-8";
  CliRun run = Cli({"cable-test", "--device", dir / "radio"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "cable and port work")) << run.out;

  // A bare terminal pair with nobody at the far end returns nothing, not even the echo that a
  // connected cable gives.
  PseudoTerminal bare;
  ASSERT_TRUE(bare.Open());
  run = Cli({"cable-test", "--device", bare.SlavePath()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.out, "no echo at all")) << run.out;
  // Spawn builds the child's LANG from this member, so the same command now answers in the other
  // language without --lang.
  lang = "zh_CN.UTF-8";
  run = Cli({"cable-test", "--device", bare.SlavePath()});
  EXPECT_TRUE(Contains(run.out, "没有回波")) << run.out;
}

TEST_F(CliRadioTest, PortThatDoesNotOpenSaysWhy) {
  lang = "en_US.UTF-8";
  // Nothing is ever created under this name. The expected text gives the path and the reason, not
  // just that opening failed.
  CliRun run = Cli({"read", "--device", dir / "missing", dir / "out.p58"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "Serial port error\n" + dir / "missing" + ": no such device"))
      << run.err;
  EXPECT_FALSE(test::HasChineseUtf8(run.err)) << run.err;
  lang = "zh_CN.UTF-8";
  run = Cli({"read", "--device", dir / "missing", dir / "out.p58"});
  EXPECT_TRUE(Contains(run.err, "串口错误\n" + dir / "missing" + "：没有此设备")) << run.err;
}

TEST_F(CliRadioTest, DeviceIsRequired) {
  // 2 stands for a faulty command line, 1 for a command that was understood and then failed.
  EXPECT_EQ(Cli({"read", dir / "out.p58"}).status, 2);
  EXPECT_EQ(Cli({"cable-test"}).status, 2);
}

// The output is checked before the radio is asked for anything, so the user
// never power-cycles the radio for nothing.
TEST_F(CliRadioTest, ReadChecksTheOutputBeforeTheTransfer) {
  // The radio is there and answering, so a check that came too late would lead to a real transfer
  // and to the line looked for at the end of the loop.
  StartRadio({}, FreshDocument().RawImage());
  ::mkfifo((dir / "fifo").c_str(), 0666);
  ::mkdir((dir / "locked").c_str(), 0555);
  struct Case {
    std::string out;
    bool unprivilegedOnly;
    std::string message;
  } cases[] = {
      {dir / "no-such-folder/out.p58", false, "文件打开错误\n" + dir / "no-such-folder/out.p58"},
      {dir / "fifo", false, "文件打开错误\n" + dir / "fifo" + "\n目标不是普通文件"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli({"read", "--device", dir / "radio", c.out});
    EXPECT_EQ(run.status, 1);
    // The error has to be the first thing printed: position 0 rules out a prompt or a status line
    // ahead of it.
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_FALSE(Contains(run.err, "读取功能")) << run.err;  // the transfer never began
  }
}

// Message 81 names the port as the user chose it; a COM name beyond COM4
// says which exist.
TEST_F(CliRadioTest, MessagesNameTheChosenPort) {
  // The cable is pulled while the tool waits for the radio: message 81.
  const auto pulled = [this](const std::string& device, const std::string& mapTo) {
    const std::string ini = "[Devices]\nCOM2=" + mapTo + "\n";
    WriteBytes(dir / "RP58Win.ini", Bytes(ini.begin(), ini.end()));
    const pid_t pid = Spawn({"read", "--device", device, "out.p58"});
    // The pause lets the child open the port before the caller pulls the cable. Closed too early,
    // the terminal would give an open error and not message 81.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return pid;
  };
  {
    PseudoTerminal bare;
    ASSERT_TRUE(bare.Open());
    // COM2 is mapped to another device on purpose, so a message that named a COM port here would
    // be wrong.
    const pid_t pid = pulled(bare.SlavePath(), "/dev/null");
    bare.Close();
    const CliRun run = Wait(pid);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "检查是否连接到" + bare.SlavePath() + "\n")) << run.err;
  }
  {
    PseudoTerminal bare;
    ASSERT_TRUE(bare.Open());
    // The same device reached by its COM name: now the message has to give the name the user typed
    // and not the terminal's path.
    const pid_t pid = pulled("COM2", bare.SlavePath());
    bare.Close();
    const CliRun run = Wait(pid);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "检查是否连接到COM 2\n")) << run.err;
  }
  CliRun run;
  // Small letters count as a COM name too, and the message repeats the name as typed. The status
  // is 2 because no port is tried.
  for (const char* name : {"COM9", "com0", "COM12"}) {
    run = Cli({"read", "--device", name, "out.p58"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, std::string(name) + "：只有 COM1 到 COM4。")) << run.err;
  }
  // The ini file left by the block above maps COM2 alone, so COM3 falls back to its built-in
  // device, and the message shows both names.
  run = Cli({"read", "--device", "COM3", "out.p58"});  // the default /dev/ttyS2 of COM3
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "串口错误\nCOM3 (/dev/ttyS2)：")) << run.err;
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// Takes complete lines only: text behind the last line end is dropped, so "a\nb" gives just "a",
// and an empty text gives no lines.
std::vector<std::string> OutLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  return lines;
}

TEST_F(CliRadioTest, ReadIsKeptInTheArchiveAndTheCliSaysWhere) {
  const RadioImage image = FreshDocument().RawImage();
  StartRadio({}, image);
  const CliRun run = Cli({"read", "--device", dir / "radio", dir / "radio.p58"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<ArchivedRead> reads = ListArchivedReads(Archive());
  // Must hold before reads[0] is used below.
  ASSERT_EQ(reads.size(), 1u);
  const std::string kept = Archive() + "/" + reads[0].fileName;
  EXPECT_TRUE(Contains(run.err, "读取已存档：" + kept)) << run.err;
  // An archived read has the same format as a document file with a split of 0.0, so it can be
  // compared with FileOf directly.
  EXPECT_EQ(ReadBytes(kept), FileOf(image));
}

// The first read fills the archive, and the write then lists its changes against that read before
// it sends anything.
TEST_F(CliRadioTest, WriteShowsTheChangesAgainstTheLastArchivedReadThenWritesThem) {
  DocumentData radio = FreshDocument();
  StartRadio({}, radio.RawImage());
  ASSERT_EQ(Cli({"read", "--device", dir / "radio", dir / "radio.p58"}).status, 0);
  DocumentData doc = radio;
  // Entry() counts channels from 1, as the messages do, so this is the channel that the expected
  // list calls channel 5.
  doc.EditChannels().Entry(5).rx = 151.25;
  doc.EditChannels().priorityChannel = 5;
  doc.EditHardware().alignment[14] = 99;  // the radio keeps its own: not a change
  PackAll(doc);
  WriteBytes(dir / "doc.p58", FileOf(doc.RawImage()));

  // Without a terminal nothing is asked; the list goes to stdout.
  const CliRun run = Cli({"write", "--device", dir / "radio", "--show-changes", "--lang", "en",
                          "--verify", dir / "doc.p58"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Compared as a whole, so an extra line fails too: the adjustment byte edited above must not
  // show, and the scan setting comes before the channel.
  EXPECT_EQ(OutLines(run.out), (std::vector<std::string>{
                                   "Scan: Priority channel - → 5",
                                   "channel 5, Receive frequency: 150.00000 → 151.25000"}));
  EXPECT_TRUE(Contains(run.err, "Compared with the radio's last archived read")) << run.err;
  EXPECT_TRUE(Contains(run.err, "Verify complete")) << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), 1);
  // The first read, the read inside the write and the verify read.
  EXPECT_EQ(ListArchivedReads(Archive()).size(), 3u);
}

TEST_F(CliRadioTest, ShownChangesThatTheRadioNoLongerMatchesStopTheWrite) {
  DocumentData archived = FreshDocument();
  StartRadio({}, archived.RawImage());
  ASSERT_EQ(Cli({"read", "--device", dir / "radio", dir / "radio.p58"}).status, 0);
  // The old server thread must be stopped and joined before StartRadio puts a new one in its
  // place: assigning to a std::thread that is still joinable ends the program.
  sim->Stop();
  server.join();
  // Someone changed the radio since: same serial number, another channel 2.
  DocumentData changed = archived;
  changed.EditChannels().Entry(2).rx = 155.0;
  PackAll(changed);
  // Takes over the same device path with other content. To the program it is still the same radio,
  // as the serial number has not changed.
  StartRadio({}, changed.RawImage());
  DocumentData doc = archived;
  doc.EditChannels().Entry(3).squelchLevel = 9;
  PackAll(doc);
  WriteBytes(dir / "doc.p58", FileOf(doc.RawImage()));

  const CliRun run =
      Cli({"write", "--device", dir / "radio", "--show-changes", dir / "doc.p58"});
  EXPECT_EQ(run.status, 1);
  // The list comes from the archived read and is printed before the radio is read. The difference
  // on channel 2 is found afterwards and stops the write.
  EXPECT_TRUE(Contains(run.out, "信道 3，静噪：4 → 9")) << run.out;
  EXPECT_TRUE(Contains(run.err, "电台与其最近一次存档的读取不同")) << run.err;
  // Counted by the second simulator, which started from 0 when the radio was changed.
  EXPECT_EQ(sim->AcceptedWrites(), 0);
  // The read that showed the difference is archived: the next try lists right.
  EXPECT_EQ(ListArchivedReads(Archive()).size(), 2u);
}

TEST_F(CliRadioTest, OnATerminalTheChangesAreAskedAndNoWritesNothing) {
  const DocumentData radio = FreshDocument();
  StartRadio({}, radio.RawImage());
  ASSERT_EQ(Cli({"read", "--device", dir / "radio", dir / "radio.p58"}).status, 0);
  DocumentData doc = radio;
  doc.EditChannels().Entry(7).squelchLevel = 2;
  PackAll(doc);
  WriteBytes(dir / "doc.p58", FileOf(doc.RawImage()));
  // The order matters, because the simulator's counter runs on: 0 after "n", then 1 after "y". The
  // other way round, "n" would find a write already counted.
  for (const char* answer : {"n\n", "y\n"}) {
    SCOPED_TRACE(answer);
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    // The answer waits in the terminal's buffer until the child asks. Two bytes: the letter, and
    // the line end that completes the line for the reader.
    ASSERT_EQ(::write(terminal.Master(), answer, 2), 2);
    const CliRun run = Wait(Spawn(
        {"write", "--device", dir / "radio", "--show-changes", dir / "doc.p58"},
        terminal.SlavePath()));
    const bool yes = answer[0] == 'y';
    // A declined question ends with 1, so a script can tell it from a finished write.
    EXPECT_EQ(run.status, yes ? 0 : 1) << run.err;
    // The list is the same in both rounds, because the declined run left the radio as it was.
    EXPECT_EQ(run.out, "信道 7，静噪：4 → 2\n");
    EXPECT_TRUE(Contains(run.err, "写入这些更改？ [y/N]")) << run.err;
    EXPECT_EQ(sim->AcceptedWrites(), yes ? 1 : 0);
  }
}

// With nothing to compare against, the program says so and goes on to write. The archive is empty
// here because each test has a data folder of its own.
TEST_F(CliRadioTest, ShowChangesWithoutAnArchivedReadSaysSoAndWrites) {
  StartRadio({}, FreshDocument().RawImage());
  WriteBytes(dir / "doc.p58", FileOf(FreshDocument().RawImage()));
  const CliRun run =
      Cli({"write", "--device", dir / "radio", "--show-changes", dir / "doc.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "存档中没有序列号 1C010001 的读取记录")) << run.err;
  EXPECT_FALSE(Contains(run.err, "仍然写入?")) << run.err;  // not asked without a terminal
  EXPECT_EQ(sim->AcceptedWrites(), 1);
}

TEST_F(CliRadioTest, VerifyFailsNamingTheFieldWhenTheRadioStoresSomethingElse) {
  RadioSimOptions o;
  o.storeWrong = 3;  // receive save timer, bits 2-0
  StartRadio(o, FreshDocument().RawImage());
  WriteBytes(dir / "doc.p58", FileOf(FreshDocument().RawImage()));
  const CliRun run = Cli({"write", "--device", dir / "radio", "--verify", dir / "doc.p58"});
  // The transfer itself went well, so both messages appear, but a failed verify still makes the
  // command fail.
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "写入完成")) << run.err;
  EXPECT_TRUE(Contains(run.err, "校验失败")) << run.err;
  EXPECT_TRUE(Contains(run.err, "省电：接收省电模式")) << run.err;
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

TEST_F(CliRadioTest, AlignShowPrintsTheValuesAndWritesNothing) {
  DocumentData doc = FreshDocument();
  // Addressed by the byte's place in the image. The set test below finds the MIC value of channel
  // 1 at the same place, 268.
  doc.EditHardware().SetAlignmentByte(268, 77);  // MIC sensitivity
  PackAll(doc);
  StartRadio({}, doc.RawImage());
  const CliRun run = Cli({"align", "show", "--device", dir / "radio", "--yes"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines;
  for (std::size_t at = 0, nl; (nl = run.out.find('\n', at)) != std::string::npos; at = nl + 1)
    lines.push_back(run.out.substr(at, nl - at));
  ASSERT_EQ(lines.size(), 17u) << run.out;  // header and the 16 channels in use
  EXPECT_TRUE(Contains(lines[1], "    77")) << lines[1];
  EXPECT_EQ(sim->AcceptedWrites(), 0);
  EXPECT_EQ(ListArchivedReads(Archive()).size(), 1u);  // the read was kept first
  // Entered and left: the first frame selects channel index 0, the last ends the mode.
  std::vector<std::string> frames;
  // The log also holds entries that are not framed commands. They are left out, so that front()
  // and back() are the first and last commands.
  for (const AlignLogEntry& e : sim->Alignment().Log())
    if (e.framed) frames.push_back(AlignLogText(e));
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front().rfind("cmd 30 02 00", 0), 0u) << frames.front();
  EXPECT_EQ(frames.back().rfind("cmd 38", 0), 0u) << frames.back();
}

// Two settings for one channel lead to a single write: the values are tried on the radio one after
// the other, and the finished image is sent once.
TEST_F(CliRadioTest, AlignSetAppliesEachValueThenWritesTheAdjustedImage) {
  StartRadio({}, FreshDocument().RawImage());
  // A setting is a group of --channel, --item and --value, repeated for the next one. The item may
  // be given by name or by number, here mic and 5.
  const CliRun run = Cli({"align", "set", "--device", dir / "radio", "--yes", "--channel", "1",
                          "--item", "mic", "--value", "120", "--channel", "1", "--item", "5",
                          "--value", "9", "--trace", dir / "trace.jsonl"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), 1);
  // Builds the expected image with the same store function for channel index 0, which is channel 1
  // on the command line.
  DocumentData expected = FreshDocument();
  UnpackAll(expected);
  StoreAlignItem(expected.EditHardware(), expected.EditChannels(), 0, AlignItem::kMicSensitivity,
                 120);
  StoreAlignItem(expected.EditHardware(), expected.EditChannels(), 0, AlignItem::kRxSensitivity, 9);
  PackAll(expected);
  // A fixed place and value, so the test does not rest only on StoreAlignItem, which also produced
  // the expected image.
  EXPECT_EQ(sim->Image().bytes[268], 120);
  // Both ends belong to the range, so 28 bytes are compared, and a change to a neighbouring
  // adjustment value fails as well.
  for (std::size_t at = 244; at <= 271; ++at)
    EXPECT_EQ(sim->Image().bytes[at], expected.RawImage().bytes[at]) << at;
  const Bytes trace = ReadBytes(dir / "trace.jsonl");
  // 3B is the command that carries a value to the radio, so the trace covers the alignment
  // commands and not just the image transfers.
  EXPECT_TRUE(Contains(std::string(trace.begin(), trace.end()), R"("dir":"tx","byte":"3B")"));
}

// Each refusal in both languages (the locale's or --lang's).
TEST_F(CliRadioTest, AlignSetRefusesBadSettingsBeforeTheRadioAndAfterTheRead) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* english;
    const char* chinese;
  };
  // Status 2 marks settings that are wrong by themselves. The missing transmit tone gets 1,
  // because it can be known only once the radio's channels have been read.
  const std::vector<Case> cases = {
      {{"--channel", "1", "--item", "mic"}, 2, "its own --item and --value",
       "都需要自己的 --item 和 --value"},
      {{"--channel", "1", "--item", "loud", "--value", "1"}, 2, "--item is 0..5", "--item 为 0..5"},
      {{"--channel", "1", "--item", "tone", "--value", "1"}, 1,
       "channel 1 has no transmit tone (item 3); the radio did not enter",
       "信道 1 没有发射音码（项目 3）；电台没有进入校准模式"},
      {{"--channel", "2", "--item", "mic", "--value", "300"}, 2, "value 300 is not 0 to 255",
       "数值 300 不在 0 到 255 之间"},
      {{"--channel", "17", "--item", "mic", "--value", "3"}, 2, "--channel is 1 to 16",
       "--channel 为 1 到 16"},
      {{}, 2, "set needs --channel C", "set 需要 --channel C"},
  };
  StartRadio({}, FreshDocument().RawImage());
  for (const Case& c : cases) {
    // This name hides the fixture's `lang`, which stays Chinese, so the English round proves that
    // --lang overrides the locale.
    for (const char* lang : {"en", "zh"}) {
      std::vector<std::string> args = {"--lang", lang, "align", "set", "--device", dir / "radio",
                                       "--yes"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      const CliRun run = Cli(args);
      // Comparing with a std::string compares the letters. Two plain char pointers would be
      // compared by address.
      const char* words = lang == std::string("en") ? c.english : c.chinese;
      EXPECT_EQ(run.status, c.status) << words << run.err;
      EXPECT_TRUE(Contains(run.err, words)) << run.err;
    }
  }
  // A wrong first word after align is refused as a usage error, with the valid words named in the
  // chosen language.
  for (const auto& [lang, words] : {std::pair{"en", "the first argument is show or set"},
                                    std::pair{"zh", "第一个参数为 show 或 set"}}) {
    const CliRun run = Cli({"--lang", lang, "align", "adjust", "--device", dir / "radio"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, words)) << run.err;
  }
  // Holds for the whole table in both languages, as one simulator served each of these runs.
  EXPECT_EQ(sim->AcceptedWrites(), 0);
}

// What align says and leaves when the radio or the line fails: the radio's
// state told as it is, nothing stored that was not seen live.
struct AlignFailure {
  const char* name;
  // What the simulated radio does wrong. In the table the second brace lists refused channel
  // indexes, the third refused commands, the fourth commands left unanswered and the fifth
  // commands at which the line is cut.
  AlignResponderOptions align;
  std::vector<std::string> args;  // after "align set --device ... --lang en"
  int status;
  std::vector<const char*> says;
  // Mostly the neighbouring diagnosis: "refused" must not be said when the line failed, nor "did
  // not enter" when the radio did.
  std::vector<const char*> saysNot;
  // Images the simulator accepted. It can differ from valueSentLive: a value may have been tried
  // live while the image was never stored.
  int writes;
  bool valueSentLive;  // the 0x3B of the MIC value reached the radio
};

const std::vector<std::string> kMic = {"--yes", "--channel", "1", "--item", "mic", "--value", "120"};
// Expected where the radio's state is left in doubt, for example after a missing answer, and not
// where it plainly refused to start transmitting.
const char* const kOffAndOn = "Switch the radio off and on.";

// Each entry ends with 1, even the one that stores its value: a radio that may still be
// transmitting is not reported as success. Channel indexes count from 0, so {1} refuses --channel
// 2.
std::vector<AlignFailure> AlignFailures() {
  return {
    {"without --yes", {}, {"--channel", "1", "--item", "mic", "--value", "120"}, 1,
     {"add --yes"}, {"did not enter"}, 0, false},
    {"channel 1 refused at the entry", {false, {0}, {}, {}, {}}, kMic, 1,
     {"entered the alignment mode but refused channel 1", "left in the alignment mode", kOffAndOn},
     {"did not enter"}, 0, false},
    {"channel 1 unanswered at the entry", {false, {}, {}, {0x30}, {}}, kMic, 1,
     {"did not answer the selection of channel 1", kOffAndOn}, {"did not enter"}, 0, false},
    {"cable cut at the entry", {false, {}, {}, {}, {0x30}}, kMic, 1,
     {"the line failed while selecting channel 1", kOffAndOn}, {"refused"}, 0, false},
    {"cable cut at the value", {false, {}, {}, {}, {0x3B}}, kMic, 1,
     {"the line failed (--channel 1 --item 1 --value 120, cable cut?)", kOffAndOn}, {"refused"},
     0, true},
    {"start of transmitting refused", {false, {}, {0x36}, {}, {}}, kMic, 1,
     {"refused to start transmitting (--channel 1 --item 1 --value 120); nothing was stored or written"},
     {}, 0, false},
    {"start of transmitting unanswered", {false, {}, {}, {0x36}, {}}, kMic, 1,
     {"did not answer (--channel 1 --item 1 --value 120); nothing was stored or written", kOffAndOn},
     {}, 0, false},
    {"stop of transmitting refused: written, with a warning", {false, {}, {0x37}, {}, {}}, kMic, 1,
     {"warning: the radio did not confirm that it stopped transmitting", "Download complete"}, {}, 1,
     true},
    {"another channel refused", {false, {1}, {}, {}, {}},
     {"--yes", "--channel", "2", "--item", "mic", "--value", "120"}, 1,
     {"the radio refused --channel 2 --item 1 --value 120; nothing was written"}, {}, 0, false},
  };
}

class AlignFailureTest : public CliRadioTest, public ::testing::WithParamInterface<AlignFailure> {};

TEST_P(AlignFailureTest, AlignTellsWhatTheRadioWasLeftIn) {
  const AlignFailure& c = GetParam();
  RadioSimOptions o;
  // Has to be set before StartRadio, which hands the options to the simulator.
  o.align = c.align;
  StartRadio(o, FreshDocument().RawImage());
  std::vector<std::string> args = {"align", "set", "--device", dir / "radio", "--lang", "en"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const CliRun run = Cli(args);
  EXPECT_EQ(run.status, c.status) << run.err;
  for (const char* words : c.says) EXPECT_TRUE(Contains(run.err, words)) << words << "\n" << run.err;
  // Checked apart from `says`, because an output could hold the right message and a contradicting
  // one at the same time.
  for (const char* words : c.saysNot) EXPECT_FALSE(Contains(run.err, words)) << words << "\n" << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), c.writes);
  bool live = false;
  // 0x3B carries a value. Looking for it in the radio's own log shows what arrived there, whatever
  // the program claims in its messages.
  for (const AlignLogEntry& e : sim->Alignment().Log()) live |= e.framed && e.code == 0x3B;
  EXPECT_EQ(live, c.valueSentLive);
}

INSTANTIATE_TEST_SUITE_P(Failures, AlignFailureTest, ::testing::ValuesIn(AlignFailures()),
                         [](const ::testing::TestParamInfo<AlignFailure>& info) {
                           // Turns a case's description into letters and digits, so a failing case
                           // can be picked by name with a test filter.
                           return test::CaseName(info.param.name);
                         });

// Bad arguments and settings that do not fit the radio stop before the
// alignment mode: the radio is at most read, never switched.
TEST_F(CliRadioTest, AlignChecksItsArgumentsBeforeTheAlignmentMode) {
  DocumentData radio = FreshDocument();
  radio.RereadGroups();
  // The array counts from 0, so this is channel 5, the one the commands below ask for.
  radio.EditChannels().channels[4].inUse = false;
  radio.Packed();
  StartRadio({}, radio.RawImage());
  // 256 is the first value too large for a byte. This is known from the arguments alone, so the
  // radio is not even read.
  CliRun run = Cli({"align", "set", "--device", dir / "radio", "--yes", "--channel", "1", "--item",
                    "mic", "--value", "256"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(sim->ReadBlocksSent(), 0);
  // The value is fine and the channel number is valid. That the channel is unused is known only
  // from the radio's content, hence the one block sent.
  run = Cli({"align", "set", "--device", dir / "radio", "--yes", "--lang", "en", "--channel", "5",
             "--item", "mic", "--value", "20"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "channel 5 is not in use; the radio did not enter the alignment mode"))
      << run.err;
  EXPECT_EQ(sim->ReadBlocksSent(), 1);
  EXPECT_TRUE(sim->Alignment().Log().empty());  // not even the switch byte
  run = Cli({"align", "set", "--device", dir / "radio", "--yes", "--lang", "zh", "--channel", "5",
             "--item", "mic", "--value", "20"});
  EXPECT_TRUE(Contains(run.err, "电台没有进入校准模式")) << run.err;
}

// The doctor has to do more than open the port: the expected line contains the serial number,
// which it can get only from the radio.
TEST_F(CliRadioTest, DoctorSaysTheCableWorksAndTheRadioAnswers) {
  StartRadio({}, FreshDocument().RawImage());
  CliRun run = Cli({"doctor", "--device", dir / "radio", "--lang", "en"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "The radio answers: KR-418 VHF, 1C010001")) << run.out;
  // The radio is gone before the second run, which asks for a path that never existed and must
  // name that as the cause.
  sim->Stop();
  server.join();
  run = Cli({"doctor", "--device", dir / "gone", "--lang", "en"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.out, "no such device")) << run.out;
}

}  // namespace
}  // namespace rp58

namespace rp58 {
namespace {

// Splits at each comma and knows nothing of quotes, so a quoted field that contains a comma would
// come out as two. Good for counting rows and for plain fields.
std::vector<std::vector<std::string>> CsvRows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  const Bytes bytes = ReadBytes(path);
  std::string text(bytes.begin(), bytes.end());
  std::size_t at = 0;
  while (at < text.size()) {
    // find gives npos when no line end is left, and min turns that into the end of the text, so a
    // last line without one is still read.
    const std::size_t nl = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, nl - at);
    std::vector<std::string> fields;
    std::size_t f = 0;
    // The <= matters for empty fields at the end: "a,," gives three fields, "a" and two empty
    // ones. With < the last would be lost.
    while (f <= line.size()) {
      const std::size_t comma = std::min(line.find(',', f), line.size());
      fields.push_back(line.substr(f, comma - f));
      f = comma + 1;
    }
    rows.push_back(fields);
    at = nl + 1;
  }
  return rows;
}

// rp58-cli history: one radio's reads in order, and the difference of the
// last two as diff(1) exits.
TEST_F(CliRadioTest, HistoryListsOneRadiosReadsAndTheDifferenceOfTheLastTwo) {
  DocumentData doc = FreshDocument();
  const RadioImage first = doc.RawImage();
  doc.EditChannels().Entry(5).squelchLevel = 11;
  // Taken after the edit, so `first` and `second` are two states of the same radio that differ in
  // one squelch level.
  const RadioImage second = doc.Packed();
  DocumentData other = FreshDocument();
  other.EditMarketing().serialNumber = "1C019999";
  const RadioImage otherRadio = other.Packed();
  // A fixed start that grows by a second for each read, so the order is settled and does not
  // depend on the speed of the test.
  std::time_t t = 1800000000;
  // The other radio's read lies between the two of the first one, so a history that went by
  // neighbouring entries would mix them up.
  for (const RadioImage* image : {&first, &otherRadio, &second})
    ASSERT_TRUE(ArchiveRead(Archive(), *image, ReadOrigin{}, 100, t++).ok);
  MarketingInfo m;
  m.Unpack(first);
  const std::string serial = m.serialNumber;

  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> lines;  // of stdout, in order; "" for none at all
  };
  // With --diff, 1 means that the two reads differ, and 2 that there are not two reads to compare,
  // as for the radio read just once. An unknown serial number gives 1.
  const std::vector<Case> cases = {
      {{"history", serial}, 0, {ImageSha256(first), ImageSha256(second)}},
      {{"history", "1C019999"}, 0, {ImageSha256(otherRadio)}},
      {{"history", "--diff", serial}, 1, {"--- ", "+++ ", "channel 5, Squelch: 4 → 11"}},
      {{"history", "--diff", "1C019999"}, 2, {""}},
      {{"history", "NOSUCH"}, 1, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back() + (c.args.size() > 2 ? " --diff" : ""));
    std::vector<std::string> args = c.args;
    // Goes in behind the command word, so the serial number stays last, which the check at the end
    // of the loop relies on.
    args.insert(args.begin() + 1, {"--lang", "en"});
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      if (line.empty()) {
        EXPECT_EQ(run.out, "");
        continue;
      }
      const std::size_t found = run.out.find(line, at);
      ASSERT_NE(found, std::string::npos) << line << " in\n" << run.out;
      // The next search starts behind this hit, so the expected pieces must follow one another in
      // the output and not merely occur in it.
      at = found + line.size();
    }
    // Another radio's read never shows.
    if (c.args.back() == serial) {
      EXPECT_FALSE(Contains(run.out, ImageSha256(otherRadio)));
    }
  }
}

// Each radio command archives its reads with their kind, a write's reads
// naming the file written (absolute), and history lists them with the read
// before the last write marked, in either language.
TEST_F(CliRadioTest, EveryCommandArchivesItsReadsWithTheirKind) {
  DocumentData doc = FreshDocument();
  StartRadio({}, doc.RawImage());
  // The simulator already has its image, so this edit reaches the radio only through the write
  // below.
  doc.EditChannels().Entry(5).squelchLevel = 11;
  PackAll(doc);
  WriteBytes(dir / "doc.p58", FileOf(doc.RawImage()));
  const std::string written = dir / "doc.p58";
  struct Case {
    std::vector<std::string> args;
    std::vector<ReadKind> kinds;  // the reads the command adds, oldest first
  };
  // The commands run in this order on one radio and one archive, and the history expected further
  // down is the sum of what they leave: five reads.
  const Case cases[] = {
      {{"read", "--device", dir / "radio", dir / "radio.p58"}, {ReadKind::kRead}},
      {{"write", "--device", dir / "radio", "--verify", written},
       {ReadKind::kBeforeWrite, ReadKind::kVerify}},
      {{"write", "--device", dir / "radio", written}, {ReadKind::kBeforeWrite}},
      {{"align", "show", "--device", dir / "radio", "--yes"}, {ReadKind::kAlignment}},
  };
  std::size_t listed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const CliRun run = Cli(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<ArchivedRead> reads = ListArchivedReads(Archive());
    // The archive may grow by exactly the reads of this command, and the size must be right before
    // the loop reads the entries behind `listed`.
    ASSERT_EQ(reads.size(), listed + c.kinds.size());
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      const ArchivedRead& r = reads[listed + i];
      EXPECT_EQ(r.kind, c.kinds[i]);
      // A plain read and an alignment read were not made for a file, so their entry must stay
      // empty and not repeat an earlier name.
      EXPECT_EQ(r.written, KindNamesDocument(r.kind) ? written : "");
    }
    listed = reads.size();
  }
  MarketingInfo m;
  m.Unpack(doc.RawImage());
  struct Listing {
    const char* lang;
    std::vector<std::string> lines;  // in order, each a part of one line
  };
  // Oldest first. The mark belongs to the fourth read, since the second write command was the last
  // one, and the read before the earlier write loses it.
  const Listing listings[] = {
      {"en",
       {"Read  \u2014", "Read before write  doc.p58", "Verify read  doc.p58",
        "Read before write (before last write)  doc.p58", "Alignment read  \u2014"}},
      {"zh", {"读取  \u2014", "写入前读取  doc.p58", "校验读取  doc.p58", "写入前读取（最后一次写入前）  doc.p58",
              "校准读取  \u2014"}},
  };
  for (const Listing& l : listings) {
    SCOPED_TRACE(l.lang);
    const CliRun run = Cli({"history", "--lang", l.lang, m.serialNumber});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = OutLines(run.out);
    ASSERT_EQ(lines.size(), l.lines.size()) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(Contains(lines[i], l.lines[i])) << lines[i];
  }
  // --diff names the kinds of the two reads it compares.
  const CliRun diff = Cli({"history", "--lang", "en", "--diff", m.serialNumber});
  EXPECT_TRUE(Contains(diff.out, "--- ")) << diff.out;
  EXPECT_TRUE(Contains(diff.out, "  Read before write (before last write)  ")) << diff.out;
  EXPECT_TRUE(Contains(diff.out, "  Alignment read  ")) << diff.out;
}

// rp58-cli support-bundle: a .tar.gz that tar lists, holding each file its
// CONTENTS.txt names, and never the access code's hash.
TEST_F(CliRadioTest, SupportBundleOpensWithTarAndHoldsWhatItListsAndNoHash) {
  // The test looks into the bundle with the system's tar, so it is skipped where that is not
  // installed.
  if (std::system("tar --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no tar";
  StartRadio({}, FreshDocument().RawImage());
  const std::string hash = "pbkdf2-sha256$1000$00112233$4455667788";
  // The ini file has ordinary settings next to the hash, so the end of the test can tell a
  // filtered file from one that was left out.
  const std::string ini = "[Initialize]\nCOM_PORT=2\n[Devices]\nCOM2=" + (dir / "radio") +
                          "\n[Service]\nAccessCodeHash=" + hash + "\n";
  WriteBytes(dir / "RP58Win.ini", test::Bytes(ini.begin(), ini.end()));
  ASSERT_EQ(Cli({"read", "--device", "COM2", dir / "a.p58"}).status, 0);  // a trace and a read
  const CliRun run = Cli({"support-bundle", "--lang", "en", dir / "bundle.tar.gz", dir / "a.p58"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Returns what the command prints to its standard output. If it cannot be started the text is
  // empty, and the comparisons below fail.
  const auto shell = [](const std::string& command) {
    std::string text;
    FILE* p = ::popen(command.c_str(), "r");
    char buf[4096];
    for (std::size_t n; p != nullptr && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
    if (p != nullptr) ::pclose(p);
    return text;
  };
  const std::string listed = shell("tar tzf '" + (dir / "bundle.tar.gz") + "'");
  // Kept in the order of the archive: the tar listing and the program's own output are both
  // compared with it as whole texts, so order counts.
  const std::vector<std::string> names = {"CONTENTS.txt", "last-transfer.jsonl", "last-read.P58",
                                          "open-document.P58", "versions.txt", "doctor.txt",
                                          "RP58Win.ini"};
  std::string expected;
  for (const std::string& n : names) expected += "rp58win-support/" + n + "\n";
  EXPECT_EQ(listed, expected);
  std::string stdoutNames;
  for (const std::string& n : names) stdoutNames += n + "\n";
  EXPECT_EQ(run.out, stdoutNames);
  const std::string contents =
      shell("tar xzf '" + (dir / "bundle.tar.gz") + "' -O rp58win-support/CONTENTS.txt");
  for (const std::string& n : names) {
    if (n == "CONTENTS.txt") continue;
    const std::string size =
        shell("tar xzf '" + (dir / "bundle.tar.gz") + "' -O rp58win-support/" + n + " | wc -c");
    // stoul reads the number out of wc's output, leaving aside spaces and the line end, so the
    // size can be compared with the one stated in CONTENTS.txt.
    EXPECT_TRUE(Contains(contents, n + "  (" + std::to_string(std::stoul(size)) + " bytes)"))
        << n << " " << size << "\n" << contents;
  }
  EXPECT_FALSE(Contains(contents, "Not included"));
  // The read is the archive's, the document the one given.
  EXPECT_EQ(shell("tar xzf '" + (dir / "bundle.tar.gz") + "' -O rp58win-support/open-document.P58 | sha256sum"),
            shell("sha256sum < '" + (dir / "a.p58") + "'"));
  EXPECT_TRUE(Contains(shell("tar xzf '" + (dir / "bundle.tar.gz") + "' -O rp58win-support/doctor.txt"),
                       dir / "radio"));
  // The contents of all files in the bundle in one text, so the hash would be found wherever it
  // had slipped in, not just in the ini file.
  const std::string everything = shell("tar xzf '" + (dir / "bundle.tar.gz") + "' -O");
  EXPECT_FALSE(Contains(everything, hash));
  EXPECT_FALSE(Contains(everything, "AccessCodeHash"));
  // The rest of the ini file is still there, so the hash was taken out and the file was not simply
  // dropped.
  EXPECT_TRUE(Contains(everything, "COM_PORT=2"));
  // An output that is a folder is refused and nothing is left behind.
  const CliRun folder = Cli({"support-bundle", "--lang", "en", dir / "."});
  EXPECT_EQ(folder.status, 1);
  EXPECT_TRUE(Contains(folder.err, "not a regular file")) << folder.err;
}

// Sets up a bench on which the simulator puts the next radio on the cable by itself, as a fleet
// run expects. StartFleet and WriteDocument are separate, because the argument test needs no
// radio.
class FleetTest : public CliRadioTest {
 protected:
  // A bench of radios made from the fresh document's image; every accepted
  // image is kept in order.
  void StartFleet(const FleetOptions& fleet, RadioSimOptions o = {}) {
    o.fleet = fleet;
    base = FreshDocument().RawImage();
    sim = std::make_unique<RadioSim>(base, o);
    // Set before the server thread starts. Set later, it would race with the thread that calls it
    // and could miss a write.
    sim->onWrite = [this](const RadioImage& image) { written.push_back(image); };
    ASSERT_TRUE(sim->Open(dir / "radio"));
    server = std::thread([this] { sim->Serve(); });
  }
  void WriteDocument() {
    DocumentData doc = FreshDocument();
    // A frequency that differs from the default, so finding 151.25 in a written image proves that
    // the document's channels arrived.
    doc.EditChannels().Entry(3).rx = 151.25;
    PackAll(doc);
    WriteBytes(dir / "fleet.p58", FileOf(doc.RawImage()));
  }
  RadioImage base;
  // Read it after Stop() and join(), as the tests here do, since the server thread appends to it
  // until then.
  std::vector<RadioImage> written;  // on the sim's thread until it is stopped
};

TEST_F(FleetTest, ThreeRadiosWithAniCodesAndAFailingOneInTheMiddleAreLoggedFieldByField) {
  FleetOptions fleet;
  fleet.radios = 3;
  // Faults are keyed by the radio's number, counted from 1, so the radio in the middle fails and
  // the run has to go on to the third.
  fleet.faults[2] = FleetFault::kRefuseWrite;
  StartFleet(fleet);
  WriteDocument();
  // Codes keep the width of the first one, so 0099 is followed by 0100. Radio 2 uses up 0100
  // although its write fails, and radio 3 gets 0101.
  const CliRun run = Cli({"program", "--device", dir / "radio", "--count", "3", "--ani-start",
                          "0099", "--log", dir / "fleet.csv", "--yes", "--lang", "en",
                          dir / "fleet.p58"});
  EXPECT_EQ(run.status, 1) << run.err;  // not every radio succeeded
  EXPECT_TRUE(Contains(run.err, "connect the next radio and switch it on")) << run.err;
  EXPECT_TRUE(Contains(run.err, "Radios programmed successfully: 2/3")) << run.err;
  sim->Stop();
  server.join();

  const auto rows = CsvRows(dir / "fleet.csv");
  // The header and three radios: the failed one has its row too. The checks below index these rows
  // directly.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"time", "serial_number", "production_number",
                                               "model", "band", "ani", "result",
                                               "written_sha256", "read_sha256", "position",
                                               "label", "plan"}));
  ASSERT_EQ(written.size(), 2u);  // radios 1 and 3
  const std::vector<std::string> serials = {"1C010001", "1C010002", "1C010003"};
  const std::vector<std::string> anis = {"0099", "0100", "0101"};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const auto& row = rows[static_cast<std::size_t>(k)];
    ASSERT_EQ(row.size(), 12u);
    EXPECT_EQ(row[9], std::to_string(k));
    EXPECT_TRUE(std::regex_match(row[0],
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")))
        << row[0];
    EXPECT_EQ(row[1], serials[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(row[2], "000" + std::to_string(k));
    EXPECT_EQ(row[3], "KR-418");
    EXPECT_EQ(row[4], "VHF");
    EXPECT_EQ(row[5], anis[static_cast<std::size_t>(k - 1)]);
    // The hash of what the radio held before the write. It is there for the failed radio as well,
    // because its read worked.
    EXPECT_EQ(row[8], ImageSha256(FleetRadioImage(base, k)));
  }
  EXPECT_EQ(rows[1][6], "ok");
  EXPECT_EQ(rows[2][6], "Data error");
  // No hash of a written image for the radio that refused it, so an empty field means that nothing
  // was stored.
  EXPECT_EQ(rows[2][7], "");
  EXPECT_EQ(rows[3][6], "ok");
  // Two images stand against three rows: written[0] is radio 1 and written[1] is radio 3, as radio
  // 2 accepted none.
  EXPECT_EQ(rows[1][7], ImageSha256(written[0]));
  EXPECT_EQ(rows[3][7], ImageSha256(written[1]));
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Each radio keeps its own numbers and gets its own code and the channels.
    MarketingInfo m;
    m.Unpack(written[i]);
    EXPECT_EQ(m.serialNumber, i == 0 ? "1C010001" : "1C010003");
    EXPECT_EQ(SignallingSettings::UnpackAni(written[i]).code, i == 0 ? "0099" : "0101");
    DocumentData got;
    got.EditRawImage() = written[i];
    UnpackAll(got);
    EXPECT_DOUBLE_EQ(got.Channels().Entry(3).rx, 151.25);
  }
  // Leaves out the failed radio, so a later run that goes by this list would take it up again.
  EXPECT_EQ(ProgrammedSerials(dir / "fleet.csv"),
            (std::vector<std::string>{"1C010001", "1C010003"}));
  // Every read kept, each the read before a write of the fleet's file.
  const std::vector<ArchivedRead> reads = ListArchivedReads(Archive());
  ASSERT_EQ(reads.size(), 3u);
  for (const ArchivedRead& r : reads) {
    EXPECT_EQ(r.kind, ReadKind::kBeforeWrite);
    EXPECT_EQ(r.written, dir / "fleet.p58");
  }
}

// The simulator runs on between the two program runs, so the bench still has radios 3 to 5 when
// the second one starts. The log is what tells it where to go on.
TEST_F(FleetTest, APlanGivesEachRadioItsOwnValuesAndAResumeProgramsOnlyTheRest) {
  FleetOptions fleet;
  fleet.radios = 5;
  StartFleet(fleet);
  WriteDocument();
  // By serial number for radios 1, 4 and 5, by position for radios 2 and 3.
  const std::string plan =
      "Serial,Position,ANI,Label,3.Tag,5.Receive\r\n"
      "1C010001,,0501,Car 1,ALPHA,\r\n"
      ",2,0502,Car 2,BRAVO,\r\n"
      ",3,0503,Car 3,CHARLIE,151.5\r\n"
      "1C010004,,0504,Car 4,DELTA,\r\n"
      "1C010005,,0505,Car 5,ECHO,\r\n";
  WriteBytes(dir / "plan.csv", test::Bytes(plan.begin(), plan.end()));
  // The count is the size of the whole fleet and not of one run: with 5 asked for and 2 in the
  // log, the resumed run does 3.
  const auto program = [this](const std::string& count, bool resume) {
    std::vector<std::string> args = {"program", "--device", dir / "radio", "--count", count,
                                     "--plan", dir / "plan.csv", "--log", dir / "fleet.csv",
                                     "--yes", "--lang", "en", dir / "fleet.p58"};
    // Goes in behind the command word. The two runs are otherwise alike apart from the count, and
    // they share one log.
    if (resume) args.insert(args.begin() + 1, "--resume");
    return Cli(args);
  };
  // The first run ends after radio 2 (the end of the day)...
  const CliRun first = program("2", false);
  EXPECT_EQ(first.status, 0) << first.err;
  // ...and the resumed run does radios 3 to 5 only.
  const CliRun second = program("5", true);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(Contains(second.err, "the next radio is number 3")) << second.err;
  EXPECT_TRUE(Contains(second.err, "Radios programmed successfully: 3/3")) << second.err;
  sim->Stop();
  server.join();

  // Two from the first run and three from the second. A resume that began again at radio 1 would
  // leave more images or a wrong order.
  ASSERT_EQ(written.size(), 5u);
  const char* const tags[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(i);
    MarketingInfo m;
    m.Unpack(written[i]);
    EXPECT_EQ(m.serialNumber, "1C01000" + std::to_string(i + 1));
    EXPECT_EQ(SignallingSettings::UnpackAni(written[i]).code, "050" + std::to_string(i + 1));
    DocumentData got;
    got.EditRawImage() = written[i];
    UnpackAll(got);
    const std::string tag = got.Channels().Entry(3).tag;
    // Cuts the spaces that fill up the tag, so "ECHO" compares equal. For a tag of nothing but
    // spaces, npos + 1 wraps to 0 and gives an empty text.
    EXPECT_EQ(tag.substr(0, tag.find_last_not_of(' ') + 1), tags[i]);
    EXPECT_DOUBLE_EQ(got.Channels().Entry(3).rx, 151.25);  // the document's own
    // Index 2 is radio 3, the one row of the plan with a receive frequency. An empty cell leaves
    // the document's own value.
    EXPECT_DOUBLE_EQ(got.Channels().Entry(5).rx,
                     i == 2 ? 151.5 : FreshDocument().Channels().Entry(5).rx);
  }
  const auto rows = CsvRows(dir / "fleet.csv");
  // One header and five radios, although the log was written by two runs: the second one appends
  // and adds no header.
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rows[k][6], "ok");
    EXPECT_EQ(rows[k][9], std::to_string(k));
    EXPECT_EQ(rows[k][10], "Car " + std::to_string(k));
    // Compared from the start only, because the row of radio 3 goes on with its frequency. That
    // row is checked in full below.
    EXPECT_EQ(rows[k][11].rfind("ANI=050" + std::to_string(k) + "; 3.Tag=" + tags[k - 1], 0), 0u)
        << rows[k][11];
  }
  EXPECT_EQ(rows[3][11], "ANI=0503; 3.Tag=CHARLIE; 5.Receive=151.5");
}

// The rows hold several more faults, such as the code 12X and position 1 given twice, but the
// column that is not known is the one that has to be named.
TEST_F(FleetTest, APlanThatDoesNotFitIsRefusedWithItsRowsBeforeAnyRadio) {
  FleetOptions fleet;
  fleet.radios = 2;
  StartFleet(fleet);
  WriteDocument();
  const std::string plan =
      "Position,ANI,3.Tag,4.Receive,9.Colour\n"
      "1,12X,OK,,\n"
      "1,0001,,999,\n";
  WriteBytes(dir / "plan.csv", test::Bytes(plan.begin(), plan.end()));
  const CliRun run = Cli({"program", "--device", dir / "radio", "--count", "2", "--plan",
                          dir / "plan.csv", "--yes", "--lang", "en", dir / "fleet.p58"});
  // Stopped first, because the checks below look at the images gathered on the server thread.
  sim->Stop();
  server.join();
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "nothing was written")) << run.err;
  EXPECT_TRUE(Contains(run.err, "9.Colour")) << run.err;  // the header is checked first
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(sim->FleetRadio(), 0);  // not even read
}

// Two different failures in a row, one before the write and one after it. Neither may end the run,
// and the log has to show how far each radio got.
TEST_F(FleetTest, VerifyFailureAndOtherHardwareFailTheirRadioAndTheRunGoesOn) {
  FleetOptions fleet;
  fleet.radios = 3;
  // Keeps a written radio on the cable for one more read. Without it the bench would move on, and
  // the verify would meet the next radio.
  fleet.readsAfterWrite = 1;  // the verify's read
  fleet.faults[1] = FleetFault::kOtherHardware;
  fleet.faults[2] = FleetFault::kStoreWrong;
  StartFleet(fleet);
  WriteDocument();
  const CliRun run = Cli({"program", "--device", dir / "radio", "--count", "3", "--verify",
                          "--log", dir / "fleet.csv", "--lang", "en", dir / "fleet.p58"});
  // One good radio out of three is not a success for the run as a whole.
  EXPECT_EQ(run.status, 1) << run.err;
  const auto rows = CsvRows(dir / "fleet.csv");
  ASSERT_EQ(rows.size(), 4u) << run.err;
  EXPECT_EQ(rows[1][6], "The hardware settings do not match!");
  EXPECT_EQ(rows[1][7], "");  // nothing written
  EXPECT_TRUE(Contains(rows[2][6], "Verify failed")) << rows[2][6];
  // The counterpart to the radio above: the hash tells that an image was sent, even though the
  // result is a failure.
  EXPECT_NE(rows[2][7], "");  // written, but the radio keeps something else
  EXPECT_EQ(rows[3][6], "ok");
  EXPECT_EQ(rows[3][5], "");  // no ANI codes asked for
}

TEST_F(FleetTest, CtrlCWhileWaitingForTheNextRadioEndsTheRun) {
  FleetOptions fleet;
  fleet.radios = 1;  // the second radio never comes
  StartFleet(fleet);
  WriteDocument();
  const pid_t pid = Spawn({"program", "--device", dir / "radio", "--count", "3", "--log",
                           dir / "fleet.csv", "--lang", "en", dir / "fleet.p58"});
  bool waiting = false;
  // Looks into the child's error output while it runs, for up to 100 * 50 ms = 5 s, so the signal
  // is tied to what the program has reached and not to a guess.
  for (int i = 0; i < 100 && !waiting; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Bytes err = ReadBytes(io / "err");
    waiting = Contains(std::string(err.begin(), err.end()), "--- radio 2 ---");
  }
  ASSERT_TRUE(waiting);
  // The heading appears a little before the wait itself begins, so the signal is held back until
  // the program is really waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  ::kill(pid, SIGINT);
  const CliRun run = Wait(pid);
  EXPECT_EQ(run.status, 1);  // 1 of 3
  // Counts the radios that were tried, not the three asked for. The shortfall shows in the exit
  // status.
  EXPECT_TRUE(Contains(run.err, "Radios programmed successfully: 1/1")) << run.err;
  // The radio that never came leaves no row, so the log has no half-finished entry.
  EXPECT_EQ(CsvRows(dir / "fleet.csv").size(), 2u);  // the header and radio 1
}

TEST_F(FleetTest, CtrlCDuringARadioEndsTheRunAfterThatRadio) {
  FleetOptions fleet;
  fleet.radios = 3;
  RadioSimOptions o;
  o.pace = true;  // a radio takes about a second
  StartFleet(fleet, o);
  WriteDocument();
  const pid_t pid = Spawn({"program", "--device", dir / "radio", "--count", "3", "--log",
                           dir / "fleet.csv", "--lang", "en", dir / "fleet.p58"});
  bool sending = false;  // the radio has begun its block
  // Looks more often than the test above, every 10 ms, because the signal has to fall within the
  // second or so that the radio takes.
  for (int i = 0; i < 200 && !sending; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const Bytes err = ReadBytes(io / "err");
    sending = Contains(std::string(err.begin(), err.end()), "Please wait");
  }
  ASSERT_TRUE(sending);
  ::kill(pid, SIGINT);
  const CliRun run = Wait(pid);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "stopping after the current radio")) << run.err;
  // One and not two: the radio in progress is finished, and the next one on the bench is not
  // begun.
  EXPECT_EQ(sim->AcceptedWrites(), 1);  // the write went through whole
  const auto rows = CsvRows(dir / "fleet.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][6], "ok");
}

// Ctrl+C while the verify waits for the radio's second power cycle: the
// radio was written, so the outcome says that, not a failure.
struct VerifyCancel {
  const char* name;
  // The command word that is run, also compared in the test, as a plain write keeps no log to
  // check.
  const char* command;  // program logs to fleet.csv
  const char* lang;
  const char* says;
};

// Takes StartFleet and WriteDocument from FleetTest and adds the parameter, so one test body
// covers both commands.
class CtrlCDuringTheVerifyWait : public FleetTest,
                                 public ::testing::WithParamInterface<VerifyCancel> {};

TEST_P(CtrlCDuringTheVerifyWait, IsWrittenVerifyCancelled) {
  const VerifyCancel& c = GetParam();
  FleetOptions fleet;
  // No reads are allowed after the write here, so the radio is gone when the verify asks for it
  // and the program stays in that wait.
  fleet.radios = 1;  // taken away once written: the verify waits
  StartFleet(fleet);
  WriteDocument();
  // Only program gets a count and a log. What both commands share is added below.
  std::vector<std::string> args =
      c.command == std::string("program")
          ? std::vector<std::string>{"program", "--verify", "--count", "1", "--log", dir / "fleet.csv"}
          : std::vector<std::string>{"write", "--verify"};
  args.insert(args.end(), {"--device", dir / "radio", "--yes", "--lang", c.lang, dir / "fleet.p58"});
  const pid_t pid = Spawn(args);
  bool waiting = false;
  // Up to 200 * 50 ms = 10 s, which has to cover the whole write before the second request for a
  // power cycle appears.
  for (int i = 0; i < 200 && !waiting; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Bytes err = ReadBytes(io / "err");
    const std::string text(err.begin(), err.end());
    // Looks for the wording of both languages, so the loop need not know which one the case has
    // chosen.
    waiting = Contains(text, "(2nd time of 2)") || Contains(text, "（第 2 次，共 2 次）");
  }
  ASSERT_TRUE(waiting);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(pid, SIGINT);
  const CliRun run = Wait(pid);
  // A cancelled verify is not a failure: the image was accepted, and the counter below confirms
  // it.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, c.says)) << run.err;
  EXPECT_FALSE(Contains(run.err, "could not read the radio back")) << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), 1);
  if (c.command == std::string("program")) {
    EXPECT_EQ(CsvRows(dir / "fleet.csv").size(), 2u);  // the header and the radio
    const Bytes log = ReadBytes(dir / "fleet.csv");
    const std::string text(log.begin(), log.end());
    // A CSV field with a comma has to be quoted. The English text has one and gets quotes, while
    // the Chinese text uses a wide comma, which is another character and needs none.
    const std::string field = std::string(c.says).find(',') == std::string::npos
                                  ? "," + std::string(c.says) + ","
                                  : ",\"" + std::string(c.says) + "\",";
    // Searches the raw text, because CsvRows would split the quoted English result at its comma.
    EXPECT_TRUE(Contains(text, field)) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CtrlCDuringTheVerifyWait,
    ::testing::Values(VerifyCancel{"program", "program", "en", "written, verify cancelled"},
                      VerifyCancel{"program in Chinese", "program", "zh", "已写入，校验已取消"},
                      VerifyCancel{"write", "write", "en", "written, verify cancelled"}),
    [](const ::testing::TestParamInfo<VerifyCancel>& info) {
      return test::CaseName(info.param.name);
    });

// The device does not exist, so a check that came after opening the port would fail with 1. The 2
// expected here shows that the arguments were judged first.
TEST_F(FleetTest, ArgumentsRefusedBeforeAnyRadio) {
  WriteDocument();
  struct Case {
    std::vector<std::string> args;
    const char* english;
    const char* chinese;
  };
  // Three codes from 98 are 98, 99 and 100, and the last no longer fits in two digits. The long
  // code has 16 digits, one more than allowed.
  const std::vector<Case> cases = {
      {{"--count", "3", "--ani-start", "98"}, "radio 3 would not fit in 2 digits",
       "第 3 台电台的 ANI 编码超出 2 位"},
      {{"--ani-start", "12a"}, "1 to 15 decimal digits", "1 到 15 位十进制数字"},
      {{"--ani-start", "1234567890123456"}, "1 to 15 decimal digits", "1 到 15 位十进制数字"},
      {{"--count", "0"}, "--count needs a number", "--count 需要 1 到 1000000 之间的数字"},
      {{"--resume"}, "--resume needs --log", "--resume 需要 --log"},
  };
  for (const Case& c : cases) {
    for (const char* lang : {"en", "zh"}) {
      // --lang stands before the command here, while other tests put it behind, so both places are
      // covered.
      std::vector<std::string> args = {"--lang", lang, "program", "--device", dir / "none"};
      args.insert(args.end(), c.args.begin(), c.args.end());
      args.push_back(dir / "fleet.p58");
      const CliRun run = Cli(args);
      const char* words = lang == std::string("en") ? c.english : c.chinese;
      EXPECT_EQ(run.status, 2) << words;
      EXPECT_TRUE(Contains(run.err, words)) << run.err;
    }
  }
}

}  // namespace
}  // namespace rp58
