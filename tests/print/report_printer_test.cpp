/*
 * Exercises the report from layout to finished PDF, at two levels. Some tests draw with a
 * ReportPrinter directly and measure the font, line count or inked pixels; the others go through
 * ReportPrintCommands, whose hooks record into the fixture what the main window would be told. The
 * hooks refer to the fixture's own document and file name, so a test can change either after SetUp
 * and the next command sees it. Files go to a temporary directory that belongs to the fixture.
 */
#include "print/report_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "support/qt_test_app.h"
#include "print/print_setup_dialog.h"
#include "print/report_print_commands.h"

namespace rp58 {
namespace {


// A document with a KR-418 channel worth reading, and hooks that record what
// the print commands tell the main window.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application object has to exist before any widget, font or printer is created.
    test::TestApp();
    SetDocumentDefaults(doc);
    PackAll(doc);
    UnpackAll(doc);
    ChannelEntry& e = doc.EditChannels().Entry(2);
    e.tag = "BASE";
    e.rx = 146.5125;
    e.tx = 146.00625;
    e.decodeKind = ToneKind::Ctcss;
    hooks.data = [this]() -> DocumentData& { return doc; };
    hooks.fileName = [this] { return fileName; };
    // Records the reported state next to what IsPrinting() says at that moment, so a test can
    // check that the flag changes before the hook is called. The hook reads commands when it runs,
    // by which time the assignment below has been made.
    hooks.printingChanged = [this](bool on) {
      printing.push_back(on);
      duringRun.push_back(commands->IsPrinting());
    };
    hooks.printerNameChanged = [this](const std::string& n) { printerNames.push_back(n); };
    hooks.previewEnded = [this] { ++previews; };
    hooks.showError = [this](const QString& text) { errors.push_back(text); };
    commands = std::make_unique<ReportPrintCommands>(nullptr, hooks);
    // A fatal failure here keeps the test body from running without a directory to write to.
    ASSERT_TRUE(dir.isValid());
  }

  // The final "-" sends the text to standard output. If the tool cannot start, the result is empty
  // and the callers' line checks fail.
  static QString PdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Text extraction guesses the blanks between words from their positions,
  // so texts are compared with each run of blanks as one.
  static bool HasLine(const QString& text, const char* line) {
    // This is a substring search over the whole text, so a line may be given in part, and blanks
    // at either end do not count.
    return text.simplified().contains(QString::fromLatin1(line).simplified());
  }

  // Members are destroyed in reverse order, so commands goes before the hooks, file name and
  // document that it reaches through them.
  DocumentData doc;
  std::string fileName = "/home/dealer/FLEET.P58";
  ReportPrintHooks hooks;
  std::unique_ptr<ReportPrintCommands> commands;
  std::vector<bool> printing, duringRun;
  std::vector<std::string> printerNames;
  std::vector<QString> errors;
  int previews = 0;
  QTemporaryDir dir;
};

TEST_F(PrintTest, ExportedPdfHoldsTheReportText) {
  // The report's text can only be read back with this external tool, so a machine without it skips
  // the test instead of failing it.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
    GTEST_SKIP() << "pdftotext is not installed";
  }
  const QString path = dir.filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(commands->ExportPdfTo(path));
  EXPECT_TRUE(errors.empty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");

  const QString text = PdfText(path);
  EXPECT_TRUE(HasLine(text, "**********  Torvane KR-416/-418 Portable Transceiver  **********"))
      << text.toStdString();
  // The path is cut to the bare file name.
  EXPECT_TRUE(HasLine(text, "File Name:  FLEET.P58"));
  EXPECT_TRUE(HasLine(text, "Channel Spacing:     2.5,6.25kHz"));
  EXPECT_TRUE(HasLine(text, "Scan Resume Tinme 1: 2   secs"));
  EXPECT_TRUE(
      HasLine(text, "2  - W     BASE 146.51250 146.00625  C- 67.0 ------- -  -  H X -  4 -"));
  // The last channel row is on the page too: nothing is drawn past its end.
  EXPECT_TRUE(HasLine(
      text, "16  - W --CH16-- 150.00000 150.00000 ------- ------- -  -  H X -  4 - ---- - - -- -"));
  // pdftotext ends each page with a form feed, so their number is the page count.
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1);  // one page
}

