/*
 * Turns keyboard, mouse and menu input on the channel grid into calls of the editing rules and
 * carries out what they answer. A single-cell edit runs through Act or Typed; Apply then beeps,
 * notes, redraws, records and opens the editor or a picker, whose outcome passes through Apply
 * again. Operations on several rows start from Selection and end in BulkChanged. One editor widget
 * serves the whole grid, with editing_, editChannel_ and editColumn_ saying where it stands.
 * FocusGrid closes it and stores its text, which operations such as FillDown do before they touch
 * the rows.
 */
#include "grid/grid_editing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStringListModel>
#include <QToolTip>

#include "base/command_ids.h"
#include "base/string_table.h"
#include "base/text.h"
#include "grid/cell_paste.h"
#include "grid/channel_rows.h"
#include "grid/column_select_dlg.h"
#include "grid/crp58_view.h"
#include "grid/document_diff.h"
#include "grid/grid_texts.h"
#include "grid/in_place_editor.h"
#include "grid/tone_entry.h"
#include "pickers/choice_picker_dlg.h"
#include "pickers/code_picker_dlg.h"
#include "ui/qt_prompter.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// Columns whose Space is not also delivered to the grid as a typed blank.
bool SpaceConsumed(int column) {
  return column == grid::col::kTransmit || column == grid::col::kDecode ||
         column == grid::col::kEncode || column == grid::col::kSquelch ||
         column == grid::col::kPair;
}

// Grid rows count the fixed rows too, so channel 1 sits in row kFixedRows. The body table counts
// from 0 without them, which is why Selection and Select work with channel - 1.
int RowOf(int channel) { return channel + grid::kFixedRows - 1; }

// "接收频率" / "Receive frequency": the column as the messages name it (the
// headers keep their own short names).
QString ColumnName(int column) {
  const DiffLanguage language =
      CurrentUiLanguage() == UiLanguage::kEnglish ? DiffLanguage::kEnglish : DiffLanguage::kChinese;
  return QString::fromStdString(ChannelColumnName(column, language));
}

// A string-table text with "%1".."%n" replaced in one pass.
QString WithArgs(int id, const std::vector<QString>& args) {
  QString text = StringTr(id);
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Only the template is scanned, not the text put in, so an argument that contains "%1" itself
    // comes out as it is. One digit is read: "%12" is argument 1 followed by a 2.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1].isDigit()) {
      const auto n = static_cast<std::size_t>(text[i + 1].digitValue());
      // Arguments count from 1. "%0", or a number beyond the list, stays in the text as written.
      if (n >= 1 && n <= args.size()) {
        out += args[n - 1];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

// Becomes a child of the view, so Qt deletes it together with the view.
CGridEditing::CGridEditing(CRP58View& view, DocumentData& data, AppSettings& settings,
                           GridEditingHooks hooks)
    : QObject(&view), view_(view), data_(data), settings_(settings), hooks_(std::move(hooks)) {
  // Of finds the object by this name; the two strings must stay the same.
  setObjectName(QStringLiteral("GridEditing"));
  editor_ = view.Editor();
  CMSFlexGrid* grid = view.Grid();
  QTableWidget* body = grid->Body();
  // Installed after the grid's own filter, so these see the input first.
  body->installEventFilter(this);
  // A table gets keys on itself but mouse input on its viewport, and its header has a viewport of
  // its own, so the filter goes on all three.
  body->viewport()->installEventFilter(this);
  body->horizontalHeader()->viewport()->installEventFilter(this);
  body->setContextMenuPolicy(Qt::DefaultContextMenu);
  // The editor is placed in pixels once, when it opens. After a scroll it would lie over another
  // cell, so the edit is ended.
  connect(grid, &CMSFlexGrid::Scrolled, this, [this] {
    if (editing_) FocusGrid();
  });
  // Enter doesn't store directly: it moves the focus to the grid, and leaving the editor ends the
  // edit. A click elsewhere takes the same path through FocusLost.
  connect(editor_, &CGridEdit::EnterPressed, this, &CGridEditing::FocusGrid);
  connect(editor_, &CGridEdit::EscapePressed, this, &CGridEditing::CancelEdit);
  connect(editor_, &CGridEdit::FocusLost, this, &CGridEditing::EndEdit);
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (editor_->Mode() == grid::EditorMode::Tone) UpdateToneMatches(text);
  });
}

