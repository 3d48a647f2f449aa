// Editing the channel grid through its widgets: keys, double-clicks, the
// in-place editor, pickers, clipboard and column groups, on a view with the
// editing attached.
#include "grid/grid_editing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "base/string_table.h"
#include "support/qt_test_app.h"
#include "grid/crp58_view.h"
#include "grid/in_place_editor.h"

namespace rp58 {
namespace {

class GridEditingTest : public ::testing::Test {
 protected:
  DocumentData data;
  AppSettings settings;
  std::unique_ptr<CRP58View> view;
  CGridEditing* editing = nullptr;
  int modified = 0;
  int beeps = 0;
  std::vector<std::string> questions;
  bool answer = true;
  std::vector<ColumnVisibility> written;

  void SetUp() override {
    test::TestApp();
    SetDocumentDefaults(data);
    UnpackAll(data);
    view = std::make_unique<CRP58View>(data, settings);
    GridEditingHooks hooks;
    hooks.markModified = [this] { ++modified; };
    hooks.beep = [this] { ++beeps; };
    hooks.askYesNo = [this](int id, const std::string& text) {
      questions.push_back(std::to_string(id) + " " + text);
      return answer;
    };
    hooks.writeColumnFlags = [this](const ColumnVisibility& f) { written.push_back(f); };
    editing = new CGridEditing(*view, data, settings, std::move(hooks));
    view->resize(900, 500);
    view->show();
    QApplication::setActiveWindow(view.get());
    Body()->setFocus();
  }

  CMSFlexGrid& Grid() { return *view->Grid(); }
  QWidget* Body() { return Grid().Body(); }
  CGridEdit& Editor() { return *view->Editor(); }
  ChannelEntry& Ch(int n) { return data.channels.Entry(n); }
  QString Cell(int channel, int col) { return Grid().TextMatrix(channel + 1, col); }
  void Go(int channel, int col) {
    Grid().SetRow(channel + 1);
    Grid().SetCol(col);
    Body()->setFocus();
  }
  void Key(Qt::Key key) { QTest::keyClick(Body(), key); }
  void Type(const char* text) { QTest::keyClicks(Body(), text); }
};

TEST_F(GridEditingTest, TypingADigitOpensTheEditorAndEnterStoresIt) {
  data.defaultSplit = 0.6;
  Go(3, 4);
  Type("1");
  ASSERT_TRUE(editing->IsEditing());
  EXPECT_TRUE(Editor().isVisible());
  EXPECT_TRUE(Editor().hasFocus());
  EXPECT_EQ(Editor().text(), "1");
  EXPECT_EQ(Editor().cursorPosition(), 1);
  EXPECT_FALSE(Editor().hasSelectedText());
  EXPECT_EQ(Editor().maxLength(), 9);
  // Placed over the cell.
  const QRect cell(
      Grid().pos() +
          QPoint(Grid().TwipsToPixels(Grid().CellLeft()), Grid().TwipsToPixels(Grid().CellTop())),
      QSize(Grid().TwipsToPixels(Grid().CellWidth()), Grid().TwipsToPixels(Grid().CellHeight())));
  EXPECT_TRUE(Editor().geometry().contains(cell.center()));
  QTest::keyClicks(&Editor(), "45.3");
  QTest::keyClick(&Editor(), Qt::Key_Return);
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_FALSE(Editor().isVisible());
  EXPECT_TRUE(Body()->hasFocus());
  EXPECT_EQ(Cell(3, 4), "145.30000");
  EXPECT_EQ(Cell(3, 5), "145.90000");
  EXPECT_EQ(modified, 1);
}

TEST_F(GridEditingTest, MinusOrLetterOnReceiveOpensNothing) {
  Go(2, 4);
  Type("-");
  Type("a");
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Grid().Row(), 3);  // the grid's own search did not move the cell
  EXPECT_EQ(Grid().Col(), 4);
  EXPECT_EQ(modified, 0);
}

TEST_F(GridEditingTest, EscapeEndsWithTheCellsOldText) {
  data.defaultSplit = 0.6;
  Go(2, 4);
  Key(Qt::Key_Return);  // Enter: the cell's text, all selected
  ASSERT_TRUE(editing->IsEditing());
  EXPECT_EQ(Editor().text(), "150.00000");
  EXPECT_EQ(Editor().selectedText(), "150.00000");
  QTest::keyClicks(&Editor(), "146");
  QTest::keyClick(&Editor(), Qt::Key_Escape);
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 4), "150.00000");
  EXPECT_EQ(Cell(2, 5), "150.60000");  // the store ran again: receive + split
  EXPECT_EQ(modified, 1);
}

TEST_F(GridEditingTest, FocusLossAndScrollingEndTheEdit) {
  Go(2, 5);
  Type("1");
  QTest::keyClicks(&Editor(), "47");
  ASSERT_TRUE(editing->IsEditing());
  Body()->setFocus();
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 5), "147.00000");
  Type("4");
  ASSERT_TRUE(editing->IsEditing());
  emit Grid().Scrolled();
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 5), "134.00000");  // 4 MHz is brought to the lower limit
}

