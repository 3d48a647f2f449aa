// Dialog 174: chooses the serial port COM1..COM4 and the device each COM
// port maps to; "Test" runs the cable test on the selected port's device.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <array>
#include <functional>

namespace rp58 {

class CComPortDlg : public QDialog {
  Q_OBJECT

 public:
  // The one-line result of a cable test on `device` (COM `port`).
  using CableTest = std::function<QString(int port, const QString& device)>;

  // `port` 1..4; `devices` the device of COM1..COM4.
  CComPortDlg(int port, const std::array<QString, 4>& devices, QWidget* parent = nullptr);

  void SetCableTest(CableTest test) { test_ = std::move(test); }
  void SetHelpHandler(std::function<void(int topic)> handler) { help_ = std::move(handler); }

  int SelectedIndex() const { return index_; }  // 0..3
  std::array<QString, 4> Devices() const;
  QString TestResult() const { return result_->text(); }
  // The file every transfer also writes its wire trace to; empty for none.
  void SetTraceFile(const QString& path) { trace_->setText(path); }
  QString TraceFile() const { return trace_->text().trimmed(); }

  // The serial devices present: /dev/serial/by-id, ttyUSB*, ttyACM*, ttyS*.
  static QStringList FindSerialDevices();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int index_ = 0;
  QButtonGroup* group_;
  std::array<QComboBox*, 4> devices_{};
  QLabel* result_;
  QLineEdit* trace_;
  QPushButton* ok_;
  QPushButton* cancel_;
  CableTest test_;
  std::function<void(int)> help_;

  void RunTest();
  void FitResult();
};

}  // namespace rp58
