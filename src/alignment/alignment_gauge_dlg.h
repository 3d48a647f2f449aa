// A small modal progress window for the two transfers of the alignment run:
// title, status line, progress bar and "取消". The transfer runs on the
// user-interface thread; the window keeps painting and takes the Cancel
// click each time the transfer asks for a cancel request (between bytes).
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "clone/transfer_sink.h"

namespace rp58 {

class CAlignmentGaugeDlg : public QDialog, public TransferSink {
  Q_OBJECT

 public:
  explicit CAlignmentGaugeDlg(QWidget* parent = nullptr);

  // Shows the window, runs `transfer` and closes it. False when the user
  // cancelled.
  bool Run(const std::function<void(TransferSink&)>& transfer);

  void SetTitle(int stringId) override;
  void SetRange(int range) override;
  void SetPosition(int position) override;
  void SetStatus(int stringId, int number) override;
  void Done() override {}
  bool CancelRequested() override;

  QLabel* Status() const { return status_; }
  QProgressBar* Bar() const { return bar_; }
  QPushButton* CancelButton() const { return cancel_; }

 public slots:
  // Esc and the window's close: a cancel request; the window closes when
  // the transfer has returned.
  void reject() override;

 private:
  QLabel* status_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  bool cancelPending_ = false;
  bool cancelled_ = false;
  bool running_ = false;
};

}  // namespace rp58
