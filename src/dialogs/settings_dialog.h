// The frame of the settings dialogs: the help bar along the bottom edge
// (the focused control's help line: string number = control id), the OK,
// Cancel, Esc and F1 conventions and the commit protocol of the entry fields.
//
// Controls are placed in dialog units of the dialog font and named by their
// numeric id, so help lines, help topics and tests find them by id.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <functional>
#include <span>
#include <string_view>

#include "base/command_routing.h"
#include "ui/dialog_units.h"
#include "dialogs/entry_controls.h"
#include "image/document_data.h"

namespace rp58 {

class Prompter;

// What a settings dialog works on, besides the document data.
struct DialogContext {
  DocumentData& doc;
  bool serviceMode = false;
  bool& modified;         // the document-modified flag
  bool& marketingEdited;  // read by the checked clone write
  Prompter* prompter = nullptr;
  // Opens help topic `topic` of "RP58Win.hlp"; failures are not reported.
  std::function<void(int topic)> openHelp;
};

class CSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kHelpBarId = 59393;
  static constexpr int kWindowTopicBase = 0x20000;

  CSettingsDialog(int dialogId, const char* caption, DialogContext& context, QWidget* parent);

  int DialogId() const { return dialogId_; }
  int HelpContext() const { return kWindowTopicBase + dialogId_; }
  // The refresh the main window runs after this dialog's run.
  virtual int RefreshCode() const { return kRefreshNone; }
  // What an accepted run decided, applied by the caller (value in at the
  // start, value out here). Dialogs that edit the document while they run
  // (hardware, marketing, 2-tone table) have nothing left to apply.
  virtual void ApplyTo(DocumentData& doc) const { (void)doc; }

  // Shows the help text of string `stringId` (explanation in pane 0, key
  // hint in the key pane); an id without a text keeps the bar as it is.
  // Returns the id shown before.
  int ShowHelpLine(int stringId);
  QStatusBar* HelpBar() const { return helpBar_; }
  QString HelpLineText() const;
  QString KeyPaneText() const;
  // The area the controls are placed in (the dialog without its help bar).
  QWidget* Content() const { return content_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  template <class T>
  T* Control(int id) const {
    return findChild<T*>(QString::number(id));
  }

  // List filling and selection without selection-change notifications.
  static void Fill(CDropComboBox* list, const QStringList& items);
  // Each text followed by `suffix`.
  static void Fill(CDropComboBox* list, std::span<const std::string_view> items,
                   std::string_view suffix = {});
  // -1 (or a position outside the list) leaves it without a selection.
  static void Select(CDropComboBox* list, int position);

 public slots:
  // OK (refused without the focus on OK where the dialog says so) and Cancel.
  void accept() override;
  void reject() override;

 protected:
  // The frame's initialisation: builds the help bar below the controls and
  // grows the dialog by its height. Derived dialogs call it first.
  virtual void InitDialog();
  // The dialog's size in dialog units, without the help bar.
  void SetResourceSize(int widthDu, int heightDu);
  QRect DuRect(int x, int y, int w, int h) const;
  QLabel* AddLabel(int id, const QString& text, int x, int y, int w, int h = 10);
  CDropComboBox* AddList(int id, int x, int y, int w, int h = 12);
  CFilterEdit* AddEntry(int id, int x, int y, int w, int h = 12);
  CColorEdit* AddColorEdit(int id, int x, int y, int w, int h = 12);
  // A label-and-field row of the usual grid: label at x 15, field at x 130,
  // rows 15 units apart from y 5.
  CDropComboBox* AddListRow(int row, int labelId, const QString& label, int listId,
                            int fieldWidth = 105);
  CFilterEdit* AddEntryRow(int row, int labelId, const QString& label, int entryId,
                           int fieldWidth = 105);
  void AddOkCancel(int y);
  // OK is accepted only while the OK button itself has the focus.
  void SetOkNeedsFocus(bool on) { okNeedsFocus_ = on; }
  // Applies a committed text: on Enter or double-click and on focus loss,
  // when the field's committed flag is set (it is cleared first).
  void WatchEntry(CEntryEdit* entry, std::function<void()> apply);
  void MarkModified() { context_.modified = true; }
  // A list whose position is the stored value: shows *field, and a selection
  // change stores it and marks the document modified.
  void BindList(CDropComboBox* list, int* field);

  // OK after the focus rule passed; the default accepts.
  virtual void OnOK() { QDialog::accept(); }
  virtual void OnCancel() { QDialog::reject(); }

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  DialogContext& context_;

 private:
  void WatchFocus(QWidget* control);

  int dialogId_;
  QWidget* content_;
  QStatusBar* helpBar_ = nullptr;
  QLabel* helpPane_ = nullptr;
  QLabel* keyPane_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int lastHelpId_ = 0;
  DialogUnits units_{font()};
  bool okNeedsFocus_ = false;
};

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rp58
