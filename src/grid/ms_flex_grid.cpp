/*
 * Shows a grid with fixed title rows by pairing a QTableWidget for the scrolling cells with a
 * custom horizontal header that paints the fixed rows. Callers count rows over both parts, so
 * methods subtract fixedRows_ to reach a body cell and add it on the way back. Fixed texts live in
 * fixedTexts_ and body texts in the table's items, while row_ and col_ hold the current position
 * that colouring and the cell geometry work on. Moves by the user arrive through the table's
 * signal and moves by code go out through SyncCurrentToBody, with syncing_ keeping the two from
 * echoing. Sizes cross the interface in twips.
 */
#include "grid/ms_flex_grid.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStaticText>
#include <QHash>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>

namespace rp58 {

// Draws the grid's fixed rows above the scrolling ones, merging equal
// neighbours of a merging row into one title, without lines between them.
class FixedRowsHeader : public QHeaderView {
 public:
  explicit FixedRowsHeader(CMSFlexGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {
    setSectionsClickable(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setHighlightSections(false);
    setMinimumSectionSize(0);
  }

  // The body's default row height, the painting of the fixed rows and MouseRow all use this value,
  // so fixed and scrolling rows have the same height and hits match what is drawn.
  int RowHeight() const { return fontMetrics().height() + 4; }

  // The table takes only the height of its horizontal header's hint; the
  // base class would measure every section's title for a width nobody uses.
  QSize sizeHint() const override { return QSize(length(), RowHeight() * grid_->FixedRows()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().button());
    p.setPen(palette().color(QPalette::ButtonText));
    const int rh = RowHeight();
    const int cols = count();
    // For each fixed row, the first column of the run each column belongs to.
    QVector<int> runStart(cols), above(cols, -1);
    for (int r = 0; r < grid_->FixedRows(); ++r) {
      for (int c = 0; c < cols; ++c) {
        // Below row 0 a cell joins its left neighbour only when the cells above them are joined
        // too, so equal subtitles under different titles stay apart. With "Frequency" over columns
        // 4 and 5, runStart becomes 4 for both in a merging row 0; row 1 may then join them only
        // if their own texts are equal as well.
        const bool joins = c > 0 && grid_->MergesRow(r) &&
                           grid_->FixedText(r, c) == grid_->FixedText(r, c - 1) &&
                           (r == 0 || above[c] == above[c - 1]);
        runStart[c] = joins ? runStart[c - 1] : c;
      }
      for (int c = 0; c < cols;) {
        int end = c;
        while (end + 1 < cols && runStart[end + 1] == c) ++end;
        // The run reaches from the left edge of its first column to the right edge of its last, so
        // a title stays centred over whatever widths remain. A run whose columns all have width
        // zero is not drawn.
        const int x = sectionViewportPosition(c);
        const int w = sectionViewportPosition(end) + sectionSize(end) - x;
        if (w > 0) {
          const QRect cell(x, r * rh, w, rh);
          p.drawText(cell.adjusted(1, 2, -1, 0), Qt::AlignHCenter | Qt::AlignTop,
                     grid_->FixedText(r, c));
        }
        c = end + 1;
      }
      above = runStart;
    }
    p.setPen(palette().color(QPalette::Mid));
    const int bottom = rh * grid_->FixedRows() - 1;
    p.drawLine(0, bottom, viewport()->width(), bottom);
  }

 private:
  CMSFlexGrid* grid_;
};

// Draws a plain cell (not selected, not current, no icon, text that fits)
// with one text draw instead of the style's layout-measure-elide-layout
// path; the pixels are the style's. Other cells go the style's way.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    constexpr QStyle::State kSpecial = QStyle::State_Selected | QStyle::State_HasFocus |
                                       QStyle::State_MouseOver | QStyle::State_Editing;
    // Each condition rules out something the short path does not draw: selection, focus or hover,
    // icons and check boxes, a background colour, other alignments and right-to-left layout. A
    // cell marked by SetCellMarked has a background brush and so goes the style's way.
    const bool plain = !(opt.state & kSpecial) &&
                       opt.features == QStyleOptionViewItem::HasDisplay &&
                       opt.backgroundBrush.style() == Qt::NoBrush &&
                       opt.displayAlignment == (Qt::AlignHCenter | Qt::AlignTop) &&
                       opt.direction == Qt::LeftToRight;
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    if (!plain) {
      style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
      return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const Shaped& shaped = Shape(opt.text, opt.font);
    const qreal width = shaped.width;
    // Text that is too wide needs the style's eliding, and a line break needs its line layout.
    if (width > textRect.width() || opt.text.contains(QLatin1Char('\n'))) {
      style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
      return;
    }
    // The colour group follows the enabled and active states, so the text takes the inactive
    // colour when the window loses the focus.
    QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, QPalette::Text));
    // Centred in the text rectangle as a text layout centres a line: to
    // 1/64 pixel, not rounded.
    const qreal x = textRect.x() + std::floor((textRect.width() - width) / 2 * 64) / 64;
    painter->drawStaticText(QPointF(x, textRect.y()), shaped.text);
    painter->restore();
  }

