// rp58win idle: the main window shown with its default document, then left
// alone for SECONDS; counts the GUI thread's wake-ups (the event
// dispatcher's awake signal) and the timer events by receiver, per minute.
// Run it in a scratch folder (the tool keeps its INI and a template there).
// Runs on QT_QPA_PLATFORM when set, else offscreen.
//
// Usage: rp58_bench_idle [SECONDS]   (default 60)
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QTimerEvent>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/crp58_app.h"
#include "app/main_frame.h"

namespace {

class TimerCounter : public QObject {
 public:
  bool counting = false;
  std::map<std::string, int> byReceiver;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (counting && e->type() == QEvent::Timer) ++byReceiver[o->metaObject()->className()];
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("RP58Win"));
  rp58::StartOptions options;
  rp58::CRP58App app(options);
  if (!app.InitInstance()) return 1;

  TimerCounter timers;
  qapp.installEventFilter(&timers);
  int wakes = 0;
  bool counting = false;
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                   [&] { wakes += counting ? 1 : 0; });
  // Start-up settles first (deferred work after the first paint).
  QTimer::singleShot(2000, [&] {
    counting = timers.counting = true;
    QTimer::singleShot(seconds * 1000, [&] {
      counting = timers.counting = false;
      QCoreApplication::exit(0);
    });
  });
  QApplication::exec();
  app.ExitInstance();
  const double perMinute = 60.0 / seconds;
  // The end timer's own wake-up is not the tool's.
  std::printf("idle %d s: %.0f wake-ups a minute\n", seconds, (wakes - 1) * perMinute);
  for (const auto& [name, count] : timers.byReceiver)
    std::printf("  timer events of %-28s %.0f a minute\n", name.c_str(), count * perMinute);
  return 0;
}
