// The fixture of rp58-cli's radio tests: the program run in a folder of its
// own against the virtual radio, which serves on a thread of the test, with
// its own archive of reads.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "document/document_file.h"
#include "image/document_data.h"
#include "radio_sim.h"
#include "support/test_support.h"

extern char** environ;

namespace rp58 {

using test::Bytes;
using test::ReadBytes;
using test::WriteBytes;

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline DocumentData FreshDocument() {
  DocumentData data;
  SetDocumentDefaults(data);
  PackAll(data);
  return data;
}

inline Bytes FileOf(const RadioImage& image, double split = 0.0) {
  const auto bytes = EncodeDocumentFile(image, split);
  return Bytes(bytes.begin(), bytes.end());
}

class CliRadioTest : public ::testing::Test {
 protected:
  // Each test keeps its reads in its own archive.
  void SetUp() override { ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1); }
  std::string Archive() const { return dir / "data/rp58win/reads"; }
  void StartRadio(const RadioSimOptions& options, const RadioImage& image) {
    sim = std::make_unique<RadioSim>(image, options);
    ASSERT_TRUE(sim->Open(dir / "radio"));
    server = std::thread([this] { sim->Serve(); });
  }
  void TearDown() override {
    if (sim) sim->Stop();
    if (server.joinable()) server.join();
  }

  // The locale rp58-cli runs in.
  std::string lang = "zh_CN.UTF-8";

  // Starts rp58-cli in `dir` (where it finds RP58Win.ini) with its output
  // going to files.
  pid_t Spawn(const std::vector<std::string>& args, const std::string& input = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!input.empty()) posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDWR, 0);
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
    test::ChildEnvironment env({"LANG=" + lang});
    EXPECT_EQ(posix_spawn(&pid, RP58_CLI_PATH, &actions, nullptr, argv.data(), env.Get()), 0);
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

}  // namespace rp58
