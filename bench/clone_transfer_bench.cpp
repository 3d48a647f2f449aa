// Clone read, write and checked write against the paced virtual radio on a
// pseudo-terminal, each compared with the 9600-baud wire time and with the
// floor of this set-up: a loop of plain write/poll/read calls that sends as
// many bytes one at a time and waits for each echo, from a minimal echoer on
// its own pseudo-terminal that answers each byte one wire time later (none
// of the tool's port code, none of the virtual radio).
// Also reports the transfer thread's CPU time as a share of its wall time.
//
// Usage: rp58_bench_clone [ROUNDS]   (default 5; the median round is shown)
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "clone/byte_io.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/serial_port.h"
#include "clone/transfer_sink.h"
#include "support/clone_fakes.h"
#include "image/document_data.h"
#include "radio_sim.h"

namespace rp58 {
namespace {

struct Sample {
  double wallMs = 0;
  double cpuMs = 0;
};

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

Sample Measure(const std::function<void()>& run) {
  const double cpu0 = ThreadCpuMs();
  const auto t0 = std::chrono::steady_clock::now();
  run();
  const auto t1 = std::chrono::steady_clock::now();
  return {std::chrono::duration<double, std::milli>(t1 - t0).count(), ThreadCpuMs() - cpu0};
}

Sample Median(std::vector<Sample> v) {
  std::sort(v.begin(), v.end(),
            [](const Sample& a, const Sample& b) { return a.wallMs < b.wallMs; });
  return v[v.size() / 2];
}

// Bytes on the tool's receive line: every echo and every radio byte.
constexpr int kReadBytes = 1 + (3 + 422 + 1) + 1;   // echo 70, block, echo 06
constexpr int kWriteBytes = (1 + 3 + 422 + 1) + 1;  // echoes, answer
constexpr double kWireMsPerByte = 10.0 * 1000.0 / 9600.0;

// The floor's far end: echoes every byte one wire time after the later of
// its arrival and the previous echo, as a paced radio would.
class EchoFloor {
 public:
  bool Open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return false;
    near_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    if (near_ < 0) return false;
    termios tio{};
    for (int fd : {near_, master_}) {
      if (::tcgetattr(fd, &tio) != 0) return false;
      ::cfmakeraw(&tio);
      if (::tcsetattr(fd, TCSANOW, &tio) != 0) return false;
    }
    thread_ = std::thread([this] { Serve(); });
    return true;
  }
  ~EchoFloor() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (near_ >= 0) ::close(near_);
    if (master_ >= 0) ::close(master_);
  }
  // Sends `bytes` one at a time, each after the echo of the one before.
  bool Run(int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const unsigned char b = 0x55;
      if (::write(near_, &b, 1) != 1) return false;
      pollfd p{near_, POLLIN, 0};
      unsigned char echo = 0;
      if (::poll(&p, 1, 1000) != 1 || ::read(near_, &echo, 1) != 1 || echo != b) return false;
    }
    return true;
  }

 private:
  void Serve() {
    timespec due{};
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 50) != 1) continue;
      unsigned char b = 0;
      if (::read(master_, &b, 1) != 1) continue;
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      if (now.tv_sec > due.tv_sec || (now.tv_sec == due.tv_sec && now.tv_nsec > due.tv_nsec)) due = now;
      due.tv_nsec += static_cast<long>(kWireMsPerByte * 1e6);
      if (due.tv_nsec >= 1000000000L) {
        due.tv_nsec -= 1000000000L;
        ++due.tv_sec;
      }
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
      [[maybe_unused]] const ssize_t n = ::write(master_, &b, 1);
    }
  }

  int master_ = -1, near_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace
}  // namespace rp58

