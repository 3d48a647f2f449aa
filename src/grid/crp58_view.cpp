/*
 * Shows the document as a header of captions with values above a grid of channels. The constructor
 * creates the widgets, and RedrawAll shapes the grid and fills it from data_; later changes go
 * through RedrawRow or RedrawCell, which ask the grid functions for text and colour again. In the
 * other direction, OnCurrentCellChanged stores the channel of the selected row in the document.
 * LayOut stretches frames, grid and header to the window whenever it is shown or resized.
 */
#include "grid/crp58_view.h"

#include <algorithm>

#include <QResizeEvent>

#include "ui/dialog_units.h"
#include "ui/translation.h"
#include "grid/grid_texts.h"

namespace rp58 {
namespace {

struct Placed {
  int id;
  int x, y, w, h;
  const char* text;
};

// Labels and values of the header, in dialog units.
constexpr std::array<Placed, 6> kLabels = {{
    {1003, 10, 15, 46, 10, QT_TRANSLATE_NOOP("RP58Win", "产品机身号")},
    {1004, 10, 30, 46, 10, QT_TRANSLATE_NOOP("RP58Win", "工作波段")},
    {1005, 125, 15, 46, 10, QT_TRANSLATE_NOOP("RP58Win", "产品型号")},
    {1006, 125, 30, 46, 10, QT_TRANSLATE_NOOP("RP58Win", "SW 版本")},
    {1055, 240, 15, 46, 10, QT_TRANSLATE_NOOP("RP58Win", "串行口")},
    {1060, 240, 30, 46, 10, QT_TRANSLATE_NOOP("RP58Win", "打印机")},
}};
// Entry i belongs to entry i of kLabels: the constructor builds both in one loop and makes each
// value the buddy of its caption.
constexpr std::array<Placed, 6> kValues = {{
    {1007, 60, 15, 55, 10, ""},
    {1008, 60, 30, 55, 10, ""},
    {1009, 175, 15, 55, 10, ""},
    {1010, 175, 30, 55, 10, ""},
    {1059, 290, 15, 55, 10, ""},
    {1061, 290, 30, 55, 10, ""},
}};

// Indices into values_, in the order of kValues. Reordering that table without this list would put
// values under the wrong captions.
enum { kSerial, kBand, kModel, kVersion, kPort, kPrinter };

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CRP58View::CRP58View(DocumentData& data, AppSettings& settings, QWidget* parent)
    : QWidget(parent), data_(data), settings_(settings) {
  setObjectName(QStringLiteral("101"));
  // The font is set before DialogUnits is built from it, as the positions below are converted with
  // that object.
  setFont(CourierNew(8));
  const DialogUnits du(font());

  headerFrame_ = new QGroupBox(this);
  headerFrame_->setObjectName(QStringLiteral("1011"));
  headerFrame_->setGeometry(du.Rect(5, 5, 345, 40));
  gridFrame_ = new QGroupBox(this);
  gridFrame_->setObjectName(QStringLiteral("1065"));
  gridFrame_->setGeometry(du.Rect(5, 45, 345, 165));

  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    const Placed& l = kLabels[i];
    labels_[i] = new QLabel(Tr(l.text), this);
    labels_[i]->setObjectName(QString::number(l.id));
    labels_[i]->setGeometry(du.Rect(l.x, l.y, l.w, l.h));
    const Placed& v = kValues[i];
    values_[i] = new QLabel(this);
    values_[i]->setObjectName(QString::number(v.id));
    values_[i]->setGeometry(du.Rect(v.x, v.y, v.w, v.h));
    values_[i]->setTextFormat(Qt::PlainText);
    // A screen reader reads the value with its caption.
    labels_[i]->setBuddy(values_[i]);
    values_[i]->setAccessibleDescription(labels_[i]->text());
  }

  grid_ = new CMSFlexGrid(this);
  grid_->setObjectName(QStringLiteral("1069"));
  grid_->setGeometry(du.Rect(5, 70, 345, 135));
  grid_->Body()->setAccessibleName(Tr("信道表"));
  grid_->Body()->setAccessibleDescription(
      Tr("每行一个信道：方向键移动，空格、回车或键入即可修改当前单元格，F1 说明当前列"));

  editor_ = new CGridEdit(this);
  editor_->setObjectName(QStringLiteral("1044"));
  editor_->setGeometry(du.Rect(205, 55, 30, 10));
  editor_->setAccessibleName(Tr("单元格编辑"));
  editor_->setAccessibleDescription(Tr("回车确认，Esc 取消"));
  editor_->hide();