TEST_F(GridEditingTest, Kr416RefusesTheTagEditor) {
  data.hardware.model = 0;
  view->RedrawAll();
  Go(2, 3);
  Key(Qt::Key_Return);
  Type("A");
  QTest::mouseDClick(Body()->findChild<QWidget*>("qt_scrollarea_viewport"), Qt::LeftButton, {},
                     QPoint(1, 1));
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 3), "--------");
  // On a KR-418 a typed letter starts it, in upper case.
  data.hardware.model = 1;
  view->RedrawAll();
  Go(2, 3);
  Type("b");
  ASSERT_TRUE(editing->IsEditing());
  EXPECT_EQ(Editor().text(), "B");
  EXPECT_EQ(Editor().maxLength(), 8);
  QTest::keyClicks(&Editor(), "ase.!1");
  QTest::keyClick(&Editor(), Qt::Key_Return);
  EXPECT_EQ(Cell(2, 3), "BASE1   ");
}

TEST_F(GridEditingTest, SpaceCyclesTheScanCodeAndTogglesFlags) {
  Go(4, 11);
  std::vector<QString> seen{Cell(4, 11)};
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Space);
    seen.push_back(Cell(4, 11));
  }
  EXPECT_EQ(seen, (std::vector<QString>{"v", "-", "v", "-", "v"}));
  EXPECT_EQ(Ch(4).scanCode, 1);
  EXPECT_EQ(modified, 4);
  EXPECT_FALSE(editing->IsEditing());  // Space went on as a blank, which SC ignores

  // Space on Receive marks modified and opens the editor with one blank.
  Go(4, 4);
  Key(Qt::Key_Space);
  ASSERT_TRUE(editing->IsEditing());
  EXPECT_EQ(Editor().text(), " ");
  QTest::keyClick(&Editor(), Qt::Key_Escape);

  // Taking channel 2 out of use greys its row; W/N then does nothing.
  Go(2, 0);
  Key(Qt::Key_Space);
  EXPECT_FALSE(Ch(2).inUse);
  EXPECT_EQ(Grid().CellForeColor(3, 2), view->GreyedTextColor());
  EXPECT_EQ(Grid().CellForeColor(3, 17), view->NormalTextColor());
  const int before = modified;
  Go(2, 2);
  Key(Qt::Key_Space);
  EXPECT_EQ(Cell(2, 2), "W");
  EXPECT_EQ(modified, before);
}

TEST_F(GridEditingTest, PriorityMovesAndThePreviousHolderIsRedrawn) {
  Go(7, 1);
  Key(Qt::Key_Space);
  EXPECT_EQ(Cell(7, 1), "P");
  Go(3, 1);
  Key(Qt::Key_Space);
  EXPECT_EQ(Cell(7, 1), "-");
  EXPECT_EQ(Cell(3, 1), "P");
  Key(Qt::Key_Space);
  EXPECT_EQ(Cell(3, 1), "-");
  EXPECT_EQ(data.channels.priorityChannel, 0);
}

TEST_F(GridEditingTest, VexoBeepsUnlessBothDcs) {
  Ch(2).decodeKind = ToneKind::Dcs;
  Ch(2).encodeKind = ToneKind::Ctcss;
  view->RedrawAll();
  Go(2, 16);
  Key(Qt::Key_Space);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(modified, 0);
  EXPECT_EQ(Cell(2, 16), "-");
}

TEST_F(GridEditingTest, F3ComplementsTheDcsCode) {
  Ch(2).decodeKind = ToneKind::Dcs;
  Ch(2).decodeDcs = 0;
  view->RedrawAll();
  Go(2, 6);
  Key(Qt::Key_F3);
  EXPECT_EQ(Cell(2, 6), "D-047  ");
  Key(Qt::Key_F3);
  EXPECT_EQ(Cell(2, 6), "D-023  ");
  EXPECT_EQ(modified, 2);
}

