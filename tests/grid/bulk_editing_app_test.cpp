// Undo, redo and the bulk edits of the grid in the running desktop tool,
// through its keys, mouse and clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "base/command_ids.h"
#include "base/string_table.h"
#include "document/channel_csv_commands.h"
#include "grid/bulk_edit.h"
#include "grid/channel_rows.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"
#include "support/app_fixture.h"
#include "support/qt_test_app.h"

namespace rp58 {
namespace {

class BulkEditingAppTest : public test::GridAppTest {
 protected:
  Document& Doc() { return app->Doc().Core(); }
  ChannelEntry& Ch(int n) { return app->Doc().Data().EditChannels().Entry(n); }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Body(), static_cast<Qt::Key>(key), mods);
  }
  // Extends the selection from the current cell by shift+arrows.
  void Extend(int down, int right) {
    for (int i = 0; i < down; ++i) Key(Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < right; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  }
  QString UndoText() { return Frame().Action(57643)->text(); }
  QString RedoText() { return Frame().Action(57644)->text(); }
  GridSelection Selection() { return CGridEditing::Of(View())->Selection(); }
  void TypeInto(int channel, int col, const char* text) {
    Go(channel, col);
    QTest::keyClicks(Body(), QString::fromLatin1(text).left(1));
    QTest::keyClicks(View().Editor(), QString::fromLatin1(text).mid(1));
    QTest::keyClick(View().Editor(), Qt::Key_Return);
  }
};

TEST_F(BulkEditingAppTest, UndoAndRedoKeysNameTheStepAndFollowTheModifiedFlag) {
  EXPECT_FALSE(Frame().Action(57643)->isEnabled());
  EXPECT_EQ(UndoText(), "&U撤销\tCtrl+Z");
  const QString title = Frame().windowTitle();
  Go(2, 2);
  Key(Qt::Key_Space);
  EXPECT_EQ(Cell(2, 2), "N");
  EXPECT_TRUE(Frame().Action(57643)->isEnabled());
  EXPECT_EQ(UndoText(), "&U撤销 编辑信道2\tCtrl+Z");
  EXPECT_TRUE(Doc().IsModified());

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(2, 2), "W");
  EXPECT_FALSE(Doc().IsModified());  // back at the state it started from
  EXPECT_FALSE(Frame().Action(57643)->isEnabled());
  EXPECT_EQ(RedoText(), "&R重做 编辑信道2\tCtrl+Y");
  // Grid rows include two header rows, so channel 2 is row 3.
  EXPECT_EQ(View().Grid()->Row(), 3);  // the cursor stays
  EXPECT_EQ(View().Grid()->Col(), 2);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(2, 2), "N");
  Key(Qt::Key_Z, Qt::ControlModifier);
  // Ctrl+Shift+Z is a second key for redo and Alt+Backspace a second one for undo. The sequence
  // ends on an undo, so the title must equal the one read before the first edit.
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Cell(2, 2), "N");
  Key(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(Cell(2, 2), "W");
  EXPECT_EQ(Frame().windowTitle(), title);
}

