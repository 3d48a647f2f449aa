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
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "base/string_table.h"
#include "grid/bulk_edit.h"
#include "grid/crp58_view.h"
#include "grid/in_place_editor.h"
#include "support/qt_test_app.h"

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
  std::vector<QString> reports;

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
    hooks.reportRefusal = [this](const QString& text) { reports.push_back(text); };
    editing = new CGridEditing(*view, data, settings, std::move(hooks));
    view->resize(900, 500);
    view->show();
    QApplication::setActiveWindow(view.get());
    Body()->setFocus();
  }

  CMSFlexGrid& Grid() { return *view->Grid(); }
  QWidget* Body() { return Grid().Body(); }
  CGridEdit& Editor() { return *view->Editor(); }
  ChannelEntry& Ch(int n) { return data.EditChannels().Entry(n); }
  QString Cell(int channel, int col) { return Grid().TextMatrix(channel + 1, col); }
  void Go(int channel, int col) {
    Grid().SetRow(channel + 1);
    Grid().SetCol(col);
    Body()->setFocus();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Body(), key, mods); }
  void Type(const char* text) { QTest::keyClicks(Body(), text); }
  QWidget* Viewport() { return Grid().Body()->viewport(); }
  QPoint Centre(int channel, int col) {
    return Grid().Body()->visualRect(Grid().Body()->model()->index(channel - 1, col)).center();
  }
  // A press on one cell, the mouse moved with the button held, a release on
  // another.
  void Drag(int channel, int col, int toChannel, int toCol, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(Viewport(), Qt::LeftButton, mods, Centre(channel, col));
    const QPointF to(Centre(toChannel, toCol));
    QMouseEvent move(QEvent::MouseMove, to, Viewport()->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, mods);
    QApplication::sendEvent(Viewport(), &move);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, mods, Centre(toChannel, toCol));
  }
  // Copy as the Edit menu does it: the mime data's text and own cells.
  void CopyAndPasteAt(int channel, int col) {
    std::unique_ptr<QMimeData> mime(editing->CopyMimeData());
    Go(channel, col);
    editing->Paste(mime->text(), QString::fromUtf8(mime->data(grid::kCellsMimeType)));
  }
};

TEST_F(GridEditingTest, TypingADigitOpensTheEditorAndEnterStoresIt) {
  data.SetDefaultSplit(0.6);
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
  data.SetDefaultSplit(0.6);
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
  // The edit ends inside the focus change itself: the next check runs without returning to the
  // event loop.
  Body()->setFocus();
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 5), "147.00000");
  Type("4");
  ASSERT_TRUE(editing->IsEditing());
  // The signal is emitted by hand, so the test needs no scroll bar and no grid larger than its
  // window.
  emit Grid().Scrolled();
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 5), "134.00000");  // 4 MHz is brought to the lower limit
}

TEST_F(GridEditingTest, Kr416RefusesTheTagEditor) {
  data.EditHardware().model = 0;
  view->RedrawAll();
  Go(2, 3);
  Key(Qt::Key_Return);
  Type("A");
  QTest::mouseDClick(Body()->findChild<QWidget*>("qt_scrollarea_viewport"), Qt::LeftButton, {},
                     QPoint(1, 1));
  EXPECT_FALSE(editing->IsEditing());
  EXPECT_EQ(Cell(2, 3), "--------");
  // On a KR-418 a typed letter starts it, in upper case.
  data.EditHardware().model = 1;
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
  // Column 11 shows only the low bit of the scan code, so the text alternates while the code runs
  // on. Codes 1 and 3 both read "v", which is why the stored code is checked as well.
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
  // Here the key has two effects: it raises the modified count and then goes on as a typed blank,
  // which becomes the first character in the editor.
  Key(Qt::Key_Space);
  ASSERT_TRUE(editing->IsEditing());
  EXPECT_EQ(Editor().text(), " ");
  QTest::keyClick(&Editor(), Qt::Key_Escape);

  // Taking channel 2 out of use greys its row; W/N then does nothing.
  Go(2, 0);
  Key(Qt::Key_Space);
  EXPECT_FALSE(Ch(2).inUse);
  EXPECT_EQ(Grid().CellForeColor(3, 2), view->GreyedTextColor());
  // Column 17 is the one cell of an unused channel that keeps the normal colour.
  EXPECT_EQ(Grid().CellForeColor(3, 17), view->NormalTextColor());
  // The count already holds the earlier steps of this test, so only a change from here on would
  // show that W/N reacted.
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
  EXPECT_EQ(data.Channels().priorityChannel, 0);
}

