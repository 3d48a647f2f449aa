/*
 * Builds a small modal-style form around a slider and passes its movements to an AlignmentSession.
 * The session holds the current value: slider and text box are filled from it at the start and
 * again after each movement. OK and Cancel only end the dialog with accept or reject, so the
 * caller reads the result from the session.
 */
#include "alignment/adjust_value_dlg.h"
#include "base/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "alignment/align_texts.h"
#include "alignment/alignment_session.h"
#include "ui/dialog_units.h"
#include "ui/translation.h"

namespace rp58 {

// Keeps a reference, so `session` must outlive the dialog. The widgets belong to their Qt parent
// and need no delete.
CAdjustValueDlg::CAdjustValueDlg(AlignmentSession& session, const QString& title, QWidget* parent)
    : QDialog(parent), session_(session) {
  // Set first, because the box width and the dialog units below are measured with this font.
  setFont(CourierNew(9));
  setObjectName(QStringLiteral("191"));
  setWindowTitle(title);

  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("1233"));
  slider_->setRange(kMinimum, kMaximum);
  slider_->setPageStep(kPageSize);
  slider_->setSingleStep(kLineSize);
  slider_->setTickInterval(kTickFrequency);
  slider_->setTickPosition(QSlider::TicksBelow);
  // Needs the range set above: within QSlider's default 0..99 a value of 180 would be cut to 99.
  slider_->setValue(session.AdjustValue());

  value_ = new QLineEdit(QString::fromStdString(AlignValueText(session.AdjustValue())), this);
  value_->setObjectName(QStringLiteral("1235"));
  value_->setEnabled(false);
  value_->setAlignment(Qt::AlignRight);
  value_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);

  auto* valueLabel = new QLabel(Tr("值"), this);
  valueLabel->setObjectName(QStringLiteral("1236"));
  auto* minLabel = new QLabel(QString::fromStdString(Format("%-3d", kMinimum)), this);
  minLabel->setObjectName(QStringLiteral("1237"));
  auto* maxLabel = new QLabel(QString::fromStdString(Format("%3d", kMaximum)), this);
  maxLabel->setObjectName(QStringLiteral("1238"));

  ok_ = new QPushButton(Tr("确定"), this);
  ok_->setObjectName(QStringLiteral("1"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(Tr("取消"), this);
  cancel_->setObjectName(QStringLiteral("2"));

  auto* grid = new QGridLayout;
  grid->addWidget(minLabel, 0, 0);
  grid->addWidget(slider_, 0, 1);
  grid->addWidget(maxLabel, 0, 2);
  auto* valueRow = new QHBoxLayout;
  valueRow->addStretch();
  valueRow->addWidget(valueLabel);
  valueRow->addWidget(value_);
  valueRow->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addLayout(valueRow);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addLayout(buttons);

  const DialogUnits du(font());
  resize(du.X(279), du.Y(54));
  // Connected after the initial setValue, so opening the dialog sends nothing through MoveTo.
  connect(slider_, &QSlider::valueChanged, this, &CAdjustValueDlg::OnSliderMoved);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  slider_->setFocus();
}

void CAdjustValueDlg::OnSliderMoved(int position) {
  // A position the session already holds is not sent again.
  if (position != session_.AdjustValue() && !session_.MoveTo(position)) {
    // Without the blocker, setValue would emit valueChanged and enter this slot again.
    const QSignalBlocker block(slider_);
    slider_->setValue(session_.AdjustValue());
  }
  value_->setText(QString::fromStdString(AlignValueText(session_.AdjustValue())));
  slider_->setFocus();
}

}  // namespace rp58
