#include "clone/access_gauge_dlg.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <string>

#include "ui/translation.h"
#include "ui/dialog_units.h"
#include "base/string_table.h"

namespace rp58 {

namespace {

// About 30 paints of the position a second: the worker posts every byte.
constexpr int kPositionPaintMs = 33;

// The bar's place, in pixels of the client area.
const QRect kBarRect(QPoint(30, 80), QPoint(299, 99));

QString Text(int id, const std::string& arg = {}) {
  QString text = FormatStringTr(id, arg);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// The conversions of a printf format ("%d", "%%", ...), in order.
QString Conversions(const QByteArray& format) {
  QString out;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    for (++i; i < format.size() && !QChar::isLetter(format[i]) && format[i] != '%'; ++i) {
    }
    if (i < format.size()) out += QLatin1Char(format[i]);
  }
  return out;
}

// A translated format is used only when it takes the same arguments as the
// original, so a faulty translation cannot misread the arguments.
QByteArray TranslatedFormat(const char* format) {
  const QByteArray translated = Tr(format).toUtf8();
  return Conversions(translated) == Conversions(QByteArray(format)) ? translated
                                                                    : QByteArray(format);
}

QString ProgressText(int position, int range) {
  const QByteArray bytes = TranslatedFormat(kTransferBytesFormat);
  const QByteArray bytesTime = TranslatedFormat(kTransferBytesTimeFormat);
  return QString::fromStdString(
      TransferProgressText(position, range, bytes.constData(), bytesTime.constData()));
}

}  // namespace

CAccessGaugeDlg* CAccessGaugeDlg::current_ = nullptr;

// The worker's side of the window: every call is a posted message.
class CAccessGaugeDlg::Sink : public TransferSink {
 public:
  explicit Sink(CAccessGaugeDlg& dlg) : dlg_(dlg) {}
  void SetTitle(int stringId) override { dlg_.Post(GaugeMessage::kTitle, stringId, 0); }
  void SetRange(int range) override { dlg_.Post(GaugeMessage::kSetRange, range, 0); }
  void SetPosition(int position) override { dlg_.Post(GaugeMessage::kSetPos, position, 0); }
  void SetStatus(int stringId, int number) override {
    dlg_.Post(GaugeMessage::kStatus, stringId, number);
  }
  void Done() override { dlg_.Post(GaugeMessage::kDone, 0, 0); }
  bool CancelRequested() override { return dlg_.cancelRequest_.exchange(false); }

 private:
  CAccessGaugeDlg& dlg_;
};

CAccessGaugeDlg::CAccessGaugeDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QString::number(kDialogId));
  setWindowTitle(Verbatim("Access Gauge"));
  setFont(DialogFont(8));
  const QFontMetrics fm(font());
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  baseX_ = std::max(1, (fm.horizontalAdvance(letters) / 26 + 1) / 2);
  baseY_ = std::max(1, fm.height());
  setFixedSize(X(189), Y(109));

  status_ = new QLabel(this);
  status_->setObjectName(QString::number(kStatusId));
  status_->setGeometry(X(10), Y(10), X(175), Y(15));
  status_->setWordWrap(true);

  info_ = new QLabel(this);
  info_->setObjectName(QStringLiteral("progressInfo"));
  info_->setGeometry(X(10), Y(27), X(175), Y(10));

  hint_ = new QLabel(this);
  hint_->setObjectName(QStringLiteral("noAnswerHint"));
  hint_->setWordWrap(true);
  hint_->setText(Text(sid::kNoAnswerHint));
  hint_->hide();
  hintTimer_ = new QTimer(this);
  hintTimer_->setInterval(500);
  connect(hintTimer_, &QTimer::timeout, this,
          [this] { ShowHint(started_ && !ended_ && activity_.QuietMs() >= kNoAnswerHintMs); });

  positionTimer_ = new QTimer(this);
  positionTimer_->setSingleShot(true);
  connect(positionTimer_, &QTimer::timeout, this, &CAccessGaugeDlg::ShowPosition);

  cancel_ = new QPushButton(Tr("取消"), this);
  cancel_->setObjectName(QString::number(kCancelId));
  cancel_->setGeometry(X(65), Y(80), X(60), Y(15));
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &CAccessGaugeDlg::reject);
}

void CAccessGaugeDlg::ShowHint(bool show) {
  if (show == hint_->isVisible()) return;
  // The hint goes under the bar, and the window grows by its height while
  // it shows, so that neither the bar nor the button covers it.
  const int width = X(175);
  const int top = kBarRect.bottom() + 1 + Y(4);
  const int height = show ? hint_->heightForWidth(width) : 0;
  hint_->setGeometry(X(10), top, width, height);
  const int cancelTop = show ? std::max(Y(80), top + height + Y(4)) : Y(80);
  cancel_->move(X(65), cancelTop);
  setFixedSize(X(189), cancelTop + Y(15) + Y(14));
  hint_->setVisible(show);
}

