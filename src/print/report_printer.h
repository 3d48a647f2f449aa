// One print or preview run of the report: it takes the group snapshot when
// printing begins and draws the page on any paint device (printer, preview,
// PDF) with the same code.
#pragma once

#include <QFont>
#include <QSizeF>
#include <string>

#include "image/document_data.h"
#include "print/report_text.h"

class QPaintDevice;
class QPainter;

namespace rp58 {

class ReportPrinter {
 public:
  // Begin printing. Takes the snapshot from the document's image (the
  // pair-table decode may switch the document's 2-tone format to Custom).
  // `fileName` is the document's current file name.
  ReportPrinter(DocumentData& doc, std::string fileName);

  int PageCount() const { return 1; }

  // Draws page `page` on a painter whose origin is the printable area's top
  // left; `printable` is that area's size in device units (a printer's
  // page rectangle). Page 1 is the report; any other page draws nothing.
  // The line counter starts again at 0 on every call, so a preview redraws
  // from the top.
  void PrintPage(QPainter& painter, const QSizeF& printable, int page = 1);

  // The lines of the page from the snapshot and the live document values.
  std::vector<std::string> Lines() const;

  // Measured on the last page drawn.
  const QFont& Font() const { return font_; }
  qreal LinePitch() const { return linePitch_; }
  qreal ColumnWidth() const { return columnWidth_; }
  int LineCounter() const { return lineCounter_; }

  // The report's fixed-pitch font ("Courier New" or its metric twin) at
  // `pointSize`.
  static QFont ReportFont(qreal pointSize);
  // The largest report font, up to kMaxPointSize, in which `columns`
  // characters fit `area`'s width and `rows` lines its height on `device`.
  static QFont FitReportFont(QPaintDevice* device, const QSizeF& area, int columns, int rows);

  static constexpr qreal kMaxPointSize = 10.0;

 private:
  DocumentData& doc_;
  std::string fileName_;
  ReportSnapshot snapshot_;
  QFont font_;
  qreal linePitch_ = 0;
  qreal columnWidth_ = 0;
  int lineCounter_ = 0;
};

}  // namespace rp58
