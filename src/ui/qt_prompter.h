// The Prompters of the desktop tool: QtPrompter shows message boxes and file
// dialogs on the GUI thread; GuiThreadPrompter is the one way a worker thread
// reaches a Prompter on the GUI thread.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QWidget>
#include <functional>
#include <mutex>

#include "base/prompter.h"

namespace rp58 {

// The help topic on USB serial adapters, the dialout group and the cable
// test, offered by the boxes that report a port that does not work.
inline constexpr int kSerialPortHelpTopic = 4000;

// Opens a help topic; set by the main window. The port-error boxes show a
// Help button while it is set.
void SetMessageHelp(std::function<void(int topic)> openTopic);

// The one way the tool raises a message box: its icon, title, text, buttons
// and default as the caller gives them; `name` becomes the box's object name
// (tests find a box by it); with `helpTopic` while a help handler is set, a
// Help button opens that topic. Returns the button pressed.
int RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                  const QString& name = {}, int helpTopic = 0);

// Called with the name of a QtPrompter call made off the GUI thread (and the
// message id, 0 for a file dialog). Such a call shows nothing and answers as
// a refusal; tests set a hook that fails the test. Without a hook the call
// is logged as critical.
using OffThreadPromptHook = std::function<void(const char* call, int id)>;
void SetOffThreadPromptHook(OffThreadPromptHook hook);

// Message boxes and file dialogs, on the GUI thread only: a call from any
// other thread is refused (see SetOffThreadPromptHook), never shown. A
// worker reaches it through a GuiThreadPrompter.
class QtPrompter : public Prompter {
 public:
  // Boxes are centred on the parent that `parent` returns at the time, or
  // on the window that is modal then (a progress window), so that a box
  // raised for a worker is never hidden behind it.
  explicit QtPrompter(std::function<QWidget*()> parent = {});

  std::string Text(int id) override;
  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override;
  bool AskYesNo(int id, const std::string& arg) override;
  bool AskYesNoDefaultNo(int id, const std::string& arg) override;
  bool AskOkCancel(int id, const std::string& arg, MessageIcon icon) override;
  Answer AskYesNoCancel(int id, const std::string& arg) override;
  Answer AskSaveChanges(const std::string& fileName) override;
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseSavePath(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseSavePathAndType(const FileDialogOptions& options,
                                                   int& fileType) override;

 private:
  std::function<QWidget*()> parent_;
  QWidget* Parent() const;
  // True on the GUI thread; elsewhere reports `call` and returns false.
  static bool OnGuiThread(const char* call, int id);
};

// A Prompter for a worker thread: each call is carried out by another
// Prompter on the GUI thread (a message box there), and the worker waits only
// for the user's answer. Calls made on the GUI thread go straight through.
//
// The request and its answer pass under a mutex of ours, so the hand-over is
// ordered for the thread sanitizer as well as for the CPU; Qt's blocking
// queued call only wakes the GUI thread and lets the worker wait.
class GuiThreadPrompter : public QObject, public WorkerPrompter {
  Q_OBJECT

 public:
  // Create on the GUI thread; `target` is used on that thread only.
  explicit GuiThreadPrompter(Prompter& target, QObject* parent = nullptr);

  std::string Text(int id) override;
  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override;
  bool AskYesNo(int id, const std::string& arg) override;
  bool AskYesNoDefaultNo(int id, const std::string& arg) override;
  bool AskOkCancel(int id, const std::string& arg, MessageIcon icon) override;
  Answer AskYesNoCancel(int id, const std::string& arg) override;
  Answer AskSaveChanges(const std::string& fileName) override;
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseSavePath(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseSavePathAndType(const FileDialogOptions& options,
                                                   int& fileType) override;

 private:
  // Runs `call` on the GUI thread and waits for it.
  void OnGuiThread(const std::function<void(Prompter&)>& call);
  Q_INVOKABLE void RunPending();

  Prompter& target_;
  std::mutex mutex_;
  const std::function<void(Prompter&)>* pending_ = nullptr;  // guarded by mutex_
};

// The Qt form of a filter such as "RP58 Files(*.P58)|*.P58||": each pattern
// also matches its lower-case spelling, as Linux names are case-sensitive.
QString QtFileFilter(const std::string& filter);

// Where a file dialog starts for `suggested` (an absolute path, a bare file
// name, or nothing): an absolute path as it is; anything else in the folder
// of the last file chosen in a dialog, or before any choice in the user's
// documents folder (home when there is none). The working directory is not
// offered: the installed tool runs in its settings folder.
QString DialogStartPath(const QString& suggested);
// Notes the folder of a file the user chose in a file dialog.
void RememberDialogFolder(const QString& chosenFile);

// The string-table text of `id` with "%1" replaced and "\r\n" as a line break.
QString MessageText(int id, const std::string& arg = {});

}  // namespace rp58