 private:
  // A cell text laid out once: the grid shows few distinct texts many times.
  static constexpr qsizetype kMaxShaped = 4096;  // edits keep adding new ones
  struct Shaped {
    qreal width = 0;
    QStaticText text;
  };
  // Returns the cached layout of a text, making it on first use. The entries belong to one font,
  // so another font empties the cache, as does growth past kMaxShaped. The reference points into
  // the hash and holds only until the next call, which may clear it or insert; paint uses it
  // within one cell.
  const Shaped& Shape(const QString& text, const QFont& font) const {
    if (font != font_ || shaped_.size() > kMaxShaped) {
      shaped_.clear();
      font_ = font;
    }
    auto it = shaped_.find(text);
    if (it == shaped_.end()) {
      Shaped s;
      s.width = QFontMetricsF(font).horizontalAdvance(text);
      s.text.setText(text);
      // Plain text keeps a "<" in a cell from being read as markup. The call to prepare comes last
      // because changing the text or its format discards a finished layout.
      s.text.setTextFormat(Qt::PlainText);
      s.text.prepare(QTransform(), font);
      it = shaped_.insert(text, s);
    }
    return it.value();
  }
  mutable QFont font_;
  mutable QHash<QString, Shaped> shaped_;
};

namespace {

// Every channel cell can be changed (by its keys, the editor or a picker);
// the grid opens no editor of its own (no edit triggers), so the flag only
// tells assistive tools.
constexpr Qt::ItemFlags kCellFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
constexpr Qt::Alignment kCenterTop = Qt::AlignHCenter | Qt::AlignTop;

// A cell that a screen reader reads without the grid's padding ("  1",
// "VHF     "); what the grid shows and copies keeps it.
class CellItem final : public QTableWidgetItem {
 public:
  // The description is looked up in the column's header item, where SetColumnDescription puts it,
  // so one text serves every cell of the column. Without a header item the base class answers.
  QVariant data(int role) const override {
    if (role == Qt::AccessibleTextRole) return text().trimmed();
    if (role == Qt::AccessibleDescriptionRole && tableWidget() != nullptr) {
      if (const auto* header = tableWidget()->horizontalHeaderItem(column()))
        return header->data(Qt::AccessibleDescriptionRole);
    }
    return QTableWidgetItem::data(role);
  }
  // Without this override a cloned cell would be a plain QTableWidgetItem and lose the accessible
  // texts above.
  QTableWidgetItem* clone() const override { return new CellItem(*this); }
};

// The accessible name of a header section, set without a display text:
// the fixed rows draw the grid's own titles.
void SetHeaderName(QTableWidget* table, Qt::Orientation orientation, int section,
                   const QString& name) {
  const bool horizontal = orientation == Qt::Horizontal;
  QTableWidgetItem* item =
      horizontal ? table->horizontalHeaderItem(section) : table->verticalHeaderItem(section);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    if (horizontal)
      table->setHorizontalHeaderItem(section, item);
    else
      table->setVerticalHeaderItem(section, item);
  }
  if (item->data(Qt::AccessibleTextRole).toString() != name)
    item->setData(Qt::AccessibleTextRole, name);
}

}  // namespace