TEST_F(GridEditingTest, VexoBeepsUnlessBothDcs) {
  Ch(2).decodeKind = ToneKind::Dcs;
  // One side on DCS is not enough. With CTCSS on the other side the key is refused: it beeps,
  // leaves the flag off and does not mark the document modified.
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
  // Index 0 is code 023. Its complement is 047, and the complement of that is 023 again, so two
  // presses restore the cell while each one counts as a change.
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
  // The handler has to be in place before the key that opens the dialog. By the time the checks
  // after the key run, it has already picked a row and clicked OK.
  test::OnModal(QStringLiteral("136"), [](QWidget* dlg) {
    auto* list = dlg->findChild<QListWidget*>(QStringLiteral("1064"));
    EXPECT_EQ(dlg->windowTitle(), "CTCSS Frequency");
    // List rows follow the tone index, so row 12 is 100.0 Hz and the stored index is 12 too.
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
  // The table's model does not count the two header rows: channel 3 is grid row 4 but model row 2.
  const QRect cell = Grid().Body()->visualRect(Grid().Body()->model()->index(2, 6));
  QTest::mouseDClick(Grid().Body()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Cell(3, 6), "C- 71.9");
  // Still the single beep from Enter at the start. A double-click on a cell without a tone opens
  // the list where Enter only beeps.
  EXPECT_EQ(beeps, 1);
}

TEST_F(GridEditingTest, SquelchPickerCancelStillMarksModified) {
  Go(2, 13);
  test::OnModal(QStringLiteral("186"),
                [](QWidget* dlg) { dlg->findChild<QPushButton*>(QStringLiteral("2"))->click(); });
  Key(Qt::Key_Space);
  // The count rises although the dialog was cancelled and the level is still 4.
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(Cell(2, 13), " 4");
  EXPECT_FALSE(editing->IsEditing());  // Space is consumed on SQ
}

// The clipboard holds the cell's displayed text, and pasting reads both the tone kind and the tone
// from it. That is why a decode text fits the encode column of a channel that had no tone.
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

// The "Chn" column selects cells as every other column does: a click one
// cell, a drag a block, Shift+click extends; Copy gives their texts.
TEST_F(GridEditingTest, ClicksAndDragsOnChnSelectCells) {
  struct Case {
    const char* name;
    int clicked;  // a channel whose "Chn" cell is clicked first, 0 none
    int channel, col, toChannel, toCol;
    Qt::KeyboardModifiers mods;
    GridSelection selection;
    const char* text;
  };
  const Case cases[] = {
      {"click", 0, 3, 0, 3, 0, {}, {3, 3, 0, 0}, "  3"},
      {"drag down the column", 0, 3, 0, 5, 0, {}, {3, 5, 0, 0}, "  3\r  4\r  5"},
      {"drag into the row", 0, 3, 0, 4, 2, {}, {3, 4, 0, 2}, "  3\t-\tW\r  4\t-\tW"},
      {"shift+click", 2, 6, 0, 6, 0, Qt::ShiftModifier, {2, 6, 0, 0}, "  2\r  3\r  4\r  5\r  6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.clicked != 0) Drag(c.clicked, 0, c.clicked, 0);
    Drag(c.channel, c.col, c.toChannel, c.toCol, c.mods);
    EXPECT_EQ(editing->Selection(), c.selection);
    EXPECT_EQ(editing->CopyText(), c.text);
    std::unique_ptr<QMimeData> mime(editing->CopyMimeData());
    EXPECT_EQ(mime->text(), c.text);
  }
  EXPECT_EQ(modified, 0);
}

// A copied "Chn" cell pasted on another "Chn" cell is the channel copy, with
// its question, however the cells were reached.
TEST_F(GridEditingTest, ACopiedChnCellAsksTheChannelCopyQuestion) {
  Ch(5).rx = 160.5;
  view->RedrawRow(5, 6);
  for (const bool mouse : {true, false}) {
    SCOPED_TRACE(mouse ? "mouse" : "keyboard");
    questions.clear();
    answer = false;
    if (mouse) {
      Drag(5, 0, 5, 0);
    } else {
      Go(1, 3);
      for (int i = 0; i < 4; ++i) Key(Qt::Key_Down);
      for (int i = 0; i < 3; ++i) Key(Qt::Key_Left);
    }
    ASSERT_EQ(editing->Selection(), (GridSelection{5, 5, 0, 0}));
    std::unique_ptr<QMimeData> mime(editing->CopyMimeData());
    if (mouse) {
      Drag(2, 0, 2, 0);
    } else {
      for (int i = 0; i < 3; ++i) Key(Qt::Key_Up);
    }
    EXPECT_TRUE(editing->Paste(mime->text(), QString::fromUtf8(mime->data(grid::kCellsMimeType))));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], std::to_string(sid::kCopyChannelQuestion) +
                                " Do you copy Ch  5 data to Ch   2?\n(Only visible columns)");
    EXPECT_EQ(Cell(2, 4), "150.00000");  // answered No
  }
  answer = true;
  CopyAndPasteAt(2, 0);  // channel 2's own number: refused, no question
  EXPECT_EQ(questions.size(), 1u);
  Go(5, 0);
  CopyAndPasteAt(2, 0);
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(Cell(2, 4), "160.50000");
}

// One cell keeps the cell's rule on the current cell, whatever is
// selected: a refusal only beeps. More than one cell is the block paste:
// all or nothing, a refusal reported.
TEST_F(GridEditingTest, OneCellAndBlockPastes) {
  struct Case {
    const char* name;
    int channel, col;
    int selectedBelow;  // channels selected below the current one
    const char* text;
    bool accepted;
    int reports;
    const char *cell, *below;  // the first cell's text afterwards, and the next channel's
    const char* current;       // the current cell's text afterwards
  };
  const Case cases[] = {
      {"one cell accepted", 4, 13, 0, "12", true, 0, "12", " 4", "12"},
      {"one cell refused", 4, 13, 0, "13", false, 0, " 4", " 4", " 4"},
      // Shift+Down moved the current cell to channel 6.
      {"one cell onto a selected block", 4, 13, 2, "12", true, 0, " 4", " 4", "12"},
      {"one cell refused onto a block", 4, 13, 2, "13", false, 0, " 4", " 4", " 4"},
      {"block accepted", 4, 13, 0, "12\r11", true, 0, "12", "11", "12"},
      {"block with a refused cell", 4, 13, 0, "12\r13", false, 1, " 4", " 4", " 4"},
      {"block of Chn cells", 4, 0, 0, "  3\r  4", false, 0, "  4", "  5", "  4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n = 1; n <= 16; ++n) Ch(n).squelchLevel = 4;
    view->RedrawAll();
    reports.clear();
    questions.clear();
    const int beepsBefore = beeps;
    Go(c.channel, c.col);
    for (int i = 0; i < c.selectedBelow; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(editing->Paste(c.text), c.accepted);
    EXPECT_EQ(beeps - beepsBefore, c.accepted ? 0 : 1);
    EXPECT_EQ(static_cast<int>(reports.size()), c.reports);
    EXPECT_EQ(Cell(c.channel, c.col), c.cell);
    EXPECT_EQ(Cell(c.channel + 1, c.col), c.below);
    EXPECT_EQ(Grid().Text(), c.current);
    EXPECT_TRUE(questions.empty());
  }
}

// Copy also offers the block as CR LF tab-separated values for other
// programs; the plain text stays the grid's own form.
TEST_F(GridEditingTest, CopyOffersTabSeparatedValuesBesideThePlainText) {
  Go(2, 4);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  std::unique_ptr<QMimeData> mime(editing->CopyMimeData());
  EXPECT_EQ(mime->text(), "150.00000\t150.00000\r150.00000\t150.00000");
  EXPECT_EQ(mime->data(grid::kTsvMimeType), "150.00000\t150.00000\r\n150.00000\t150.00000\r\n");
  EXPECT_TRUE(mime->hasFormat(grid::kCellsMimeType));
}

TEST_F(GridEditingTest, ColumnGroupsFromMenuAndDialog) {
  // This command switches flag 3, which governs columns 4 and 5 together. A hidden column keeps
  // its place with width 0, so the column numbers do not shift.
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
    // Box names count up from 2701, so 2705 is flag 4, the group of columns 6 and 7.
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
  // A W/N cell is made current first, so a double-click wrongly passed on to the current cell
  // could show up in the checks below.
  Go(2, 2);
  QWidget* header = Grid().Body()->horizontalHeader()->viewport();
  QTest::mouseDClick(header, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(modified, 0);
  EXPECT_EQ(Cell(2, 2), "W");
}

}  // namespace
}  // namespace rp58
