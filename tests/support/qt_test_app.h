// The one QApplication of a GUI test process.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace rp58::test {

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "rp58-gui-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
                                 ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                 : new QApplication(argc, argv);
  return *app;
}

// Runs `fn` once on the modal dialog named `objectName` (or titled so) as soon as it is up
// (polled every 10 ms, given up after 5 s).
template <typename Fn>
void OnModal(const QString& objectName, Fn fn) {
  auto* timer = new QTimer;
  auto* tries = new int(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, objectName, fn] {
    QWidget* w = QApplication::activeModalWidget();
    if (w && (w->objectName() == objectName || w->windowTitle() == objectName)) {
      timer->stop();
      timer->deleteLater();
      delete tries;
      // Focus changes (and so the entry fields' commits) reach an active
      // window only; under load the dialog may not be active yet.
      QApplication::setActiveWindow(w);
      (void)QTest::qWaitForWindowActive(w);
      fn(w);
    } else if (++*tries > 500) {
      timer->stop();
      timer->deleteLater();
      delete tries;
    }
  });
  timer->start();
}

}  // namespace rp58::test
