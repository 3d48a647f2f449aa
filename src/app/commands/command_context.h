// What a command of the main window works on: the application (port,
// configuration), the main window, its document and view, and the settings.
// The main window makes one for each command and passes it in; nothing below
// the application reaches for these on its own.
#pragma once

namespace rp58 {

class CRP58App;
class CMainFrame;
class CRP58Doc;
class CRP58View;
struct AppSettings;

struct CommandContext {
  CRP58App& app;
  CMainFrame& frame;
  CRP58Doc& doc;
  CRP58View& view;
  AppSettings& settings;
};

}  // namespace rp58
