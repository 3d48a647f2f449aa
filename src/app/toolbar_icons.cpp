/*
 * Paints the toolbar images in code instead of loading them from image files. ToolbarIcon() hands
 * the command id to Draw(), which clears a pixmap of the button size and picks the shapes by id.
 * Shapes needed more than once come from helpers that draw on the same painter: paper sheets, the
 * radio with its arrow and the curved arrow. Coordinates are pixels of the 18 x 15 button, and
 * later shapes cover earlier ones, so the order of the drawing calls matters.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "base/command_ids.h"

namespace rp58 {
namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 90, 200);
const QColor kGreen(20, 140, 60);

// Draws a sheet with grey text lines at every second pixel row, inset by 2 on both sides: y = 1
// and h = 10 give lines at 4, 6 and 8. The grey pen and white brush stay set on the painter, so
// shapes a caller draws next inherit them, as the printer's body does with its outline.
void Sheet(QPainter& p, int x, int y, int w, int h) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(x, y, w, h);
  p.setPen(QColor(150, 150, 150));
  for (int ly = y + 3; ly < y + h - 1; ly += 2) p.drawLine(x + 2, ly, x + w - 2, ly);
}

// A radio with an arrow: up into the computer (read) or down into the radio.
void RadioArrow(QPainter& p, bool up, const QColor& colour) {
  p.setPen(kInk);
  p.setBrush(QColor(70, 70, 70));
  p.drawRect(2, 4, 5, 10);
  p.drawLine(3, 4, 3, 0);
  p.setBrush(QColor(160, 200, 160));
  p.drawRect(3, 6, 3, 2);
  QPainterPath arrow;
  // Both arrows share the centre line x = 13 and span x 9 to 17; the tip is at y = 1 for up and y
  // = 14 for down.
  if (up) {
    arrow.moveTo(13, 1);
    arrow.lineTo(17, 6);
    arrow.lineTo(15, 6);
    arrow.lineTo(15, 13);
    arrow.lineTo(11, 13);
    arrow.lineTo(11, 6);
    arrow.lineTo(9, 6);
  } else {
    arrow.moveTo(13, 14);
    arrow.lineTo(17, 9);
    arrow.lineTo(15, 9);
    arrow.lineTo(15, 1);
    arrow.lineTo(11, 1);
    arrow.lineTo(11, 9);
    arrow.lineTo(9, 9);
  }
  // Adds the edge from the last point back to the tip, which the outline would otherwise lack.
  arrow.closeSubpath();
  p.setBrush(colour);
  p.setPen(colour.darker(150));
  p.drawPath(arrow);
}

// A curved arrow turning left (undo) or right (redo).
void TurnArrow(QPainter& p, bool left) {
  p.setRenderHint(QPainter::Antialiasing);
  // Only the left arrow is described; the right one is its mirror image. The two transforms map x
  // to 18 - x, so the tip at x = 1 lands at 17. They stay in force on the painter, so anything
  // drawn afterwards would be mirrored too.
  if (!left) {
    p.translate(kToolbarButtonWidth, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  QPainterPath arc;
  arc.moveTo(5, 6);
  arc.cubicTo(9, 2, 16, 4, 15, 10);
  arc.cubicTo(14.5, 12, 13, 13, 11, 13);
  p.drawPath(arc);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  // The head spans x 1 to 7 and is drawn last, hiding the start of the arc at x = 5.
  p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(7, 2), QPointF(7, 10)}));
}

// Returns the image for one command; an id without a case gives a fully transparent pixmap, not a
// null one.
QPixmap Draw(int id) {
  QPixmap pm(kToolbarButtonWidth, kToolbarButtonHeight);
  // A new pixmap has undefined contents, so it has to be cleared before painting.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  switch (id) {
    case cmd::kFileNew: {
      QPainterPath sheet;
      sheet.moveTo(4, 0);
      sheet.lineTo(11, 0);
      sheet.lineTo(14, 3);
      sheet.lineTo(14, 14);
      sheet.lineTo(4, 14);
      sheet.closeSubpath();
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawPath(sheet);
      p.drawLine(11, 0, 11, 3);
      p.drawLine(11, 3, 14, 3);
      break;
    }
    case cmd::kFileOpen:
      p.setPen(QColor(120, 90, 20));
      p.setBrush(QColor(230, 190, 90));
      p.drawRect(1, 3, 6, 2);
      p.drawRect(1, 5, 14, 9);
      p.setBrush(QColor(250, 215, 120));
      // The front flap slants over the folder's back, which must be drawn first.
      p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(17, 8), QPoint(15, 14), QPoint(1, 14)}));
      break;
    case cmd::kFileSave:
      p.setPen(kInk);
      p.setBrush(kBlue);
      p.drawRect(2, 0, 13, 14);
      p.setBrush(kPaper);
      p.drawRect(4, 0, 9, 5);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(5, 9, 7, 5);
      break;
    case cmd::kHelpIndex: {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(kBlue.darker(130));
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(2, 0, 14, 14));
      p.setPen(QPen(kPaper, 2));
      QPainterPath q;
      // The question mark: two curves form the hook, and the 2 pixel wide pen makes the single
      // point below it a visible dot.
      q.moveTo(6.5, 5);
      q.cubicTo(6.5, 1.5, 11.5, 1.5, 11.5, 5);
      q.cubicTo(11.5, 7, 9, 7, 9, 9);
      p.setBrush(Qt::NoBrush);
      p.drawPath(q);
      p.drawPoint(QPointF(9, 11.5));
      break;
    }
    case cmd::kEditCopy:
      Sheet(p, 1, 1, 9, 10);
      // Overlaps the first sheet and hides its lower right part.
      Sheet(p, 7, 4, 9, 10);
      break;
    case cmd::kEditPaste:
      p.setPen(kInk);
      p.setBrush(QColor(190, 150, 90));
      p.drawRect(1, 2, 10, 12);
      p.setBrush(QColor(120, 120, 120));
      p.drawRect(4, 0, 4, 3);
      Sheet(p, 7, 5, 9, 9);
      break;
    case cmd::kFilePrint:
      p.setPen(kInk);
      Sheet(p, 5, 0, 8, 6);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(1, 6, 16, 6);
      p.setBrush(kPaper);
      p.drawRect(4, 10, 10, 4);
      p.setPen(kGreen);
      p.drawPoint(15, 8);
      break;
    case cmd::kEditUndo:
    case cmd::kEditRedo:
      TurnArrow(p, id == cmd::kEditUndo);
      break;
    case cmd::kUploadButton:
      RadioArrow(p, true, kGreen);
      break;
    case cmd::kDownloadButton:
      RadioArrow(p, false, kBlue);
      break;
    default:
      break;
  }
  return pm;
}

}  // namespace

// Paints anew on each call. QPixmap needs the GUI application object, so call this only once that
// exists.
QIcon ToolbarIcon(int commandId) { return QIcon(Draw(commandId)); }

}  // namespace rp58
