/*
 * Renders pages through a caller's draw function into a PDF and replaces the target only once the
 * result is complete. WritePdfFile holds the order of steps: begin the atomic file, let QPrinter
 * write to its temporary name, then commit or abandon. WriteJobSheetPdf supplies a draw function
 * that flows wrapped text down A4 pages.
 */
#include "print/pdf_file.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>

namespace rp58 {

AtomicWrite WritePdfFile(const QString& path, const QPageLayout& layout, const QString& docName,
                         const std::function<bool(QPrinter&)>& draw) {
  AtomicFile file;
  const AtomicWrite begun =
      file.Begin(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
  if (begun != AtomicWrite::Ok) return begun;
  const QString tempName = QFile::decodeName(QByteArray::fromStdString(file.TempName()));
  {
    // The printer lives in its own block so that it is destroyed, and has let go of the temporary
    // file, before Commit moves that file into place.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(layout);
    pdf.setCreator(QStringLiteral("RP58Win"));
    pdf.setDocName(docName);
    pdf.setOutputFileName(tempName);
    // The size check catches a draw that reported success but left nothing on disk; an empty file
    // must not replace a good one.
    if (!draw(pdf) || QFileInfo(tempName).size() == 0) {
      file.Abandon();
      return AtomicWrite::CannotWrite;
    }
  }
  return file.Commit();
}

AtomicWrite WriteJobSheetPdf(const QString& path, const QStringList& lines, const QString& docName) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  return WritePdfFile(path, layout, docName, [&lines](QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The painter's origin is already the corner inside the margins, so only the size of the paint
    // rectangle is used, not its offset.
    const QRect area(0, 0, page.width(), page.height());
    QFont body = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    body.setPointSizeF(9);
    QFont title = body;
    title.setPointSizeF(14);
    title.setBold(true);
    int y = 0;
    for (int i = 0; i < lines.size(); ++i) {
      painter.setFont(i == 0 ? title : body);
      // Metrics are taken for the printer, as its resolution differs from the screen's.
      const QFontMetrics fm(painter.font(), &printer);
      if (lines[i].isEmpty()) {
        y += fm.lineSpacing() / 2;
        continue;
      }
      const QRect box = painter.boundingRect(QRect(0, y, area.width(), area.height()),
                                             Qt::TextWordWrap, lines[i]);
      // With y at 0 the line is drawn even when it is taller than the page; breaking there would
      // only leave an empty page before it.
      if (y + box.height() > area.height() && y > 0) {
        printer.newPage();  // a long channel list goes on
        y = 0;
      }
      painter.drawText(QRect(0, y, area.width(), box.height()), Qt::TextWordWrap, lines[i]);
      y += box.height() + (i == 0 ? fm.lineSpacing() / 2 : 0);
    }
    return painter.end();
  });
}

}  // namespace rp58
