// rp58-cli's radio commands run as a program against the virtual radio,
// which serves on a thread of the test.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "base/com_devices.h"
#include "document/document_file.h"
#include "support/test_support.h"
#include "image/document_data.h"
#include "pseudo_terminal.h"
#include "radio_sim.h"

extern char** environ;

namespace rp58 {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::WriteBytes;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

DocumentData FreshDocument() {
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  return data;
}

Bytes FileOf(const RadioImage& image, double split = 0.0) {
  const auto bytes = EncodeDocumentFile(image, split);
  return Bytes(bytes.begin(), bytes.end());
}

class CliRadioTest : public ::testing::Test {
 protected:
  void StartRadio(const RadioSimOptions& options, const RadioImage& image) {
    sim = std::make_unique<RadioSim>(image, options);
    ASSERT_TRUE(sim->Open(dir / "radio"));
    server = std::thread([this] { sim->Serve(); });
  }
  void TearDown() override {
    if (sim) sim->Stop();
    if (server.joinable()) server.join();
  }

  // Starts rp58-cli in `dir` (where it finds RP58Win.ini) with its output
  // going to files.
  pid_t Spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (io / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (io / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string workDir = dir / ".";
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    std::vector<char*> argv{const_cast<char*>(RP58_CLI_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, RP58_CLI_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  CliRun Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    CliRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const Bytes out = ReadBytes(io / "out"), err = ReadBytes(io / "err");
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    return run;
  }
  CliRun Cli(const std::vector<std::string>& args) { return Wait(Spawn(args)); }

  test::TempDir dir;
  test::TempDir io;
  std::unique_ptr<RadioSim> sim;
  std::thread server;
};

TEST_F(CliRadioTest, ReadWritesTheRadiosImageAsANewDocument) {
  const RadioImage image = FreshDocument().image;
  RadioSimOptions o;
  o.pace = true;
  StartRadio(o, image);
  const CliRun run = Cli({"read", "--device", dir / "radio", dir / "radio.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir / "radio.p58"), FileOf(image));
  EXPECT_TRUE(Contains(run.err, "读取功能")) << run.err;
  EXPECT_TRUE(Contains(run.err, "读取完成")) << run.err;
}

TEST_F(CliRadioTest, ComNameResolvesThroughTheIniFile) {
  StartRadio({}, FreshDocument().image);
  const std::string ini = "[Devices]\nCOM2=" + dir / "radio" + "\n";
  WriteBytes(dir / "RP58Win.ini", Bytes(ini.begin(), ini.end()));
  const CliRun run = Cli({"read", "--device", "COM2", "out.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir / "out.p58").size(), 430u);
}

TEST_F(CliRadioTest, CtrlCWhileWaitingForThePollWritesNothing) {
  RadioSimOptions o;
  o.answer = RadioSimOptions::Answer::kPoll;
  o.pollDelayMs = 60000;
  StartRadio(o, FreshDocument().image);
  const pid_t pid = Spawn({"read", "--device", dir / "radio", dir / "never.p58"});
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  ::kill(pid, SIGINT);
  const CliRun run = Wait(pid);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "cancelled")) << run.err;
  EXPECT_TRUE(ReadBytes(dir / "never.p58").empty());
  EXPECT_EQ(::access((dir / "never.p58").c_str(), F_OK), -1);
}

TEST_F(CliRadioTest, WriteKeepsTheRadiosOwnBytesAndLeavesTheFile) {
  DocumentData radioDoc = FreshDocument();
  for (std::size_t i = 0; i < 18; ++i)
    radioDoc.hardware.alignment[i] = static_cast<std::uint8_t>(0x20 + i);
  PackAll(radioDoc);
  StartRadio({}, radioDoc.image);
  DocumentData doc = FreshDocument();
  doc.channels.Entry(1).tag = "FROMFILE";
  PackAll(doc);
  const Bytes file = FileOf(doc.image, doc.defaultSplit);
  WriteBytes(dir / "doc.p58", file);

  const CliRun run = Cli({"write", "--device", dir / "radio", dir / "doc.p58"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "写入完成")) << run.err;
  EXPECT_EQ(ReadBytes(dir / "doc.p58"), file);
  DocumentData written;
  SetDocumentDefaults(written);
  written.image = sim->Image();
  UnpackAll(written);
  EXPECT_EQ(written.channels.Entry(1).tag, "FROMFILE");
  EXPECT_EQ(written.hardware.alignment, radioDoc.hardware.alignment);
}

TEST_F(CliRadioTest, WriteToOtherHardwareIsRefused) {
  RadioSimOptions o;
  o.identity = std::array<std::uint8_t, 5>{1, 2, 3, 4, 5};
  StartRadio(o, FreshDocument().image);
  WriteBytes(dir / "doc.p58", FileOf(FreshDocument().image));
  const CliRun run = Cli({"write", "--device", dir / "radio", dir / "doc.p58"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "硬件设置不匹配!")) << run.err;
  EXPECT_EQ(sim->AcceptedWrites(), 0);
}

TEST_F(CliRadioTest, CableTest) {
  StartRadio({}, FreshDocument().image);
  CliRun run = Cli({"cable-test", "--device", dir / "radio"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "cable and port work")) << run.out;

  PseudoTerminal bare;
  ASSERT_TRUE(bare.Open());
  run = Cli({"cable-test", "--device", bare.SlavePath()});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.out, "no echo at all")) << run.out;
}

TEST_F(CliRadioTest, PortThatDoesNotOpenSaysWhy) {
  const CliRun run = Cli({"read", "--device", dir / "missing", dir / "out.p58"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "串口错误\n" + dir / "missing" + ": 没有此设备")) << run.err;
}

TEST_F(CliRadioTest, DeviceIsRequired) {
  EXPECT_EQ(Cli({"read", dir / "out.p58"}).status, 2);
  EXPECT_EQ(Cli({"cable-test"}).status, 2);
}

// The output is checked before the radio is asked for anything, so the user
// never power-cycles the radio for nothing.
TEST_F(CliRadioTest, ReadChecksTheOutputBeforeTheTransfer) {
  StartRadio({}, FreshDocument().image);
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
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return pid;
  };
  {
    PseudoTerminal bare;
    ASSERT_TRUE(bare.Open());
    const pid_t pid = pulled(bare.SlavePath(), "/dev/null");
    bare.Close();
    const CliRun run = Wait(pid);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "检查是否连接到" + bare.SlavePath() + "\n")) << run.err;
  }
  {
    PseudoTerminal bare;
    ASSERT_TRUE(bare.Open());
    const pid_t pid = pulled("COM2", bare.SlavePath());
    bare.Close();
    const CliRun run = Wait(pid);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "检查是否连接到COM 2\n")) << run.err;
  }
  CliRun run;
  for (const char* name : {"COM9", "com0", "COM12"}) {
    run = Cli({"read", "--device", name, "out.p58"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, std::string(name) + ": 只有 COM1 到 COM4。")) << run.err;
  }
  run = Cli({"read", "--device", "COM3", "out.p58"});  // the default /dev/ttyS2 of COM3
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "串口错误\nCOM3 (/dev/ttyS2): ")) << run.err;
}

}  // namespace
}  // namespace rp58
