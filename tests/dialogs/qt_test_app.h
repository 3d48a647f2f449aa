// One QApplication for a GUI test executable (offscreen platform).
#pragma once

#include <QApplication>

namespace rp58::test {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "rp58-test";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace rp58::test
