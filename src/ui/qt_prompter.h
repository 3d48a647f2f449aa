// The Prompter of the desktop tool: message boxes and file dialogs. A call
// from a worker thread is carried out on the GUI thread, and the worker
// waits for the user's answer.
#pragma once

#include <QWidget>
#include <functional>

#include "base/prompter.h"

namespace rp58 {

class QtPrompter : public Prompter {
 public:
  // Boxes are centred on the parent that `parent` returns at the time.
  explicit QtPrompter(std::function<QWidget*()> parent = {});

  std::string Text(int id) override;
  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override;
  bool AskYesNo(int id, const std::string& arg) override;
  bool AskOkCancel(int id, const std::string& arg, MessageIcon icon) override;
  Answer AskYesNoCancel(int id, const std::string& arg) override;
  Answer AskSaveChanges(const std::string& fileName) override;
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseSavePath(const FileDialogOptions& options) override;

 private:
  std::function<QWidget*()> parent_;
  QWidget* Parent() const { return parent_ ? parent_() : nullptr; }
};

// The Qt form of a filter such as "RP58 Files(*.P58)|*.P58||": each pattern
// also matches its lower-case spelling, as Linux names are case-sensitive.
QString QtFileFilter(const std::string& filter);

// The string-table text of `id` with "%1" replaced and "\r\n" as a line break.
QString MessageText(int id, const std::string& arg = {});

}  // namespace rp58
