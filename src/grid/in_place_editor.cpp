#include "grid/in_place_editor.h"

#include <QKeyEvent>
#include <QValidator>

#include "grid/input_filters.h"
#include "grid/tone_entry.h"

namespace rp58 {
namespace {

// Upper-cases letters and accepts a text only when every character passes
// the mode's filter, so a refused character is dropped without a sound.
class FilterValidator : public QValidator {
 public:
  FilterValidator(const CGridEdit* edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int&) const override {
    input = input.toUpper();
    const grid::EditorMode mode = edit_->Mode();
    for (const QChar c : input) {
      const char32_t ch = c.unicode();
      const bool ok = mode == grid::EditorMode::Tag    ? grid::TagFilterAccepts(ch)
                      : mode == grid::EditorMode::Tone ? grid::ToneFilterAccepts(ch)
                                                       : grid::NumericFilterAccepts(ch);
      if (!ok) return Invalid;
    }
    return Acceptable;
  }

 private:
  const CGridEdit* edit_;
};

}  // namespace

CGridEdit::CGridEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("1044"));
  setValidator(new FilterValidator(this, this));
  setFrame(true);
  hide();
}

void CGridEdit::SetMode(grid::EditorMode mode) { mode_ = mode; }

void CGridEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      event->accept();
      emit EnterPressed();
      return;
    case Qt::Key_Escape:
      event->accept();
      emit EscapePressed();
      return;
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void CGridEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The list of tone matches pops up without ending the edit.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (isVisible()) emit FocusLost();
}

}  // namespace rp58
