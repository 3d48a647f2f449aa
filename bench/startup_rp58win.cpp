// rp58win's start-up, as src/app/main.cpp runs it, reporting the first paint
// of the main window to the start-up benchmark.
#include <QApplication>

#include "app/crp58_app.h"
#include "app/main_frame.h"
#include "startup_probe.h"
#include "ui/font_preload.h"

int main(int argc, char** argv) {
  rp58::bench::Mark("main");
  const rp58::FontPreload fonts;
  QApplication qapp(argc, argv);
  rp58::bench::Mark("qapp");
  QApplication::setApplicationName(QStringLiteral("RP58Win"));
  rp58::StartOptions options;
  options.arguments = QApplication::arguments().mid(1);
  rp58::CRP58App app(options);
  if (!app.InitInstance()) return 1;
  rp58::bench::Mark("init");
  new rp58::bench::ShownProbe(app.MainFrame());
  const int rc = QApplication::exec();
  app.ExitInstance();
  return rc;
}
