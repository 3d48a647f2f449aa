// For the start-up benchmark's child programs: report milestones to the
// descriptor named by RP58_BENCH_FD and quit at the point RP58_BENCH_QUIT
// names:
//   "shown"   as soon as the window's first paint has been flushed (the
//             process ends there, before anything queued behind the paint);
//   "settled" once the program has been idle for kQuietMs after that paint,
//             so the work a program does right after its window is up (posted
//             events, zero timers, repaints) counts in its time and memory.
#pragma once

#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace rp58::bench {

inline constexpr int kQuietMs = 100;

inline long long NowNs() {
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Writes "<name> <CLOCK_MONOTONIC ns>\n" to the benchmark's descriptor.
inline void Mark(const char* name, long long ns = NowNs()) {
  const char* fd = std::getenv("RP58_BENCH_FD");
  if (!fd) return;
  char line[96];
  const int n = std::snprintf(line, sizeof line, "%s %lld\n", name, ns);
  [[maybe_unused]] const ssize_t w = ::write(std::atoi(fd), line, static_cast<std::size_t>(n));
}

class ShownProbe : public QObject {
 public:
  explicit ShownProbe(QWidget* window) : QObject(window) {
    const char* quit = std::getenv("RP58_BENCH_QUIT");
    if (!quit) return;  // run by hand: the program runs on
    settle_ = std::strcmp(quit, "settled") == 0;
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
      Mark("settled", lastBusyEnd_);
      QCoreApplication::quit();
    });
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painted_ && event->type() == QEvent::Paint) {
      painted_ = true;
      Mark("paint");
      // Runs once the paint has been flushed.
      QTimer::singleShot(0, qApp, [this] {
        Mark("shown");
        // At once: work the program has queued behind the paint must not run.
        if (!settle_) ::_exit(0);
        // Each time the loop runs out of work, the quiet period starts again.
        lastBusyEnd_ = NowNs();
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                this, [this] {
                  lastBusyEnd_ = NowNs();
                  quiet_.start();
                });
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool settle_ = false;
  bool painted_ = false;
  long long lastBusyEnd_ = 0;
  QTimer quiet_;
};

}  // namespace rp58::bench
