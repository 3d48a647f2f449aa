/*
 * Shows one channel's alignment values and passes the user's choices to the session, which talks
 * to the radio and holds the values. Choosing a channel goes through OnChannelChosen to
 * SelectChannel, and ShowChannel then fills the labels and boxes from the session. Enter or a
 * double click in a value box reaches Adjust through the event filter; Adjust brackets the slider
 * dialog with BeginAdjust and EndAdjust. The dialog keeps no copy of the values, so ShowChannel
 * has to run after each change.
 */
#include "alignment/alignment_dlg.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "alignment/adjust_value_dlg.h"
#include "alignment/align_texts.h"
#include "alignment/alignment_session.h"
#include "ui/dialog_units.h"
#include "ui/translation.h"
#include "ui/qt_prompter.h"

namespace rp58 {

namespace {

// The order has to match the texts array in ShowChannel, since label i stands beside value i. The
// macro only marks the strings for translation; Tr looks them up when the labels are built.
constexpr const char* kChannelLabels[6] = {
    QT_TRANSLATE_NOOP("RP58Win", "接收频率"),  QT_TRANSLATE_NOOP("RP58Win", "发射频率"),
    QT_TRANSLATE_NOOP("RP58Win", "功率"),      QT_TRANSLATE_NOOP("RP58Win", "静噪编码"),
    QT_TRANSLATE_NOOP("RP58Win", "信令/编码"), QT_TRANSLATE_NOOP("RP58Win", "宽/窄")};
// Starting texts only: ShowChannel replaces them with AlignItemLabel's text for the channel.
constexpr const char* kItemResourceLabels[kAlignItemCount] = {
    QT_TRANSLATE_NOOP("RP58Win", "输出功率 (低)"),  QT_TRANSLATE_NOOP("RP58Win", "麦克风灵敏度"),
    QT_TRANSLATE_NOOP("RP58Win", "最大调制度(宽)"), QT_TRANSLATE_NOOP("RP58Win", "亚音频调制度"),
    QT_TRANSLATE_NOOP("RP58Win", "射频频率"),       QT_TRANSLATE_NOOP("RP58Win", "射频灵敏度")};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CAlignmentDlg::CAlignmentDlg(AlignmentSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setFont(CourierNew(9));
  setObjectName(QStringLiteral("190"));
  setWindowTitle(Tr("出厂设置"));
  channelError_ = [this] {
    RunMessageBox(this, QMessageBox::NoIcon, QApplication::applicationName(),
                  Verbatim("Ch Error"), QMessageBox::Ok);
  };

  auto* channelLabel = new QLabel(Tr("信道"), this);
  channelLabel->setObjectName(QStringLiteral("2800"));
  channels_ = new QComboBox(this);
  channels_->setObjectName(QStringLiteral("2860"));
  channels_->setEditable(false);

  auto* channelGrid = new QGridLayout;
  channelGrid->addWidget(channelLabel, 0, 0);
  channelGrid->addWidget(channels_, 0, 1);
  for (int i = 0; i < 6; ++i) {
    auto* label = new QLabel(Tr(kChannelLabels[i]), this);
    label->setObjectName(QString::number(2810 + i));
    channelValues_[static_cast<std::size_t>(i)] = new QLabel(this);
    channelValues_[static_cast<std::size_t>(i)]->setObjectName(QString::number(2820 + i));
    channelGrid->addWidget(label, i + 1, 0);
    channelGrid->addWidget(channelValues_[static_cast<std::size_t>(i)], i + 1, 1);
  }

  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("1239"));
  auto* itemGrid = new QGridLayout(group);
  for (int i = 0; i < kAlignItemCount; ++i) {
    labels_[i] = new QLabel(Tr(kItemResourceLabels[i]), group);
    labels_[i]->setObjectName(QString::number(2840 + i));
    values_[i] = new QLineEdit(group);
    values_[i]->setObjectName(QString::number(2830 + i));
    values_[i]->setReadOnly(true);
    values_[i]->setAlignment(Qt::AlignRight);
    values_[i]->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    // The boxes are read-only, so their keys and double clicks are free to open the slider;
    // eventFilter picks them out.
    values_[i]->installEventFilter(this);
    // A hidden item (item 3 without a transmit tone) keeps its row empty,
    // so that the items below stay in their places.
    for (QWidget* w : {static_cast<QWidget*>(labels_[i]), static_cast<QWidget*>(values_[i])}) {
      QSizePolicy policy = w->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      w->setSizePolicy(policy);
    }
    itemGrid->addWidget(labels_[i], i, 0);
    itemGrid->addWidget(values_[i], i, 1);
  }

  ok_ = new QPushButton(Tr("确定"), this);
  ok_->setObjectName(QStringLiteral("1"));
  cancel_ = new QPushButton(Tr("取消"), this);
  cancel_->setObjectName(QStringLiteral("2"));
  // Writes the factory values as the entry read them back at the exit.
  auto* restore = new QPushButton(Tr("恢复读取时的出厂值"), this);
  restore->setObjectName(QStringLiteral("restoreAsRead"));
  // Without a read at the entry there are no values to put back.
  restore->setEnabled(session_.HasValuesAsRead());
  auto* warning = new QLabel(Tr("注意!! \n   自动转入发射状态!"), this);
  warning->setObjectName(QStringLiteral("1240"));

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(restore);
  buttons->addStretch();
  buttons->addWidget(warning);
  auto* left = new QVBoxLayout;
  left->addLayout(channelGrid);
  left->addWidget(group);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addLayout(buttons);

