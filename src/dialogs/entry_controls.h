// The entry controls of the settings dialogs.
//
// CColorEdit paints with its own text and background colours; CEntryEdit adds
// the display (read-only) and editing states, a text limit and the committed
// flag; CFilterEdit adds the character filter, first-key replacement and Esc
// restore; CDropComboBox opens its list on Enter. Enter and double-click on an
// entry toggle its state and are consumed, so Enter never reaches a dialog's
// default button; the owner applies a committed text on Toggled or FocusLeft.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include "dialogs/entry_filter.h"

namespace rp58 {

class CColorEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CColorEdit(QWidget* parent = nullptr);

  void SetColors(const QColor& text, const QColor& background);
  QColor TextColor() const { return text_; }
  QColor BackgroundColor() const { return background_; }

  // The three looks, from the system palette.
  void ToEditing();
  void ToDisplay();
  void ToDisabled();
  // On: display look; off: disabled look.
  void Enable(bool on);
  // On: editing look; off: display look.
  void SetEditable(bool on);

 private:
  QColor text_;
  QColor background_;
};

class CEntryEdit : public CColorEdit {
  Q_OBJECT

 public:
  explicit CEntryEdit(QWidget* parent = nullptr);

  bool IsLocked() const { return locked_; }
  bool IsCommitted() const { return committed_; }
  void ClearCommitted() { committed_ = false; }
  int Limit() const { return limit_; }
  void SetLimit(int limit) { limit_ = limit; }

 signals:
  // Enter or a double-click switched the state; the event was consumed.
  void Toggled();
  // The field lost the focus (after a pending edit was committed).
  void FocusLeft();

 protected:
  // Display -> editing: limit applied, text cut to it, all selected.
  virtual void BeginEdit();
  // Editing -> display, committed.
  void EndEdit();
  virtual void Toggle();

  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  bool locked_ = true;
  bool committed_ = false;
  int limit_ = 0;
};

class CFilterEdit : public CEntryEdit {
  Q_OBJECT

 public:
  explicit CFilterEdit(QWidget* parent = nullptr);

  FilterKind filterKind = FilterKind::None;
  // Typed letters become capitals (the fields whose values are upper case).
  bool upperCase = false;

  const QString& SavedText() const { return saved_; }

 protected:
  void BeginEdit() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Accepts(QChar ch, int position) const;
  void Paste();

  QString saved_;
};

class CDropComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CDropComboBox(QWidget* parent = nullptr);

  void showPopup() override;

 signals:
  // The list is about to drop down.
  void DroppingDown();
  // The user changed the selection (programmatic fills block signals).
  void SelChange(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace rp58
