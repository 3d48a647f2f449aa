/*
 * Runs a transfer on the user-interface thread while showing its progress. Run passes the dialog
 * itself to the transfer as its sink, and the transfer reports back through the Set methods.
 * Events are handled only when the transfer calls CancelRequested, so both painting and the Cancel
 * button depend on regular calls to it.
 */
#include "alignment/alignment_gauge_dlg.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/dialog_units.h"
#include "document/string_table.h"

namespace rp58 {

namespace {
QString CloneText(int id, const std::string& arg = {}) {
  QString text = QString::fromStdString(FormatString(id, arg));
  // The label and title use plain line feeds, so carriage returns are taken out.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}
}  // namespace

CAlignmentGaugeDlg::CAlignmentGaugeDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("173"));
  setFont(CourierNew(8));
  setWindowTitle(QStringLiteral("Access Gauge"));
  setWindowFlags(windowFlags() & ~Qt::WindowSystemMenuHint & ~Qt::WindowCloseButtonHint);
  setModal(true);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("1190"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("100"));
  bar_->setTextVisible(false);
  bar_->setRange(0, 0);
  bar_->hide();
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName(QStringLiteral("1178"));
  connect(cancel_, &QPushButton::clicked, this, &CAlignmentGaugeDlg::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  const DialogUnits du(font());
  resize(du.X(189), du.Y(109));
}

// Clears both cancel flags first, so that an earlier cancelled run does not affect this one.
bool CAlignmentGaugeDlg::Run(const std::function<void(TransferSink&)>& transfer) {
  cancelPending_ = cancelled_ = false;
  running_ = true;
  show();
  // Lets the window appear before the transfer occupies the thread.
  QCoreApplication::processEvents();
  transfer(*this);
  running_ = false;
  hide();
  return !cancelled_;
}

void CAlignmentGaugeDlg::SetTitle(int stringId) { setWindowTitle(CloneText(stringId)); }

void CAlignmentGaugeDlg::SetRange(int range) {
  bar_->setRange(0, range);
  bar_->setValue(0);
  bar_->show();
}

void CAlignmentGaugeDlg::SetPosition(int position) { bar_->setValue(position); }

void CAlignmentGaugeDlg::SetStatus(int stringId, int number) {
  status_->setText(CloneText(stringId, std::to_string(number)));
}

bool CAlignmentGaugeDlg::CancelRequested() {
  // Pending clicks are handled before the flag is read, so a click counts in this very call.
  QCoreApplication::processEvents();
  const bool pending = cancelPending_;
  // Each request is reported once, while cancelled_ stays set for the result of Run.
  cancelPending_ = false;
  return pending;
}

void CAlignmentGaugeDlg::reject() {
  // While a transfer runs, the request is only noted; hiding the window is left to Run.
  if (!running_) {
    QDialog::reject();
    return;
  }
  cancelPending_ = true;
  cancelled_ = true;
}

}  // namespace rp58
