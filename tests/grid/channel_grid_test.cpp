// The channel grid view with a loaded document: every cell text and colour,
// the header, the current cell, partial redraws, column widths and layout.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "support/qt_test_app.h"
#include "grid/crp58_view.h"
#include "grid/grid_texts.h"

namespace rp58 {
namespace {

// Shows a real view over a document whose sixteen channels differ by simple remainders, so a test
// can work out any cell's content from its channel number.
class ChannelGridTest : public ::testing::Test {
 protected:
  DocumentData data;
  AppSettings settings;
  // Declared last and so destroyed first: the view works on data and settings, which the tests
  // change after it has been built and then redraw.
  std::unique_ptr<CRP58View> view;

  void SetUp() override {
    // Comes before the view is made, because Qt allows no widget before the application object
    // exists.
    test::TestApp();
    SetDocumentDefaults(data);
    UnpackAll(data);
    // A document that uses every form of every column.
    data.EditHardware().model = 1;
    ChannelTable& t = data.EditChannels();
    // The remainders have different periods, so the columns do not change in step. Channel 1
    // decodes CTCSS and encodes DCS, channel 2 decodes DCS and encodes nothing, channel 3 decodes
    // nothing and encodes CTCSS. The encode indexes count down from 49 and 105 to differ from the
    // decode ones.
    for (int n = 1; n <= 16; ++n) {
      ChannelEntry& e = t.Entry(n);
      e.tag = "T" + std::to_string(n);
      e.rx = 140.0 + n * 0.0125;
      e.tx = e.rx + 0.6;
      e.txInhibit = n % 5 == 0;
      e.narrow = n % 2;
      e.decodeKind = static_cast<ToneKind>(n % 3);
      e.decodeCtcss = n;
      e.decodeDcs = n;
      e.encodeKind = static_cast<ToneKind>((n + 1) % 3);
      e.encodeCtcss = 49 - n;
      e.encodeDcs = 105 - n;
      e.rxPowerSave = n % 3 == 0;
      e.txPowerSave = n % 4 == 0;
      e.lowPower = n % 2 == 0;
      e.scanCode = n % 4;
      e.txTimeout = n % 3 == 1;
      e.squelchLevel = n % 13;
      e.ani = n % 2 == 1;
      e.busyLockout = n % 3;
      e.vexo = n == 7;
      e.primaryPair = n % 6;
      e.twoToneSecondary = n % 4 == 1;
      e.inUse = n != 5 && n != 12;
    }
    t.priorityChannel = 4;
    // Channel 5 is also out of use, which gives one row where the dial scan cell must keep its
    // normal colour among greyed cells.
    t.dialScanChannel = 5;
    data.EditMarketing().serialNumber = "1C123456";
    data.EditMarketing().firmwareVersion = 123;
    settings.comPort = 2;
    settings.printerName = "Office Laser";
    view = std::make_unique<CRP58View>(data, settings);
    view->resize(720, 420);
    view->show();
  }
  CMSFlexGrid& Grid() { return *view->Grid(); }
};

TEST_F(ChannelGridTest, EveryCellTextAndColourOfALoadedDocument) {
  view->RedrawAll();
  ASSERT_EQ(Grid().Rows(), 18);
  ASSERT_EQ(Grid().Cols(), 20);
  ASSERT_EQ(Grid().FixedRows(), 2);
  for (int n = 1; n <= 16; ++n) {
    for (int c = 0; c < 20; ++c) {
      // Channel n sits in row n + 1, below the two header rows. The expected text comes from
      // CellText, so this shows only that the grid displays what that function returns; the
      // literal texts at the end pin down the content.
      EXPECT_EQ(Grid().TextMatrix(n + 1, c).toStdString(),
                grid::CellText(data.Channels(), data.Hardware(), n, c))
          << "channel " << n << " column " << c;
      // An out-of-use channel is grey in all columns but 17, the dial scan column, which can still
      // be edited.
      const bool grey = n == 5 || n == 12 ? c != 17 : false;
      EXPECT_EQ(Grid().CellForeColor(n + 1, c),
                grey ? view->GreyedTextColor() : view->NormalTextColor())
          << "channel " << n << " column " << c;
    }
  }
  // If the two colours were equal, the colour checks above could not tell a greyed cell from a
  // normal one.
  EXPECT_NE(view->GreyedTextColor(), view->NormalTextColor());
  EXPECT_EQ(Grid().TextMatrix(5, 1), "P");
  EXPECT_EQ(Grid().TextMatrix(6, 17), "v");
  EXPECT_EQ(Grid().TextMatrix(6, 5), "---.-----");
  EXPECT_EQ(Grid().TextMatrix(2, 6), "C- 69.3");
  EXPECT_EQ(Grid().TextMatrix(3, 6), "D-026  ");
}

TEST_F(ChannelGridTest, HeaderRowsAndValues) {
  EXPECT_EQ(Grid().TextMatrix(0, 4), "Frequency");
  // A title that spans two columns is stored in both of them, and the row is marked as merging.
  EXPECT_EQ(Grid().TextMatrix(0, 5), "Frequency");
  EXPECT_EQ(Grid().TextMatrix(1, 5), "Transmit");
  EXPECT_EQ(Grid().TextMatrix(0, 0), "");
  EXPECT_EQ(Grid().TextMatrix(1, 17), "Scan");
  EXPECT_TRUE(Grid().MergesRow(0));
  EXPECT_TRUE(Grid().MergesRow(1));
  EXPECT_EQ(view->HeaderValue(1007)->text(), "1C123456");
  EXPECT_EQ(view->HeaderValue(1008)->text(), "VHF          ");
  EXPECT_EQ(view->HeaderValue(1009)->text(), "KR-418       ");
  EXPECT_EQ(view->HeaderValue(1010)->text(), "1.23");
  EXPECT_EQ(view->HeaderValue(1059)->text(), "COM2");
  EXPECT_EQ(view->HeaderValue(1061)->text(), "Office Laser");
  // The fixed rows are the grid's header: they do not scroll away.
  EXPECT_TRUE(Grid().Body()->horizontalHeader()->isVisible());
  // The body holds the sixteen channels only, so its row numbers are two lower than the grid's.
  EXPECT_EQ(Grid().Body()->rowCount(), 16);
}

TEST_F(ChannelGridTest, RedrawAllResetsTheCurrentCell) {
  Grid().SetRow(9);
  Grid().SetCol(7);
  // CurrentChannel counts from zero: grid row 9 holds channel 8 and gives 9 - 2 = 7. The help
  // context is 300 plus the column.
  EXPECT_EQ(view->CurrentChannel(), 7);
  EXPECT_EQ(view->HelpContextOfCurrentColumn(), 307);
  view->RedrawAll();
  EXPECT_EQ(Grid().Row(), 2);
  EXPECT_EQ(Grid().Col(), 0);
  EXPECT_EQ(view->CurrentChannel(), 0);
  EXPECT_EQ(view->HelpContextOfCurrentColumn(), 300);
}

TEST_F(ChannelGridTest, CurrentChannelFollowsTheUsersClick) {
  QTableWidget* body = Grid().Body();
  // A click arrives in body coordinates. Body row 10 becomes grid row 10 + 2 = 12, and the
  // zero-based channel is 10.
  body->setCurrentCell(10, 3);  // grid row 12: channel 11
  EXPECT_EQ(Grid().Row(), 12);
  EXPECT_EQ(Grid().Col(), 3);
  EXPECT_EQ(view->CurrentChannel(), 10);
}

TEST_F(ChannelGridTest, RedrawCellRewritesOnlyTheDependentColumns) {
  // Many fields change at once and nothing is redrawn yet, so each RedrawCell call below shows by
  // the stale cells which columns it leaves alone.
  ChannelEntry& e = data.EditChannels().Entry(3);
  e.decodeKind = ToneKind::Dcs;
  e.encodeKind = ToneKind::Dcs;
  e.vexo = !e.vexo;
  e.ani = !e.ani;
  e.tx = 170.0;
  e.txInhibit = false;
  e.twoToneSecondary = !e.twoToneSecondary;
  const QString ani = Grid().TextMatrix(4, 14);
  // Redrawing the decode column also rewrites encode (7) and VEXO (16), while ANI and transmit
  // keep their old texts.
  view->RedrawCell(3, 4, 6);
  EXPECT_EQ(Grid().TextMatrix(4, 6).toStdString(),
            grid::CellText(data.Channels(), data.Hardware(), 3, 6));
  EXPECT_EQ(Grid().TextMatrix(4, 7).toStdString(),
            grid::CellText(data.Channels(), data.Hardware(), 3, 7));
  EXPECT_EQ(Grid().TextMatrix(4, 16).toStdString(),
            grid::CellText(data.Channels(), data.Hardware(), 3, 16));
  EXPECT_EQ(Grid().TextMatrix(4, 14), ani);
  EXPECT_NE(Grid().TextMatrix(4, 5), "170.00000");
  // Receive takes transmit with it, just as the primary pair in column 18 takes the secondary in
  // 19.
  view->RedrawCell(3, 4, 4);
  EXPECT_EQ(Grid().TextMatrix(4, 5), "170.00000");
  const QString secondary = Grid().TextMatrix(4, 19);
  view->RedrawCell(3, 4, 18);
  EXPECT_NE(Grid().TextMatrix(4, 19), secondary);
  // Column 0: the colours only.
  e.inUse = false;
  data.EditChannels().priorityChannel = 3;
  view->RedrawCell(3, 4, 0);
  EXPECT_EQ(Grid().CellForeColor(4, 1), view->GreyedTextColor());
  EXPECT_EQ(Grid().CellForeColor(4, 17), view->NormalTextColor());
  // The priority role has already moved, but the text stays old until RedrawRow writes it.
  EXPECT_EQ(Grid().TextMatrix(4, 1), "-");
  view->RedrawRow(3, 4);
  EXPECT_EQ(Grid().TextMatrix(4, 1), "P");
}

TEST_F(ChannelGridTest, HiddenGroupsHaveWidthZero) {
  settings.columnVisibility.fill(0);
  view->RedrawAll();
  // The channel number column belongs to no group and keeps its width when every group is hidden.
  EXPECT_EQ(Grid().ColWidth(0), 480);
  for (int c = 1; c < 20; ++c) {
    EXPECT_EQ(Grid().ColWidth(c), 0) << c;
    EXPECT_EQ(Grid().Body()->columnWidth(c), 0) << c;
  }
  settings.columnVisibility.fill(1);
  settings.columnVisibility[3] = 0;
  view->RedrawAll();
  EXPECT_EQ(Grid().ColWidth(4), 0);
  EXPECT_EQ(Grid().ColWidth(5), 0);
  EXPECT_EQ(Grid().ColWidth(3), 1080);
  EXPECT_EQ(Grid().ColWidth(6), 960);
  // Widths are in twips, 1440 to the inch, so one inch must equal the screen's logical dots per
  // inch. At 96 dpi the 480 twips of column 0 are 32 pixels.
  EXPECT_EQ(Grid().TwipsToPixels(1440), Grid().logicalDpiX());
}

TEST_F(ChannelGridTest, Kr416ShowsNoTags) {
  data.EditHardware().model = 0;
  view->RedrawAll();
  // Every channel has a tag stored by SetUp, so the dashes come from the model and not from empty
  // tags.
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(Grid().TextMatrix(n + 1, 3), "--------");
  EXPECT_EQ(view->HeaderValue(1009)->text().trimmed(), "KR-416");
}

TEST_F(ChannelGridTest, LayOutFollowsTheViewSize) {
  view->resize(1000, 600);
  const auto right = [&](const char* id) {
    return view->findChild<QWidget*>(id)->geometry().right();
  };
  const auto left = [&](const char* id) { return view->findChild<QWidget*>(id)->x(); };
  // QRect::right() is x + width - 1, the last pixel inside. These widgets end 15 short of the
  // view's width: 1000 - 15 = 985.
  EXPECT_EQ(right("1011"), 985);
  EXPECT_EQ(right("1065"), 985);
  EXPECT_EQ(right("1069"), 985);
  EXPECT_EQ(view->findChild<QWidget*>("1069")->geometry().bottom(), 585);
  // The header splits into three equal parts, here 970 / 3 = 323 pixels by integer division, so
  // the groups start at 20, 343 and 666.
  const int a = (1000 - 30) / 3;
  EXPECT_EQ(left("1003"), 20);
  EXPECT_EQ(left("1004"), 20);
  EXPECT_EQ(left("1005"), 20 + a);
  EXPECT_EQ(left("1060"), 20 + 2 * a);
  EXPECT_EQ(right("1007"), 20 + a - 10 - 1);
  EXPECT_EQ(left("1009"), left("1007") + a);
  EXPECT_EQ(left("1061"), left("1007") + 2 * a);
  EXPECT_EQ(view->findChild<QWidget*>("1059")->width(), view->findChild<QWidget*>("1009")->width());
}

TEST_F(ChannelGridTest, ClipJoinsTheSelection) {
  QTableWidget* body = Grid().Body();
  // The range is top, left, bottom, right in body rows: channels 1 and 2, columns 0 to 2. Tabs
  // separate cells and a carriage return separates rows, with none after the last.
  body->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 2), true);
  EXPECT_EQ(Grid().Clip(), QStringLiteral("  1\t-\tN\r  2\t-\tW"));
}

}  // namespace
}  // namespace rp58