// Builds the table and its header and wires them to the grid. Key presses arrive at the table
// itself but mouse events at its viewport, so the event filter goes on both. The focus proxy hands
// the keyboard focus to the table whenever the grid is given it.
CMSFlexGrid::CMSFlexGrid(QWidget* parent) : QWidget(parent) {
  body_ = new QTableWidget(this);
  header_ = new FixedRowsHeader(this);
  body_->setHorizontalHeader(header_);
  body_->setItemDelegate(new CellDelegate(body_));
  body_->verticalHeader()->hide();
  body_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  body_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  body_->setWordWrap(false);
  body_->setTabKeyNavigation(false);
  body_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  body_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  body_->verticalHeader()->setDefaultSectionSize(header_->RowHeight());
  body_->installEventFilter(this);
  body_->viewport()->installEventFilter(this);
  setFocusProxy(body_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(body_);

  connect(body_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
    // Moves made by SyncCurrentToBody are skipped, since SetRow and SetCol emit the signal
    // themselves. A negative index means that the table has no current cell. Otherwise body row 0
    // under two fixed rows becomes grid row 2.
    if (syncing_ || r < 0 || c < 0) return;
    row_ = r + fixedRows_;
    col_ = c;
    emit CurrentCellChanged();
  });
  connect(body_->verticalScrollBar(), &QScrollBar::valueChanged, this, &CMSFlexGrid::Scrolled);
  connect(body_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CMSFlexGrid::Scrolled);
}

// The body goes first: while it is taken down its header still asks the
// grid for its fixed rows, which a half-destroyed grid cannot answer.
CMSFlexGrid::~CMSFlexGrid() {
  // The filters come off first so that events sent while the table is being destroyed no longer
  // reach eventFilter.
  body_->viewport()->removeEventFilter(this);
  body_->removeEventFilter(this);
  delete body_;
}

void CMSFlexGrid::SetRows(int rows) {
  rows_ = std::max(rows, 0);
  Reshape();
}

void CMSFlexGrid::SetCols(int cols) {
  cols_ = std::max(cols, 0);
  Reshape();
}

// The count is clamped to the present number of rows, so SetRows has to come first: asking for 2
// fixed rows while rows_ is 0 leaves 0.
void CMSFlexGrid::SetFixedRows(int rows) {
  fixedRows_ = std::clamp(rows, 0, rows_);
  Reshape();
}

// Fits the table, the fixed texts, the merge flags and the widths to the current counts. With 18
// rows, 2 of them fixed, the body gets 16. Cells that exist keep their item and with it their text
// and colours; only new places are filled.
void CMSFlexGrid::Reshape() {
  const int bodyRows = std::max(rows_ - fixedRows_, 0);
  const int oldRows = body_->rowCount(), oldCols = body_->columnCount();
  // The counts change before the model's signals are blocked, because the view and its headers
  // must learn of added and removed rows and columns.
  body_->setColumnCount(cols_);
  body_->setRowCount(bodyRows);
  // New cells change no text the view shows: one repaint afterwards instead
  // of a change notice for every cell.
  const QSignalBlocker quiet(body_->model());
  for (int r = 0; r < bodyRows; ++r) {
    for (int c = 0; c < cols_; ++c) {
      if (r < oldRows && c < oldCols && body_->item(r, c)) continue;
      auto* item = new CellItem;
      item->setFlags(kCellFlags);
      item->setTextAlignment(kCenterTop);
      body_->setItem(r, c, item);
    }
  }
  body_->viewport()->update();
  fixedTexts_.resize(fixedRows_);
  for (auto& row : fixedTexts_) row.resize(cols_);
  mergeRows_.resize(fixedRows_);
  widthsTwips_.resize(cols_);
  header_->updateGeometry();
  header_->viewport()->update();
  // The position is pulled back inside a smaller grid without a signal; an empty grid leaves it at
  // 0, 0.
  row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
  col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

// The width is kept in twips beside the pixel width, so ColWidth returns what was set, free of
// rounding. Width 0 makes the column vanish while its cells and texts stay.
void CMSFlexGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= cols_) return;
  widthsTwips_[col] = std::max(twips, 0);
  body_->setColumnWidth(col, TwipsToPixels(widthsTwips_[col]));
}

