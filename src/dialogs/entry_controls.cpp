/*
 * Implements the edit fields and the drop-down list of the settings dialogs on top of Qt's
 * widgets. A key or double-click arrives at the most derived class, which consumes it or hands it
 * down towards QLineEdit. While locked_ is set, the first character CFilterEdit accepts starts an
 * edit that replaces the old text. BeginEdit and EndEdit switch flags, length limit and look
 * together, and the owner is told by a signal only after that switch.
 */
#include "dialogs/entry_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace rp58 {

namespace {
constexpr int kNoLimit = 32767;  // QLineEdit's own maximum

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
}  // namespace

CColorEdit::CColorEdit(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit's standard menu has its own paste, which would put text in without passing
  // CFilterEdit's character check.
  setContextMenuPolicy(Qt::NoContextMenu);
  ToDisplay();
}

void CColorEdit::SetColors(const QColor& text, const QColor& background) {
  text_ = text;
  background_ = background;
  QPalette p = palette();
  // A disabled widget, or one in an inactive window, paints from another colour group, so setting
  // Active alone would lose the colours there.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Base, background);
  }
  setPalette(p);
  update();
}

void CColorEdit::ToEditing() {
  setEnabled(true);
  setReadOnly(false);
  const QPalette sys = QApplication::palette();
  SetColors(sys.color(QPalette::Active, QPalette::Text), sys.color(QPalette::ToolTipBase));
}

void CColorEdit::ToDisplay() {
  setEnabled(true);
  setReadOnly(true);
  const QPalette sys = QApplication::palette();
  SetColors(sys.color(QPalette::Active, QPalette::Text),
            sys.color(QPalette::Active, QPalette::Base));
}

void CColorEdit::ToDisabled() {
  setEnabled(false);
  setReadOnly(false);
  const QPalette sys = QApplication::palette();
  SetColors(sys.color(QPalette::Disabled, QPalette::Text),
            sys.color(QPalette::Active, QPalette::Window));
}

void CColorEdit::Enable(bool on) { on ? ToDisplay() : ToDisabled(); }

void CColorEdit::SetEditable(bool on) { on ? ToEditing() : ToDisplay(); }

CEntryEdit::CEntryEdit(QWidget* parent) : CColorEdit(parent) { setMaxLength(kNoLimit); }

void CEntryEdit::BeginEdit() {
  setMaxLength(limit_ > 0 ? limit_ : kNoLimit);  // cuts the text to the limit
  // Selecting must follow setMaxLength, because a text that gets cut loses its selection. With
  // everything selected, the next typed character replaces the whole value.
  selectAll();
  locked_ = false;
  committed_ = false;
  ToEditing();
}

void CEntryEdit::EndEdit() {
  // The limit applies to typing only: the shown value may be longer.
  setMaxLength(kNoLimit);
  locked_ = true;
  committed_ = true;
  ToDisplay();
}

void CEntryEdit::Toggle() {
  if (locked_) {
    BeginEdit();
  } else {
    selectAll();
    EndEdit();
  }
}

void CEntryEdit::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event) && isEnabled()) {
    Toggle();
    event->accept();
    emit Toggled();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    event->ignore();  // the dialog's cancel
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CEntryEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLineEdit::mouseDoubleClickEvent(event);
    return;
  }
  Toggle();
  event->accept();
  emit Toggled();
}

void CEntryEdit::focusOutEvent(QFocusEvent* event) {
  // A popup (a context menu, a list dropping down elsewhere) is no leaving.
  if (event->reason() != Qt::PopupFocusReason) {
    // EndEdit runs before FocusLeft is emitted below, so a slot on that signal already finds the
    // edit committed.
    if (!locked_) EndEdit();
    deselect();
    end(false);
  }
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) emit FocusLeft();
}

CFilterEdit::CFilterEdit(QWidget* parent) : CEntryEdit(parent) {}

void CFilterEdit::BeginEdit() {
  saved_ = text();
  CEntryEdit::BeginEdit();
}

bool CFilterEdit::Accepts(QChar ch, int position) const {
  return FilterAccepts(filterKind, ch.unicode(), position);
}

// The position is taken anew for each character, because an insertion moves the caret. The first
// accepted character opens a locked field with all text selected and so replaces the old value.
void CFilterEdit::Paste() {
  // Pasted text passes the same filter as typed text, character by character.
  const QString clip = QApplication::clipboard()->text();
  for (QChar ch : clip) {
    // FilterAccepts passes backspace whatever the kind, so without this line it would be inserted
    // as text.
    if (ch == QChar(kBackspace)) continue;
    const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!Accepts(ch, pos)) continue;
    if (locked_) BeginEdit();
    insert(upperCase ? ch.toUpper() : ch);
  }
}

void CFilterEdit::keyPressEvent(QKeyEvent* event) {
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  // Esc during an edit restores the old text and is consumed; a second Esc finds the field locked
  // and goes on to the dialog. The limit is lifted first, or setText would cut the saved value:
  // with a limit of 5, only 5 of 8 characters would return.
  if (event->key() == Qt::Key_Escape && !locked_) {
    setMaxLength(kNoLimit);
    setText(saved_);
    selectAll();
    locked_ = true;
    ToDisplay();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    Paste();
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool isChar = typed.size() == 1 && !IsEnter(event) && event->key() != Qt::Key_Escape &&
                      event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab &&
                      (typed[0].isPrint() || typed[0] == QChar(kBackspace)) &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!isChar) {
    CEntryEdit::keyPressEvent(event);
    return;
  }
  const int pos = hasSelectedText() ? selectionStart() : cursorPosition();
  if (!Accepts(typed[0], pos)) {
    event->accept();  // dropped silently
    return;
  }
  if (locked_) BeginEdit();
  if (upperCase && typed[0].isLower()) {
    // The text of a key event can't be changed, so a copy is sent: a typed 'c' reaches QLineEdit
    // as 'C'.
    QKeyEvent upper(event->type(), event->key(), event->modifiers(), typed.toUpper(),
                    event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&upper);
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

CDropComboBox::CDropComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setMaxVisibleItems(16);
  connect(this, &QComboBox::currentIndexChanged, this, &CDropComboBox::SelChange);
}

void CDropComboBox::showPopup() {
  emit DroppingDown();
  QComboBox::showPopup();
}

void CDropComboBox::keyPressEvent(QKeyEvent* event) {
  if (IsEnter(event)) {
    // Enter acts as F4: the list opens (the open list closes on Enter itself).
    showPopup();
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

}  // namespace rp58
