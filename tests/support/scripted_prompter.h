// A Prompter for tests: records every box and dialog in order and answers
// from scripts. A question without a scripted answer fails the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/prompter.h"

namespace rp58::test {

// The entries of ScriptedPrompter::log, spelt with the ids' names:
// Msg(sid::kReadComplete) is "msg 83 ", YesNo(sid::kOverwriteData) "yesno 100".
inline std::string Msg(int id, const std::string& arg = {}) {
  return "msg " + std::to_string(id) + " " + arg;
}
inline std::string YesNo(int id) { return "yesno " + std::to_string(id); }
inline std::string YesNoDefaultNo(int id) { return YesNo(id) + " default-no"; }
inline std::string OkCancel(int id) { return "okcancel " + std::to_string(id); }
inline std::string YesNoCancel(int id) { return "ync " + std::to_string(id); }

class ScriptedPrompter : public WorkerPrompter {
 public:
  // One entry per call: "msg 32 <arg>", "yesno 36", "yesno 100 default-no", "okcancel 87", "ync 40", "save-changes
  // <name>", "open-dialog", "save-dialog".
  std::vector<std::string> log;
  std::deque<Answer> answers;                    // questions, in order
  std::deque<std::optional<std::string>> paths;  // file dialogs, in order
  std::vector<FileDialogOptions> dialogOptions;  // as passed to the dialogs
  std::vector<std::string> questionArgs;         // the "%1" of each yes/no question

  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override {
    log.push_back("msg " + std::to_string(id) + " " + arg);
    icons.push_back(icon);
  }
  bool AskYesNo(int id, const std::string& arg) override {
    log.push_back("yesno " + std::to_string(id));
    questionArgs.push_back(arg);
    return Next() == Answer::Yes;
  }
  bool AskYesNoDefaultNo(int id, const std::string&) override {
    log.push_back("yesno " + std::to_string(id) + " default-no");
    return Next() == Answer::Yes;
  }
  bool AskOkCancel(int id, const std::string&, MessageIcon icon) override {
    log.push_back("okcancel " + std::to_string(id));
    icons.push_back(icon);
    return Next() == Answer::Yes;  // Yes stands for OK
  }
  Answer AskYesNoCancel(int id, const std::string&) override {
    log.push_back("ync " + std::to_string(id));
    return Next();
  }
  Answer AskSaveChanges(const std::string& fileName) override {
    log.push_back("save-changes " + fileName);
    return Next();
  }
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions& options) override {
    log.push_back("open-dialog");
    return NextPath(options);
  }
  std::optional<std::string> ChooseSavePath(const FileDialogOptions& options) override {
    log.push_back("save-dialog");
    return NextPath(options);
  }
  // The file type chosen: the next of `fileTypes`, else the first.
  std::optional<std::string> ChooseSavePathAndType(const FileDialogOptions& options,
                                                   int& fileType) override {
    fileType = 0;
    if (!fileTypes.empty()) {
      fileType = fileTypes.front();
      fileTypes.pop_front();
    }
    return ChooseSavePath(options);
  }
  std::deque<int> fileTypes;

  std::vector<MessageIcon> icons;

 private:
  Answer Next() {
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question";
      return Answer::Cancel;
    }
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> NextPath(const FileDialogOptions& options) {
    dialogOptions.push_back(options);
    if (paths.empty()) {
      ADD_FAILURE() << "unscripted file dialog";
      return std::nullopt;
    }
    auto p = paths.front();
    paths.pop_front();
    return p;
  }
};

}  // namespace rp58::test