int main(int argc, char** argv) {
  using namespace rp58;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.Packed();
  RadioSimOptions options;
  options.pace = true;
  RadioSim sim(doc.RawImage(), options);
  if (!sim.Open()) {
    std::fprintf(stderr, "cannot open a pseudo-terminal\n");
    return 1;
  }
  std::thread server([&] { sim.Serve(); });

  SerialPort port;
  PortSettings settings;
  settings.device = sim.DevicePath();
  port.Stage(settings);
  if (!port.Open()) {
    std::fprintf(stderr, "%s\n", PortOpenFailureLine(port).c_str());
    sim.Stop();
    server.join();
    return 1;
  }
  testing::RecordingSink sink;
  testing::RecordingPrompter prompter;
  CloneContext ctx{port, sink, prompter, 1};

  auto fail = [&](const char* what) {
    std::fprintf(stderr, "%s failed (message %d)\n", what,
                 prompter.errors.empty() ? 0 : prompter.errors.front().first);
    std::exit(1);
  };
  EchoFloor floor;
  if (!floor.Open()) {
    std::fprintf(stderr, "cannot open the floor's pseudo-terminal\n");
    return 1;
  }
  auto echoLoop = [&](int bytes) {
    if (!floor.Run(bytes)) {
      std::fprintf(stderr, "echo loop: no echo\n");
      std::exit(1);
    }
  };
  struct Row {
    const char* name;
    int bytes;
    std::function<void()> run;
    std::vector<Sample> samples{}, floor{};
  };
  RadioImage scratch;
  std::vector<Row> rows;
  rows.push_back({"read",
                  kReadBytes,
                  [&] {
                    int progress = 0;
                    if (!CloneRead(ctx, scratch, progress)) fail("read");
                  },
                  {},
                  {}});
  rows.push_back({"write",
                  kWriteBytes,
                  [&] {
                    int progress = 0;
                    if (!CloneWrite(ctx, doc.RawImage(), progress)) fail("write");
                  },
                  {},
                  {}});
  rows.push_back({"checked write",
                  kReadBytes + kWriteBytes,
                  [&] {
                    int progress = 0;
                    bool marketingEdited = false;
                    if (!CloneWriteChecked(ctx, doc, scratch, progress, false, marketingEdited)) {
                      fail("checked write");
                    }
                  },
                  {},
                  {}});

  for (int r = 0; r < rounds; ++r) {
    for (Row& row : rows) {
      row.samples.push_back(Measure(row.run));
      row.floor.push_back(Measure([&] { echoLoop(row.bytes); }));
    }
  }
  sim.Stop();
  server.join();

  std::printf("%-14s %6s %9s %9s %9s %7s %7s %6s\n", "transfer", "bytes", "time ms", "wire ms",
              "floor ms", "/wire", "/floor", "CPU %");
  for (const Row& row : rows) {
    const Sample s = Median(row.samples);
    const Sample f = Median(row.floor);
    const double wire = row.bytes * kWireMsPerByte;
    std::printf("%-14s %6d %9.1f %9.1f %9.1f %7.3f %7.3f %6.2f\n", row.name, row.bytes, s.wallMs,
                wire, f.wallMs, s.wallMs / wire, s.wallMs / f.wallMs, 100.0 * s.cpuMs / s.wallMs);
  }
  std::printf("floor per byte: %.3f ms (wire %.3f ms); %d rounds, median shown\n",
              Median(rows[1].floor).wallMs / rows[1].bytes, kWireMsPerByte, rounds);

  // Waiting for the power-on poll: a radio that polls only after 3 s. The
  // whole read's CPU bounds the cost of the wait.
  RadioSimOptions pollOptions = options;
  pollOptions.answer = RadioSimOptions::Answer::kPoll;
  pollOptions.pollDelayMs = 3000;
  RadioSim pollSim(doc.RawImage(), pollOptions);
  if (!pollSim.Open()) return 1;
  std::thread pollServer([&] { pollSim.Serve(); });
  SerialPort pollPort;
  settings.device = pollSim.DevicePath();
  pollPort.Stage(settings);
  if (!pollPort.Open()) return 1;
  CloneContext pollCtx{pollPort, sink, prompter, 1};
  const Sample waited = Measure([&] {
    int progress = 0;
    if (!CloneRead(pollCtx, scratch, progress)) fail("poll read");
  });
  pollSim.Stop();
  pollServer.join();
  std::printf("read after a 3 s poll wait: %.0f ms, CPU %.2f ms (%.3f %% of wall)\n",
              waited.wallMs, waited.cpuMs, 100.0 * waited.cpuMs / waited.wallMs);
  return 0;
}
