// The frame the three picker dialogs share: one multi-column list box
// (items fill it column by column), OK "确定" (1) and Cancel "取消" (2); a
// double-click on an item acts as OK; F1 asks the help handler for the
// picker's topic.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

namespace rp58 {

class CPickerDlg : public QDialog {
  Q_OBJECT

 public:
  void SetHelpHandler(std::function<void(int topic)> handler) { help_ = std::move(handler); }
  // 300 plus the picker's own number.
  virtual int HelpTopic() const = 0;

  QListWidget* List() const { return list_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  static constexpr int kHelpTopicBase = 300;

  // Dialog `dialogId` with list `listId`, `widthDu` x `heightDu` in dialog units of the "Courier
  // New" dialog font.
  CPickerDlg(QWidget* parent, int dialogId, int listId, int widthDu, int heightDu);

  // Fills the list with columns `columnWidth` pixels wide (0: wide enough
  // for the longest item), selects `position` (none when outside) and sets
  // the title.
  void Fill(const std::vector<std::string>& items, int position, const std::string& title,
            int columnWidth);
  // OK stays disabled until an item is selected.
  void RequireSelection();
  int Selection() const;

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Called once before the first show: fill the list from the inputs.
  virtual void Init() = 0;
  // OK: read the results; the dialog then closes with OK.
  virtual void TakeResult() = 0;

 private:
  void OnOk();

  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  std::function<void(int)> help_;
  bool initialised_ = false;
  bool requireSelection_ = false;
};

}  // namespace rp58
