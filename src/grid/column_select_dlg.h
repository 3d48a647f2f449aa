// Dialog 169 "选择显示": one check box per column group (2701..2715), in two
// columns. Enter on a check box toggles it; Enter on OK or a click on it
// reads the boxes back and closes with OK.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <array>
#include <functional>

#include "grid/edit_result.h"

namespace rp58 {

class CColumnSelectDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kFirstBoxId = 2701;
  static constexpr int kDialogTopic = 131241;

  explicit CColumnSelectDlg(QWidget* parent = nullptr);

  // Input, and after OK the result.
  ColumnVisibility flags{};

  void SetHelpHandler(std::function<void(int topic)> handler) { help_ = std::move(handler); }
  QCheckBox* Box(int flag) const { return boxes_[static_cast<std::size_t>(flag)]; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnOk();

  std::array<QCheckBox*, kColumnGroups> boxes_{};
  QPushButton* ok_;
  std::function<void(int)> help_;
};

}  // namespace rp58
