#include "grid/grid_editing.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include "base/command_ids.h"
#include "pickers/choice_picker_dlg.h"
#include "pickers/code_picker_dlg.h"
#include "grid/cell_paste.h"
#include "grid/column_select_dlg.h"
#include "grid/crp58_view.h"
#include "grid/in_place_editor.h"
#include "grid/grid_texts.h"

namespace rp58 {
namespace {

// Columns whose Space is not also delivered to the grid as a typed blank.
bool SpaceConsumed(int column) {
  return column == grid::col::kTransmit || column == grid::col::kDecode ||
         column == grid::col::kEncode || column == grid::col::kSquelch ||
         column == grid::col::kPair;
}

int RowOf(int channel) { return channel + grid::kFixedRows - 1; }

}  // namespace

CGridEditing::CGridEditing(CRP58View& view, DocumentData& data, AppSettings& settings,
                           GridEditingHooks hooks)
    : QObject(&view), view_(view), data_(data), settings_(settings), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("GridEditing"));
  editor_ = view.Editor();
  CMSFlexGrid* grid = view.Grid();
  QTableWidget* body = grid->Body();
  // Installed after the grid's own filter, so these see the input first.
  body->installEventFilter(this);
  body->viewport()->installEventFilter(this);
  body->horizontalHeader()->viewport()->installEventFilter(this);
  body->setContextMenuPolicy(Qt::DefaultContextMenu);
  connect(grid, &CMSFlexGrid::Scrolled, this, [this] {
    if (editing_) FocusGrid();
  });
  connect(editor_, &CGridEdit::EnterPressed, this, &CGridEditing::FocusGrid);
  connect(editor_, &CGridEdit::EscapePressed, this, &CGridEditing::CancelEdit);
  connect(editor_, &CGridEdit::FocusLost, this, &CGridEditing::EndEdit);
}

CGridEditing* CGridEditing::Of(const CRP58View& view) {
  return view.findChild<CGridEditing*>(QStringLiteral("GridEditing"), Qt::FindDirectChildrenOnly);
}

int CGridEditing::CurrentChannel() const { return view_.CurrentChannel() + 1; }
int CGridEditing::CurrentColumn() const { return view_.Grid()->Col(); }

