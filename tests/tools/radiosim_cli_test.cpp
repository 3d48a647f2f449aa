// rp58-radiosim run as a program: its link, its image options and its exit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/serial_port.h"
#include "support/clone_fakes.h"
#include "document/document_file.h"
#include "support/test_support.h"
#include "image/document_data.h"

extern char** environ;

namespace rp58 {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::WriteBytes;

// Runs the simulator beside the test: Spawn returns while it is still working, and Wait collects
// it. The captures have fixed names that each Spawn empties, so run one program at a time.
class RadioSimCli : public ::testing::Test {
 protected:
  pid_t Spawn(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (io / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (io / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(RP58_RADIOSIM_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The program gets the test's own environment, unchanged.
    EXPECT_EQ(posix_spawn(&pid, RP58_RADIOSIM_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by a signal gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Waits until the link exists (the program prints its path then).
  bool LinkAppears(const std::string& link) {
    // 200 tries 10 ms apart, so it gives up after about two seconds.
    for (int i = 0; i < 200; ++i) {
      struct stat st {};
      // lstat looks at the link itself, so it counts even if its target can't be reached.
      if (::lstat(link.c_str(), &st) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::string Err() {
    const Bytes b = ReadBytes(io / "err");
    return std::string(b.begin(), b.end());
  }

  test::TempDir dir;
  test::TempDir io;
};

TEST_F(RadioSimCli, ServesTheGivenImageSavesWritesAndCleansUpOnCtrlC) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  // The tag makes the image differ from the defaults, so a matching read shows that the image came
  // from --image.
  doc.EditChannels().Entry(3).tag = "SIMIMAGE";
  PackAll(doc);
  const auto file = EncodeDocumentFile(doc.RawImage(), 1.5);
  WriteBytes(dir / "in.p58", Bytes(file.begin(), file.end()));
  const std::string link = dir / "radio";
  const pid_t pid = Spawn({"--link", link, "--image", dir / "in.p58", "--save", dir / "out.p58"});
  ASSERT_TRUE(LinkAppears(link));

  SerialPort port;
  PortSettings s;
  s.device = link;
  port.Stage(s);
  ASSERT_TRUE(port.Open());
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{port, sink, prompter, 1};
  RadioImage read;
  int progress = 0;
  ASSERT_TRUE(CloneRead(ctx, read, progress));
  EXPECT_EQ(read, doc.RawImage());

  RadioImage changed = doc.RawImage();
  // One changed byte tells the written image apart from the one the simulator started with.
  changed[280] = 0x01;
  progress = 0;
  ASSERT_TRUE(CloneWrite(ctx, changed, progress));
  port.Close();
  ::kill(pid, SIGINT);
  // Exit code 0 means the program handled SIGINT; the default action would end it by signal and
  // give -1. The link and the saved file are checked only after this wait, when cleaning up is
  // over.
  EXPECT_EQ(Wait(pid), 0) << Err();
  const Bytes out = ReadBytes(io / "out");
  EXPECT_EQ(std::string(out.begin(), out.end()), link + "\n");  // the device path
  struct stat st {};
  EXPECT_NE(::lstat(link.c_str(), &st), 0);  // the link went with it
  const Bytes saved = ReadBytes(dir / "out.p58");
  ASSERT_EQ(saved.size(), 430u);
  // Only the 422 image bytes are compared, not the 8 of the split.
  EXPECT_TRUE(std::equal(changed.bytes.begin(), changed.bytes.end(), saved.begin()));
}

TEST_F(RadioSimCli, NeverReplacesAFileThatIsNotALink) {
  WriteBytes(dir / "precious", Bytes{1, 2, 3});
  // A plain file at the link's path makes the program stop with 1 and leave the file as it was.
  EXPECT_EQ(Wait(Spawn({"--link", dir / "precious"})), 1);
  EXPECT_EQ(ReadBytes(dir / "precious"), (Bytes{1, 2, 3}));
}

TEST_F(RadioSimCli, BadArgumentsAreUsageErrors) {
  // Refused values, an option without its value and an unknown option all end with 2.
  const std::vector<std::vector<std::string>> cases = {
      {"--answer", "sometimes"}, {"--junk", "-3"}, {"--identity", "1,2,3"},
      {"--header", "1,2,300"},   {"--poll-delay"}, {"--frobnicate"}};
  for (const auto& args : cases) {
    EXPECT_EQ(Wait(Spawn(args)), 2) << args[0];
  }
}

TEST_F(RadioSimCli, UnreadableImageFails) {
  // The command line is well formed here, so the exit code is 1 and not the 2 of a usage error.
  EXPECT_EQ(Wait(Spawn({"--image", dir / "missing.p58"})), 1);
}

}  // namespace
}  // namespace rp58
