/*
 * Shows bytes in a Qt table whose two headers stand in for the fixed row and column of the 28 by
 * 17 layout. The constructor fills every cell once through RawViewCellText and does not keep the
 * span, so later changes to the bytes do not show. The query methods count with the fixed row and
 * column and take one off to reach the table's own indexes.
 */
#include "alignment/raw_view_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "alignment/raw_view.h"
#include "ui/dialog_units.h"
#include "ui/translation.h"

namespace rp58 {

namespace {
// Twips at 96 dots per inch: 15 to the pixel.
constexpr int kAddressWidthTwips = 1000;
constexpr int kByteWidthTwips = 400;
constexpr Qt::Alignment kCentreTop = Qt::AlignHCenter | Qt::AlignTop;

// Follows the screen's resolution: 400 twips are 27 pixels at 96 dots per inch (26.67 rounded) and
// 53 at 192.
int TwipsToPixels(const QWidget& w, int twips) {
  return qRound(twips / 15.0 * w.logicalDpiX() / 96.0);
}
}  // namespace

CRawViewDlg::CRawViewDlg(std::span<const std::uint8_t> bytes, QWidget* parent) : QDialog(parent) {
  setFont(CourierNew(8));
  setObjectName(QStringLiteral("170"));
  setWindowTitle(QStringLiteral("File Data"));

  // One less each way, 27 by 16, because the headers hold row 0 and column 0.
  table_ = new QTableWidget(kRawViewRows - 1, kRawViewCols - 1, this);
  table_->setObjectName(QStringLiteral("1174"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  QStringList columns, rows;
  for (int c = 1; c < kRawViewCols; ++c)
    columns << QString::fromStdString(RawViewCellText(bytes, 0, c));
  for (int r = 1; r < kRawViewRows; ++r)
    rows << QString::fromStdString(RawViewCellText(bytes, r, 0));
  table_->setHorizontalHeaderLabels(columns);
  table_->setVerticalHeaderLabels(rows);
  for (int r = 1; r < kRawViewRows; ++r) {
    for (int c = 1; c < kRawViewCols; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(RawViewCellText(bytes, r, c)));
      item->setTextAlignment(kCentreTop);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table_->setItem(r - 1, c - 1, item);
    }
  }
  table_->horizontalHeader()->setDefaultAlignment(kCentreTop);
  table_->verticalHeader()->setDefaultAlignment(kCentreTop);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Lowers the floor to one pixel so that no larger minimum from the style stands against the
  // narrow byte columns.
  table_->horizontalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < kRawViewCols - 1; ++c)
    table_->setColumnWidth(c, TwipsToPixels(*this, kByteWidthTwips));
  table_->verticalHeader()->setFixedWidth(TwipsToPixels(*this, kAddressWidthTwips));
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  ok_ = new QPushButton(Tr("确定"), this);
  ok_->setObjectName(QStringLiteral("1"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(table_);
  top->addLayout(buttons);

  // Measured from the dialog's font, so setFont has to come before this.
  const DialogUnits du(font());
  resize(du.X(309), du.Y(198));
}

// The range check must stay first, because the header items are used without a null test. The
// corner belongs to neither header and gives an empty text.
QString CRawViewDlg::CellText(int row, int col) const {
  if (row < 0 || row >= kRawViewRows || col < 0 || col >= kRawViewCols) return {};
  if (row == 0 && col == 0) return {};
  if (row == 0) return table_->horizontalHeaderItem(col - 1)->text();
  if (col == 0) return table_->verticalHeaderItem(row - 1)->text();
  const QTableWidgetItem* item = table_->item(row - 1, col - 1);
  return item != nullptr ? item->text() : QString();
}

// The first row speaks for the whole column, as the constructor aligns all cells alike. `col` must
// not exceed 16, since there is no item beyond it.
Qt::Alignment CRawViewDlg::ColumnAlignment(int col) const {
  if (col <= 0) return table_->verticalHeader()->defaultAlignment();
  return Qt::Alignment(table_->item(0, col - 1)->textAlignment());
}

int CRawViewDlg::ColumnWidth(int col) const {
  if (col <= 0) return table_->verticalHeader()->width();
  return table_->columnWidth(col - 1);
}

}  // namespace rp58