TEST_F(GridEditingTest, TonePickerOnEnterAndBeepForNoTone) {
  Go(2, 7);
  Key(Qt::Key_Return);  // kind none
  EXPECT_EQ(beeps, 1);
  Key(Qt::Key_Space);  // none -> CTCSS
  EXPECT_EQ(Cell(2, 7), "C- 67.0");
  test::OnModal(QStringLiteral("136"), [](QWidget* dlg) {
    auto* list = dlg->findChild<QListWidget*>(QStringLiteral("1064"));
    EXPECT_EQ(dlg->windowTitle(), "CTCSS Frequency");
    list->setCurrentRow(12);
    dlg->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  Key(Qt::Key_Return);
  EXPECT_EQ(Cell(2, 7), "C-100.0");
  EXPECT_EQ(Ch(2).encodeCtcss, 12);

  // A double-click on no tone opens the CTCSS list; OK gives the tone.
  Go(3, 6);
  test::OnModal(QStringLiteral("136"), [](QWidget* dlg) {
    EXPECT_EQ(dlg->windowTitle(), "CTCSS Frequency");
    dlg->findChild<QListWidget*>(QStringLiteral("1064"))->setCurrentRow(2);
    dlg->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  const QRect cell = Grid().Body()->visualRect(Grid().Body()->model()->index(2, 6));
  QTest::mouseDClick(Grid().Body()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Cell(3, 6), "C- 71.9");
  EXPECT_EQ(beeps, 1);
}

TEST_F(GridEditingTest, SquelchPickerCancelStillMarksModified) {
  Go(2, 13);
  test::OnModal(QStringLiteral("186"),
                [](QWidget* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("2"))->click(); });
  Key(Qt::Key_Space);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(Cell(2, 13), " 4");
  EXPECT_FALSE(editing->IsEditing());  // Space is consumed on SQ
}

TEST_F(GridEditingTest, CopyDecAndPasteIntoAnotherChannelsEnc) {
  Ch(1).decodeKind = ToneKind::Ctcss;
  view->RedrawAll();
  Go(1, 6);
  QApplication::clipboard()->setText(editing->CopyText());
  EXPECT_EQ(QApplication::clipboard()->text(), "C- 67.0");
  Go(4, 7);
  EXPECT_TRUE(editing->Paste(QApplication::clipboard()->text()));
  EXPECT_EQ(Cell(4, 7), "C- 67.0");
  EXPECT_EQ(Ch(4).encodeKind, ToneKind::Ctcss);
  EXPECT_EQ(modified, 1);
  // A refused paste beeps and changes nothing.
  Go(4, 13);
  EXPECT_FALSE(editing->Paste("13"));
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(modified, 1);
}

TEST_F(GridEditingTest, PasteChannelNumberCopiesVisibleGroupsAfterYes) {
  settings.columnVisibility.fill(0);
  settings.columnVisibility[3] = 1;  // frequencies only
  view->RedrawAll();
  Ch(5).rx = 160.5;
  Ch(5).tx = 161.0;
  Ch(5).txInhibit = true;
  Ch(5).decodeKind = ToneKind::Dcs;
  Ch(5).tag = "FIVE    ";
  view->RedrawRow(5, 6);
  Go(2, 0);
  EXPECT_FALSE(editing->Paste("17"));
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(editing->Paste("5"));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], std::to_string(sid::kCopyChannelQuestion) +
                              " Do you copy Ch5 data to Ch   2?\n(Only visible columns)");
  EXPECT_EQ(Cell(2, 4), "160.50000");
  EXPECT_EQ(Cell(2, 5), "---.-----");
  EXPECT_EQ(Ch(2).decodeKind, ToneKind::None);
  EXPECT_EQ(Ch(2).tag, DefaultTag(2));
  EXPECT_EQ(Grid().Row(), 3);  // the destination row is current
  EXPECT_EQ(Grid().Col(), 0);
}

TEST_F(GridEditingTest, ColumnGroupsFromMenuAndDialog) {
  editing->ToggleColumnGroup(32803);
  EXPECT_EQ(Grid().ColWidth(4), 0);
  EXPECT_EQ(Grid().ColWidth(5), 0);
  EXPECT_EQ(settings.columnVisibility[3], 0);
  EXPECT_TRUE(written.empty());  // menu toggles write nothing
  editing->ToggleColumnGroup(32803);
  EXPECT_EQ(Grid().ColWidth(4), 1080);
  editing->ToggleColumnGroup(32815);
  EXPECT_EQ(settings.columnVisibility,
            (ColumnVisibility{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

  // Cancel: flags unchanged, but written.
  test::OnModal(QStringLiteral("169"), [](QWidget* dlg) {
    dlg->findChild<QCheckBox*>(QStringLiteral("2705"))->setChecked(false);
    dlg->findChild<QPushButton*>(QStringLiteral("2"))->click();
  });
  editing->RunColumnSelect();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0][4], 1);
  EXPECT_EQ(Grid().ColWidth(6), 960);
  // OK: the flags change and the grid is rebuilt with them.
  test::OnModal(QStringLiteral("169"), [](QWidget* dlg) {
    dlg->findChild<QCheckBox*>(QStringLiteral("2705"))->setChecked(false);
    dlg->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  editing->RunColumnSelect();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1][4], 0);
  EXPECT_EQ(Grid().ColWidth(6), 0);
  EXPECT_EQ(Grid().ColWidth(7), 0);
}

TEST_F(GridEditingTest, DoubleClickOnHeaderRowsDoesNothing) {
  Go(2, 2);
  QWidget* header = Grid().Body()->horizontalHeader()->viewport();
  QTest::mouseDClick(header, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(modified, 0);
  EXPECT_EQ(Cell(2, 2), "W");
}

}  // namespace
}  // namespace rp58
