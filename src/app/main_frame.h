// The single top-level window: menus, toolbar, status bar with the clock,
// the channel grid view, and the routing of every command.
#pragma once

#include <QAction>
#include <QBasicTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <map>
#include <memory>

#include "app/commands/command_context.h"
#include "base/command_routing.h"
#include "document/document_history.h"

namespace rp58 {

class CRP58App;
class CRP58View;
class CHelpViewer;

// The refresh that follows a command: its own RefreshCode, or for radio
// commands the full refresh and the title. (The document's bracket around a
// command is SyncOfCommand's.)
enum class RouteKind { kPlain, kRadio };

struct CommandRoute {
  RouteKind kind = RouteKind::kPlain;
  // Carries the command out and returns the RefreshCode that follows it.
  std::function<int(CommandContext&)> run;
};

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(CRP58App& app, QWidget* parent = nullptr);
  ~CMainFrame() override;

  CRP58View* View() const { return view_; }
  CHelpViewer* HelpViewer();

  // The refresh a command asks for.
  // `code` is a RefreshCode: 0 nothing, 1 whole grid, 2 header, 4 band.
  void RefreshAfterCommand(int code);
  // Runs a command by id, as its menu item, button or key does.
  void RunCommand(int id);
  // Every command id the window routes, with what it runs. A command without
  // a route does nothing.
  std::map<int, CommandRoute>& Routes() { return routes_; }
  // The action of a command id (menus, toolbar and keys), or nullptr.
  QAction* Action(int id) const { return actions_.value(id, nullptr); }
  // Re-reads every command's enabled and checked state.
  void UpdateCommandStates();
  // A note in the status line for a few seconds.
  void ShowStatusNote(const QString& text);
  // "<title> - RP58Win for KR-416/418" or the service-mode title.
  void UpdateTitle();
  // Undo and Redo enabled by the history, named after its steps.
  void UpdateUndoActions();
  // The name of a step as the Undo and Redo items show it.
  QString StepText(const StepName& name) const;
  void UpdateRecentFiles();
  // Opens help for a topic after the main window's translation.
  void OpenHelp(int topic);
  int LastHelpTopic() const { return lastHelpTopic_; }
  QString ClockText() const;
  QLabel* IdleLabel() const { return idle_; }
  // The status line's offer to write the last read back (shown while the
  // application has one).
  QPushButton* WriteBackButton() const { return writeBack_; }
  QToolBar* ToolBar() const { return toolbar_; }
  // Runs `fn` once the window has been painted for the first time (at once
  // when it has been already).
  void WhenFirstPainted(std::function<void()> fn);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  CRP58App& app_;
  CRP58View* view_;
  QToolBar* toolbar_;
  QLabel* idle_;
  QPushButton* writeBack_ = nullptr;
  QLabel* clock_;
  QMenu* recentMenuHolder_ = nullptr;
  QAction* recentAnchor_ = nullptr;
  QList<QAction*> recentActions_;
  QMap<int, QAction*> actions_;
  std::map<int, CommandRoute> routes_;
  QBasicTimer clockTimer_;
  std::unique_ptr<CHelpViewer> help_;
  int lastHelpTopic_ = -1;
  bool painted_ = false;
  std::vector<std::function<void()>> afterFirstPaint_;

  QAction* MakeAction(int id, const QString& text, QList<QKeySequence> keys = {});
  void BuildRoutes();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void UpdateClock();
  void UpdateLockPanes(const QKeyEvent& key);
  CommandContext Context();

  void OnConfigure();
  void OnLanguage(int id);
  void OnCopy();
  void OnPaste();
  void OnContextHelp();
  void OnUndo(bool redo);
};

}  // namespace rp58
