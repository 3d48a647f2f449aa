/*
 * Builds the port dialog in code and keeps the choice in index_, the 0-based row of the checked
 * radio button. Four rows pair a button with an editable device box, and button ids 3601 to 3604
 * stand for rows 0 to 3. The cable test and the help handler are set after construction, and
 * either may be absent. Nothing is stored on OK: the caller reads the port, the devices and the
 * trace path through the getters.
 */
#include "app/com_port_dlg.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <QVBoxLayout>

#include "ui/dialog_units.h"
#include "ui/translation.h"

namespace rp58 {

// The by-id links come before the plain names, so one USB adapter can appear twice, as its link
// and as its ttyUSB or ttyACM node.
QStringList CComPortDlg::FindSerialDevices() {
  QStringList found;
  const QDir byId(QStringLiteral("/dev/serial/by-id"));
  for (const QString& name :
       byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
    found << byId.filePath(name);
  const QDir dev(QStringLiteral("/dev"));
  for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
    // Device nodes are neither regular files nor directories; QDir lists them only with the System
    // filter.
    QStringList names = dev.entryList({QString::fromLatin1(pattern)}, QDir::System);
    // ttyS10 after ttyS9
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
      // Names of one pattern share a prefix, so the shorter one has the smaller number; plain text
      // order would put "ttyS10" before "ttyS9".
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (const QString& n : names) found << dev.filePath(n);
  }
  return found;
}

CComPortDlg::CComPortDlg(int port, const std::array<QString, 4>& devices, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("174"));
  setWindowTitle(Tr("串口设置"));
  setFont(CourierNew(8));
  const DialogUnits du(font());

  auto* prompt = new QLabel(Tr("选择串行口"), this);
  auto* box = new QGroupBox(Tr("串行口"), this);
  box->setObjectName(QStringLiteral("3600"));
  group_ = new QButtonGroup(this);
  auto* grid = new QGridLayout(box);
  const QStringList found = FindSerialDevices();
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(QStringLiteral("COM &%1").arg(i + 1), box);
    radio->setObjectName(QString::number(3601 + i));
    group_->addButton(radio, 3601 + i);
    devices_[i] = new QComboBox(box);
    devices_[i]->setObjectName(QStringLiteral("device%1").arg(i + 1));
    // Editable, so that a device the search did not find can be typed in or shown from `devices`;
    // NoInsert keeps typed text out of the list.
    devices_[i]->setEditable(true);
    devices_[i]->setInsertPolicy(QComboBox::NoInsert);
    devices_[i]->addItems(found);
    devices_[i]->setCurrentText(devices[i]);
    devices_[i]->setMinimumWidth(du.X(150));
    devices_[i]->setToolTip(Tr("COM%1的设备").arg(i + 1));
    grid->addWidget(radio, i, 0);
    grid->addWidget(devices_[i], i, 1);
  }
  // An out-of-range port moves to the nearest end: 0 selects COM1 (index 0), 9 selects COM4 (index
  // 3, button 3604).
  index_ = std::clamp(port, 1, 4) - 1;
  group_->button(3601 + index_)->setChecked(true);
  // idClicked reports only clicks by the user, which is why index_ is set by hand above for the
  // initial port.
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { index_ = id - 3601; });

  auto* test = new QPushButton(Tr("测试"), this);
  test->setObjectName(QStringLiteral("test"));
  test->setAutoDefault(false);
  result_ = new QLabel(this);
  result_->setObjectName(QStringLiteral("testResult"));
  // Plain text shows a result containing '<' or '&' as it is instead of reading it as markup.
  result_->setTextFormat(Qt::PlainText);
  result_->setWordWrap(true);
  // Room for a wrapped result, so the dialog does not jump when it appears.
  result_->setMinimumHeight(result_->fontMetrics().lineSpacing() * 3);
  connect(test, &QPushButton::clicked, this, &CComPortDlg::RunTest);

  auto* traceLabel = new QLabel(Tr("线路跟踪文件："), this);
  trace_ = new QLineEdit(this);
  trace_->setObjectName(QStringLiteral("traceFile"));
  trace_->setToolTip(Tr("每次传输的每个字节（方向和时间）也写入此文件，供技术支持使用；留空则不写"));
  traceLabel->setBuddy(trace_);

  ok_ = new QPushButton(Tr("确定"), this);
  ok_->setObjectName(QStringLiteral("1"));
  cancel_ = new QPushButton(Tr("取消"), this);
  cancel_->setObjectName(QStringLiteral("2"));
  // With autoDefault on, a focused button would click itself on Enter; switched off, the key
  // reaches keyPressEvent, which decides.
  for (QPushButton* b : {ok_, cancel_}) b->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* testRow = new QHBoxLayout;
  testRow->addWidget(test);
  testRow->addWidget(result_, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  auto* left = new QVBoxLayout;
  left->addWidget(prompt);
  left->addWidget(box);
  left->addLayout(testRow);
  auto* traceRow = new QHBoxLayout;
  traceRow->addWidget(traceLabel);
  traceRow->addWidget(trace_, 1);
  left->addLayout(traceRow);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
}

std::array<QString, 4> CComPortDlg::Devices() const {
  std::array<QString, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = devices_[i]->currentText().trimmed();
  return out;
}

void CComPortDlg::RunTest() {
  if (!test_) {
    result_->setText(Tr("不能进行电缆测试。"));
    return;
  }
  result_->setText(Tr("正在测试……"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The test blocks this thread, so the pending repaint has to happen first. User input is held
  // back, or a second click on Test could start another run from inside this one.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Uses the box's present text, so a device can be tested before the dialog is accepted.
  const QString line = test_(index_ + 1, devices_[index_]->currentText().trimmed());
  QApplication::restoreOverrideCursor();
  result_->setText(line);
  FitResult();
}

void CComPortDlg::FitResult() {
  // A long result makes the window taller (up to the screen) instead of
  // squeezing the port rows.
  layout()->activate();
  // The result label wraps, so the height needed depends on the width; the plain size hint serves
  // only a layout without that dependence.
  const int want = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                 : layout()->totalSizeHint().height();
  int limit = want;
  if (const QScreen* screen = this->screen()) limit = std::min(want, screen->availableGeometry().height() - 60);
  // The window only grows here; a shorter result later leaves its height alone. With 768 pixels
  // available and 900 wanted, the limit is 708.
  if (height() < limit) resize(width(), limit);
  setMinimumHeight(std::max(minimumSizeHint().height(), std::min(want, limit)));
}

void CComPortDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focusWidget() == ok_)
        accept();
      else if (focusWidget() == cancel_)
        reject();
      return;  // anywhere else Enter does nothing
    case Qt::Key_F1:
      if (help_) help_(98386);
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace rp58