int CMSFlexGrid::ColWidth(int col) const { return col >= 0 && col < cols_ ? widthsTwips_[col] : 0; }

void CMSFlexGrid::SetColAlignmentCenterTop(int col) {
  for (int r = 0; r < body_->rowCount(); ++r)
    if (auto* item = body_->item(r, col)) item->setTextAlignment(kCenterTop);
}

void CMSFlexGrid::SetMergeRow(int row, bool merge) {
  if (row >= 0 && row < fixedRows_) mergeRows_[row] = merge;
  header_->viewport()->update();
}

void CMSFlexGrid::SetGridLinesFixedNone(bool) { header_->viewport()->update(); }

namespace {
// The mark is stored as its own item data, so CellMarked need not compare background colours.
constexpr int kMarkedRole = Qt::UserRole + 7;
}  // namespace

// Turns a grid position into the body's item. Fixed rows and positions outside the grid give
// nullptr, which callers take as nothing to do or an empty answer.
QTableWidgetItem* CMSFlexGrid::ItemAt(int row, int col) const {
  if (row < fixedRows_ || col < 0 || col >= cols_) return nullptr;
  return body_->item(row - fixedRows_, col);
}

void CMSFlexGrid::SetTextMatrix(int row, int col, const QString& text) {
  if (row >= 0 && row < fixedRows_ && col >= 0 && col < cols_) {
    fixedTexts_[row][col] = text;
    // The column as the grid titles it: its group and its own title
    // ("Frequency Receive"), for assistive tools.
    QStringList parts;
    // All fixed rows are read again on each change, so the name comes out right whichever row is
    // set first; blank titles add nothing.
    for (int r = 0; r < fixedRows_; ++r)
      if (!fixedTexts_[r][col].trimmed().isEmpty()) parts << fixedTexts_[r][col].trimmed();
    SetHeaderName(body_, Qt::Horizontal, col, parts.join(QLatin1Char(' ')));
    header_->viewport()->update();
  } else if (auto* item = ItemAt(row, col)) {
    item->setText(text);
  }
}

// Row and column are not checked here, unlike in TextMatrix: the row must be below the fixed row
// count and the column below the column count.
const QString& CMSFlexGrid::FixedText(int row, int col) const { return fixedTexts_[row][col]; }

void CMSFlexGrid::SetColumnDescription(int col, const QString& description) {
  if (col < 0 || col >= cols_) return;
  QTableWidgetItem* item = body_->horizontalHeaderItem(col);
  if (item == nullptr) {
    // An empty name makes SetHeaderName create the missing header item; the real name can follow
    // later through SetTextMatrix without touching the description.
    SetHeaderName(body_, Qt::Horizontal, col, QString());
    item = body_->horizontalHeaderItem(col);
  }
  item->setData(Qt::AccessibleDescriptionRole, description);
}

void CMSFlexGrid::SetRowName(int row, const QString& name) {
  if (row >= fixedRows_ && row < rows_) SetHeaderName(body_, Qt::Vertical, row - fixedRows_, name);
}

QString CMSFlexGrid::ColumnName(int col) const {
  const auto* item = col >= 0 && col < cols_ ? body_->horizontalHeaderItem(col) : nullptr;
  return item ? item->data(Qt::AccessibleTextRole).toString() : QString();
}

