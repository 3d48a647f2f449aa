// The Prompter of the desktop tool: message boxes and file dialogs. A call
// from a worker thread is carried out on the GUI thread, and the worker
// waits for the user's answer.
#pragma once

#include <QWidget>
#include <functional>

#include "base/prompter.h"

namespace rp58 {

// The help topic on USB serial adapters, the dialout group and the cable
// test, offered by the boxes that report a port that does not work.
inline constexpr int kSerialPortHelpTopic = 4000;

// Opens a help topic; set by the main window. The port-error boxes show a
// Help button while it is set.
void SetMessageHelp(std::function<void(int topic)> openTopic);

class QtPrompter : public Prompter {
 public:
  // Boxes are centred on the parent that `parent` returns at the time, or
  // on the window that is modal then (a progress window), so that a box a
  // worker raises is never hidden behind it.
  explicit QtPrompter(std::function<QWidget*()> parent = {});

  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override;
  bool AskYesNo(int id, const std::string& arg) override;
  bool AskOkCancel(int id, const std::string& arg, MessageIcon icon) override;
  Answer AskYesNoCancel(int id, const std::string& arg) override;
  Answer AskSaveChanges(const std::string& fileName) override;
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseSavePath(const FileDialogOptions& options) override;

 private:
  std::function<QWidget*()> parent_;
  QWidget* Parent() const;
};

// The Qt form of a filter such as "RP58 Files(*.P58)|*.P58||": each pattern
// also matches its lower-case spelling, as Linux names are case-sensitive.
QString QtFileFilter(const std::string& filter);

// The string-table text of `id` with "%1" replaced and "\r\n" as a line break.
QString MessageText(int id, const std::string& arg = {});

}  // namespace rp58
