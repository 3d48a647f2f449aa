// The progress window of every whole-image transfer (dialog 173, "Access
// Gauge"): title, status line, a line with the bytes transferred and the time
// left, a progress bar and "取消". Shown modally, it starts its worker on a
// new thread; the worker tells it everything through posted messages and
// learns of a cancel from a flag that CancelRequested reads and clears.
//
// The window closes only after the worker has ended: with OK when the worker
// ended by itself (success or failure alike), with Cancel when the user
// cancelled. Until then the GUI thread does nothing but run the window, so
// the worker may use the document and the port without a lock.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "base/posted_queue.h"
#include "ui/qt_prompter.h"
#include "clone/transfer_sink.h"
#include "clone/transfer_workers.h"
#include "clone/wire_trace.h"

namespace rp58 {

class CAccessGaugeDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDialogId = 173;
  static constexpr int kCancelId = 1178;
  static constexpr int kStatusId = 1190;
  static constexpr int kBarId = 100;

  // The posted messages (WM_GAUGE_*), by their fixed numbers. kCancel never
  // reaches the window: it is the worker's cancel flag. kWorkerEnded is the
  // window's own: the worker thread has returned.
  enum class GaugeMessage : int {
    kWorkerEnded = 0,
    kSetRange = 9216,  // wParam: range; creates the bar at 0
    kSetPos = 9217,    // wParam: position
    kCancel = 9218,
    kDone = 9219,    // the worker has finished
    kStatus = 9220,  // wParam: string id, lParam: the number for "%1"
    kTitle = 9221,   // wParam: string id
  };

  // A worker: runs on the worker thread, reports through `sink` (ending with
  // its Done) and asks the user through `prompter`, which carries each call
  // to the GUI thread. Its result is kept.
  using Worker = std::function<bool(TransferSink& sink, WorkerPrompter& prompter)>;

  explicit CAccessGaugeDlg(QWidget* parent = nullptr);
  ~CAccessGaugeDlg() override;

  // Before showing: the mode picks ReadWorker, CheckedWriteWorker or
  // DirectWriteWorker on `job`. The worker's boxes are shown by `gui` on
  // the GUI thread (the job's own prompter is replaced by the window's).
  void SetTransferMode(TransferMode mode, const TransferJob& job, Prompter& gui);
  // Or any other worker, with the GUI-thread prompter its boxes go to.
  void SetWorker(Worker worker, Prompter& gui);
  TransferMode Mode() const { return mode_; }

  // After the window has closed: what the worker returned, and whether the
  // user cancelled.
  bool WorkerResult() const { return result_; }
  bool Cancelled() const { return cancelling_; }

  // The window being shown, if any (one at a time).
  static CAccessGaugeDlg* Current() { return current_; }

  // The radio's activity as the worker's link sees it: after 10 s without a
  // byte the window shows the "no answer yet" hint under the status line.
  LinkActivity& Activity() { return activity_; }
  QLabel* NoAnswerHint() const { return hint_; }

  QLabel* Status() const { return status_; }
  QLabel* ProgressInfo() const { return info_; }
  QProgressBar* Bar() const { return bar_; }  // null before GaugeMessage::kSetRange
  QPushButton* CancelButton() const { return cancel_; }

 signals:
  // Each posted message as the window handles it.
  void GaugeMessageHandled(rp58::CAccessGaugeDlg::GaugeMessage message, int wParam, int lParam);

 public slots:
  // Esc, the Cancel button and a close request: the cancel sequence.
  void reject() override;
  // Enter does nothing: the window closes only when the worker has ended.
  void accept() override {}

 protected:
  // The first show starts the worker.
  void showEvent(QShowEvent* event) override;

 private:
  class Sink;
  struct Message {
    GaugeMessage id;
    int wParam, lParam;
  };
  // Posted by the worker thread after the worker returned.

  void StartWorker();
  void ShowHint(bool show);
  void Post(GaugeMessage id, int wParam, int lParam);
  Q_INVOKABLE void DrainMessages();
  void Handle(const Message& m);
  // The bar and the bytes line show the latest position at most every
  // kPositionPaintMs; a position posted sooner waits for the next paint.
  void ShowPositionSoon();
  void ShowPosition();
  // Waits, keeping the windows alive, until the worker thread has ended.
  void WaitForWorker();
  int X(int du) const;
  int Y(int du) const;

  TransferMode mode_ = TransferMode::kUpload;
  Worker worker_;
  std::unique_ptr<GuiThreadPrompter> prompter_;
  QLabel* status_;
  QLabel* info_;
  QLabel* hint_;
  QTimer* hintTimer_;
  LinkActivity activity_;
  QPushButton* cancel_;
  QPointer<QProgressBar> bar_;
  int range_ = 0;
  int baseX_ = 6;
  int baseY_ = 13;

  std::unique_ptr<Sink> sink_;
  std::thread thread_;
  std::atomic<bool> cancelRequest_{false};
  bool result_ = false;  // written by the worker thread before it ends
  bool started_ = false;
  bool ended_ = false;
  bool cancelling_ = false;
  PostedQueue<Message> queue_;
  QTimer* positionTimer_;
  QElapsedTimer positionShown_;  // since the last paint of a position
  int pendingPosition_ = -1;     // posted, not yet shown

  static CAccessGaugeDlg* current_;
};

}  // namespace rp58
