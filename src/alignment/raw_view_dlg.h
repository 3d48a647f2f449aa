// Dialog 170 "File Data": the document's 422 image bytes and its 8-byte
// trailer as a read-only hexadecimal table of 28 rows by 17 columns, with the
// column numbers in the fixed top row and the addresses in the fixed left
// column. A service aid; it changes nothing.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <span>

namespace rp58 {

class CRawViewDlg : public QDialog {
  Q_OBJECT

 public:
  // `bytes` are shown from address 0 (the image, then the trailer).
  explicit CRawViewDlg(std::span<const std::uint8_t> bytes, QWidget* parent = nullptr);

  // Cell (row, col) counted from 0 with the fixed row and column, as shown.
  QString CellText(int row, int col) const;
  // The alignment of byte column `col` (1..16) or of the address column (0).
  Qt::Alignment ColumnAlignment(int col) const;
  // Width in pixels of column `col`, the fixed one included.
  int ColumnWidth(int col) const;
  QTableWidget* Table() const { return table_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QTableWidget* table_;
  QPushButton* ok_;
};

}  // namespace rp58
