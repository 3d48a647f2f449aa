// The print commands of the main window: Print, Print Preview, Print Setup
// and Export PDF. Each print run goes through the same steps: begin printing
// (a ReportPrinter takes the snapshot, the printing-in-progress flag is set),
// page 1, end printing (the printer name is taken, the flag cleared).
#pragma once

#include <QObject>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "image/document_data.h"

class QWidget;

namespace rp58 {

class ReportPrinter;

// What the print commands need of the main window and its document.
struct ReportPrintHooks {
  // The document's data: the snapshot is unpacked from its image and its
  // hardware, marketing, channels, split and 2-tone format are read live.
  std::function<DocumentData&()> data;
  // The document's current file name (a path, or "<none>").
  std::function<std::string()> fileName;
  // The printing-in-progress flag changed (the close request asks no save
  // question while it is set).
  std::function<void(bool)> printingChanged;
  // The tool's printer name changed: keep it and redraw the grid header.
  std::function<void(const std::string&)> printerNameChanged;
  // A preview ended: the grid lays itself out again.
  std::function<void()> previewEnded;
  // A failure to report; unset means a critical message box on the window.
  std::function<void(const QString&)> showError;
};

class ReportPrintCommands : public QObject {
  Q_OBJECT

 public:
  // File > "Export PDF...": its status prompt and tooltip.
  static constexpr const char* kExportPdfText = "Export PDF...";
  static constexpr const char* kExportPdfPrompt = "Export the report as a PDF file\nExport PDF";

  ReportPrintCommands(QWidget* window, ReportPrintHooks hooks);
  ~ReportPrintCommands() override;

  bool IsPrinting() const { return run_ != nullptr; }
  // The printer the print dialogs start from; Print Setup chooses it.
  QPrinter& Printer() { return printer_; }
  // The printer's device name ("" when there is none).
  std::string PrinterName() const { return printer_.printerName().toStdString(); }

 public slots:
  void Print();         // print dialog, then the run on the chosen printer
  void PrintPreview();  // preview dialog drawing with the same code
  void PrintSetup();    // printer and paper choice
  void ExportPdf();     // file dialog, then ExportPdfTo

 public:
  // One print run on `printer`, already set up (the print dialog's result).
  // False, with a message, when the device cannot be opened.
  bool PrintOn(QPrinter& printer);
  // Writes the report page as a PDF on the paper of Printer(). The file is
  // written beside `path` and renamed over it when complete, so a failure
  // leaves any file that was there. False, with a message, on failure.
  bool ExportPdfTo(const QString& path);
  // The file name Export PDF suggests: the document's with ".pdf".
  QString SuggestedPdfName() const;

 private:
  std::string CurrentFileName() const;
  bool DrawRun(QPrinter& printer, bool takePrinterName);
  void BeginPrinting();
  void EndPrinting(const QPrinter* printer);
  void ShowError(const QString& text);

  QWidget* window_;
  ReportPrintHooks hooks_;
  QPrinter printer_{QPrinter::HighResolution};
  std::unique_ptr<ReportPrinter> run_;
};

}  // namespace rp58
