/*
 * Measures a dialog font for unit scaling and builds the interface's Courier New font.
 */
#include "ui/dialog_units.h"

#include <QFontMetrics>

#include "ui/interface_font.h"

namespace rp58 {

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics fm(font);
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Rounded average over 52 letters: a 416-pixel advance gives (16 + 1) / 2 = 8.
  baseX_ = std::max(1, (fm.horizontalAdvance(letters) / 26 + 1) / 2);
  baseY_ = std::max(1, fm.height());
}

QFont CourierNew(int points) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSize(points);
  return WithInterfaceFont(f);
}

}  // namespace rp58