QString CMSFlexGrid::RowName(int row) const {
  const auto* item =
      row >= fixedRows_ && row < rows_ ? body_->verticalHeaderItem(row - fixedRows_) : nullptr;
  return item ? item->data(Qt::AccessibleTextRole).toString() : QString();
}

bool CMSFlexGrid::MergesRow(int row) const {
  return row >= 0 && row < fixedRows_ && mergeRows_[row];
}

QString CMSFlexGrid::TextMatrix(int row, int col) const {
  if (row >= 0 && row < fixedRows_ && col >= 0 && col < cols_) return fixedTexts_[row][col];
  const auto* item = ItemAt(row, col);
  return item ? item->text() : QString();
}

QString CMSFlexGrid::Text() const { return TextMatrix(row_, col_); }

void CMSFlexGrid::SyncCurrentToBody() {
  // With redrawing off only the position is kept; SetRedraw(true) moves the
  // body's current cell once instead of for every cell visited.
  if (!redraw_ || row_ < fixedRows_) return;
  // setCurrentCell raises currentCellChanged at once. The flag makes the handler in the
  // constructor ignore it, otherwise one SetRow would emit CurrentCellChanged twice.
  syncing_ = true;
  body_->setCurrentCell(row_ - fixedRows_, col_);
  syncing_ = false;
}

// A row outside the grid is ignored. A fixed row is allowed: row_ moves there while the table's
// own current cell stays where it was. The signal goes out even if the row is the same or
// redrawing is off.
void CMSFlexGrid::SetRow(int row) {
  if (row < 0 || row >= rows_) return;
  row_ = row;
  SyncCurrentToBody();
  emit CurrentCellChanged();
}

void CMSFlexGrid::SetCol(int col) {
  if (col < 0 || col >= cols_) return;
  col_ = col;
  SyncCurrentToBody();
  emit CurrentCellChanged();
}

// Works on the current cell, so SetRow and SetCol come first. In a fixed row there is no item and
// nothing happens.
void CMSFlexGrid::SetCellForeColor(const QColor& color) {
  if (auto* item = ItemAt(row_, col_)) item->setForeground(color);
}

void CMSFlexGrid::SetCellMarked(int row, int col, bool marked) {
  if (auto* item = ItemAt(row, col)) {
    // Unmarking sets an empty brush, not a white one, so the cell shows the normal background and
    // qualifies for CellDelegate's short path again.
    item->setBackground(marked ? QBrush(QColor(255, 224, 130)) : QBrush());
    item->setData(kMarkedRole, marked);
  }
}

bool CMSFlexGrid::CellMarked(int row, int col) const {
  const auto* item = ItemAt(row, col);
  return item != nullptr && item->data(kMarkedRole).toBool();
}

// Fixed cells and positions outside the grid report the button text colour, and a body cell that
// was given no colour reports the palette's text colour.
QColor CMSFlexGrid::CellForeColor(int row, int col) const {
  const auto* item = ItemAt(row, col);
  if (!item) return palette().color(QPalette::ButtonText);
  const QBrush b = item->foreground();
  return b.style() == Qt::NoBrush ? palette().color(QPalette::Text) : b.color();
}

void CMSFlexGrid::SetFocusRect(FocusRect rect) { focusRect_ = rect; }

void CMSFlexGrid::SetRedraw(bool on) {
  // The flag must be set before SyncCurrentToBody runs, which returns early while redraw_ is
  // false. Switching on thus catches up with the last position set in between.
  redraw_ = on;
  body_->setUpdatesEnabled(on);
  if (on) {
    SyncCurrentToBody();
    header_->viewport()->update();
    body_->viewport()->update();
  }
}

