// rp58win: the desktop programming tool for the KR-416 and KR-418.
#include <QApplication>

#include "app/crp58_app.h"
#include "ui/font_preload.h"

int main(int argc, char** argv) {
  const rp58::FontPreload fonts;  // before anything else: it runs alongside
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("RP58Win"));
  // The desktop entry's id: Wayland shells match the window to its entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.rp58win.rp58win"));
  rp58::StartOptions options;
  options.arguments = QApplication::arguments().mid(1);
  rp58::CRP58App app(options);
  if (!app.InitInstance()) return 0;
  const int rc = QApplication::exec();
  app.ExitInstance();
  return rc;
}
