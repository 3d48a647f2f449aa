// The main window's only view: form 101 with the six header values above the
// channel grid. It keeps no channel data of its own; every redraw reads the
// document's ChannelTable.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <vector>

#include "base/app_settings.h"
#include "grid/document_diff.h"
#include "grid/in_place_editor.h"
#include "grid/ms_flex_grid.h"
#include "image/document_data.h"

namespace rp58 {

class CRP58View : public QWidget {
  Q_OBJECT

 public:
  // `data` and `settings` outlive the view.
  CRP58View(DocumentData& data, AppSettings& settings, QWidget* parent = nullptr);

  // Rebuilds the grid and the header values from the document.
  void RedrawAll();
  // Rewrites the six header values.
  void RedrawHeader();
  // Channel 1..16 in grid row 2..17: texts and colours.
  void RedrawRow(int channel, int row);
  // The cells that depend on `column`.
  void RedrawCell(int channel, int row, int column);
  // Marks the cells (channel 1..16, column) with the highlight background and
  // clears every other mark; an empty list clears them all.
  void MarkCells(const std::vector<GridCell>& cells);
  // Repositions the form's controls for a client size in pixels.
  void LayOut(int cx, int cy);
  // 300 + the grid's current column.
  int HelpContextOfCurrentColumn() const;
  // Channel index 0..15 that editing, copy and paste act on.
  int CurrentChannel() const { return data_.Channels().currentChannel; }

  CMSFlexGrid* Grid() const { return grid_; }
  CGridEdit* Editor() const { return editor_; }
  QLabel* HeaderValue(int id) const;

  QColor NormalTextColor() const;
  QColor GreyedTextColor() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  DocumentData& data_;
  AppSettings& settings_;
  CMSFlexGrid* grid_;
  CGridEdit* editor_;
  QGroupBox* headerFrame_;
  QGroupBox* gridFrame_;
  // Labels 1003..1006, 1055, 1060 and values 1007..1010, 1059, 1061.
  std::array<QLabel*, 6> labels_{};
  std::array<QLabel*, 6> values_{};

  void WriteCellText(int channel, int row, int column);
  void WriteRowColours(int channel, int row);
  void ShapeGrid();
  void OnCurrentCellChanged();
};

}  // namespace rp58