CAccessGaugeDlg::~CAccessGaugeDlg() {
  if (thread_.joinable()) {
    // Closed from outside while the worker runs: cancel it and wait for it,
    // answering its boxes meanwhile.
    cancelling_ = true;
    cancelRequest_.store(true);
    WaitForWorker();
  }
  if (current_ == this) current_ = nullptr;
}

int CAccessGaugeDlg::X(int du) const { return (du * baseX_ + 2) / 4; }
int CAccessGaugeDlg::Y(int du) const { return (du * baseY_ + 4) / 8; }

void CAccessGaugeDlg::SetTransferMode(TransferMode mode, const TransferJob& job, Prompter& gui) {
  mode_ = mode;
  SetWorker(
      [this, mode, job](TransferSink& sink, WorkerPrompter& prompter) {
        TransferJob own = job;
        own.prompter = &prompter;
        own.activity = &activity_;
        return RunWorker(mode, own, sink);
      },
      gui);
}

void CAccessGaugeDlg::SetWorker(Worker worker, Prompter& gui) {
  worker_ = std::move(worker);
  prompter_ = std::make_unique<GuiThreadPrompter>(gui);
}

void CAccessGaugeDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!started_) StartWorker();
}

void CAccessGaugeDlg::StartWorker() {
  started_ = true;
  current_ = this;
  activity_.Touch();
  hintTimer_->start();
  sink_ = std::make_unique<Sink>(*this);
  thread_ = std::thread([this] {
    const bool result = worker_ && prompter_ ? worker_(*sink_, *prompter_) : false;
    result_ = result;
    Post(GaugeMessage::kWorkerEnded, 0, 0);
  });
}

void CAccessGaugeDlg::Post(GaugeMessage id, int wParam, int lParam) {
  // One queued call drains everything posted up to then.
  if (queue_.Push({id, wParam, lParam}))
    QMetaObject::invokeMethod(this, "DrainMessages", Qt::QueuedConnection);
}

void CAccessGaugeDlg::DrainMessages() {
  for (const Message& m : queue_.TakeAll()) Handle(m);
}

void CAccessGaugeDlg::ShowPositionSoon() {
  if (positionTimer_->isActive()) return;
  const qint64 since = positionShown_.isValid() ? positionShown_.elapsed() : kPositionPaintMs;
  if (since >= kPositionPaintMs)
    ShowPosition();
  else
    positionTimer_->start(static_cast<int>(kPositionPaintMs - since));
}

void CAccessGaugeDlg::ShowPosition() {
  positionTimer_->stop();
  if (pendingPosition_ < 0) return;
  // A position past the range (steps of a retry) keeps the bar full.
  if (bar_) bar_->setValue(std::clamp(pendingPosition_, bar_->minimum(), bar_->maximum()));
  info_->setText(ProgressText(pendingPosition_, range_));
  pendingPosition_ = -1;
  positionShown_.start();
}

void CAccessGaugeDlg::Handle(const Message& m) {
  switch (m.id) {
    case GaugeMessage::kSetRange:
      if (!bar_) {
        bar_ = new QProgressBar(this);
        bar_->setObjectName(QString::number(kBarId));
        bar_->setGeometry(kBarRect);
        bar_->setTextVisible(false);
        bar_->show();
      }
      range_ = std::max(0, m.wParam);
      bar_->setRange(0, range_);
      pendingPosition_ = 0;
      ShowPosition();
      break;
    case GaugeMessage::kSetPos:
      pendingPosition_ = m.wParam;
      ShowPositionSoon();
      break;
    case GaugeMessage::kStatus:
      status_->setText(Text(m.wParam, std::to_string(m.lParam)));
      break;
    case GaugeMessage::kTitle:
      setWindowTitle(Text(m.wParam));
      break;
    case GaugeMessage::kDone:
      // The worker's last message; the window closes when its thread has
      // ended, which follows at once.
      break;
    case GaugeMessage::kWorkerEnded:
      ShowPosition();  // the last position stays shown
      thread_.join();
      ended_ = true;
      if (current_ == this) current_ = nullptr;
      if (isVisible()) QDialog::done(cancelling_ ? QDialog::Rejected : QDialog::Accepted);
      return;
    default:
      return;
  }
  emit GaugeMessageHandled(m.id, m.wParam, m.lParam);
}

void CAccessGaugeDlg::reject() {
  if (!started_ || ended_) {
    QDialog::reject();
    return;
  }
  if (cancelling_) return;
  cancelling_ = true;
  cancelRequest_.store(true);
  // The worker may take up to a read timeout to see it: show that the click
  // was taken.
  cancel_->setEnabled(false);
  // The worker sees the request at its next check and ends; the window
  // closes then (kWorkerEnded), while the event loop keeps it painting.
}

void CAccessGaugeDlg::WaitForWorker() {
  while (!ended_) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    DrainMessages();
  }
}

}  // namespace rp58
