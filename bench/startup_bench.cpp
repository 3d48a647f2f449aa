// Start-up of rp58win against an empty Qt Widgets program, in the same run,
// as whole processes measured two ways:
//   shown    the process quits as soon as its window's first paint has been
//            flushed: time from exec to that point, peak resident memory;
//   settled  the process quits once it has been idle for a while after that
//            paint, so what a program does right after its window is up
//            counts: time from exec to the end of that work, peak memory.
// Each round starts every program in a fresh working directory (so rp58win
// writes its INI file and the default band template, as on a first start)
// with COM1 mapped to a pseudo-terminal.
//
// Usage: rp58_bench_startup [ROUNDS]   (default 15; min/median/max shown)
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
// made, window built and shown, first paint begun, first paint flushed,
// idle after it (settled runs only).
constexpr const char* kMarks[] = {"main", "qapp", "init", "paint", "shown", "settled"};
constexpr int kMarkCount = 6;
constexpr int kShown = 4, kSettled = 5;

enum class Mode { kShown, kSettled };

struct Sample {
  double ms = 0;  // exec to "shown" or "settled"
  double markMs[kMarkCount] = {};
  long maxRssKiB = 0;
  double cpuMs = 0;  // user + system time of the whole run
  bool ok = false;
};

std::string SelfDir() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

Sample RunOnce(const std::string& program, const std::string& ptyName, Mode mode,
               const char* arg = nullptr) {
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
  std::vector<std::string> env = {
      "RP58_BENCH_FD=" + std::to_string(childFd), "XDG_RUNTIME_DIR=" + dir + "/runtime",
      std::string("RP58_BENCH_QUIT=") + (mode == Mode::kShown ? "shown" : "settled")};
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  env.push_back(std::string("QT_QPA_PLATFORM=") + (platform ? platform : "offscreen"));
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) && std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) &&
        std::strncmp(*e, "RP58_BENCH_", 11))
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
  const int last = mode == Mode::kShown ? kShown : kSettled;
  int found = 0;
  for (int i = 0; i <= last; ++i) {
    const std::string key = std::string(kMarks[i]) + " ";
    const auto at = text.find(key);
    if (at == std::string::npos) continue;
    s.markMs[i] = (std::atoll(text.c_str() + at + key.size()) - start) / 1e6;
    ++found;
  }
  s.ms = s.markMs[last];
  s.ok = found == last + 1;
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

struct Stats {
  double min = 0, median = 0, max = 0;
};

Stats Summary(std::vector<double> v) {
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// All runs of one program in one mode.
struct Series {
  const char* name;
  std::string program;
  const char* arg;
  std::vector<double> ms, kib, cpu, marks[kMarkCount];

  void Add(const Sample& s) {
    ms.push_back(s.ms);
    kib.push_back(static_cast<double>(s.maxRssKiB));
    cpu.push_back(s.cpuMs);
    for (int m = 0; m < kMarkCount; ++m) marks[m].push_back(s.markMs[m]);
  }
};

void PrintStats(const char* name, const Series& s) {
  const Stats t = Summary(s.ms), m = Summary(s.kib), c = Summary(s.cpu);
  std::printf("  %-22s %6.1f %6.1f %6.1f  %7.0f %7.0f %7.0f  %6.1f\n", name, t.min, t.median,
              t.max, m.min, m.median, m.max, c.median);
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

  const Mode modes[] = {Mode::kShown, Mode::kSettled};
  // [mode][program]: empty window, rp58win, empty window with one text line.
  Series series[2][3];
  for (auto& m : series) {
    m[0] = {"empty Qt Widgets", empty, nullptr, {}, {}, {}, {}};
    m[1] = {"rp58win", tool, nullptr, {}, {}, {}, {}};
    m[2] = {"empty + one text line", empty, "--text", {}, {}, {}, {}};
  }
  RunOnce(empty, ptyName, Mode::kShown);  // warm the file cache for both
  RunOnce(tool, ptyName, Mode::kShown);
  for (int i = 0; i < rounds; ++i) {
    for (int m = 0; m < 2; ++m) {
      for (Series& s : series[m]) {
        const Sample sample = RunOnce(s.program, ptyName, modes[m], s.arg);
        if (!sample.ok) {
          std::fprintf(stderr, "round %d: %s failed\n", i, s.name);
          return 1;
        }
        s.Add(sample);
      }
    }
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("start-up, %d rounds, platform %s\n", rounds, platform ? platform : "offscreen");
  for (int m = 0; m < 2; ++m) {
    const Series* s = series[m];
    std::printf("%s\n", m == 0 ? "quit when the window is shown (first paint flushed):"
                               : "quit when idle after the first paint (work right after it counts):");
    std::printf("  %-22s %20s  %23s  %6s\n", "", "time ms min/med/max", "peak RSS KiB min/med/max",
                "CPU ms");
    for (int p = 0; p < 3; ++p) PrintStats(s[p].name, s[p]);
    const double tt = Summary(s[1].ms).median / Summary(s[0].ms).median;
    const double tm = Summary(s[1].kib).median / Summary(s[0].kib).median;
    std::printf("  %-22s %13.2fx %22.2fx   (medians; goal <= 1.5x time, <= 1.3x memory)\n",
                "rp58win / empty", tt, tm);
    // What Qt alone needs to show any text against the empty window: a floor
    // under every program that shows its texts, this one included.
    std::printf("  %-22s %13.2fx %22.2fx\n", "text line / empty",
                Summary(s[2].ms).median / Summary(s[0].ms).median,
                Summary(s[2].kib).median / Summary(s[0].kib).median);
    std::printf("  %-22s %13.2fx %22.2fx\n", "rp58win / text line",
                Summary(s[1].ms).median / Summary(s[2].ms).median,
                Summary(s[1].kib).median / Summary(s[2].kib).median);
  }
  // CPU time covers the whole run; it depends less on the machine's load
  // than the wall time does. The text line shows what fonts alone cost.
  std::printf("milestones, ms after exec (medians, settled runs):\n  %-22s", "");
  for (const char* m : kMarks) std::printf(" %8s", m);
  for (const Series& s : series[1]) {
    std::printf("\n  %-22s", s.name);
    for (const auto& v : s.marks) std::printf(" %8.1f", Summary(v).median);
  }
  std::printf("\n");
  ::close(master);
  return 0;
}
