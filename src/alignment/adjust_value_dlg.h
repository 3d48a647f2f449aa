// Dialog 191: one adjustment value on a slider 0..255. Every movement goes
// to the radio at once through the alignment run; a refused one puts the
// slider back. The caller stops the transmission and stores the value.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace rp58 {

class AlignmentSession;

class CAdjustValueDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMinimum = 0;
  static constexpr int kMaximum = 255;
  static constexpr int kPageSize = 20;
  static constexpr int kLineSize = 1;
  static constexpr int kTickFrequency = 10;

  // `session` has begun the adjustment of an item; `title` is its label.
  CAdjustValueDlg(AlignmentSession& session, const QString& title, QWidget* parent = nullptr);

  QSlider* Slider() const { return slider_; }
  QLineEdit* ValueBox() const { return value_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  void OnSliderMoved(int position);

  AlignmentSession& session_;
  QSlider* slider_;
  QLineEdit* value_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace rp58
