// Dialog 166: one of the two built-in help texts in a read-only text box.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>

namespace rp58 {

class CHelpTextDlg : public QDialog {
  Q_OBJECT

 public:
  enum class Mode { GetStarted = 0, CommonProblems = 1 };

  explicit CHelpTextDlg(QWidget* parent = nullptr);
  // Set before running the dialog.
  void SetMode(Mode mode);
  Mode GetMode() const { return mode_; }
  // F1 asks for this topic: 98376 or 98377.
  int HelpTopic() const;
  void SetHelpHandler(std::function<void(int topic)> handler) { help_ = std::move(handler); }

  // The text of a mode, assembled from its string-table entries.
  static QString AssembleText(Mode mode);
  static QString TitleOf(Mode mode);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Mode mode_ = Mode::GetStarted;
  QPlainTextEdit* text_;
  std::function<void(int)> help_;
};

}  // namespace rp58
