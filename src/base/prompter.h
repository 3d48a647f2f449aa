// What the core needs of the user: message boxes, questions and file choices.
//
// The GUI implements this with message boxes and file dialogs (marshalled to
// the GUI thread when a worker asks); the command-line tool prints messages
// and answers every question negatively; tests script the answers. No core
// code talks to a widget.
#pragma once

#include <optional>
#include <string>

#include "base/string_table.h"

namespace rp58 {

enum class MessageIcon { None, Error, Warning, Information, Question };

enum class Answer { Yes, No, Cancel };

// What a file dialog shows and checks.
struct FileDialogOptions {
  std::string filter;            // platform filter text, e.g. "RP58 Files(*.P58)|*.P58||"
  std::string defaultExtension;  // without the dot; appended when the user types none
  std::string initialPath;       // preselected file or directory; may be empty
  bool mustExist = false;        // open: the chosen file must exist
  bool promptOverwrite = false;  // save: ask before replacing an existing file
  bool promptCreate = false;     // save: ask before creating a new file
  std::string title;             // the dialog's caption; empty: the platform's Open / Save As
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // The string-table text `id` in the language the boxes show, for a
  // message composed of several texts.
  virtual std::string Text(int id) { return std::string(LocalText(id)); }
  // A modal box with the string-table text `id`, "%1" replaced by `arg`.
  virtual void ShowMessage(int id, const std::string& arg, MessageIcon icon) = 0;
  // Question icon with Yes and No buttons; true for Yes.
  virtual bool AskYesNo(int id, const std::string& arg) = 0;
  // The same question with No as the default button, so that Enter keeps
  // what a Yes would throw away. Where a Prompter has no default buttons,
  // the same as AskYesNo.
  virtual bool AskYesNoDefaultNo(int id, const std::string& arg) { return AskYesNo(id, arg); }
  // `icon` with OK and Cancel buttons; true for OK.
  virtual bool AskOkCancel(int id, const std::string& arg, MessageIcon icon) = 0;
  // Question icon with Yes, No and Cancel buttons.
  virtual Answer AskYesNoCancel(int id, const std::string& arg) = 0;
  // The platform's standard question whether to save the changes to
  // `fileName` (its wording is not part of the string table), Yes/No/Cancel.
  virtual Answer AskSaveChanges(const std::string& fileName) = 0;
  // The path the user chose, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> ChooseOpenPath(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> ChooseSavePath(const FileDialogOptions& options) = 0;
  // As ChooseSavePath; `fileType` is the file type the user left chosen, the
  // index of its name in `options.filter` (0 = the first).
  virtual std::optional<std::string> ChooseSavePathAndType(const FileDialogOptions& options,
                                                           int& fileType) {
    fileType = 0;
    return ChooseSavePath(options);
  }
};

// A Prompter that may be called from a transfer thread: none of its calls
// touches a widget on the calling thread (the desktop tool's carries each
// call to the GUI thread and waits there for the answer; the command-line
// tool's prints). Code that runs on a transfer thread takes this type, so
// that the GUI's own Prompter cannot reach it.
class WorkerPrompter : public Prompter {};

// Shows nothing, answers every question No (or Cancel) and chooses no file.
class SilentPrompter : public WorkerPrompter {
 public:
  void ShowMessage(int, const std::string&, MessageIcon) override {}
  bool AskYesNo(int, const std::string&) override { return false; }
  bool AskOkCancel(int, const std::string&, MessageIcon) override { return false; }
  Answer AskYesNoCancel(int, const std::string&) override { return Answer::Cancel; }
  Answer AskSaveChanges(const std::string&) override { return Answer::Cancel; }
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions&) override { return {}; }
  std::optional<std::string> ChooseSavePath(const FileDialogOptions&) override { return {}; }
};

}  // namespace rp58
