/*
 * Draws the report as one page of text on whatever device the painter uses. The constructor
 * unpacks a snapshot of the document; PrintPage turns it into lines, chooses a font size for them
 * and draws them one line pitch apart. Choosing and drawing measure the font on the same device,
 * so the size tested is the size drawn. The measurements of the last page drawn stay in members
 * for the accessors.
 */
#include "print/report_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

namespace rp58 {
namespace {

constexpr qreal kMinPointSize = 1.0;

struct Metrics {
  qreal pitch;    // text height plus external leading
  qreal advance;  // one character (the font is fixed-pitch)
  qreal ascent;
};

Metrics Measure(const QFont& font, QPaintDevice* device) {
  const QFontMetricsF fm(font, device);
  return {fm.lineSpacing(), fm.horizontalAdvance(QLatin1Char('0')), fm.ascent()};
}

bool Fits(const Metrics& m, const QSizeF& area, int columns, int rows) {
  return m.advance * columns <= area.width() && m.pitch * rows <= area.height();
}

}  // namespace

// Only a reference to the document is kept, so it must outlive this object. Later edits reach
// Lines() for the live values but not for the unpacked groups.
ReportPrinter::ReportPrinter(DocumentData& doc, std::string fileName)
    : doc_(doc),
      fileName_(std::move(fileName)),
      snapshot_(ReportSnapshot::Take(doc.RawImage(), doc.EditToneFormat())) {}

std::vector<std::string> ReportPrinter::Lines() const {
  return ReportLines(snapshot_, doc_, fileName_);
}

QFont ReportPrinter::ReportFont(qreal pointSize) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
  font.setFixedPitch(true);
  font.setKerning(false);
  font.setPointSizeF(pointSize);
  return font;
}

QFont ReportPrinter::FitReportFont(QPaintDevice* device, const QSizeF& area, int columns,
                                   int rows) {
  // Metrics grow in proportion to the point size; estimate from a reference
  // size, then step down until hinting and rounding agree.
  constexpr qreal kReference = 10.0;
  const Metrics ref = Measure(ReportFont(kReference), device);
  qreal size = kMaxPointSize;
  if (ref.advance > 0 && ref.pitch > 0 && columns > 0 && rows > 0) {
    size = std::min(size, kReference * std::min(area.width() / (ref.advance * columns),
                                                area.height() / (ref.pitch * rows)));
  }
  // Rounds down to a tenth of a point: a ratio of 0.876 gives 8.76, then 8.7. The loop below stops
  // at 1 point, which is returned even if the text still does not fit.
  size = std::max(kMinPointSize, std::floor(size * 10.0) / 10.0);
  QFont font = ReportFont(size);
  while (size > kMinPointSize && !Fits(Measure(font, device), area, columns, rows)) {
    size = std::max(kMinPointSize, size - 0.1);
    font = ReportFont(size);
  }
  return font;
}

void ReportPrinter::PrintPage(QPainter& painter, const QSizeF& printable, int page) {
  if (page != 1) return;
  const std::vector<std::string> lines = Lines();
  // The margin is drawn as blank columns, so it must count towards the width to fit.
  const int columns = kReportLeftMargin + static_cast<int>(WidestReportLine(lines));
  font_ = FitReportFont(painter.device(), printable, columns, static_cast<int>(lines.size()));
  const Metrics m = Measure(font_, painter.device());
  linePitch_ = m.pitch;
  columnWidth_ = m.advance;

  painter.save();
  painter.setFont(font_);
  painter.setPen(Qt::black);
  lineCounter_ = 0;
  for (const std::string& line : lines) {
    // QPainter places text by its baseline; the line's cell starts at y.
    const QPointF at(kReportLeftMargin * columnWidth_, lineCounter_ * linePitch_ + m.ascent);
    painter.drawText(at, QString::fromStdString(line));
    ++lineCounter_;
  }
  painter.restore();
}

}  // namespace rp58
