/*
 * Provides the common frame for the settings dialogs: placing controls in dialog units, showing
 * help lines, and passing user input on to stored values. A derived constructor calls
 * SetResourceSize, adds its controls and AddOkCancel, and calls InitDialog last, because each step
 * uses what the earlier ones set up. After that an event filter turns focus and use of a control
 * into a help line, while BindList and WatchEntry carry selections and committed texts into the
 * derived dialog's data. OK and Cancel pass through accept and reject to the overridable OnOK and
 * OnCancel.
 */
#include "dialogs/settings_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <string>

#include "ui/dialog_units.h"
#include "ui/translation.h"
#include "base/string_table.h"

namespace rp58 {

CSettingsDialog::CSettingsDialog(int dialogId, const char* caption, DialogContext& context,
                                 QWidget* parent)
    : QDialog(parent), context_(context), dialogId_(dialogId), content_(new QWidget(this)) {
  setObjectName(QString::number(dialogId));
  setWindowTitle(Tr(caption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFont(DialogFont());
  // The member initialiser measured the font before setFont ran, so the units are taken again
  // here; controls placed with the old units would not match the dialog font.
  units_ = DialogUnits(font());
  content_->move(0, 0);
}

QRect CSettingsDialog::DuRect(int x, int y, int w, int h) const { return units_.Rect(x, y, w, h); }

// Must run before AddOkCancel, which centres the buttons on this width, and before InitDialog,
// which puts the help bar below this height.
void CSettingsDialog::SetResourceSize(int widthDu, int heightDu) {
  content_->setFixedSize(DuRect(0, 0, widthDu, heightDu).size());
}

QLabel* CSettingsDialog::AddLabel(int id, const QString& text, int x, int y, int w, int h) {
  auto* label = new QLabel(text, content_);
  label->setObjectName(QString::number(id));
  label->setGeometry(DuRect(x, y, w, h));
  return label;
}

namespace {
// A control's own height where it needs more than its dialog-unit box, but
// no more than keeps a gap to the next row.
void PlaceControl(QWidget* w, QRect r) {
  // The control may grow by two pixels at most and is centred on its box: a 20 pixel box with a
  // size hint of 27 gives height 22 and moves up by 1.
  const int h = std::clamp(w->sizeHint().height(), r.height(), r.height() + 2);
  w->setGeometry(r.x(), r.y() + (r.height() - h) / 2, r.width(), h);
}
}  // namespace

CDropComboBox* CSettingsDialog::AddList(int id, int x, int y, int w, int h) {
  auto* list = new CDropComboBox(content_);
  list->setObjectName(QString::number(id));
  PlaceControl(list, DuRect(x, y, w, h));
  return list;
}

CFilterEdit* CSettingsDialog::AddEntry(int id, int x, int y, int w, int h) {
  auto* entry = new CFilterEdit(content_);
  entry->setObjectName(QString::number(id));
  PlaceControl(entry, DuRect(x, y, w, h));
  return entry;
}

CColorEdit* CSettingsDialog::AddColorEdit(int id, int x, int y, int w, int h) {
  auto* edit = new CColorEdit(content_);
  edit->setObjectName(QString::number(id));
  edit->setReadOnly(true);
  PlaceControl(edit, DuRect(x, y, w, h));
  return edit;
}

CDropComboBox* CSettingsDialog::AddListRow(int row, int labelId, const QString& label, int listId,
                                           int fieldWidth) {
  // The label sits two units below the top of its field so that their texts line up: row 2 has its
  // label at y 37 and its field at y 35.
  AddLabel(labelId, label, 15, 7 + 15 * row, 105);
  return AddList(listId, 130, 5 + 15 * row, fieldWidth);
}

CFilterEdit* CSettingsDialog::AddEntryRow(int row, int labelId, const QString& label, int entryId,
                                          int fieldWidth) {
  AddLabel(labelId, label, 15, 7 + 15 * row, 105);
  return AddEntry(entryId, 130, 5 + 15 * row, fieldWidth);
}

void CSettingsDialog::AddOkCancel(int y) {
  const int w = content_->width();
  ok_ = new QPushButton(Tr("确定"), content_);
  ok_->setObjectName(QString::number(kOkId));
  cancel_ = new QPushButton(Tr("取消"), content_);
  cancel_->setObjectName(QString::number(kCancelId));
  const QRect r = DuRect(0, y, 50, 14);
  // The buttons lie on both sides of the centre with half a button width between them: with w 400
  // and buttons 80 wide, OK starts at 100 and Cancel at 220.
  ok_->setGeometry(w / 2 - r.width() - r.width() / 4, r.y(), r.width(), r.height());
  cancel_->setGeometry(w / 2 + r.width() / 4, r.y(), r.width(), r.height());
  // Enter on a focused button presses it; entries and lists consume their
  // own Enter, so it never reaches OK from there.
  ok_->setAutoDefault(true);
  cancel_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &CSettingsDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &CSettingsDialog::reject);
}

void CSettingsDialog::Fill(CDropComboBox* list, const QStringList& items) {
  const QSignalBlocker block(list);
  list->clear();
  list->addItems(items);
  // Adding items to an empty combo box selects the first one, so the selection is removed until
  // Select sets the real one.
  list->setCurrentIndex(-1);
}

void CSettingsDialog::Fill(CDropComboBox* list, std::span<const std::string_view> items,
                           std::string_view suffix) {
  QStringList texts;
  for (std::string_view item : items) {
    std::string text(item);
    text.append(suffix);
    texts << QString::fromStdString(text);
  }
  Fill(list, texts);
}

// The range check makes a stored value that the list cannot show appear as no selection: with 8
// items, 7 is selected and 8 gives -1.
void CSettingsDialog::Select(CDropComboBox* list, int position) {
  const QSignalBlocker block(list);
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

// Needs the final content size and the finished controls, since it sizes the dialog from the one
// and hooks the others into the event filter. A list added later would get no help line on focus.
void CSettingsDialog::InitDialog() {
  helpBar_ = new QStatusBar(this);
  helpBar_->setObjectName(QString::number(kHelpBarId));
  helpBar_->setSizeGripEnabled(false);
  // The bar speaks in the system's small font, as a status bar does.
  QFont barFont = QApplication::font();
  barFont.setPointSize(8);
  helpBar_->setFont(barFont);
  helpBar_->setStyleSheet(QStringLiteral("QStatusBar { border-top: 1px solid palette(mid); }"));
  helpPane_ = new QLabel(helpBar_);
  helpPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  helpPane_->setObjectName(QStringLiteral("0"));
  keyPane_ = new QLabel(helpBar_);
  keyPane_->setObjectName(QString::number(sid::kKeyOperationPane));
  keyPane_->setAlignment(Qt::AlignCenter);
  keyPane_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The key pane is as wide as its indicator text.
  keyPane_->setMinimumWidth(
      QFontMetrics(helpBar_->font()).horizontalAdvance(StringTr(sid::kKeyOperationPane)) + 14);
  helpBar_->setContentsMargins(0, 0, 3, 0);
  helpBar_->addWidget(helpPane_, 1);
  helpBar_->addPermanentWidget(keyPane_);
  ShowHelpLine(sid::kHelpLineBlank);

  // The controls keep their places; the dialog grows by the bar's height.
  const QSize area = content_->size();
  const int barHeight = helpBar_->sizeHint().height();
  helpBar_->setGeometry(0, area.height(), area.width(), barHeight);
  setFixedSize(area.width(), area.height() + barHeight);

  for (QWidget* w : content_->findChildren<QWidget*>()) {
    if (qobject_cast<CDropComboBox*>(w) || qobject_cast<CColorEdit*>(w)) WatchFocus(w);
  }
}

// The first line of the string goes to the help pane and the second to the key pane; further lines
// are dropped. "Scan time\nUp/Down" shows "Scan time" and "Up/Down", and a string without a line
// break clears the key pane.
int CSettingsDialog::ShowHelpLine(int stringId) {
  const std::string translated = stringId != 0 ? StringTr(stringId).toStdString() : std::string{};
  const std::string_view text = translated;
  if (!text.empty() && helpPane_ != nullptr) {
    const auto nl = text.find('\n');
    std::string_view hint = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    hint = hint.substr(0, hint.find('\n'));
    const std::string_view line = text.substr(0, nl);
    helpPane_->setText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    helpPane_->setToolTip(helpPane_->text());  // the whole line where the pane is too narrow
    keyPane_->setText(QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
  }
  const int previous = lastHelpId_;
  // The id is remembered even if it had no text, so eventFilter does not look it up again while
  // the same control is in use.
  lastHelpId_ = stringId;
  return previous;
}

QString CSettingsDialog::HelpLineText() const { return helpPane_ ? helpPane_->text() : QString(); }

QString CSettingsDialog::KeyPaneText() const { return keyPane_ ? keyPane_->text() : QString(); }

void CSettingsDialog::WatchFocus(QWidget* control) { control->installEventFilter(this); }

// Only observes: the event goes on to the control whether or not a help line was shown.
bool CSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  bool show = false;
  if (event->type() == QEvent::FocusIn) {
    // Coming back to the window, or from a popup, is no new focus.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    show = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
  } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
    // The control that had the focus from the start, once the user uses it.
    show = true;
  }
  if (show) {
    bool ok = false;
    const int id = watched->objectName().toInt(&ok);
    // Controls whose object name is not a number have no help string and are passed over.
    if (ok && id != lastHelpId_) ShowHelpLine(id);
  }
  return QDialog::eventFilter(watched, event);
}

void CSettingsDialog::WatchEntry(CEntryEdit* entry, std::function<void()> apply) {
  // Both signals can follow one edit, so the flag decides whether there is anything to apply.
  // Clearing it before the call keeps a focus loss during apply from running it a second time.
  auto run = [entry, apply] {
    if (!entry->IsCommitted()) return;
    entry->ClearCommitted();
    apply();
  };
  connect(entry, &CEntryEdit::Toggled, this, run);
  connect(entry, &CEntryEdit::FocusLeft, this, run);
}

// The pointer is used for as long as the list lives, so it must refer to a member of the dialog.
// Select blocks signals, so showing the value does not mark the document modified.
void CSettingsDialog::BindList(CDropComboBox* list, int* field) {
  Select(list, *field);
  connect(list, &CDropComboBox::SelChange, this, [this, field](int position) {
    // Losing the selection is not a choice; the field keeps its last value.
    if (position < 0) return;
    *field = position;
    MarkModified();
  });
}

void CSettingsDialog::accept() {
  // With the rule on, a call that arrives while another control has the focus is dropped and the
  // dialog stays open.
  if (okNeedsFocus_ && focusWidget() != ok_) return;
  OnOK();
}

void CSettingsDialog::reject() { OnCancel(); }

void CSettingsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // The topic is the window base plus the dialog id, so dialog 159 asks for 131072 + 159 =
    // 131231.
    if (context_.openHelp) context_.openHelp(HelpContext());
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace rp58
