/*
 * Lists the archived radio reads of one directory and lets the user pick one. The constructor
 * loads the reads once, turns them round, fills a table row per read and stores the read's index
 * in the row's first cell. Chosen() takes the way back, from the current row through that index to
 * the entry in reads_. The indices hold only while reads_ keeps its order, so nothing may reorder
 * it once the table is filled.
 */
#include "app/read_archive_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/translation.h"

namespace rp58 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CReadArchiveDlg::CReadArchiveDlg(const std::string& dir, QWidget* parent)
    : QDialog(parent), dir_(dir), reads_(ListArchivedReads(dir)) {
  setObjectName(QStringLiteral("ReadArchive"));
  setWindowTitle(Tr("电台读取记录"));
  // Must come before the rows are filled, because the index stored in a row counts in the reversed
  // order.
  std::reverse(reads_.begin(), reads_.end());
  auto* layout = new QVBoxLayout(this);
  auto* where = new QLabel(Q(dir), this);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);

  table_ = new QTableWidget(static_cast<int>(reads_.size()), 4, this);
  table_->setObjectName(QStringLiteral("reads"));
  table_->setHorizontalHeaderLabels({Tr("时间"), Tr("产品序列号"), Tr("产品型号"), Tr("工作波段")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  for (int r = 0; r < static_cast<int>(reads_.size()); ++r) {
    const ArchivedRead& a = reads_[static_cast<std::size_t>(r)];
    auto* time = new QTableWidgetItem(Q(a.time));
    time->setData(Qt::UserRole, r);  // the read, whatever the sort order
    time->setToolTip(Q(a.fileName + "\nSHA-256 " + a.sha256));
    table_->setItem(r, 0, time);
    table_->setItem(r, 1, new QTableWidgetItem(Q(a.serialNumber)));
    table_->setItem(r, 2, new QTableWidgetItem(Q(a.model)));
    table_->setItem(r, 3, new QTableWidgetItem(Q(a.band)));
  }
  // Sorting goes on only after the fill: with it on, setItem could move the row at once, and the
  // cells for the later columns would land in another read's row.
  table_->setSortingEnabled(true);
  // The cells hold text, so times compare as strings.
  table_->sortItems(0, Qt::DescendingOrder);
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  // Done after the sort, so that row 0 is the one shown at the top and Chosen() has a current row
  // even if the user clicks nothing.
  if (!reads_.empty()) table_->selectRow(0);
  layout->addWidget(table_);

  auto* buttons = new QDialogButtonBox(this);
  auto* open = buttons->addButton(Tr("&O打开"), QDialogButtonBox::AcceptRole);
  open->setObjectName(QStringLiteral("open"));
  open->setEnabled(!reads_.empty());
  buttons->addButton(Tr("关闭"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { accept(); });
  layout->addWidget(buttons);
  resize(560, 360);
}

// Maps the visible row back to its read: after a sort by model, row 0 may carry index 7 and then
// reads_[7] is returned. An empty table has current row -1 and gives nullopt.
std::optional<ArchivedRead> CReadArchiveDlg::Chosen() const {
  const int row = table_->currentRow();
  if (row < 0 || table_->item(row, 0) == nullptr) return std::nullopt;
  const int index = table_->item(row, 0)->data(Qt::UserRole).toInt();
  return reads_[static_cast<std::size_t>(index)];
}

}  // namespace rp58