TEST_F(PrintTest, EveryLineFitsThePaper) {
  struct Case {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
  } cases[] = {
      {QPageSize::A4, QPageLayout::Portrait},  {QPageSize::Letter, QPageLayout::Portrait},
      {QPageSize::A4, QPageLayout::Landscape}, {QPageSize::Letter, QPageLayout::Landscape},
      {QPageSize::A5, QPageLayout::Portrait},  {QPageSize::Legal, QPageLayout::Portrait},
  };
  for (const Case& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    // Format, file name, size and orientation must be set before the painter opens the printer, as
    // that is when the first page is laid out.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("fit.pdf")));
    printer.setPageSize(QPageSize(c.size));
    printer.setPageOrientation(c.orientation);
    ReportPrinter report(doc, fileName);
    QPainter painter(&printer);
    // The printable area in device pixels, without the page margins; it is the same unit the line
    // pitch and column width are compared in below.
    const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
    report.PrintPage(painter, area);
    painter.end();

    const auto lines = report.Lines();
    // The widest line is shifted right by the left margin, so both count towards the width. In
    // landscape the height is the scarcer side, in portrait it can be either, hence both checks.
    const int columns = kReportLeftMargin + static_cast<int>(WidestReportLine(lines));
    EXPECT_EQ(report.LineCounter(), static_cast<int>(lines.size()));
    EXPECT_LE(report.LinePitch() * report.LineCounter(), area.height()) << c.size;
    EXPECT_LE(report.ColumnWidth() * columns, area.width()) << c.size;
    EXPECT_LE(report.Font().pointSizeF(), ReportPrinter::kMaxPointSize);
    // QFontInfo describes the font really in use, not the one asked for. A proportional substitute
    // would put the columns out of line.
    EXPECT_TRUE(QFontInfo(report.Font()).fixedPitch())
        << QFontInfo(report.Font()).family().toStdString();
  }
}

TEST_F(PrintTest, DrawnTextStaysInsideThePrintableArea) {
  // The printable area sits inside a white sheet, the painter's origin at
  // its top left as on a printer; every inked pixel must lie inside it.
  constexpr int kMargin = 40;
  for (const QSize printable : {QSize(754, 1083), QSize(778, 1016), QSize(1083, 754)}) {
    QImage sheet(printable + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    ReportPrinter report(doc, fileName);
    QPainter painter(&sheet);
    painter.translate(kMargin, kMargin);
    report.PrintPage(painter, QSizeF(printable));
    painter.end();
    // Starts as a null rectangle and grows by each pixel that is not pure white, so faint
    // antialiased edges count as well. If nothing is drawn it stays null, and contains() is then
    // false.
    QRect inked;
    for (int y = 0; y < sheet.height(); ++y) {
      for (int x = 0; x < sheet.width(); ++x) {
        if (sheet.pixel(x, y) != qRgb(255, 255, 255)) inked |= QRect(x, y, 1, 1);
      }
    }
    const QRect area(QPoint(kMargin, kMargin), printable);
    EXPECT_TRUE(area.contains(inked))
        << printable.width() << ": inked " << inked.left() << "," << inked.top() << " to "
        << inked.right() << "," << inked.bottom();
    // The font is as large as the tighter of width and height allows.
    EXPECT_TRUE(inked.right() - kMargin > 0.9 * printable.width() ||
                inked.bottom() - kMargin > 0.9 * printable.height())
        << printable.width();
  }
}

// The report has one page, so asking for page 2 draws nothing and leaves the counter at 0. Drawing
// page 1 twice must leave the count of one pass, not the sum, because a preview may redraw the
// same report.
TEST_F(PrintTest, PageOneOnlyAndRedrawStartsAtTheTop) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("twice.pdf")));
  ReportPrinter report(doc, fileName);
  EXPECT_EQ(report.PageCount(), 1);
  QPainter painter(&printer);
  const QSizeF area = printer.pageRect(QPrinter::DevicePixel).size();
  report.PrintPage(painter, area, 2);
  EXPECT_EQ(report.LineCounter(), 0);
  report.PrintPage(painter, area);
  report.PrintPage(painter, area);
  EXPECT_EQ(report.LineCounter(), static_cast<int>(report.Lines().size()));
}