  connect(grid_, &CMSFlexGrid::CurrentCellChanged, this, &CRP58View::OnCurrentCellChanged);
  RedrawAll();
}

// Looks the value up by its id in kValues, not by index; an unknown id gives nullptr.
QLabel* CRP58View::HeaderValue(int id) const {
  for (std::size_t i = 0; i < kValues.size(); ++i)
    if (kValues[i].id == id) return values_[i];
  return nullptr;
}

QColor CRP58View::NormalTextColor() const {
  // The colour group is named explicitly, so the text does not change colour when the window loses
  // focus.
  return palette().color(QPalette::Active, QPalette::WindowText);
}

QColor CRP58View::GreyedTextColor() const {
  return palette().color(QPalette::Disabled, QPalette::WindowText);
}

void CRP58View::ShapeGrid() {
  // The channel rows follow at once (setting three rows first, only to set
  // eighteen a moment later, would rebuild every cell for nothing).
  grid_->SetRows(data_.Channels().channelCount + grid::kFixedRows);
  grid_->SetCols(grid::kColumns);
  grid_->SetFixedRows(grid::kFixedRows);
  grid_->SetFixedCols(0);
  // Row numbers count from 0 with the fixed rows first, so channel n stands in row n - 1 +
  // kFixedRows.
  for (int n = 1; n <= data_.Channels().channelCount; ++n)
    grid_->SetRowName(n - 1 + grid::kFixedRows, Tr("信道 %1").arg(n));
  for (int c = 0; c < grid::kColumns; ++c) {
    // Hidden column groups keep their columns; the visibility settings act through the width, so
    // column numbers stay the same.
    grid_->SetColWidth(c, grid::VisibleWidthTwips(c, settings_.columnVisibility));
    grid_->SetColAlignmentCenterTop(c);
  }
  grid_->SetMergeRow(0, true);
  grid_->SetMergeRow(1, true);
  for (int c = 0; c < grid::kColumns; ++c) {
    grid_->SetTextMatrix(0, c, QString::fromUtf8(grid::Column(c).title));
    grid_->SetTextMatrix(1, c, QString::fromUtf8(grid::Column(c).subtitle));
    grid_->SetColumnDescription(c, StringTr(sid::kColumnHelpBase + c));
  }
  grid_->SetGridLinesFixedNone(true);
}

void CRP58View::RedrawAll() {
  // Drawing stays off until the end, as the rows are filled cell by cell and the current cell
  // moves on the way.
  grid_->SetRedraw(false);
  ShapeGrid();
  RedrawHeader();
  grid_->SetRows(data_.Channels().channelCount + grid::kFixedRows);
  // currentChannel counts from 0, so this is channel 1, matching the cell selected below.
  data_.EditChannels().currentChannel = 0;
  for (int n = 1; n <= ChannelTable::kChannels; ++n) RedrawRow(n, n + 1);
  // WriteRowColours has moved the current cell through the rows, so it is put back on the first
  // channel.
  grid_->SetRow(grid::kFixedRows);
  grid_->SetCol(0);
  grid_->SetRedraw(true);
}

void CRP58View::RedrawHeader() {
  const grid::HeaderValues v = grid::MakeHeaderValues(data_.Hardware(), data_.Marketing(),
                                                      settings_.comPort, settings_.printerName);
  values_[kSerial]->setText(Q(v.serialNumber));
  values_[kBand]->setText(Q(v.band));
  values_[kModel]->setText(Q(v.model));
  values_[kVersion]->setText(Q(v.version));
  values_[kPort]->setText(Q(v.port));
  values_[kPrinter]->setText(Q(v.printer));
  // Runs after the texts are set, because the accessible name is taken from them.
  for (QLabel* value : values_) value->setAccessibleName(value->text().trimmed());
}

void CRP58View::WriteCellText(int channel, int row, int column) {
  grid_->SetTextMatrix(row, column,
                       Q(grid::CellText(data_.Channels(), data_.Hardware(), channel, column)));
}

// The colour is set on the grid's current cell, so this walks that cell along the row. Going from
// the last column down to 0 leaves it in column 0 of `row`; a caller that needs the old position
// must restore it.
void CRP58View::WriteRowColours(int channel, int row) {
  const QColor normal = NormalTextColor();
  const QColor greyed = GreyedTextColor();
  // The focus frame is switched off for the walk and comes back as Light.
  grid_->SetFocusRect(CMSFlexGrid::FocusRect::None);
  grid_->SetRow(row);
  for (int c = grid::kColumns - 1; c >= 0; --c) {
    grid_->SetCol(c);
    grid_->SetCellForeColor(grid::CellGreyed(data_.Channels(), channel, c) ? greyed : normal);
  }
  grid_->SetFocusRect(CMSFlexGrid::FocusRect::Light);
}

// Replaces the earlier marks: a cell missing from `cells` is unmarked, so an empty list clears the
// grid.
void CRP58View::MarkCells(const std::vector<GridCell>& cells) {
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    for (int c = 0; c < grid::kColumns; ++c) {
      const bool marked = std::find(cells.begin(), cells.end(), GridCell{n, c}) != cells.end();
      grid_->SetCellMarked(n - 1 + grid::kFixedRows, c, marked);
    }
  }
}

