// Dialog 190 "出厂设置": the alignment values of one channel at a time. The
// channel list selects the channel on the radio; Enter or a double click in
// one of the six value boxes adjusts that item on a slider (dialog 191).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "alignment/align_item.h"

namespace rp58 {

class AlignmentSession;

class CAlignmentDlg : public QDialog {
  Q_OBJECT

 public:
  // `session` has entered the alignment mode.
  explicit CAlignmentDlg(AlignmentSession& session, QWidget* parent = nullptr);

  // Shows "Ch Error" (replaceable for tests).
  void SetChannelErrorHandler(std::function<void()> handler) { channelError_ = std::move(handler); }

  QComboBox* ChannelList() const { return channels_; }
  QLineEdit* ValueBox(AlignItem item) const { return values_[static_cast<int>(item)]; }
  QLabel* ItemLabel(AlignItem item) const { return labels_[static_cast<int>(item)]; }
  QLabel* ChannelValue(int i) const { return channelValues_[static_cast<std::size_t>(i)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  // Adjusts `item` on the current channel: slider dialog, then stop, and on
  // OK the new value.
  void Adjust(AlignItem item);

 public slots:
  // Closes only while the OK button itself has the focus.
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowChannel();
  void OnChannelChosen(int index);
  void SetValueBoxesEnabled(bool on);

  AlignmentSession& session_;
  QComboBox* channels_;
  std::array<QLabel*, 6> channelValues_{};
  std::array<QLabel*, kAlignItemCount> labels_{};
  std::array<QLineEdit*, kAlignItemCount> values_{};
  QPushButton* ok_;
  QPushButton* cancel_;
  int listIndex_ = -1;  // the entry of the channel shown
  std::function<void()> channelError_;
};

}  // namespace rp58
