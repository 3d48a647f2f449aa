// A GUI Upload (the progress window and its worker) against the paced virtual
// radio on a pseudo-terminal, beside `rp58-cli read` of the same radio: the
// CPU time of the window's process (GUI thread and worker, the virtual
// radio's thread left out) against the CLI process's, and how often the
// window painted (paint events of its widgets, flushes of its window).
// Runs on QT_QPA_PLATFORM when set, else offscreen.
//
// Usage: rp58_bench_gui_upload [ROUNDS] [RP58-CLI]   (default 5; the median
// round is shown; the CLI row needs the path of rp58-cli)
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "clone/access_gauge_dlg.h"
#include "clone/serial_port.h"
#include "clone/transfer_workers.h"
#include "document/document.h"
#include "radio_sim.h"
#include "support/clone_fakes.h"

namespace {

double ClockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double UsageMs(const rusage& u) {
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return UsageMs(u);
}

// Paint events of the progress window's widgets and the flushes of its
// window (one update request each).
class PaintCounter : public QObject {
 public:
  int paints = 0, flushes = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (auto* w = qobject_cast<QWidget*>(o); w && qobject_cast<rp58::CAccessGaugeDlg*>(w->window())) {
      if (e->type() == QEvent::Paint) ++paints;
      if (e->type() == QEvent::UpdateRequest && w->isWindow()) ++flushes;
    }
    return false;
  }
};

struct Round {
  double cpuMs = 0;
  int paints = 0, flushes = 0;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  using namespace rp58;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string cli = argc > 2 ? argv[2] : std::string();
  QApplication app(argc, argv);

  DocumentData image;
  SetDocumentDefaults(image);
  image.Packed();
  RadioSimOptions options;
  options.pace = true;
  RadioSim sim(image.RawImage(), options);
  if (!sim.Open()) {
    std::fprintf(stderr, "cannot open a pseudo-terminal\n");
    return 1;
  }
  std::thread server([&] { sim.Serve(); });
  clockid_t simClock{};
  pthread_getcpuclockid(server.native_handle(), &simClock);

  SerialPort port;
  testing::RecordingPrompter prompter;
  Document doc(prompter, std::filesystem::temp_directory_path().string());
  PaintCounter counter;
  app.installEventFilter(&counter);

  std::vector<Round> gui;
  for (int r = 0; r < rounds; ++r) {
    TransferJob job;
    job.doc = &doc;
    job.port = &port;
    job.devices.SetDevice(1, sim.DevicePath());
    job.comPort = 1;
    counter.paints = counter.flushes = 0;
    const double sim0 = ClockMs(simClock);
    const double cpu0 = ProcessCpuMs();
    {
      CAccessGaugeDlg dlg;
      dlg.SetTransferMode(TransferMode::kUpload, job, prompter);
      dlg.exec();
      if (!dlg.WorkerResult()) {
        std::fprintf(stderr, "the Upload failed\n");
        return 1;
      }
    }
    const double cpu = ProcessCpuMs() - cpu0 - (ClockMs(simClock) - sim0);
    gui.push_back({cpu, counter.paints, counter.flushes});
  }
  port.Close();

  std::vector<double> cliMs;
  if (!cli.empty()) {
    const std::string home = (std::filesystem::temp_directory_path() / "rp58-bench-home").string();
    std::filesystem::create_directories(home);
    const std::string out = home + "/read.p58";
    const std::string device = sim.DevicePath();
    for (int r = 0; r < rounds; ++r) {
      std::filesystem::remove(out);
      const pid_t pid = fork();
      if (pid == 0) {
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(126);
        execl(cli.c_str(), cli.c_str(), "read", "--device", device.c_str(), out.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
      }
      int status = 0;
      rusage u{};
      if (wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "rp58-cli read failed\n");
        return 1;
      }
      cliMs.push_back(UsageMs(u));
    }
  }
  sim.Stop();
  server.join();

  std::vector<double> cpu;
  for (const Round& r : gui) cpu.push_back(r.cpuMs);
  const auto mid = std::find_if(gui.begin(), gui.end(),
                                [m = Median(cpu)](const Round& r) { return r.cpuMs == m; });
  std::printf("GUI Upload (progress window)  CPU %6.1f ms  paints %4d  window flushes %4d\n",
              mid->cpuMs, mid->paints, mid->flushes);
  if (!cliMs.empty()) std::printf("rp58-cli read                 CPU %6.1f ms\n", Median(cliMs));
  return 0;
}
