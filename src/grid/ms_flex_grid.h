// A small grid control offering the operations the channel editor needs:
// rows and columns addressed from 0 with the fixed header rows first, column
// widths in twips, cell texts and colours, a current cell, merged header
// titles. The fixed rows are drawn by the grid's header, so they stay in
// view when the other rows scroll.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>
#include <QVector>
#include <QWidget>

namespace rp58 {

class FixedRowsHeader;

class CMSFlexGrid : public QWidget {
  Q_OBJECT

 public:
  enum class FocusRect { None, Light };

  explicit CMSFlexGrid(QWidget* parent = nullptr);
  ~CMSFlexGrid() override;

  void SetRows(int rows);
  int Rows() const { return rows_; }
  void SetCols(int cols);
  int Cols() const { return cols_; }
  void SetFixedRows(int rows);
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int cols) { fixedCols_ = cols; }
  int FixedCols() const { return fixedCols_; }

  void SetColWidth(int col, int twips);
  int ColWidth(int col) const;  // twips
  // Every column is aligned centred horizontally and at the top.
  void SetColAlignmentCenterTop(int col);
  // Merge equal neighbouring cells of `row` (fixed rows only); a row's cells
  // merge only where the row above merges too.
  void SetMergeRow(int row, bool merge);
  void SetGridLinesFixedNone(bool none);

  // Texts of the fixed rows also name their column for assistive tools:
  // the titles of the column's fixed rows joined by a blank. A body cell
  // reads its text without leading and trailing blanks there.
  void SetTextMatrix(int row, int col, const QString& text);
  // The name assistive tools give a body row ("Channel 3").
  void SetRowName(int row, const QString& name);
  // The description assistive tools give the column's cells (how they are
  // changed).
  void SetColumnDescription(int col, const QString& description);
  QString ColumnName(int col) const;
  QString RowName(int row) const;
  QString TextMatrix(int row, int col) const;
  QString Text() const;  // of the current cell

  int Row() const { return row_; }
  void SetRow(int row);
  int Col() const { return col_; }
  void SetCol(int col);

  // Foreground of the current cell.
  void SetCellForeColor(const QColor& color);
  // A marked cell (row, col of the whole grid) is drawn on a highlight
  // background; the compare window marks the cells that differ.
  void SetCellMarked(int row, int col, bool marked);
  bool CellMarked(int row, int col) const;
  QColor CellForeColor(int row, int col) const;
  void SetFocusRect(FocusRect rect);
  FocusRect GetFocusRect() const { return focusRect_; }
  void SetRedraw(bool on);
  bool Redraw() const { return redraw_; }

  int MouseRow() const;
  // Current cell geometry in twips, relative to the control.
  int CellLeft() const;
  int CellTop() const;
  int CellWidth() const;
  int CellHeight() const;
  // Selected cells: tab between columns, carriage return between rows.
  QString Clip() const;

  int TwipsToPixels(int twips) const;
  int PixelsToTwips(int pixels) const;

  // The widget that has the keyboard focus inside the grid; key messages and
  // double-clicks can be filtered on it before the grid handles them.
  QTableWidget* Body() const { return body_; }
  const QString& FixedText(int row, int col) const;
  bool MergesRow(int row) const;

 signals:
  void CharTyped(QChar ch);
  void CurrentCellChanged();
  void Scrolled();
  void DoubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableWidget* body_;
  FixedRowsHeader* header_;
  int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
  int row_ = 0, col_ = 0;
  bool redraw_ = true;
  bool syncing_ = false;
  FocusRect focusRect_ = FocusRect::Light;
  QVector<QVector<QString>> fixedTexts_;  // [row][col] of the fixed rows
  QVector<bool> mergeRows_;
  QVector<int> widthsTwips_;

  QTableWidgetItem* ItemAt(int row, int col) const;
  void Reshape();
  void SyncCurrentToBody();
};

}  // namespace rp58
