// Where the command families built elsewhere plug into the main window's
// routing. The main window does PackAll, UnpackAll and the refresh around
// each call; a family that is not installed leaves its commands doing
// nothing. InstallCommandPlugins (command_plugins.cpp) is the one place that
// installs them: add a line there when a family lands.
#pragma once

#include <QString>
#include <functional>
#include <map>

#include "app/command_routing.h"

namespace rp58 {

class CMainFrame;
class CRP58Doc;
class CRP58View;
struct AppSettings;

struct CommandContext {
  CMainFrame& frame;
  CRP58Doc& doc;
  CRP58View& view;
  AppSettings& settings;
};

struct CommandPlugins {
  // Settings dialogs 32772..32777 and signalling dialogs 32783..32785 by
  // command id, run modally on the packed image; each returns the
  // RefreshCode that follows it.
  std::map<int, std::function<int(CommandContext&)>> settingsDialogs;
  std::map<int, std::function<int(CommandContext&)>> signallingDialogs;
  // Radio sequences (progress window and worker, alignment mode).
  std::function<void(CommandContext&)> upload;
  std::function<void(CommandContext&)> download;
  std::function<void(CommandContext&)> alignment;
  // Printing, preview, printer choice (57607, 57609, 57606) and the
  // report as a PDF (the File menu shows that item only when installed).
  std::function<void(CommandContext&)> print;
  std::function<void(CommandContext&)> printPreview;
  std::function<void(CommandContext&)> printSetup;
  std::function<void(CommandContext&)> exportPdf;
  // Column groups: 32828 (selection dialog) and 32800..32814 (toggles).
  std::function<void(CommandContext&, int id)> columnCommand;
  // Clipboard with the focus on the grid.
  std::function<QString(CommandContext&)> copyFromGrid;
  std::function<void(CommandContext&, const QString& text)> pasteIntoGrid;
};

void InstallCommandPlugins(CommandPlugins& plugins);

}  // namespace rp58
