// For the start-up benchmark's child programs: when the window is painted
// for the first time, write "shown\n" to the descriptor named by
// RP58_BENCH_FD; quit a little later, so that work a program defers until
// its window is up still counts in its peak memory.
#pragma once

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace rp58::bench {

inline constexpr int kSettleMs = 300;

// Writes "<name> <CLOCK_MONOTONIC ns>\n" to the benchmark's descriptor.
inline void Mark(const char* name) {
  const char* fd = std::getenv("RP58_BENCH_FD");
  if (!fd) return;
  timespec ts{};
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  char line[96];
  const int n = std::snprintf(line, sizeof line, "%s %lld\n", name,
                              static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
  [[maybe_unused]] const ssize_t w = ::write(std::atoi(fd), line, static_cast<std::size_t>(n));
}

class ShownProbe : public QObject {
 public:
  explicit ShownProbe(QWidget* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint) {
      done_ = true;
      Mark("paint");
      // After the window's first paint has been flushed.
      QTimer::singleShot(0, qApp, [] { Mark("shown"); });
      QTimer::singleShot(kSettleMs, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

}  // namespace rp58::bench
