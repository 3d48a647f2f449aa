// One QApplication for a GUI test executable (offscreen platform). It is
// never destroyed: tearing it down among the exit-time statics crashes.
#pragma once

#include <QApplication>

namespace rp58::test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "rp58-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace rp58::test
