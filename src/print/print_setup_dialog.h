// Print Setup: the choice of the printer the print commands use, and its
// paper (size, orientation, margins).
#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;

namespace rp58 {

class PrintSetupDialog : public QDialog {
  Q_OBJECT

 public:
  PrintSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

  // The printer list (empty when no printer is installed).
  QComboBox* PrinterList() const { return printers_; }

  // OK: the chosen printer becomes the printer's device name.
  void accept() override;

 private:
  void EditPaper();

  QPrinter& printer_;
  QComboBox* printers_;
};

}  // namespace rp58
