/*
 * Lets the user pick an installed printer and its paper for a QPrinter owned by the caller, which
 * must outlive the dialog. The list's choice reaches that printer only in accept(), while the
 * paper button opens Qt's page setup directly on it.
 */
#include "print/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/translation.h"

namespace rp58 {

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer), printers_(new QComboBox(this)) {
  setObjectName(QStringLiteral("PrintSetup"));
  setWindowTitle(Tr("打印设置"));
  const QStringList names = QPrinterInfo::availablePrinterNames();
  printers_->addItems(names);
  const QString current = printer_.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName()
                                                           : printer_.printerName();
  // indexOf() gives -1 when the current printer is not installed, which leaves the list with
  // nothing selected.
  printers_->setCurrentIndex(static_cast<int>(names.indexOf(current)));
  printers_->setEnabled(!names.isEmpty());

  auto* form = new QFormLayout;
  form->addRow(Tr("&P打印机："), printers_);
  if (names.isEmpty()) form->addRow(new QLabel(Tr("没有安装打印机。"), this));
  auto* paper = new QPushButton(Tr("&A纸张..."), this);
  connect(paper, &QPushButton::clicked, this, &PrintSetupDialog::EditPaper);
  form->addRow(QString(), paper);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // accept() is virtual, so connecting the base class's slot still runs the override below.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void PrintSetupDialog::EditPaper() {
  QPageSetupDialog dialog(&printer_, this);
  dialog.exec();
}

void PrintSetupDialog::accept() {
  // With nothing selected the printer keeps its name, instead of being given an empty one.
  if (printers_->currentIndex() >= 0) printer_.setPrinterName(printers_->currentText());
  QDialog::accept();
}

}  // namespace rp58
