// The editing side of the channel grid view: routes keys and double-clicks
// on the grid into the editing rules, runs the in-place editor and the
// pickers, beeps on refusals, redraws what a rule reports, and offers Copy,
// Paste, the context menu and the column groups. It sits beside the view
// and works through the view's redraw operations only.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "base/app_settings.h"
#include "document/document_history.h"
#include "grid/bulk_edit.h"
#include "grid/edit_rules.h"
#include "grid/edit_result.h"
#include "image/document_data.h"

class QCompleter;
class QMimeData;
class QContextMenuEvent;
class QStringListModel;

namespace rp58 {

class CRP58View;
class CGridEdit;

struct GridEditingHooks {
  // Marks the document modified.
  std::function<void()> markModified;
  // The question box with Yes and No (string id, full text); true for Yes.
  // Empty: a question box on the view's window.
  std::function<bool(int id, const std::string& text)> askYesNo;
  // Help for a picker's topic.
  std::function<void(int topic)> openHelp;
  // The fifteen column flags are to be written to the configuration file.
  std::function<void(const ColumnVisibility&)> writeColumnFlags;
  // The system's default beep. Empty: QApplication::beep.
  std::function<void()> beep;
  // Every edit that may have changed the document ends with this: the
  // document records the change, if any, as one undo step.
  std::function<void(StepName)> recordStep;
  // A line for the status bar for a few seconds. Empty: nothing shown.
  std::function<void(const QString&)> showStatus;
  // The message of a refused bulk paste or fill. Empty: a warning box.
  std::function<void(const QString&)> reportRefusal;
};

// The selected block: channels first..last, columns left..right (the current
// cell alone when nothing else is selected).
struct GridSelection {
  int firstChannel = 1, lastChannel = 1;
  int leftColumn = 0, rightColumn = 0;
  bool operator==(const GridSelection&) const = default;
};

class CGridEditing : public QObject {
  Q_OBJECT

 public:
  // Becomes a child of `view`; `data` and `settings` outlive it.
  CGridEditing(CRP58View& view, DocumentData& data, AppSettings& settings, GridEditingHooks hooks);

  // The editing of a view, or nullptr.
  static CGridEditing* Of(const CRP58View& view);

  // The text of the selected cells, for the clipboard.
  QString CopyText() const;
  // The same block in the tool's own format (grid::kCellsMimeType).
  QString CopyCells() const;
  // What Copy puts on the clipboard: the selected cells' text, the same
  // block as tab-separated values with CR LF line ends (for spreadsheets,
  // kTsvMimeType) and in the tool's own format.
  QMimeData* CopyMimeData() const;
  // Copy Channel Rows: the selected channels whole (every column, hidden
  // groups included) in the tool's own rows format, with the rows' cell
  // texts as Copy gives them. A status line names the channels.
  QMimeData* ChannelRowsMimeData() const;
  // Paste Channel Rows: the rows (grid::kChannelRowsMimeType data, empty
  // when the clipboard has none) onto the first selected channel and down,
  // one undo step. A refusal is reported and changes nothing.
  bool PasteChannelRows(const QString& rows);
  // The clipboard's text (and, when it holds it, the tool's own format).
  // One cell: CRP58View::PasteIntoCell on the current cell, a refusal
  // beeps. More than one cell: the block from the selection's first cell,
  // every cell by the paste rules, all or nothing, one undo step; a refused
  // cell is reported.
  bool Paste(const QString& text, const QString& ownFormat = {});
  // The bulk commands, on the selection; each is one undo step. False (with
  // a beep or a report) when nothing changed.
  bool FillDown();
  bool InsertChannel();
  bool DeleteChannels();
  bool MoveChannels(int delta);
  bool ClearChannels();

  GridSelection Selection() const;
  // Selects the block and makes its first cell the current one.
  void Select(const GridSelection& selection);
  // CRP58View::ToggleColumnGroup: menu id 32800..32814 (32815 does nothing).
  void ToggleColumnGroup(int id);
  // Dialog 169; OK redraws the whole grid; the flags are written either way.
  void RunColumnSelect();

  bool IsEditing() const { return editing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int CurrentChannel() const;
  int CurrentColumn() const;
  void Act(grid::GridAction action);
  void Typed(char32_t ch);
  // After a bulk change: every row again, the current cell and the selection
  // kept, the document marked modified and the step recorded.
  void BulkChanged(const GridSelection& keep, StepName name);
  void ReportRefusal(const grid::Refusal& refusal);
  void Report(const QString& text, int id);
  void ShowNote(const grid::StatusNote& note);
  void UpdateToneMatches(const QString& text);
  bool HeaderToolTip(QEvent* event);
  // Beeps, redraws, marks modified and runs the follow-up of a rule.
  void Apply(const grid::EditResult& result, int channel, int column);
  void OpenEditor(const grid::EditorStart& start, int channel, int column);
  void EndEdit();
  void CancelEdit();
  // The focus back to the grid, which ends an edit.
  void FocusGrid();
  void RunTonePicker(int channel, int column);
  void RunChoicePicker(int mode, int channel);
  void ShowContextMenu(QContextMenuEvent* event);
  bool Ask(int id, const std::string& text);
  void Beep();

  CRP58View& view_;
  DocumentData& data_;
  AppSettings& settings_;
  GridEditingHooks hooks_;
  CGridEdit* editor_;
  bool editing_ = false;
  QCompleter* toneCompleter_ = nullptr;  // made on the first tone edit
  QStringListModel* toneMatches_ = nullptr;
  int editChannel_ = 0;
  int editColumn_ = 0;
};

}  // namespace rp58