TEST_F(PrintTest, RunSetsTheFlagAndAFileKeepsThePrinterName) {
  QPrinter toFile(QPrinter::HighResolution);
  toFile.setOutputFormat(QPrinter::PdfFormat);
  toFile.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
  EXPECT_FALSE(commands->IsPrinting());
  ASSERT_TRUE(commands->PrintOn(toFile));
  EXPECT_EQ(printing, (std::vector<bool>{true, false}));
  // Equal to the list above: the flag is already set when the start is reported and already
  // cleared when the end is.
  EXPECT_EQ(duringRun, (std::vector<bool>{true, false}));
  EXPECT_FALSE(commands->IsPrinting());
  // Output to a file must not replace the printer name that the main window shows.
  EXPECT_TRUE(printerNames.empty());
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("print.pdf"))));
}

TEST_F(PrintTest, SnapshotIsTakenWhenPrintingBegins) {
  // The report has to be built before the edits below: it keeps the scan settings as they were at
  // this point but reads the serial number when Lines() is called.
  ReportPrinter report(doc, fileName);
  ScanSettings scan;
  scan.Unpack(doc.RawImage());
  scan.resumeTime1 = 0;
  scan.Pack(doc.EditRawImage());
  doc.EditMarketing().serialNumber = "2Q125634";  // live
  const auto lines = report.Lines();
  // Still the old resume time, although the image now holds 0. Indexes count from zero, so this is
  // the 23rd line.
  EXPECT_NE(lines[22].find("Scan Resume Tinme 1: 2   secs"), std::string::npos);
  EXPECT_NE(lines[3].find("2Q125634"), std::string::npos);
}

TEST_F(PrintTest, FailedExportIsReportedAndLeavesNoFile) {
  // The subdirectory does not exist, so the file cannot be created. The failure must come before
  // the run starts, which is why no printing change is recorded.
  const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
  EXPECT_FALSE(commands->ExportPdfTo(path));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("report.pdf")));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(printing.empty());
}

TEST_F(PrintTest, ExportReplacesAnOldFileAndLeavesNoTemporary) {
  const QString path = dir.filePath(QStringLiteral("old.pdf"));
  {
    // The inner scope closes the file, so its old content is on disk before the export replaces
    // it.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  ASSERT_TRUE(commands->ExportPdfTo(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  // Hidden files are counted too, since a leftover temporary could be one.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  EXPECT_EQ(printing, (std::vector<bool>{true, false}));
}

TEST_F(PrintTest, PreviewDrawsOnePageAndEndsLikeAPrintRun) {
  int pages = -1;
  // Queued before the preview opens, because PrintPreview() blocks in the dialog's own event loop;
  // the timer fires inside that loop. If no dialog is found, pages stays -1 and the check after
  // the call fails.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // Forces the pages to be generated now, so that pageCount() has something to count.
    preview->updatePreview();
    pages = preview->pageCount();
    EXPECT_TRUE(commands->IsPrinting());
    // Ends the dialog's event loop and lets PrintPreview() return.
    dialog->close();
  });
  commands->PrintPreview();
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(printing, (std::vector<bool>{true, false}));
  EXPECT_FALSE(commands->IsPrinting());
  EXPECT_EQ(previews, 1);
}

// Holds with and without installed printers. With none, the list is empty and disabled, and
// accepting must leave the printer name as it was.
TEST_F(PrintTest, PrintSetupChoosesAPrinter) {
  PrintSetupDialog dialog(commands->Printer());
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  EXPECT_EQ(dialog.PrinterList()->count(), installed.size());
  EXPECT_EQ(dialog.PrinterList()->isEnabled(), !installed.isEmpty());
  const QString before = commands->Printer().printerName();
  dialog.accept();
  EXPECT_EQ(commands->Printer().printerName(),
            installed.isEmpty() ? before : dialog.PrinterList()->currentText());
}

TEST_F(PrintTest, SuggestedPdfName) {
  EXPECT_EQ(commands->SuggestedPdfName(), QStringLiteral("/home/dealer/FLEET.pdf"));
  fileName = "<none>";
  EXPECT_TRUE(commands->SuggestedPdfName().endsWith(QStringLiteral("/RP58.pdf")));
}

}  // namespace
}  // namespace rp58
