/*
 * Tests the grid's building blocks one at a time, without a document or the editing code. The grid
 * is checked by comparing pixels, the in-place editor by sending keys and counting its signals,
 * and the column dialog by working its boxes and reading the flags afterwards. The dialog takes
 * its flags before it is shown and changes them only when it is accepted. Each test builds its own
 * widgets, but all of them need the application object that the fixture's set-up provides first.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/qt_test_app.h"
#include "grid/column_select_dlg.h"
#include "grid/in_place_editor.h"
#include "grid/ms_flex_grid.h"
#include "ui/dialog_units.h"

#include <QImage>
#include <QStyledItemDelegate>

namespace rp58 {
namespace {

class GridWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::TestApp(); }
};

// The grid's cell drawing gives the style's pixels: plain, coloured,
// greyed, wide (elided), blank, the current cell and a selection.
TEST_F(GridWidgetsTest, CellsDrawAsTheStyleDrawsThem) {
  CMSFlexGrid grid;
  {
    grid.setFont(CourierNew(8));
    grid.resize(640, 260);
    grid.SetRows(12);
    grid.SetCols(6);
    grid.SetFixedRows(2);
    const char* texts[] = {"1", " 12", "--CH01--", "150.00000", "W", "", "-------",
                           "a text far too wide for its column"};
    // The last column is half as wide as the others, so that the long text has to be elided there.
    for (int c = 0; c < 6; ++c) grid.SetColWidth(c, c == 5 ? 600 : 1200);
    for (int r = 2; r < 12; ++r) {
      grid.SetRow(r);
      for (int c = 0; c < 6; ++c) {
        grid.SetCol(c);
        // Each row moves on by six of the eight texts, so every column gets a mix of them. In row
        // 3, column 5, the index is 23 % 8 = 7, the long text in the narrow column.
        grid.SetTextMatrix(r, c, QString::fromLatin1(texts[(r * 6 + c) % 8]));
        // Rows divisible by three, such as 3, 6 and 9, are grey and the others black.
        grid.SetCellForeColor(r % 3 ? QColor(Qt::black) : QColor(120, 120, 120));
      }
    }
    grid.SetRow(4);
    grid.SetCol(2);
    grid.Body()->setRangeSelected(QTableWidgetSelectionRange(5, 1, 6, 3), true);
    grid.show();
  }
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  const auto grab = [&grid] {
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    return image;
  };
  const QImage ours = grab();
  // Puts Qt's standard delegate in place of the grid's own and draws the same contents again. The
  // selection, current cell and size stay the same, so a differing pixel can come only from the
  // cell drawing.
  grid.Body()->setItemDelegate(new QStyledItemDelegate(grid.Body()));
  EXPECT_TRUE(ours == grab());
}

TEST_F(GridWidgetsTest, EditorFiltersAndUpperCases) {
  QWidget host;
  CGridEdit edit(&host);
  host.show();
  edit.show();
  edit.setFocus();
  edit.SetMode(grid::EditorMode::Tag);
  edit.setMaxLength(8);
  // The "!", "." and "#" are refused, while blanks and "(" are allowed in a tag. The eighth
  // accepted character is "(", so the rest of the typing has no effect.
  QTest::keyClicks(&edit, "ab!c.d#e f(g)h");
  EXPECT_EQ(edit.text(), QStringLiteral("ABCDE F("));  // refused ones dropped, limit 8
  edit.clear();
  edit.SetMode(grid::EditorMode::Numeric);
  edit.setMaxLength(9);
  // Digits, the full stop and the blank pass; letters and the minus sign do not. Backspace must
  // get through this filter as well, and here it removes the trailing blank.
  QTest::keyClicks(&edit, "14a5.-3 x");
  EXPECT_EQ(edit.text(), QStringLiteral("145.3 "));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("145.3"));
}

TEST_F(GridWidgetsTest, EditorReportsEnterEscapeAndFocusLoss) {
  QWidget host;
  CGridEdit edit(&host);
  // A second widget that can take the focus, since the editor reports a loss only when the focus
  // really moves away.
  QLineEdit other(&host);
  host.show();
  edit.show();
  QApplication::setActiveWindow(&host);
  edit.setFocus();
  QSignalSpy enter(&edit, &CGridEdit::EnterPressed);
  QSignalSpy escape(&edit, &CGridEdit::EscapePressed);
  QSignalSpy lost(&edit, &CGridEdit::FocusLost);
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClick(&edit, Qt::Key_Escape);
  EXPECT_EQ(enter.count(), 1);
  EXPECT_EQ(escape.count(), 1);
  // Enter and Escape are only reported. The editor neither hides nor gives up the focus by itself,
  // which is left to whoever listens.
  EXPECT_EQ(lost.count(), 0);
  other.setFocus();
  EXPECT_EQ(lost.count(), 1);
}

TEST_F(GridWidgetsTest, ColumnSelectDialog) {
  CColumnSelectDlg dlg;
  dlg.flags = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  std::vector<int> topics;
  dlg.SetHelpHandler([&](int t) { topics.push_back(t); });
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("选择显示"));
  EXPECT_TRUE(dlg.Box(0)->isChecked());
  EXPECT_FALSE(dlg.Box(1)->isChecked());
  // Box names are 2701 plus the index, so box 10 is "2711".
  EXPECT_EQ(dlg.Box(10)->objectName(), QStringLiteral("2711"));
  EXPECT_EQ(dlg.Box(10)->text(), QStringLiteral("&ANI"));
  // Two columns: 2701..2708 left, 2709..2715 right, top to bottom.
  EXPECT_EQ(dlg.Box(7)->x(), dlg.Box(0)->x());
  EXPECT_GT(dlg.Box(8)->x(), dlg.Box(0)->x());
  EXPECT_EQ(dlg.Box(8)->y(), dlg.Box(0)->y());
  EXPECT_GT(dlg.Box(14)->y(), dlg.Box(8)->y());

  // Enter on a box toggles it and keeps the dialog open.
  dlg.Box(1)->setFocus();
  QTest::keyClick(dlg.Box(1), Qt::Key_Return);
  EXPECT_TRUE(dlg.Box(1)->isChecked());
  EXPECT_TRUE(dlg.isVisible());
  QTest::keyClick(dlg.Box(1), Qt::Key_F1);
  EXPECT_EQ(topics, std::vector<int>{131241});
  dlg.Box(3)->setChecked(false);
  // Enter on OK reads the boxes back.
  dlg.OkButton()->setFocus();
  QTest::keyClick(dlg.OkButton(), Qt::Key_Return);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // Three things show here: box 1 was switched on by Enter, box 3 was cleared, and box 14 kept the
  // 0 it was given.
  EXPECT_EQ(dlg.flags, (ColumnVisibility{1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(GridWidgetsTest, ColumnSelectCancelKeepsFlags) {
  CColumnSelectDlg dlg;
  dlg.flags.fill(1);
  dlg.show();
  dlg.Box(4)->setChecked(false);
  QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // The cleared box 4 is dropped, because Cancel does not read the boxes back.
  EXPECT_EQ(dlg.flags[4], 1);
}

}  // namespace
}  // namespace rp58
