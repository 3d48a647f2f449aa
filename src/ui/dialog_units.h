// Dialog units of a dialog font, as the layouts of the tool's forms and
// dialogs are given: x = average character width / 4, y = height / 8.
#pragma once

#include <QFont>
#include <QRect>

namespace rp58 {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int X(int du) const { return (du * baseX_ + 2) / 4; }
  int Y(int du) const { return (du * baseY_ + 4) / 8; }
  QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

 private:
  int baseX_ = 8;
  int baseY_ = 16;
};

// "Courier New" at `points`, with a fixed-pitch hint so that fontconfig
// picks the metric-compatible Liberation Mono where the original is missing.
QFont CourierNew(int points);

// The settings dialogs' and the progress window's font, 8-point "Courier New".
inline QFont DialogFont(int points = 8) { return CourierNew(points); }

}  // namespace rp58
