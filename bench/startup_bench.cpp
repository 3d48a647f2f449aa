// Start-up of rp58win against an empty Qt Widgets program, in the same run:
// the time from exec to the first paint of the main window, and the peak
// resident memory of the process. Each round starts both programs in a
// fresh working directory (so rp58win writes its INI file and the default
// band template, as on a first start) with COM1 mapped to a pseudo-terminal.
//
// Usage: rp58_bench_startup [ROUNDS]   (default 15; medians are shown)
// The platform is QT_QPA_PLATFORM when set, else offscreen.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milestones the child reports, in order: entering main, QApplication
// made, window built and shown, first paint begun, first paint flushed.
constexpr const char* kMarks[] = {"main", "qapp", "init", "paint", "shown"};
constexpr int kMarkCount = 5;

struct Sample {
  double ms = 0;  // exec to "shown"
  double markMs[kMarkCount] = {};
  long maxRssKiB = 0;
  double cpuMs = 0;  // user + system time of the whole run
  bool ok = false;
};

std::string SelfDir() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

Sample RunOnce(const std::string& program, const std::string& ptyName, const char* arg = nullptr) {
  Sample s;
  char dirTemplate[] = "/tmp/rp58-startup-XXXXXX";
  const std::string dir = ::mkdtemp(dirTemplate) ? dirTemplate : "";
  if (dir.empty()) return s;
  std::ofstream(dir + "/RP58Win.ini") << "[Devices]\nCOM1=" << ptyName << "\n";
  std::filesystem::create_directory(dir + "/runtime");
  ::chmod((dir + "/runtime").c_str(), 0700);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return s;
  const int childFd = ::dup(fds[1]);  // inherited: no O_CLOEXEC
  std::vector<std::string> env = {"RP58_BENCH_FD=" + std::to_string(childFd),
                                  "XDG_RUNTIME_DIR=" + dir + "/runtime"};
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  env.push_back(std::string("QT_QPA_PLATFORM=") + (platform ? platform : "offscreen"));
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16))
      env.push_back(*e);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string prog = program;
  std::string extra = arg ? arg : "";
  char* argv[] = {prog.data(), arg ? extra.data() : nullptr, nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = 0;
  const auto t0 = std::chrono::steady_clock::now();
  const int rc = ::posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(childFd);
  ::close(fds[1]);
  if (rc != 0) {
    ::close(fds[0]);
    return s;
  }
  // Read the marks until the pipe closes (the child exits) or 20 s pass.
  std::string text;
  char buf[512];
  pollfd p{fds[0], POLLIN, 0};
  while (::poll(&p, 1, 20000) == 1) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  const long long start =
      std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count();
  int found = 0;
  for (int i = 0; i < kMarkCount; ++i) {
    const std::string key = std::string(kMarks[i]) + " ";
    const auto at = text.find(key);
    if (at == std::string::npos) continue;
    s.markMs[i] = (std::atoll(text.c_str() + at + key.size()) - start) / 1e6;
    ++found;
  }
  s.ms = s.markMs[kMarkCount - 1];
  s.ok = found == kMarkCount;
  if (!s.ok) ::kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  s.maxRssKiB = usage.ru_maxrss;
  s.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  s.ok = s.ok && WIFEXITED(status);
  std::filesystem::remove_all(dir);
  return s;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::string dir = SelfDir();
  const std::string empty = dir + "/rp58_bench_startup_empty";
  const std::string tool = dir + "/rp58_bench_startup_rp58win";

  // A pseudo-terminal for COM1, so the port opens as with a cable plugged in.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    std::perror("pseudo-terminal");
    return 1;
  }
  const std::string ptyName = ::ptsname(master);

  std::vector<double> emptyMs, toolMs, textMs, emptyKiB, toolKiB, textKiB, emptyCpu, toolCpu,
      textCpu;
  std::vector<double> emptyMarks[kMarkCount], toolMarks[kMarkCount], textMarks[kMarkCount];
  RunOnce(empty, ptyName);  // warm the file cache for both
  RunOnce(tool, ptyName);
  for (int i = 0; i < rounds; ++i) {
    const Sample a = RunOnce(empty, ptyName);
    const Sample b = RunOnce(tool, ptyName);
    const Sample c = RunOnce(empty, ptyName, "--text");
    if (!a.ok || !b.ok || !c.ok) {
      std::fprintf(stderr, "round %d failed (empty %d, rp58win %d)\n", i, a.ok, b.ok);
      return 1;
    }
    for (int m = 0; m < kMarkCount; ++m) {
      emptyMarks[m].push_back(a.markMs[m]);
      toolMarks[m].push_back(b.markMs[m]);
      textMarks[m].push_back(c.markMs[m]);
    }
    emptyCpu.push_back(a.cpuMs);
    toolCpu.push_back(b.cpuMs);
    textCpu.push_back(c.cpuMs);
    textMs.push_back(c.ms);
    textKiB.push_back(static_cast<double>(c.maxRssKiB));
    emptyMs.push_back(a.ms);
    toolMs.push_back(b.ms);
    emptyKiB.push_back(static_cast<double>(a.maxRssKiB));
    toolKiB.push_back(static_cast<double>(b.maxRssKiB));
  }
  const double et = Median(emptyMs), tt = Median(toolMs);
  const double em = Median(emptyKiB), tm = Median(toolKiB);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("start-up, %d rounds, platform %s (medians)\n", rounds,
              platform ? platform : "offscreen");
  // CPU time covers the whole run (start-up, the work deferred until the
  // window is up, the idle wait before quitting); it depends less on the
  // machine's load than the wall time does.
  std::printf("  %-22s %9s %12s %8s\n", "", "time ms", "peak RSS KiB", "CPU ms");
  std::printf("  %-22s %9.1f %12.0f %8.1f\n", "empty Qt Widgets", et, em, Median(emptyCpu));
  std::printf("  %-22s %9.1f %12.0f %8.1f\n", "rp58win", tt, tm, Median(toolCpu));
  std::printf("  %-22s %9.1f %12.0f %8.1f   (reference: what fonts alone cost)\n",
              "empty + one text line", Median(textMs), Median(textKiB), Median(textCpu));
  std::printf("  %-22s %9.2fx %11.2fx   (goal <= 1.5x time, <= 1.3x memory)\n", "ratio", tt / et,
              tm / em);
  std::printf("milestones, ms after exec (medians):\n  %-22s", "");
  for (const char* m : kMarks) std::printf(" %8s", m);
  std::printf("\n  %-22s", "empty Qt Widgets");
  for (auto& v : emptyMarks) std::printf(" %8.1f", Median(v));
  std::printf("\n  %-22s", "empty + one text line");
  for (auto& v : textMarks) std::printf(" %8.1f", Median(v));
  std::printf("\n  %-22s", "rp58win");
  for (auto& v : toolMarks) std::printf(" %8.1f", Median(v));
  std::printf("\n");
  ::close(master);
  return 0;
}
