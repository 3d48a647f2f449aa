// The reference for the start-up benchmark: an empty Qt Widgets main window.
// With "--text", the window shows one line of Chinese and Latin text, which
// shows what initialising the fonts costs on its own.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

#include "startup_probe.h"

int main(int argc, char** argv) {
  rp58::bench::Mark("main");
  QApplication app(argc, argv);
  rp58::bench::Mark("qapp");
  QMainWindow window;
  window.resize(750, 540);
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
    window.setCentralWidget(new QLabel(QStringLiteral("工作波段 VHF  146.52500")));
  new rp58::bench::ShownProbe(&window);
  window.show();
  rp58::bench::Mark("init");
  return QApplication::exec();
}