// Four rows copied as a block go out as tab-separated text and in the tool's
// own format; pasted elsewhere they are one step that undoes as a whole.
TEST_F(BulkEditingAppTest, ABlockCopiedAndPastedIsOneStep) {
  TypeInto(2, 4, "145.5");
  TypeInto(3, 4, "146.5");
  Go(2, 4);
  Extend(3, 1);
  // The order is first channel, last channel, first column, last column.
  EXPECT_EQ(Selection(), (GridSelection{2, 5, 4, 5}));
  Key(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  // Rows are joined by a bare carriage return with none after the last, so four rows split into
  // exactly four pieces.
  EXPECT_EQ(mime->text().split('\r').size(), 4);
  // Only the receive column was typed, yet transmit shows 145.5 as well: entering a receive
  // frequency also sets the transmit one.
  EXPECT_TRUE(mime->text().startsWith("145.50000\t145.50000\r146.50000"));
  EXPECT_TRUE(mime->hasFormat(grid::kCellsMimeType));

  // Pasted with the cursor in another column: the own format keeps its columns.
  Go(9, 2);
  Key(Qt::Key_V, Qt::ControlModifier);
  // The block's first channel lands on the cursor's channel, so 2 goes to 9, 3 to 10 and the last,
  // 5, to 12. Column 2 keeps its W because nothing is written at the cursor's column.
  EXPECT_EQ(Cell(9, 4), "145.50000");
  EXPECT_EQ(Cell(10, 4), "146.50000");
  EXPECT_EQ(Cell(9, 2), "W");
  EXPECT_EQ(UndoText(), QString::fromUtf8("&U撤销 粘贴到信道9–12\tCtrl+Z"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(9, 4), "150.00000");
  EXPECT_EQ(Cell(10, 4), "150.00000");

  // Spreadsheet text lands at the cursor.
  QApplication::clipboard()->setText("147.125\t147.725\n148\t148.6\n");
  // Plain text carries no column information, so the cursor is its top left corner: 147.725 goes
  // one column right, and the second line one channel down.
  Go(6, 4);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(6, 5), "147.72500");
  EXPECT_EQ(Cell(7, 4), "148.00000");
  EXPECT_EQ(Cell(7, 5), "148.60000");
}

TEST_F(BulkEditingAppTest, ARefusedCellIsReportedAndNothingIsPasted) {
  QApplication::clipboard()->setText("147.125\n14x\n");
  Go(3, 4);
  QString shown;
  test::OnModal(QStringLiteral("4730"), [&shown](QWidget* box) {
    shown = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(shown.contains("信道4")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("接收频率栏")) << shown.toStdString();  // not the header's "Frequency Receive"
  EXPECT_TRUE(shown.contains("“14x”"));
  EXPECT_EQ(Cell(3, 4), "150.00000");
  EXPECT_FALSE(Frame().Action(57643)->isEnabled());
}

// A megabyte in one cell: the box quotes its first 40 characters.
TEST_F(BulkEditingAppTest, ARefusedHugeCellIsQuotedShort) {
  QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')) + "\n147\n");
  Go(3, 4);
  QString shown;
  test::OnModal(QStringLiteral("4730"), [&shown](QWidget* box) {
    shown = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(shown.contains("“" + QString(40, QLatin1Char('9')) + "…”")) << shown.left(200).toStdString();
  EXPECT_LT(shown.size(), 200);
  EXPECT_EQ(Cell(3, 4), "150.00000");
}

// A tone typed into channel 1 and filled down over 8 channels, undone in one.
TEST_F(BulkEditingAppTest, TypedToneFilledDownWithCtrlD) {
  Go(1, 6);
  // The letter opens the editor, and the two digits typed next narrow the completer to "C- 67.0".
  // Return then stores that full text, not the short form typed.
  QTest::keyClick(Body(), Qt::Key_C);
  ASSERT_TRUE(CGridEditing::Of(View())->IsEditing());
  auto* matches = View().findChild<QCompleter*>("ToneMatches");
  ASSERT_NE(matches, nullptr);
  QTest::keyClicks(View().Editor(), "67");
  EXPECT_EQ(matches->model()->index(0, 0).data().toString(), "C- 67.0");
  QTest::keyClick(View().Editor(), Qt::Key_Return);
  EXPECT_EQ(Cell(1, 6), "C- 67.0");

  Go(1, 6);
  Extend(7, 0);
  Key(Qt::Key_D, Qt::ControlModifier);
  // The top cell of the selection is the source, so channels 2 to 8 are filled and channel 9, just
  // below the selection, stays empty.
  for (int n = 2; n <= 8; ++n) EXPECT_EQ(Cell(n, 6), "C- 67.0") << n;
  EXPECT_EQ(Cell(9, 6), "-------");
  EXPECT_EQ(UndoText(), QString::fromUtf8("&U撤销 向下填充信道1–8\tCtrl+Z"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(8, 6), "-------");
  // Typing the tone was a step of its own, so undoing the fill leaves it in channel 1.
  EXPECT_EQ(Cell(1, 6), "C- 67.0");
}

// A drag down the "Chn" column selects those channels' cells; the channel
// commands move the roles with their channels; each is a step.
TEST_F(BulkEditingAppTest, RowsFromTheChnColumnAndTheChannelKeys) {
  QWidget* vp = Body()->viewport();
  const auto centre = [this](int channel) {
    return Body()->visualRect(Body()->model()->index(channel - 1, 0)).center();
  };
  QTest::mousePress(vp, Qt::LeftButton, {}, centre(3));
  QMouseEvent move(QEvent::MouseMove, QPointF(centre(5)), vp->mapToGlobal(QPointF(centre(5))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &move);
  QTest::mouseRelease(vp, Qt::LeftButton, {}, centre(5));
  EXPECT_EQ(Selection(), (GridSelection{3, 5, 0, 0}));

  Ch(4).squelchLevel = 11;
  app->Doc().Data().EditChannels().priorityChannel = 4;
  View().RedrawAll();
  Doc().RecordStep({sid::kStepChange, {}});
  Go(4, 13);
  Key(Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Cell(5, 13), "11");
  EXPECT_EQ(Cell(5, 1), "P");
  EXPECT_EQ(Cell(4, 1), "-");
  Key(Qt::Key_Delete);  // the moved channel is selected, and cleared
  EXPECT_EQ(Cell(5, 1), "-");
  EXPECT_FALSE(Ch(5).inUse);
  Key(Qt::Key_Minus, Qt::ControlModifier);  // deleted: the rest move up
  EXPECT_EQ(Ch(15).inUse, true);
  EXPECT_FALSE(Ch(16).inUse);
  Key(Qt::Key_Plus, Qt::ControlModifier);  // channel 16 unused: room to insert
  EXPECT_FALSE(Ch(5).inUse);
  EXPECT_EQ(UndoText(), QString::fromUtf8("&U撤销 插入信道5\tCtrl+Z"));
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(4, 13), "11");
  EXPECT_EQ(Cell(4, 1), "P");
  EXPECT_TRUE(Ch(16).inUse);
}

// Copy Channel Rows and Paste Channel Rows carry every column, hidden
// groups included, through the tool's own clipboard type: one step that
// undoes as a whole. Without rows on the clipboard a box says so.
TEST_F(BulkEditingAppTest, ChannelRowsCommandsRoundTripEveryColumn) {
  Ch(3).squelchLevel = 9;
  Ch(3).tag = "DEPOT   ";
  Ch(3).txInhibit = true;
  Ch(4).decodeKind = ToneKind::Dcs;
  Ch(4).decodeDcs = 5;
  Ch(4).busyLockout = 1;
  app->Doc().Data().EditChannels().priorityChannel = 4;
  app->Settings().columnVisibility.fill(0);  // only "Chn" is shown
  View().RedrawAll();
  Doc().RecordStep({sid::kStepChange, {}});

  // Copied while channel 3's receive frequency is being typed: the edit
  // is stored first and goes with the rows.
  Go(3, 4);
  QTest::keyClicks(Body(), "1");
  QTest::keyClicks(View().Editor(), "47.5");
  QTest::keyClick(View().Editor(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Cell(3, 4), "147.50000");
  const ChannelEntry three = Ch(3), four = Ch(4);
  Go(3, 0);
  Extend(1, 0);
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime->hasFormat(grid::kChannelRowsMimeType));
  EXPECT_EQ(mime->text().split('\r').size(), 2);
  EXPECT_EQ(mime->text().split('\r')[0].split('\t').size(), 20);  // hidden columns too
  EXPECT_TRUE(Frame().statusBar()->currentMessage().contains("3–4"));

  Go(10, 7);
  Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Ch(10).rx, 147.5);
  EXPECT_EQ(Ch(10).squelchLevel, 9);
  EXPECT_EQ(Ch(10).tag, three.tag);
  EXPECT_TRUE(Ch(10).txInhibit);
  EXPECT_EQ(Ch(10).tx, three.tx);
  EXPECT_EQ(Ch(11).decodeKind, ToneKind::Dcs);
  EXPECT_EQ(Ch(11).decodeDcs, four.decodeDcs);
  EXPECT_EQ(Ch(11).busyLockout, 1);
  EXPECT_EQ(app->Doc().Data().Channels().priorityChannel, 11);
  EXPECT_EQ(Selection(), (GridSelection{10, 11, 0, 19}));
  EXPECT_EQ(UndoText(), QString::fromUtf8("&U撤销 粘贴信道行到信道10–11\tCtrl+Z"));
  EXPECT_EQ(Frame().statusBar()->currentMessage(), QString::fromUtf8("粘贴信道行到信道10–11"));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Ch(10).squelchLevel, 4);
  EXPECT_EQ(Ch(11).decodeKind, ToneKind::None);
  EXPECT_EQ(app->Doc().Data().Channels().priorityChannel, 4);

  // Rows that run past channel 16, and a clipboard without rows.
  QString shown;
  const auto answer = [&shown](QWidget* box) {
    shown = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  };
  Go(16, 0);
  test::OnModal(QString::number(sid::kRowsDoNotFit), answer);
  Frame().RunCommand(cmd::kPasteChannelRows);
  EXPECT_TRUE(shown.contains("从信道16起放不下2行信道")) << shown.toStdString();
  QApplication::clipboard()->setText("  3\t-\tW");
  test::OnModal(QString::number(sid::kNoChannelRows), answer);
  Frame().RunCommand(cmd::kPasteChannelRows);
  EXPECT_TRUE(shown.startsWith("剪贴板中没有信道行")) << shown.toStdString();
  EXPECT_EQ(RedoText(),
            QString::fromUtf8("&R重做 粘贴信道行到信道10–11\tCtrl+Y"));  // nothing recorded
}

TEST_F(BulkEditingAppTest, SnappedFrequencyTooltipsAndACsvImportStep) {
  TypeInto(2, 4, "500");
  EXPECT_EQ(Cell(2, 4), "174.00000");
  EXPECT_EQ(Frame().statusBar()->currentMessage(),
            QString::fromUtf8("500 → 174.00000：波段上限为174 MHz"));

  QHeaderView* header = Body()->horizontalHeader();
  const QPoint at(header->sectionViewportPosition(4) + 5, 5);
  QHelpEvent tip(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
  QApplication::sendEvent(header->viewport(), &tip);
  EXPECT_TRUE(QToolTip::text().startsWith("接收频率（MHz）")) << QToolTip::text().toStdString();
  EXPECT_TRUE(QToolTip::text().contains("Ctrl+D"));

  // A command's change is one step named after its menu item.
  const std::string csv = work / "channels.csv";
  ASSERT_TRUE(ExportChannelsCsvTo(Doc(), csv, prompter));
  Ch(2).rx = 150.0;
  View().RedrawAll();
  Doc().RecordStep({sid::kStepChange, {}});
  prompter.paths = {csv};
  Frame().RunCommand(32862);
  EXPECT_EQ(Cell(2, 4), "174.00000");
  EXPECT_EQ(UndoText(), "&U撤销 导入信道(CSV)\tCtrl+Z");
  Frame().RunCommand(57643);
  EXPECT_EQ(Cell(2, 4), "150.00000");
}

TEST_F(BulkEditingAppTest, ADroppedDocumentOpensAfterTheSaveQuestion) {
  Go(2, 2);
  Key(Qt::Key_Space);
  const std::string path = work / "dropped.P58";
  {
    DocumentData d;
    SetDocumentDefaults(d);
    d.EditChannels().Entry(2).narrow = false;
    d.EditChannels().Entry(3).narrow = true;
    PackAll(d);
    ASSERT_TRUE(WriteDocumentFile(path, d, prompter));
  }
  auto* mime = new QMimeData;
  mime->setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Frame(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  prompter.answers = {Answer::No};
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Frame(), &drop);
  EXPECT_NE(std::find(prompter.log.begin(), prompter.log.end(), "save-changes <none>"),
            prompter.log.end());
  EXPECT_EQ(Cell(3, 2), "N");
  EXPECT_TRUE(Frame().windowTitle().startsWith(QString::fromStdString(path)));
  EXPECT_FALSE(Frame().Action(57643)->isEnabled());  // Open forgets the history
  delete mime;
}

}  // namespace
}  // namespace rp58
