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
#include "grid/edit_rules.h"
#include "grid/edit_result.h"
#include "image/document_data.h"

class QContextMenuEvent;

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
  // CRP58View::PasteIntoCell with the clipboard's text; a refusal beeps.
  bool Paste(const QString& text);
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
  int editChannel_ = 0;
  int editColumn_ = 0;
};

}  // namespace rp58
