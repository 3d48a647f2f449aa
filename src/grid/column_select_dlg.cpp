/*
 * Lets the user choose which column groups are shown, through the public array flags. The caller
 * fills flags before showing the dialog; showEvent turns them into ticks, and OnOk writes the
 * ticks back before it closes with accept. Cancel goes straight to reject, so flags keep their
 * input values. Key handling is split: the event filter takes Enter on a check box, and
 * keyPressEvent takes F1.
 */
#include "grid/column_select_dlg.h"
#include "ui/translation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace rp58 {
namespace {

// The position in this list is the index into flags and boxes_ and the offset from kFirstBoxId, so
// the order must match the group numbers CopyChannel tests.
constexpr std::array<const char*, kColumnGroups> kBoxTexts = {
    QT_TRANSLATE_NOOP("RP58Win", "主信道"),
    QT_TRANSLATE_NOOP("RP58Win", "宽/窄"),
    QT_TRANSLATE_NOOP("RP58Win", "信道标识"),
    QT_TRANSLATE_NOOP("RP58Win", "频率"),
    QT_TRANSLATE_NOOP("RP58Win", "副载波"),
    QT_TRANSLATE_NOOP("RP58Win", "省电"),
    QT_TRANSLATE_NOOP("RP58Win", "功率"),
    QT_TRANSLATE_NOOP("RP58Win", "扫描"),
    QT_TRANSLATE_NOOP("RP58Win", "发射超时"),
    QT_TRANSLATE_NOOP("RP58Win", "静噪"),
    "&ANI",
    QT_TRANSLATE_NOOP("RP58Win", "繁忙信道发射锁定"),
    QT_TRANSLATE_NOOP("RP58Win", "通讯圈外提示"),
    QT_TRANSLATE_NOOP("RP58Win", "双扫描位置"),
    QT_TRANSLATE_NOOP("RP58Win", "双重2音码")};
constexpr int kLeftColumnBoxes = 8;  // 2701..2708 on the left

}  // namespace

CColumnSelectDlg::CColumnSelectDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr("选择显示"));
  setObjectName(QStringLiteral("169"));
  auto* frame = new QGroupBox(this);
  auto* grid = new QGridLayout(frame);
  for (int i = 0; i < kColumnGroups; ++i) {
    auto* box = new QCheckBox(Tr(kBoxTexts[static_cast<std::size_t>(i)]), frame);
    box->setObjectName(QString::number(kFirstBoxId + i));
    box->installEventFilter(this);
    const bool left = i < kLeftColumnBoxes;
    // Box 7 is the last on the left, in row 7; box 8 starts the right column at row 0.
    grid->addWidget(box, left ? i : i - kLeftColumnBoxes, left ? 0 : 1);
    boxes_[static_cast<std::size_t>(i)] = box;
  }
  ok_ = new QPushButton(Tr("确定"), this);
  ok_->setObjectName(QStringLiteral("1"));
  ok_->setDefault(true);
  auto* cancel = new QPushButton(Tr("取消"), this);
  cancel->setObjectName(QStringLiteral("2"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(frame, 1);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &CColumnSelectDlg::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CColumnSelectDlg::showEvent(QShowEvent* event) {
  // The ticks are reloaded at each showing, so changes dropped by Cancel do not come back. Only
  // the value 1 counts as ticked.
  for (int i = 0; i < kColumnGroups; ++i)
    boxes_[static_cast<std::size_t>(i)]->setChecked(flags[static_cast<std::size_t>(i)] == 1);
  QDialog::showEvent(event);
}

bool CColumnSelectDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (box && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      box->toggle();
      // Returning true stops the key here; otherwise it would travel on to the dialog and press
      // the default OK button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CColumnSelectDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // None of the boxes has a topic of its own.
    const int topic = kDialogTopic;
    if (help_) help_(topic);
    // The key is accepted even when no help handler is set, so F1 goes no further.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CColumnSelectDlg::OnOk() {
  for (int i = 0; i < kColumnGroups; ++i)
    flags[static_cast<std::size_t>(i)] = boxes_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  accept();
}

}  // namespace rp58