// Always gives a row in range for a filled grid. With rows 18 pixels high, a pointer 20 pixels
// down the header is in fixed row 1. Above the header the answer is row 0, and below the last body
// row it is the last row.
int CMSFlexGrid::MouseRow() const {
  const QPoint inHeader = header_->mapFromGlobal(QCursor::pos());
  if (inHeader.y() < header_->height())
    return std::clamp(inHeader.y() / header_->RowHeight(), 0, std::max(fixedRows_ - 1, 0));
  const QPoint inBody = body_->viewport()->mapFromGlobal(QCursor::pos());
  const int r = body_->rowAt(inBody.y());
  return r < 0 ? rows_ - 1 : r + fixedRows_;
}

namespace {

// The rectangle of a grid cell in the coordinates of `to`. Fixed cells are worked out from the
// header's sections, as the header paints them; body cells come from the table's visualRect and so
// follow the scrolling. A merged title still counts as separate cells here.
QRect CurrentRect(const QTableWidget* body, const QHeaderView* header, int row, int col,
                  int fixedRows, int rowHeight, const QWidget* to) {
  if (row < fixedRows) {
    const QRect r(header->sectionViewportPosition(col), row * rowHeight, header->sectionSize(col),
                  rowHeight);
    return QRect(header->viewport()->mapTo(to, r.topLeft()), r.size());
  }
  const QRect r = body->visualRect(body->model()->index(row - fixedRows, col));
  return QRect(body->viewport()->mapTo(to, r.topLeft()), r.size());
}

}  // namespace

// This and the next three give the current cell's place and size in twips, measured from the
// grid's own top left corner. They are worked out anew on each call, so a value kept by a caller
// is stale after scrolling or resizing.
int CMSFlexGrid::CellLeft() const {
  return PixelsToTwips(
      CurrentRect(body_, header_, row_, col_, fixedRows_, header_->RowHeight(), this).left());
}
int CMSFlexGrid::CellTop() const {
  return PixelsToTwips(
      CurrentRect(body_, header_, row_, col_, fixedRows_, header_->RowHeight(), this).top());
}
int CMSFlexGrid::CellWidth() const {
  return PixelsToTwips(
      CurrentRect(body_, header_, row_, col_, fixedRows_, header_->RowHeight(), this).width());
}
int CMSFlexGrid::CellHeight() const {
  return PixelsToTwips(
      CurrentRect(body_, header_, row_, col_, fixedRows_, header_->RowHeight(), this).height());
}

QString CMSFlexGrid::Clip() const {
  const auto ranges = body_->selectedRanges();
  if (ranges.isEmpty()) return Text();
  // The table allows only one contiguous block, so the first range is the whole selection.
  const QTableWidgetSelectionRange& s = ranges.first();
  QStringList rows;
  for (int r = s.topRow(); r <= s.bottomRow(); ++r) {
    QStringList cells;
    for (int c = s.leftColumn(); c <= s.rightColumn(); ++c) cells << TextMatrix(r + fixedRows_, c);
    rows << cells.join('\t');
  }
  // Rows are parted by a lone CR with none after the last one, and cells by tabs, so a 2 by 2
  // block reads a, tab, b, CR, c, tab, d.
  return rows.join('\r');
}

// An inch has 1440 twips, and adding 720 rounds to the nearest pixel. At 96 dpi, 480 twips give
// (46080 + 720) / 1440 = 32 pixels.
int CMSFlexGrid::TwipsToPixels(int twips) const { return (twips * logicalDpiX() + 720) / 1440; }

// Rounds to the nearest twip: at 96 dpi, 32 pixels give (46080 + 48) / 96 = 480, the width they
// came from. The lower limit of 1 prevents a division by zero.
int CMSFlexGrid::PixelsToTwips(int pixels) const {
  const int dpi = std::max(logicalDpiX(), 1);
  return (pixels * 1440 + dpi / 2) / dpi;
}

// Only watches: the event goes on to the base class and then to the table, so arrow keys and
// clicks keep their usual effect. Keys without text, such as the arrows, and control characters,
// such as Enter or Backspace, emit no CharTyped.
bool CMSFlexGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->text().isEmpty() && key->text()[0].isPrint()) emit CharTyped(key->text()[0]);
  } else if (watched == body_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    emit DoubleClicked();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace rp58
