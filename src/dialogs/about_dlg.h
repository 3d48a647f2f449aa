// Dialog 165: the program's name and version.
#pragma once

#include <QDialog>
#include <QLabel>
#include <functional>

namespace rp58 {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  // F1 opens the help contents.
  void SetHelpHandler(std::function<void()> handler) { help_ = std::move(handler); }
  // "RP58 Ver%1w" with the version text.
  static QString VersionLine();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<void()> help_;
};

}  // namespace rp58