void CRP58View::RedrawRow(int channel, int row) {
  // Column 0 comes before the colours, because WriteRowColours makes this row current and
  // OnCurrentCellChanged reads the channel number from that column's text.
  WriteCellText(channel, row, 0);
  WriteRowColours(channel, row);
  for (int c = 1; c < grid::kColumns; ++c) WriteCellText(channel, row, c);
}

// Some columns bring others along whose text can depend on them: 4 also rewrites 5, 6 or 7
// rewrites both and 16, and 18 also rewrites 19. It does not work backwards; 5 or 19 rewrites just
// itself. Column 0 recolours the whole row, moving the current cell, and leaves the text alone.
void CRP58View::RedrawCell(int channel, int row, int column) {
  switch (column) {
    case 0:
      WriteRowColours(channel, row);
      break;
    case 4:
      WriteCellText(channel, row, 4);
      WriteCellText(channel, row, 5);
      break;
    case 6:
    case 7:
      WriteCellText(channel, row, 6);
      WriteCellText(channel, row, 7);
      WriteCellText(channel, row, 16);
      break;
    case 18:
      WriteCellText(channel, row, 18);
      WriteCellText(channel, row, 19);
      break;
    default:
      WriteCellText(channel, row, column);
  }
}

void CRP58View::OnCurrentCellChanged() {
  // The fixed rows hold titles, not channels.
  if (grid_->Row() < grid_->FixedRows()) return;
  bool ok = false;
  const int n = grid_->TextMatrix(grid_->Row(), 0).trimmed().toInt(&ok);
  // The text "7" stores 6. A text that is no number from 1 to 16 leaves the current channel
  // unchanged.
  if (ok && n >= 1 && n <= ChannelTable::kChannels) data_.EditChannels().currentChannel = n - 1;
}

int CRP58View::HelpContextOfCurrentColumn() const { return 300 + grid_->Col(); }

void CRP58View::LayOut(int cx, int cy) {
  // Before the window is shown nothing is moved; showEvent makes up for it with the size at that
  // time.
  if (!isVisible()) return;
  const auto setRight = [](QWidget* w, int right) {
    QRect r = w->geometry();
    r.setRight(right);
    w->setGeometry(r);
  };
  setRight(headerFrame_, cx - 15);
  for (QWidget* w : {static_cast<QWidget*>(gridFrame_), static_cast<QWidget*>(grid_)}) {
    QRect r = w->geometry();
    r.setRight(cx - 15);
    r.setBottom(cy - 15);
    w->setGeometry(r);
  }
  const int first = 20;
  // The header is three columns of width a. With cx 930, a is 300 and the captions start at 20,
  // 320 and 620.
  const int a = (cx - 30) / 3;
  const int labelWidth = labels_[0]->width();
  const auto place = [](QWidget* w, int left, int width) {
    // A narrow window can make the computed width negative, so it is held at 0.
    w->setGeometry(left, w->y(), std::max(width, 0), w->height());
  };
  place(labels_[0], first, labelWidth);  // 1003
  place(labels_[1], first, labelWidth);  // 1004
  place(labels_[2], first + a, labelWidth);
  place(labels_[3], first + a, labelWidth);
  place(labels_[4], first + 2 * a, labelWidth);
  place(labels_[5], first + 2 * a, labelWidth);
  // The left edge of the first value is never moved, so reading it back on each resize causes no
  // drift. The captions must already be placed, since each value ends 10 pixels before the next
  // caption.
  const int valueLeft = values_[kSerial]->x();
  place(values_[kSerial], valueLeft, labels_[2]->x() - 10 - valueLeft);
  place(values_[kBand], valueLeft, labels_[2]->x() - 10 - valueLeft);
  place(values_[kModel], valueLeft + a, labels_[4]->x() - 10 - (valueLeft + a));
  place(values_[kVersion], valueLeft + a, labels_[4]->x() - 10 - (valueLeft + a));
  // The last column has no caption to its right, so it takes the width just given to the model
  // value.
  place(values_[kPort], valueLeft + 2 * a, values_[kModel]->width());
  place(values_[kPrinter], valueLeft + 2 * a, values_[kModel]->width());
}

void CRP58View::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut(event->size().width(), event->size().height());
}

void CRP58View::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  LayOut(width(), height());
}

}  // namespace rp58
