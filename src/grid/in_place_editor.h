// Control 1044: the in-place editor of the channel grid. A single-line edit
// that scrolls horizontally, turns typed letters into upper case and lets
// through only what the filter of its mode accepts (typed or pasted).
// Enter and Escape are reported to the view, which moves the focus back to
// the grid; losing the focus ends the edit.
#pragma once

#include <QLineEdit>

#include "grid/edit_rules.h"

namespace rp58 {

class CGridEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CGridEdit(QWidget* parent = nullptr);

  void SetMode(grid::EditorMode mode);
  grid::EditorMode Mode() const { return mode_; }

 signals:
  void EnterPressed();
  void EscapePressed();
  void FocusLost();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  grid::EditorMode mode_ = grid::EditorMode::Numeric;
};

}  // namespace rp58
