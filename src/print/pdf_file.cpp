/*
 * Produces PDF files by drawing into a temporary file that takes the target's place only after the
 * drawing succeeded. WriteJobSheetPdf hands its layout code to WritePdfFile as the draw callback
 * and walks the lines once, carrying `y` down the page in printer pixels. DrawTable takes over `y`
 * for a run of tabbed lines and returns where the text goes on. On a new page `y` starts again at
 * 0, the top of the area inside the margins.
 */
#include "print/pdf_file.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

namespace rp58 {

AtomicWrite WritePdfFile(const QString& path, const QPageLayout& layout, const QString& docName,
                         const std::function<bool(QPrinter&)>& draw) {
  AtomicFile file;
  const AtomicWrite begun =
      file.Begin(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
  if (begun != AtomicWrite::Ok) return begun;
  // Decoded the way the path was encoded above, so Qt writes to the very file AtomicFile will
  // rename.
  const QString tempName = QFile::decodeName(QByteArray::fromStdString(file.TempName()));
  {
    // The enclosing block destroys the printer before Commit(), so its output is closed when the
    // file is renamed.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(layout);
    pdf.setCreator(QStringLiteral("RP58Win"));
    pdf.setDocName(docName);
    pdf.setOutputFileName(tempName);
    // An empty file counts as a failure even when `draw` reports success, or it would replace a
    // good one. The size is read right after the call, so `draw` must have ended its painter by
    // then.
    if (!draw(pdf) || QFileInfo(tempName).size() == 0) {
      file.Abandon();
      return AtomicWrite::CannotWrite;
    }
  }
  return file.Commit();
}

namespace {

// Draws the table `rows` (tab-separated cells, the first row the heads) at
// `y` across `width`, with a smaller font when it would not fit; returns the
// y below it. Rows that would run off the page go on a new one.
int DrawTable(QPainter& painter, QPrinter& printer, const QStringList& rows, int y,
              const QRect& area, const QFont& body) {
  QList<QStringList> cells;
  for (const QString& r : rows) cells << r.split(QLatin1Char('\t'));
  QFont font = body;
  QList<int> widths;
  int pad = 0;
  // Measures everything, then tries again half a point smaller until the table fits or the font is
  // down to 6 points; from 9 points that is six steps at most. A font sized in pixels reports -1
  // points and leaves the loop at once.
  for (;;) {
    // Metrics for the printer, not the screen, so that widths are in the same pixels as `area`.
    const QFontMetrics fm(font, &printer);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics heads(bold, &printer);  // the heads are drawn bold
    pad = fm.averageCharWidth();
    // Widths from the larger font must go, as std::max would keep them and the total would never
    // shrink.
    widths.clear();
    for (int r = 0; r < cells.size(); ++r) {
      const QStringList& row = cells[r];
      for (int c = 0; c < row.size(); ++c) {
        if (widths.size() <= c) widths << 0;
        widths[c] = std::max(widths[c], (r == 0 ? heads : fm).horizontalAdvance(row[c]) + 2 * pad);
      }
    }
    int total = 0;
    for (int w : widths) total += w;
    if (total <= area.width() || font.pointSizeF() <= 6) break;
    font.setPointSizeF(font.pointSizeF() - 0.5);
  }
  QFont head = font;
  head.setBold(true);
  const QFontMetrics fm(font, &printer);
  const int height = fm.height() + pad;
  const QPen grid(QColor(160, 160, 160), 0);
  for (int r = 0; r < cells.size(); ++r) {
    // Rows are never split. The test on y keeps a row taller than the page from asking for new
    // pages above itself.
    if (y + height > area.height() && y > 0) {
      printer.newPage();
      y = 0;
    }
    painter.setFont(r == 0 ? head : font);
    int tableWidth = 0;
    for (int w : widths) tableWidth += w;
    if (r == 0) painter.fillRect(QRect(0, y, tableWidth, height), QColor(230, 230, 230));
    int x = 0;
    for (int c = 0; c < cells[r].size(); ++c) {
      painter.drawText(QRect(x + pad, y, widths[c] - 2 * pad, height), Qt::AlignVCenter | Qt::AlignLeft,
                       cells[r][c]);
      x += widths[c];
    }
    // Text is drawn with the painter's pen too, so the grey must be undone before the next row.
    const QPen old = painter.pen();
    painter.setPen(grid);
    painter.drawLine(0, y + height, x, y + height);
    // Other rows have the line under the row before them as their upper edge.
    if (r == 0) painter.drawLine(0, y, x, y);
    painter.setPen(old);
    y += height;
  }
  return y;
}

}  // namespace

AtomicWrite WriteJobSheetPdf(const QString& path, const QStringList& lines, const QString& docName) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  return WritePdfFile(path, layout, docName, [&lines](QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The part of the page inside the margins; the painter's origin is its corner, so `area`
    // starts at 0, 0.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect area(0, 0, page.width(), page.height());
    QFont body = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    body.setPointSizeF(9);
    QFont title = body;
    title.setPointSizeF(14);
    title.setBold(true);
    QFont heading = body;
    heading.setPointSizeF(10.5);
    heading.setBold(true);
    int y = 0;
    for (int i = 0; i < lines.size(); ++i) {
      if (lines[i].contains(QLatin1Char('\t'))) {
        QStringList rows;
        for (; i < lines.size() && lines[i].contains(QLatin1Char('\t')); ++i) rows << lines[i];
        // The loop's own ++i follows; without this step back the line after the table would be
        // lost.
        --i;
        y = DrawTable(painter, printer, rows, y, area, body);
        continue;
      }
      // A part's heading: the line over a table, or a line of its own that
      // is no "name: value".
      const bool overTable = i + 1 < lines.size() && lines[i + 1].contains(QLatin1Char('\t'));
      // After an empty line, "Settings" is a heading but "Date: 2026-12-22" is not. The plain
      // colon counts only with a blank after it.
      const bool alone = i > 0 && lines[i - 1].isEmpty() && !lines[i].contains(QChar(0xff1a))  /* full-width colon */ &&
                         !lines[i].contains(QStringLiteral(": "));
      const bool isHeading = i > 0 && (overTable || alone);
      painter.setFont(i == 0 ? title : isHeading ? heading : body);
      const QFontMetrics fm(painter.font(), &printer);
      if (lines[i].isEmpty()) {
        y += fm.lineSpacing() / 2;
        continue;
      }
      // Measured with the painter's current font, so setFont() has to come first.
      const QRect box = painter.boundingRect(QRect(0, y, area.width(), area.height()),
                                             Qt::TextWordWrap, lines[i]);
      if (y + box.height() > area.height() && y > 0) {
        printer.newPage();
        y = 0;
      }
      painter.drawText(QRect(0, y, area.width(), box.height()), Qt::TextWordWrap, lines[i]);
      y += box.height() + (i == 0 || isHeading ? fm.lineSpacing() / 3 : 0);
    }
    // A failure while finishing the PDF shows only here; returning it makes WritePdfFile drop the
    // temporary file.
    return painter.end();
  });
}

}  // namespace rp58