// The view needs no pointer of its own to this object. The result is null when none was created
// for that view.
CGridEditing* CGridEditing::Of(const CRP58View& view) {
  return view.findChild<CGridEditing*>(QStringLiteral("GridEditing"), Qt::FindDirectChildrenOnly);
}

// The view counts channels from 0, the rules from 1.
int CGridEditing::CurrentChannel() const { return view_.CurrentChannel() + 1; }
int CGridEditing::CurrentColumn() const { return view_.Grid()->Col(); }

bool CGridEditing::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only input is looked at; other events also arrive while the view is
  // being destroyed.
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::ContextMenu && type != QEvent::ToolTip)
    return QObject::eventFilter(watched, event);
  QTableWidget* body = view_.Grid()->Body();
  const bool onHeader = watched == body->horizontalHeader()->viewport();
  switch (type) {
    case QEvent::ToolTip:
      if (onHeader && HeaderToolTip(event)) return true;
      break;
    case QEvent::KeyPress: {
      if (watched != body) break;
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers mods = key->modifiers();
      // Combinations with Ctrl, Alt or Meta are left to others, such as shortcuts. Shift is not in
      // the list, so capitals count as typed text.
      if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
      // Read before Act, which may run a whole dialog, so the tests below go by the column where
      // the key was pressed.
      const int column = CurrentColumn();
      switch (key->key()) {
        case Qt::Key_Space:
          Act(grid::GridAction::Space);
          // Space does two jobs: the column's action first, then a typed blank for the columns
          // SpaceConsumed doesn't name. EditorFor decides whether that blank opens the editor.
          if (!SpaceConsumed(column) && !editing_) Typed(U' ');
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          Act(grid::GridAction::Enter);
          // The tone columns keep Enter to themselves. Elsewhere false lets the key go on to the
          // grid after the action has run.
          return column == grid::col::kDecode || column == grid::col::kEncode;
        case Qt::Key_F3:
          Act(grid::GridAction::F3);
          return true;
        // Kept from the grid with no action; EditorFor refuses it as a first character too.
        case Qt::Key_Backspace:
          return true;
        default:
          break;
      }
      const QString text = key->text();
      // One UTF-16 unit only: a character that needs two units isn't taken as typed text.
      if (text.size() == 1 && text[0].isPrint()) {
        // Consumed either way: the grid's own keyboard search would move the
        // current cell.
        Typed(text[0].unicode());
        return true;
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (onHeader) return true;  // the header rows take no double-click
      if (watched == body->viewport()) {
        Act(grid::GridAction::DoubleClick);
        return true;
      }
      break;
    case QEvent::ContextMenu:
      // A mouse request arrives at the viewport, one from the keyboard at the table that has the
      // focus.
      if (watched == body || watched == body->viewport()) {
        ShowContextMenu(static_cast<QContextMenuEvent*>(event));
        return true;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// Reads the cell once for both calls, so the result is carried out on the cell it was made for.
void CGridEditing::Act(grid::GridAction action) {
  const int channel = CurrentChannel();
  const int column = CurrentColumn();
  Apply(grid::ApplyAction(data_, channel, column, action), channel, column);
}

void CGridEditing::Typed(char32_t ch) {
  const int channel = CurrentChannel();
  const int column = CurrentColumn();
  // The cell text can stay empty, because the typed character becomes the first text. Nothing goes
  // through Apply yet, since nothing is stored before the edit ends.
  const auto start = grid::EditorFor(data_, channel, column, {}, ch);
  if (start) OpenEditor(*start, channel, column);
}

// Carries out a result in a fixed order, with the follow-up last. A picker is modal and calls
// Apply again with its own result, so calls can nest; by then the outer result has been drawn and
// recorded.
void CGridEditing::Apply(const grid::EditResult& result, int channel, int column) {
  if (result.beep) Beep();
  if (result.note) ShowNote(*result.note);
  for (const grid::CellRef& c : result.cells)
    view_.RedrawCell(c.channel, RowOf(c.channel), c.column);
  for (int n : result.rows) view_.RedrawRow(n, RowOf(n));
  if (result.modified && hooks_.markModified) hooks_.markModified();
  // Copying channel 2 to channel 5 gives rows {2, 5} and is recorded as "2 → 5". Other edits carry
  // just the channel's number.
  if (result.modified && hooks_.recordStep) {
    // A paste into "Chn" that copied a channel redraws the source, then it.
    if (column == grid::col::kChn && result.rows.size() == 2)
      hooks_.recordStep(
          {sid::kStepCopy, std::to_string(result.rows[0]) + " \u2192 " + std::to_string(channel)});
    else
      hooks_.recordStep({sid::kStepEdit, std::to_string(channel)});
  }
  switch (result.follow) {
    case grid::Follow::OpenEditor:
      // EditorFor can still refuse, and then the request ends here without a sound. Unlike Typed,
      // this passes the shown text, so the user edits what is there.
      if (const auto start =
              grid::EditorFor(data_, channel, column,
                              view_.Grid()->TextMatrix(RowOf(channel), column).toStdString()))
        OpenEditor(*start, channel, column);
      break;
    case grid::Follow::TonePicker:
      RunTonePicker(channel, column);
      break;
    case grid::Follow::SquelchPicker:
      RunChoicePicker(kSquelchChoice, channel);
      break;
    case grid::Follow::PairPicker:
      RunChoicePicker(kPairChoice, channel);
      break;
    case grid::Follow::None:
      break;
  }
}

// The place comes from the grid's current cell, while the store later goes by `channel` and
// `column`, so these must name the current cell.
void CGridEditing::OpenEditor(const grid::EditorStart& start, int channel, int column) {
  CMSFlexGrid* grid = view_.Grid();
  const QPoint origin = grid->pos();
  // The cell's place is relative to the grid; adding grid->pos() takes it to the coordinates of
  // the grid's parent. The editor overlaps the cell by a pixel on each side: the origin moves by
  // -1 and the size grows by 2.
  editor_->setGeometry(grid->TwipsToPixels(grid->CellLeft()) + origin.x() - 1,
                       grid->TwipsToPixels(grid->CellTop()) + origin.y() - 1,
                       grid->TwipsToPixels(grid->CellWidth()) + 2,
                       grid->TwipsToPixels(grid->CellHeight()) + 2);
  editor_->SetMode(start.mode);
  if (start.mode == grid::EditorMode::Tone && !toneCompleter_) {
    toneMatches_ = new QStringListModel(this);
    // Owned by this object and not by the editor: a QLineEdit deletes a completer it is the parent
    // of when another is set, and this one is used again.
    toneCompleter_ = new QCompleter(toneMatches_, this);
    // ToneMatches has already picked the entries. The completer's own prefix filter would drop
    // matches that don't begin with the typed text.
    toneCompleter_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    toneCompleter_->setObjectName(QStringLiteral("ToneMatches"));
  }
  // The editor is shared, so other modes have to take the completer off again.
  editor_->setCompleter(start.mode == grid::EditorMode::Tone ? toneCompleter_ : nullptr);
  // Must come before setText: the limit of the last edit may still hold, and after a tone edit
  // with its 8 characters it would cut "174.00000".
  editor_->setMaxLength(start.limit);
  editor_->setText(QString::fromStdString(start.text));
  // The cell and the flag are set before the focus moves, so that an edit ended at once is stored
  // in the right place.
  editChannel_ = channel;
  editColumn_ = column;
  editing_ = true;
  editor_->show();
  editor_->raise();
  editor_->setFocus(Qt::OtherFocusReason);
  editor_->setCursorPosition(1);
  editor_->selectAll();
  // Moving the caret drops the selection, so the next key follows the typed character and does not
  // replace it.
  if (start.typed) editor_->setCursorPosition(editor_->text().size());
  // setText doesn't emit textEdited, so the first list has to be filled here.
  if (start.mode == grid::EditorMode::Tone) UpdateToneMatches(editor_->text());
}

void CGridEditing::UpdateToneMatches(const QString& text) {
  // The completer exists only from the first tone edit on.
  if (!toneCompleter_) return;
  QStringList list;
  for (const std::string& m : grid::ToneMatches(text.toStdString()))
    list << QString::fromStdString(m);
  toneMatches_->setStringList(list);
  if (list.isEmpty())
    toneCompleter_->popup()->hide();
  else
    toneCompleter_->complete();
}

// Puts the cell's shown text back and then ends the edit the usual way. The store in EndEdit
// therefore still runs, on that text.
void CGridEditing::CancelEdit() {
  if (!editing_) return;
  editor_->setText(view_.Grid()->TextMatrix(RowOf(editChannel_), editColumn_));
  FocusGrid();
}

// Ends an open edit by taking the focus from the editor. Normally FocusLost runs EndEdit within
// setFocus, and the check afterwards finds editing_ false already.
void CGridEditing::FocusGrid() {
  view_.Grid()->Body()->setFocus();
  // In an inactive window the focus moves without a focus-out event.
  if (editing_) EndEdit();
}

void CGridEditing::EndEdit() {
  if (!editing_) return;
  // Cleared first: hiding the editor can take its focus and call this again, and that inner call
  // must return at the test above.
  editing_ = false;
  const std::string text = editor_->text().toStdString();
  if (toneCompleter_) toneCompleter_->popup()->hide();
  editor_->hide();
  // Goes by the cell where the edit began, since the click that ended it may have moved the
  // current cell.
  Apply(grid::StoreEditorText(data_, editChannel_, editColumn_, text), editChannel_, editColumn_);
}

void CGridEditing::RunTonePicker(int channel, int column) {
  const ChannelEntry& e = data_.Channels().Entry(channel);
  CCodePickerDlg dlg(view_.window());
  // No tone yet: the CTCSS list (a double-click opens it on "-------").
  const ToneKind kind = grid::ToneKindOfColumn(e, column);
  dlg.kind = static_cast<int>(kind == ToneKind::None ? ToneKind::Ctcss : kind);
  dlg.column = column;
  dlg.index = grid::ToneIndexOfColumn(e, column);
  dlg.SetHelpHandler(hooks_.openHelp);
  // Up to here the entry has only been read, so a cancelled dialog leaves it as it was.
  if (dlg.exec() != QDialog::Accepted) return;
  // The kind isn't handed back: StoreToneIndex takes it from the entry and reads no tone as CTCSS,
  // the same choice as for the list shown.
  Apply(grid::StoreToneIndex(data_, channel, column, dlg.index), channel, column);
}

// Serves two columns with one dialog. `mode` picks the start value, the store function and the
// redrawn column, so a third choice has to be added in all three places.
void CGridEditing::RunChoicePicker(int mode, int channel) {
  const ChannelEntry& e = data_.Channels().Entry(channel);
  CChoicePickerDlg dlg(data_.RawImage(), data_.EditToneFormat(), view_.window());
  dlg.mode = mode;
  dlg.value = mode == kSquelchChoice ? e.squelchLevel : e.primaryPair;
  dlg.SetHelpHandler(hooks_.openHelp);
  if (dlg.exec() != QDialog::Accepted) return;
  const grid::EditResult r = mode == kSquelchChoice
                                 ? grid::StoreSquelchLevel(data_, channel, dlg.value)
                                 : grid::StorePrimaryPair(data_, channel, dlg.value);
  Apply(r, channel, mode == kSquelchChoice ? grid::col::kSquelch : grid::col::kPair);
}

QString CGridEditing::CopyText() const { return view_.Grid()->Clip(); }

QString CGridEditing::CopyCells() const {
  const GridSelection sel = Selection();
  // Taken from the document, not from the shown text, together with the first column, which lets
  // Paste put the cells back into the columns they came from.
  const grid::CopiedCells copied{
      sel.leftColumn,
      grid::CellTexts(data_, sel.firstChannel, sel.lastChannel, sel.leftColumn, sel.rightColumn)};
  return QString::fromStdString(grid::FormatCopiedCells(copied));
}

namespace {

// A block as Copy gives it: a tab between cells, a carriage return between
// rows.
QString CellsText(const grid::CellBlock& block) {
  QStringList rows;
  for (const auto& row : block) {
    QStringList cells;
    for (const std::string& cell : row) cells << QString::fromStdString(cell);
    rows << cells.join('\t');
  }
  return rows.join('\r');
}

// The object has no parent, so whoever receives it must delete it or hand it on, for instance to
// the clipboard.
QMimeData* MimeFor(const QString& text, const grid::CellBlock& block) {
  auto* mime = new QMimeData;
  mime->setText(text);
  mime->setData(QString::fromLatin1(grid::kTsvMimeType),
                QByteArray::fromStdString(grid::FormatTsv(block)));
  return mime;
}

}  // namespace

QMimeData* CGridEditing::CopyMimeData() const {
  const GridSelection sel = Selection();
  QMimeData* mime = MimeFor(CopyText(), grid::CellTexts(data_, sel.firstChannel, sel.lastChannel,
                                                        sel.leftColumn, sel.rightColumn));
  // Added to the plain text and the TSV because neither of them can say which column the block
  // started in. Paste tries this format first.
  mime->setData(QString::fromLatin1(grid::kCellsMimeType), CopyCells().toUtf8());
  return mime;
}

QMimeData* CGridEditing::ChannelRowsMimeData() {
  // Ends an open edit first, so that text still in the editor is part of the copied rows.
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  // Whole channels are copied: only the rows of the selection count, its columns are ignored.
  const grid::CellBlock block =
      grid::CellTexts(data_, sel.firstChannel, sel.lastChannel, 0, grid::kColumns - 1);
  QMimeData* mime = MimeFor(CellsText(block), block);
  mime->setData(
      QString::fromLatin1(grid::kChannelRowsMimeType),
      QByteArray::fromStdString(grid::FormatChannelRows(data_, sel.firstChannel, sel.lastChannel)));
  if (hooks_.showStatus)
    hooks_.showStatus(
        FormatStringTr(sid::kRowsCopied, ChannelRange(sel.firstChannel, sel.lastChannel)));
  return mime;
}

bool CGridEditing::PasteChannelRows(const QString& rows) {
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  const auto parsed = grid::ParseChannelRows(rows.toStdString());
  // Text that can't be parsed is given the same kind of refusal as a paste that fails, so one
  // branch below reports both.
  grid::RowsPasteResult r;
  if (parsed)
    r = grid::PasteChannelRows(data_, sel.firstChannel, *parsed);
  else
    r.refusal = grid::RowsRefusal{sid::kNoChannelRows, {}};
  if (!r.applied) {
    Beep();
    std::vector<QString> args;
    for (const std::string& a : r.refusal->args) args.push_back(QString::fromStdString(a));
    Report(WithArgs(r.refusal->id, args), r.refusal->id);
    return false;
  }
  // The new selection follows the range that was pasted, which depends on the copied rows and not
  // on how many were selected.
  BulkChanged({r.firstChannel, r.lastChannel, 0, grid::kColumns - 1},
              {sid::kStepPasteRows, ChannelRange(r.firstChannel, r.lastChannel)});
  // The status line says what was pasted (not the copy's line any more).
  if (hooks_.showStatus)
    hooks_.showStatus(
        FormatStringTr(sid::kStepPasteRows, ChannelRange(r.firstChannel, r.lastChannel)));
  return true;
}

// Body rows 2 to 4 are channels 3 to 5. With nothing selected the current cell stands in, so
// callers always get at least one cell. Of several separate ranges only the first counts.
GridSelection CGridEditing::Selection() const {
  const QTableWidget* body = view_.Grid()->Body();
  const auto ranges = body->selectedRanges();
  if (ranges.isEmpty()) {
    const int n = CurrentChannel();
    return {n, n, CurrentColumn(), CurrentColumn()};
  }
  const QTableWidgetSelectionRange& r = ranges.first();
  return {r.topRow() + 1, r.bottomRow() + 1, r.leftColumn(), r.rightColumn()};
}

void CGridEditing::Select(const GridSelection& sel) {
  CMSFlexGrid* grid = view_.Grid();
  // The current cell is set first and the range last, because moving the current cell can change
  // the selection. The grid takes rows with the fixed ones, the body without.
  grid->SetRow(RowOf(sel.firstChannel));
  grid->SetCol(sel.leftColumn);
  QTableWidget* body = grid->Body();
  body->clearSelection();
  body->setRangeSelected(QTableWidgetSelectionRange(sel.firstChannel - 1, sel.leftColumn,
                                                    sel.lastChannel - 1, sel.rightColumn),
                         true);
}

// Takes the cells from the tool's own format if that parses, else from the text. Then the size
// decides: a single cell follows the rule of its column through PasteIntoCell, anything larger
// goes to PasteBlock, and a block that isn't applied is reported.
bool CGridEditing::Paste(const QString& text, const QString& ownFormat) {
  const GridSelection sel = Selection();
  grid::CellBlock block;
  int column = sel.leftColumn;
  if (const auto copied = grid::ParseCopiedCells(ownFormat.toStdString())) {
    // The tool's own cells go back into their own columns.
    block = copied->cells;
    column = copied->firstColumn;
  } else {
    block = grid::ParseTsv(text.toStdString());
    // Whole rows from a spreadsheet start at "Chn" wherever the cursor is.
    if (!block.empty() && block.front().size() == grid::kColumns) column = 0;
  }
  // An empty block counts as one cell, so PasteIntoCell decides what happens then. Three rows of
  // one cell each are a block.
  const bool oneCell = block.size() <= 1 && (block.empty() || block.front().size() <= 1);
  // One cell keeps the cell's own rule on the current cell, whatever is
  // selected; only more than one cell is a block.
  if (oneCell) {
    const int channel = CurrentChannel();
    const int current = CurrentColumn();
    // Gives the rule what it can't get from the document: the column flags, the shown "Chn" text
    // and a way to ask the user in the middle of the paste.
    grid::PasteContext context;
    context.visibility = settings_.columnVisibility;
    context.chnCellText = view_.Grid()->TextMatrix(RowOf(channel), grid::col::kChn).toStdString();
    context.askYesNo = [this](int id, const std::string& q) { return Ask(id, q); };
    const grid::EditResult r =
        grid::PasteIntoCell(data_, channel, current, text.toStdString(), context);
    Apply(r, channel, current);
    return r.accepted;
  }
  const grid::BlockResult r = grid::PasteBlock(data_, sel.firstChannel, column, block);
  if (!r.applied) {
    Beep();
    if (r.refusal) ReportRefusal(*r.refusal);
    return false;
  }
  // Selects what was pasted, as wide as the widest row. A row of 3 cells at column 4 reaches 4 + 3
  // - 1 = 6; a row of 4 at column 18 would reach 21 and is cut to 19, the last column.
  GridSelection pasted = sel;
  pasted.lastChannel = std::max(r.lastChannel, sel.firstChannel);
  pasted.leftColumn = std::max(column, 0);
  pasted.rightColumn = column;
  for (const auto& row : block)
    pasted.rightColumn = std::max(pasted.rightColumn, column + static_cast<int>(row.size()) - 1);
  pasted.rightColumn = std::min(pasted.rightColumn, grid::kColumns - 1);
  BulkChanged(pasted, {sid::kStepPaste, ChannelRange(r.firstChannel, r.lastChannel)});
  return true;
}

bool CGridEditing::FillDown() {
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  // Filling needs a row below the first, so a selection of one channel is refused.
  if (sel.lastChannel <= sel.firstChannel) {
    Beep();
    return false;
  }
  const grid::BlockResult r =
      grid::FillDown(data_, sel.firstChannel, sel.lastChannel, sel.leftColumn, sel.rightColumn);
  if (!r.applied) {
    Beep();
    if (r.refusal) ReportRefusal(*r.refusal);
    return false;
  }
  BulkChanged(sel, {sid::kStepFillDown, ChannelRange(sel.firstChannel, sel.lastChannel)});
  return true;
}

bool CGridEditing::InsertChannel() {
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  // Inserts as many channels as are selected: with 3 to 5 selected, three go in at channel 3.
  const int count = sel.lastChannel - sel.firstChannel + 1;
  if (!grid::InsertChannels(data_, sel.firstChannel, count)) {
    Beep();
    if (hooks_.showStatus) hooks_.showStatus(StringTr(sid::kInsertWouldDrop));
    return false;
  }
  BulkChanged(sel, {sid::kStepInsert, ChannelRange(sel.firstChannel, sel.lastChannel)});
  return true;
}

bool CGridEditing::DeleteChannels() {
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  grid::DeleteChannels(data_, sel.firstChannel, sel.lastChannel);
  // The selection stays on the same rows, although other channels may stand there now.
  BulkChanged(sel, {sid::kStepDelete, ChannelRange(sel.firstChannel, sel.lastChannel)});
  return true;
}

bool CGridEditing::MoveChannels(int delta) {
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  if (!grid::MoveChannels(data_, sel.firstChannel, sel.lastChannel, delta)) {
    Beep();
    return false;
  }
  // The selection travels with the channels, but the step names where they came from: moving 3 and
  // 4 by -1 selects 2 and 3 and records the range 3 to 4.
  GridSelection moved = sel;
  moved.firstChannel += delta;
  moved.lastChannel += delta;
  BulkChanged(moved, {delta < 0 ? sid::kStepMoveUp : sid::kStepMoveDown,
                      ChannelRange(sel.firstChannel, sel.lastChannel)});
  return true;
}

bool CGridEditing::ClearChannels() {
  if (editing_) FocusGrid();
  const GridSelection sel = Selection();
  grid::ClearChannels(data_, sel.firstChannel, sel.lastChannel);
  BulkChanged(sel, {sid::kStepClear, ChannelRange(sel.firstChannel, sel.lastChannel)});
  return true;
}

// Common end of the changes to several rows; the data must be changed before the call. It redraws
// every channel, since inserting or moving also reaches rows outside the selection, and records
// the whole operation as one step.
void CGridEditing::BulkChanged(const GridSelection& keep, StepName name) {
  CMSFlexGrid* grid = view_.Grid();
  // Drawing is held back until all rows are set, and must be switched on again before the
  // selection is restored.
  grid->SetRedraw(false);
  for (int n = 1; n <= ChannelTable::kChannels; ++n) view_.RedrawRow(n, RowOf(n));
  grid->SetRedraw(true);
  Select(keep);
  if (hooks_.markModified) hooks_.markModified();
  if (hooks_.recordStep) hooks_.recordStep(std::move(name));
}

void CGridEditing::ReportRefusal(const grid::Refusal& r) {
  // The reason is a message of its own with its own argument. It is put together first and then
  // goes into the outer text as the fourth argument.
  const QString reason = FormatStringTr(r.reasonId, r.reasonArg);
  Report(WithArgs(sid::kPasteRefused, {QString::number(r.channel), ColumnName(r.column),
                                       QString::fromStdString(QuotedText(r.text)), reason}),
         sid::kPasteRefused);
}

// The hook, if set, replaces the message box and gets the text alone; `id` is passed on only to
// the box.
void CGridEditing::Report(const QString& text, int id) {
  if (hooks_.reportRefusal) {
    hooks_.reportRefusal(text);
    return;
  }
  RunMessageBox(view_.window(), QMessageBox::Warning, QStringLiteral("RP58Win"), text,
                QMessageBox::Ok, QMessageBox::NoButton, QString::number(id));
}

void CGridEditing::ShowNote(const grid::StatusNote& note) {
  // A note is extra information about a value already dealt with, so without a status line it is
  // simply dropped.
  if (!hooks_.showStatus) return;
  std::vector<QString> args;
  for (const std::string& a : note.args) args.push_back(QString::fromStdString(a));
  hooks_.showStatus(WithArgs(note.id, args));
}

bool CGridEditing::HeaderToolTip(QEvent* event) {
  auto* help = static_cast<QHelpEvent*>(event);
  QHeaderView* header = view_.Grid()->Body()->horizontalHeader();
  const int column = header->logicalIndexAt(help->pos());
  // Past the last column logicalIndexAt gives -1. False then lets the event go on to its usual
  // handling.
  if (column < 0 || column >= grid::kColumns) return false;
  // The help texts have consecutive ids in column order, so column 3 uses kColumnHelpBase + 3. A
  // new column needs its text at the matching place.
  QToolTip::showText(help->globalPos(),
                     StringTr(sid::kColumnHelpBase + column) + '\n' + StringTr(sid::kColumnTipKeys),
                     header->viewport());
  return true;
}

void CGridEditing::ToggleColumnGroup(int id) {
  const int flag = id - cmd::kColumnGroupFirst;
  if (flag < 0 || flag >= kColumnGroups) return;
  int& shown = settings_.columnVisibility[static_cast<std::size_t>(flag)];
  // Only 1 counts as shown; whatever else the setting holds becomes 1.
  shown = shown == 1 ? 0 : 1;
  // One flag can cover several columns. Hiding sets the width to 0 and removes nothing, so column
  // numbers stay valid everywhere.
  for (int c = 0; c < grid::kColumns; ++c)
    if (grid::Column(c).flag == flag)
      view_.Grid()->SetColWidth(c, shown ? grid::Column(c).widthTwips : 0);
}

void CGridEditing::RunColumnSelect() {
  CColumnSelectDlg dlg(view_.window());
  dlg.flags = settings_.columnVisibility;
  dlg.SetHelpHandler(hooks_.openHelp);
  if (dlg.exec() == QDialog::Accepted) {
    settings_.columnVisibility = dlg.flags;
    view_.RedrawAll();
  }
  // Runs after Cancel too, and then writes the flags as they were.
  if (hooks_.writeColumnFlags) hooks_.writeColumnFlags(settings_.columnVisibility);
}

void CGridEditing::ShowContextMenu(QContextMenuEvent* event) {
  QWidget* frame = view_.window();
  QMenu menu(&view_);
  // The items of the Edit menu; 0 a separator.
  for (int id :
       {cmd::kEditUndo, cmd::kEditRedo, 0, cmd::kEditCopy, cmd::kEditPaste, cmd::kCopyChannelRows,
        cmd::kPasteChannelRows, 0, cmd::kFillDown, cmd::kChannelInsert, cmd::kChannelDelete,
        cmd::kChannelMoveUp, cmd::kChannelMoveDown, cmd::kChannelClear}) {
    if (id == 0) {
      // Keeps a separator from opening the menu when none of the actions before it were found.
      if (!menu.isEmpty()) menu.addSeparator();
    } else if (auto* action = frame->findChild<QAction*>(QString::number(id))) {
      menu.addAction(action);
    }
  }
  if (menu.isEmpty()) return;
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // No mouse position: open at the current cell.
    CMSFlexGrid* grid = view_.Grid();
    // Half the width and height lead to the middle of the cell. The point is relative to the grid,
    // so the grid maps it and grid->pos() isn't added as in OpenEditor.
    const QPoint cell(grid->TwipsToPixels(grid->CellLeft() + grid->CellWidth() / 2),
                      grid->TwipsToPixels(grid->CellTop() + grid->CellHeight() / 2));
    at = grid->mapToGlobal(cell);
  }
  menu.exec(at);
}

// With the hook set, no box appears and its answer counts. Otherwise only Yes is true, and any
// other way of leaving the box means no.
bool CGridEditing::Ask(int id, const std::string& text) {
  if (hooks_.askYesNo) return hooks_.askYesNo(id, text);
  return RunMessageBox(view_.window(), QMessageBox::Question, QStringLiteral("RP58Win"),
                       QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::NoButton, QString::number(id)) == QMessageBox::Yes;
}

void CGridEditing::Beep() {
  if (hooks_.beep)
    hooks_.beep();
  else
    QApplication::beep();
}

}  // namespace rp58