  connect(ok_, &QPushButton::clicked, this, &CAlignmentDlg::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(restore, &QPushButton::clicked, this, [this] {
    // An adjustment still open is ended first without storing, so that its value cannot overwrite
    // the restored ones.
    if (session_.Adjusting()) session_.EndAdjust(false);
    // Calls the base class directly because accept() here closes only with the focus on OK. The
    // result has to be an accepted one: the session's Run clears the changed flag when its dialog
    // callback returns false, and the exit would then not offer the write.
    if (session_.RestoreValuesAsRead()) QDialog::accept();
  });
  // activated comes only from a user's choice, not from setCurrentIndex, so filling the list below
  // sends nothing through OnChannelChosen.
  connect(channels_, &QComboBox::activated, this, &CAlignmentDlg::OnChannelChosen);

  // The channels in use; the first entry is selected and channel index 0
  // shown, as the entry selected it on the radio. When channel 1 is not in
  // use, the first listed channel is selected on the radio too, so that the
  // list, the values and the radio agree.
  const std::vector<int> numbers = AlignmentChannelNumbers(session_.Doc().Channels());
  // The channel number travels as item data because list positions skip unused channels: with 1, 3
  // and 4 in use, position 1 is channel 3.
  for (const int n : numbers) channels_->addItem(Q(AlignChannelNumberText(n)), n);
  // -1 leaves no entry selected; ShowChannel then shows the channel the session still holds.
  listIndex_ = session_.SelectFirstListedChannel() ? 0 : -1;
  channels_->setCurrentIndex(listIndex_);
  ShowChannel();

  const DialogUnits du(font());
  resize(du.X(234), du.Y(199));
  if (parent == nullptr && QApplication::primaryScreen() != nullptr)
    move(QApplication::primaryScreen()->availableGeometry().center() - rect().center());
}

void CAlignmentDlg::ShowChannel() {
  const ChannelEntry& ch = session_.Channel();
  const AlignChannelTexts t = AlignmentChannelTexts(ch);
  const std::string* texts[6] = {&t.rx, &t.tx, &t.power, &t.toneKind, &t.toneValue, &t.bandwidth};
  for (std::size_t i = 0; i < 6; ++i) channelValues_[i]->setText(Q(*texts[i]));
  for (int i = 0; i < kAlignItemCount; ++i) {
    const auto item = static_cast<AlignItem>(i);
    labels_[i]->setText(QString::fromUtf8(AlignItemLabel(ch, item)));
    values_[i]->setText(Q(AlignValueText(session_.ItemValue(item).value)));
  }
  // Depends on the channel, so it is set again each time another one is shown.
  const bool tone = ch.encodeKind != ToneKind::None;
  labels_[static_cast<int>(AlignItem::kToneDeviation)]->setVisible(tone);
  values_[static_cast<int>(AlignItem::kToneDeviation)]->setVisible(tone);
}

void CAlignmentDlg::OnChannelChosen(int index) {
  // The user can pick the entry already shown, which also raises activated; the radio is not asked
  // again for it.
  if (index < 0 || index == listIndex_) return;
  const int number = channels_->itemData(index).toInt();
  // A failed selection leaves the session on its old channel, so the list goes back to listIndex_
  // and the values shown stay valid. The blocker keeps listeners from taking that step back for a
  // new choice.
  if (!session_.SelectChannel(number - 1)) {
    if (channelError_) channelError_();
    const QSignalBlocker block(channels_);
    channels_->setCurrentIndex(listIndex_);
    return;
  }
  listIndex_ = index;
  ShowChannel();
}

void CAlignmentDlg::SetValueBoxesEnabled(bool on) {
  for (QLineEdit* box : values_) box->setEnabled(on);
}

// Runs one adjustment from start to stop. The session is prepared before the slider is built, so
// the slider finds a current value and, for items that transmit, a radio already told to start.
void CAlignmentDlg::Adjust(AlignItem item) {
  // Item 3 is hidden on a channel without a transmit tone.
  if (item == AlignItem::kToneDeviation && session_.Channel().encodeKind == ToneKind::None) return;
  QLineEdit* box = ValueBox(item);
  SetValueBoxesEnabled(false);
  const QString title = ItemLabel(item)->text();
  session_.BeginAdjust(item);
  bool confirmed = false;
  {
    CAdjustValueDlg slider(session_, title, this);
    confirmed = slider.exec() == QDialog::Accepted;
  }
  // Called for Cancel as well as OK, because this is what stops the radio transmitting;
  // `confirmed` only decides whether the value is stored.
  session_.EndAdjust(confirmed);
  ShowChannel();
  SetValueBoxesEnabled(true);
  // A disabled box cannot hold the focus, so it is given back here and Enter works on the same
  // item again.
  box->setFocus();
}

void CAlignmentDlg::accept() {
  // QDialog can turn Enter pressed elsewhere into a click on its default button; the focus test
  // keeps that from ending the alignment.
  if (focusWidget() != ok_) return;
  QDialog::accept();
}

bool CAlignmentDlg::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kAlignItemCount; ++i) {
    if (watched != values_[i]) continue;
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    // Returning true consumes the event, so the Enter that opened the slider does not travel on to
    // the dialog's default button. Key_Return is the main key, Key_Enter the keypad's.
    if (enter || event->type() == QEvent::MouseButtonDblClick) {
      Adjust(static_cast<AlignItem>(i));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace rp58
