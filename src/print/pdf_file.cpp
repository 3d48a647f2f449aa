#include "print/pdf_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryFile>
#include <cstdio>

namespace rp58 {

bool WritePdfFile(const QString& path, const QPageLayout& layout, const QString& docName,
                  const std::function<bool(QPrinter&)>& draw) {
  const QFileInfo target(path);
  // A temporary name beside the target: the rename then stays on one file
  // system and replaces the target in one step.
  QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".rp58-pdf-XXXXXX")));
  if (!temp.open()) return false;
  temp.close();
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setPageLayout(layout);
  pdf.setCreator(QStringLiteral("RP58Win"));
  pdf.setDocName(docName);
  pdf.setOutputFileName(temp.fileName());
  if (!draw(pdf) || QFileInfo(temp.fileName()).size() == 0) return false;
  if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    return false;
  temp.setAutoRemove(false);
  QFile::setPermissions(target.absoluteFilePath(),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return true;
}

bool WriteJobSheetPdf(const QString& path, const QStringList& lines, const QString& docName) {
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
  return WritePdfFile(path, layout, docName, [&lines](QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect area(0, 0, page.width(), page.height());
    QFont body = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    body.setPointSizeF(9);
    QFont title = body;
    title.setPointSizeF(14);
    title.setBold(true);
    int y = 0;
    for (int i = 0; i < lines.size(); ++i) {
      painter.setFont(i == 0 ? title : body);
      const QFontMetrics fm(painter.font(), &printer);
      if (lines[i].isEmpty()) {
        y += fm.lineSpacing() / 2;
        continue;
      }
      const QRect box = painter.boundingRect(QRect(0, y, area.width(), area.height()),
                                             Qt::TextWordWrap, lines[i]);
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