bool CGridEditing::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Only input is looked at; other events also arrive while the view is
  // being destroyed.
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::ContextMenu)
    return QObject::eventFilter(watched, event);
  QTableWidget* body = view_.Grid()->Body();
  const bool onHeader = watched == body->horizontalHeader()->viewport();
  switch (type) {
    case QEvent::KeyPress: {
      if (watched != body) break;
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers mods = key->modifiers();
      if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
      const int column = CurrentColumn();
      switch (key->key()) {
        case Qt::Key_Space:
          Act(grid::GridAction::Space);
          if (!SpaceConsumed(column) && !editing_) Typed(U' ');
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          Act(grid::GridAction::Enter);
          return column == grid::col::kDecode || column == grid::col::kEncode;
        case Qt::Key_F3:
          Act(grid::GridAction::F3);
          return true;
        case Qt::Key_Backspace:
          return true;
        default:
          break;
      }
      const QString text = key->text();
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

void CGridEditing::Act(grid::GridAction action) {
  const int channel = CurrentChannel();
  const int column = CurrentColumn();
  Apply(grid::ApplyAction(data_, channel, column, action), channel, column);
}

void CGridEditing::Typed(char32_t ch) {
  const int channel = CurrentChannel();
  const int column = CurrentColumn();
  const auto start = grid::EditorFor(data_, channel, column, {}, ch);
  if (start) OpenEditor(*start, channel, column);
}

void CGridEditing::Apply(const grid::EditResult& result, int channel, int column) {
  if (result.beep) Beep();
  for (const grid::CellRef& c : result.cells)
    view_.RedrawCell(c.channel, RowOf(c.channel), c.column);
  for (int n : result.rows) view_.RedrawRow(n, RowOf(n));
  if (result.modified && hooks_.markModified) hooks_.markModified();
  switch (result.follow) {
    case grid::Follow::OpenEditor:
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

void CGridEditing::OpenEditor(const grid::EditorStart& start, int channel, int column) {
  CMSFlexGrid* grid = view_.Grid();
  const QPoint origin = grid->pos();
  editor_->setGeometry(grid->TwipsToPixels(grid->CellLeft()) + origin.x() - 1,
                       grid->TwipsToPixels(grid->CellTop()) + origin.y() - 1,
                       grid->TwipsToPixels(grid->CellWidth()) + 2,
                       grid->TwipsToPixels(grid->CellHeight()) + 2);
  editor_->SetMode(start.mode);
  editor_->setMaxLength(start.limit);
  editor_->setText(QString::fromStdString(start.text));
  editChannel_ = channel;
  editColumn_ = column;
  editing_ = true;
  editor_->show();
  editor_->raise();
  editor_->setFocus(Qt::OtherFocusReason);
  editor_->setCursorPosition(1);
  editor_->selectAll();
  if (start.typed) editor_->setCursorPosition(editor_->text().size());
}

void CGridEditing::CancelEdit() {
  if (!editing_) return;
  editor_->setText(view_.Grid()->TextMatrix(RowOf(editChannel_), editColumn_));
  FocusGrid();
}

void CGridEditing::FocusGrid() {
  view_.Grid()->Body()->setFocus();
  // In an inactive window the focus moves without a focus-out event.
  if (editing_) EndEdit();
}

void CGridEditing::EndEdit() {
  if (!editing_) return;
  editing_ = false;
  const std::string text = editor_->text().toStdString();
  editor_->hide();
  Apply(grid::StoreEditorText(data_, editChannel_, editColumn_, text), editChannel_, editColumn_);
}

void CGridEditing::RunTonePicker(int channel, int column) {
  const ChannelEntry& e = data_.channels.Entry(channel);
  CCodePickerDlg dlg(view_.window());
  dlg.kind = static_cast<int>(grid::ToneKindOfColumn(e, column));
  dlg.column = column;
  dlg.index = grid::ToneIndexOfColumn(e, column);
  dlg.SetHelpHandler(hooks_.openHelp);
  if (dlg.exec() != QDialog::Accepted) return;
  Apply(grid::StoreToneIndex(data_, channel, column, dlg.index), channel, column);
}

void CGridEditing::RunChoicePicker(int mode, int channel) {
  const ChannelEntry& e = data_.channels.Entry(channel);
  CChoicePickerDlg dlg(data_.image, data_.twoToneFormat, view_.window());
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

bool CGridEditing::Paste(const QString& text) {
  const int channel = CurrentChannel();
  const int column = CurrentColumn();
  grid::PasteContext context;
  context.visibility = settings_.columnVisibility;
  context.chnCellText = view_.Grid()->TextMatrix(RowOf(channel), grid::col::kChn).toStdString();
  context.askYesNo = [this](int id, const std::string& q) { return Ask(id, q); };
  const grid::EditResult r =
      grid::PasteIntoCell(data_, channel, column, text.toStdString(), context);
  Apply(r, channel, column);
  return r.accepted;
}

void CGridEditing::ToggleColumnGroup(int id) {
  const int flag = id - cmd::kColumnGroupFirst;
  if (flag < 0 || flag >= kColumnGroups) return;
  int& shown = settings_.columnVisibility[static_cast<std::size_t>(flag)];
  shown = shown == 1 ? 0 : 1;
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
  if (hooks_.writeColumnFlags) hooks_.writeColumnFlags(settings_.columnVisibility);
}

void CGridEditing::ShowContextMenu(QContextMenuEvent* event) {
  QWidget* frame = view_.window();
  QMenu menu(&view_);
  for (int id : {cmd::kEditCopy, cmd::kEditPaste})
    if (auto* action = frame->findChild<QAction*>(QString::number(id))) menu.addAction(action);
  if (menu.isEmpty()) return;
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // No mouse position: open at the current cell.
    CMSFlexGrid* grid = view_.Grid();
    const QPoint cell(grid->TwipsToPixels(grid->CellLeft() + grid->CellWidth() / 2),
                      grid->TwipsToPixels(grid->CellTop() + grid->CellHeight() / 2));
    at = grid->mapToGlobal(cell);
  }
  menu.exec(at);
}

bool CGridEditing::Ask(int id, const std::string& text) {
  if (hooks_.askYesNo) return hooks_.askYesNo(id, text);
  QMessageBox box(QMessageBox::Question, QStringLiteral("RP58Win"), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, view_.window());
  box.setObjectName(QString::number(id));
  return box.exec() == QMessageBox::Yes;
}

void CGridEditing::Beep() {
  if (hooks_.beep)
    hooks_.beep();
  else
    QApplication::beep();
}

}  // namespace rp58
