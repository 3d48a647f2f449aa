/*
 * Runs printing, preview and PDF export of the report from one QPrinter kept as long as the
 * object, and reaches the window and document through the hooks. Print and PDF export meet in
 * DrawRun, which puts BeginPrinting and EndPrinting around a single page. The preview makes these
 * two calls itself, because it may draw many times in one run. `run_` holds the snapshot between
 * them and must exist whenever a page is drawn.
 */
#include "print/report_print_commands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QWidget>
#include <algorithm>

#include "base/safe_file.h"
#include "base/string_table.h"
#include "document/document.h"
#include "print/pdf_file.h"
#include "print/print_setup_dialog.h"
#include "print/report_printer.h"
#include "ui/qt_prompter.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

constexpr qreal kPdfMarginMm = 10.0;

}  // namespace

// The window is the QObject parent as well, so it deletes this object with itself.
ReportPrintCommands::ReportPrintCommands(QWidget* window, ReportPrintHooks hooks)
    : QObject(window), window_(window), hooks_(std::move(hooks)) {}

// Defined here because the unique_ptr needs the complete ReportPrinter to delete it, and the
// header only declares that class.
ReportPrintCommands::~ReportPrintCommands() = default;

std::string ReportPrintCommands::CurrentFileName() const {
  return hooks_.fileName ? hooks_.fileName() : std::string(kUntitled);
}

void ReportPrintCommands::BeginPrinting() {
  // The `data` hook is the one called without a check, so it must be set. The run exists before
  // the window is told, so IsPrinting() already agrees with the hook's `true`.
  run_ = std::make_unique<ReportPrinter>(hooks_.data(), CurrentFileName());
  if (hooks_.printingChanged) hooks_.printingChanged(true);
}

void ReportPrintCommands::EndPrinting(const QPrinter* printer) {
  // A file output (PDF) is no printer: the tool's printer name stays.
  if (printer && printer->outputFormat() == QPrinter::NativeFormat &&
      printer->outputFileName().isEmpty() && hooks_.printerNameChanged) {
    hooks_.printerNameChanged(printer->printerName().toStdString());
  }
  // Cleared before the hook, so that IsPrinting() is false by the time the window hears of it.
  run_.reset();
  if (hooks_.printingChanged) hooks_.printingChanged(false);
}

void ReportPrintCommands::ShowError(const QString& text) {
  if (hooks_.showError) {
    hooks_.showError(text);
  } else {
    RunMessageBox(window_, QMessageBox::Critical, window_ ? window_->windowTitle() : QString(),
                  text, QMessageBox::Ok);
  }
}

bool ReportPrintCommands::DrawRun(QPrinter& printer, bool takePrinterName) {
  BeginPrinting();
  QPainter painter;
  bool ok = painter.begin(&printer);
  if (ok) {
    run_->PrintPage(painter, printer.pageRect(QPrinter::DevicePixel).size(), 1);
    ok = painter.end();
  }
  // Reached also when the painter could not start; otherwise the window would stay in its printing
  // state. A null printer means the name is not to be taken over.
  EndPrinting(takePrinterName ? &printer : nullptr);
  return ok;
}

bool ReportPrintCommands::PrintOn(QPrinter& printer) {
  if (DrawRun(printer, true)) return true;
  // When printing to a file, the message names the file, as the printer's name would not tell
  // where it failed.
  const QString where = printer.outputFileName().isEmpty()
                            ? printer.printerName()
                            : QDir::toNativeSeparators(printer.outputFileName());
  ShowError(Tr("报表无法在 %1 上打印。").arg(where));
  return false;
}

void ReportPrintCommands::Print() {
  QPrintDialog dialog(&printer_, window_);
  // The report is one page, so the choices of range, selection and current page are switched off.
  // The dialog writes its result into printer_, which PrintOn then uses.
  dialog.setMinMax(1, 1);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintOn(printer_);
}

void ReportPrintCommands::PrintPreview() {
  // One snapshot serves the whole preview: paintRequested comes again when, say, the paper
  // changes, and each repaint draws from the same data.
  BeginPrinting();
  {
    // The block destroys the dialog before EndPrinting() resets `run_`, so no repaint can meet a
    // null run.
    QPrintPreviewDialog dialog(&printer_, window_);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
      QPainter painter(printer);
      if (painter.isActive())
        run_->PrintPage(painter, printer->pageRect(QPrinter::DevicePixel).size());
    });
    dialog.exec();
  }
  EndPrinting(&printer_);
  if (hooks_.previewEnded) hooks_.previewEnded();
}

void ReportPrintCommands::PrintSetup() {
  PrintSetupDialog dialog(printer_, window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // printer_ already carries the choice, set by the dialog's accept().
  if (hooks_.printerNameChanged) hooks_.printerNameChanged(PrinterName());
}

QString ReportPrintCommands::SuggestedPdfName() const {
  const std::string name = CurrentFileName();
  if (name.empty() || name == kUntitled) return DialogStartPath(QStringLiteral("RP58.pdf"));
  const QFileInfo info(QString::fromStdString(name));
  // Only the last suffix is replaced and the folder stays: "/jobs/site.v2.dat" suggests
  // "/jobs/site.v2.pdf".
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

void ReportPrintCommands::ExportPdf() {
  QString path = QFileDialog::getSaveFileName(window_, Tr("导出PDF"), SuggestedPdfName(),
                                              Tr("PDF文件 (*.pdf)"));
  if (path.isEmpty()) return;
  RememberDialogFolder(path);
  // "a.PDF" is left alone, "a.txt" becomes "a.txt.pdf".
  if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) {
    path += QStringLiteral(".pdf");
  }
  ExportPdfTo(path);
}

bool ReportPrintCommands::ExportPdfTo(const QString& path) {
  const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  // A PDF has no hardware margins of its own; keep those any printer needs.
  QPageLayout layout = printer_.pageLayout();
  // Converts the margins to millimetres, which the comparison with kPdfMarginMm needs. `layout` is
  // a copy, so printer_ keeps its own margins.
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF m = layout.margins();
  // A lower limit for each side: 5 mm becomes 10, 20 mm stays 20.
  layout.setMargins(QMarginsF(std::max(m.left(), kPdfMarginMm), std::max(m.top(), kPdfMarginMm),
                              std::max(m.right(), kPdfMarginMm),
                              std::max(m.bottom(), kPdfMarginMm)));
  const QString docName = QString::fromStdString(ReportFileName(CurrentFileName()));
  const AtomicWrite written =
      WritePdfFile(path, layout, docName, [this](QPrinter& pdf) { return DrawRun(pdf, false); });
  if (written == AtomicWrite::Ok) return true;
  ShowError(written == AtomicWrite::NotRegular
                ? MessageText(sid::kSaveTargetNotRegular, shown.toStdString())
                : Tr("PDF文件 %1 无法写入。").arg(shown));
  return false;
}

}  // namespace rp58
