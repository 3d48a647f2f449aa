// Editing in the running desktop tool: the Edit commands and their keys on
// the grid, the context menu's items, and the column groups from the View
// menu and the column-selection dialog with the configuration file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "support/app_fixture.h"
#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "support/test_support.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "base/ini_file.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"

namespace rp58 {
namespace {

class GridEditingAppTest : public test::GridAppTest {
 protected:
  std::string Ini(const std::string& key) {
    IniFile ini;
    ini.Load(work / "RP58Win.ini");
    return ini.Get("ITEM", key).value_or("<missing>");
  }
};

TEST_F(GridEditingAppTest, CopyAndPasteKeysOnTheGrid) {
  app->Doc().Data().EditChannels().Entry(1).decodeKind = ToneKind::Ctcss;
  View().RedrawAll();
  Go(1, 6);
  QTest::keyClick(Body(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "C- 67.0");
  Go(3, 7);
  QTest::keyClick(Body(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(3, 7), "C- 67.0");
  EXPECT_TRUE(app->Doc().IsModified());
  // Editing started by the keys and stored.
  Go(3, 4);
  QTest::keyClick(Body(), Qt::Key_1);
  ASSERT_TRUE(CGridEditing::Of(View())->IsEditing());
  QTest::keyClicks(View().Editor(), "45.3");
  QTest::keyClick(View().Editor(), Qt::Key_Return);
  EXPECT_EQ(Cell(3, 4), "145.30000");
}

TEST_F(GridEditingAppTest, MenuTogglesChangeWidthsAndChecksButNotTheFile) {
  EXPECT_EQ(Ini("ITEM3"), "1");
  QAction* item = Frame().Action(32803);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_EQ(View().Grid()->ColWidth(4), 0);
  EXPECT_EQ(View().Grid()->ColWidth(5), 0);
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(app->Settings().columnVisibility[3], 0);
  EXPECT_EQ(Ini("ITEM3"), "1");  // until the program ends or the dialog is used
}

TEST_F(GridEditingAppTest, ColumnDialogWritesTheFlagsEitherWay) {
  Frame().Action(32803)->trigger();
  test::OnModal(QStringLiteral("169"), [](QWidget* dlg) {
    EXPECT_FALSE(dlg->findChild<QCheckBox*>(QStringLiteral("2704"))->isChecked());
    dlg->findChild<QCheckBox*>(QStringLiteral("2710"))->setChecked(false);
    dlg->findChild<QPushButton*>(QStringLiteral("2"))->click();
  });
  Frame().RunCommand(32828);
  EXPECT_EQ(Ini("ITEM3"), "0");  // the toggled flag, written by the cancelled dialog
  EXPECT_EQ(Ini("ITEM9"), "1");
  test::OnModal(QStringLiteral("169"), [](QWidget* dlg) {
    dlg->findChild<QCheckBox*>(QStringLiteral("2710"))->setChecked(false);
    dlg->findChild<QCheckBox*>(QStringLiteral("2704"))->setChecked(true);
    dlg->findChild<QPushButton*>(QStringLiteral("1"))->click();
  });
  Frame().RunCommand(32828);
  EXPECT_EQ(Ini("ITEM9"), "0");
  EXPECT_EQ(Ini("ITEM3"), "1");
  EXPECT_EQ(View().Grid()->ColWidth(13), 0);
  EXPECT_EQ(View().Grid()->ColWidth(4), 1080);
  EXPECT_FALSE(Frame().Action(32809)->isChecked());
}

// A keyboard request carries no mouse position: the Edit menu's two items
// open at the current cell.
TEST_F(GridEditingAppTest, KeyboardContextMenuOpensAtTheCurrentCell) {
  Go(4, 6);
  CMSFlexGrid* grid = View().Grid();
  const QRect cell(
      grid->mapToGlobal(
          QPoint(grid->TwipsToPixels(grid->CellLeft()), grid->TwipsToPixels(grid->CellTop()))),
      QSize(grid->TwipsToPixels(grid->CellWidth()), grid->TwipsToPixels(grid->CellHeight())));
  QStringList items;
  QPoint at;
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) items << a->text();
      at = menu->pos();
      menu->close();
    }
  });
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(Body(), &request);
  // The Edit menu's items (a fresh document: nothing to undo or redo).
  EXPECT_EQ(items,
            (QStringList{"&U撤销\tCtrl+Z", "&R重做\tCtrl+Y", "", "&C复制\tCtrl+C", "&P粘贴\tCtrl+V",
                         "&H复制信道行\tCtrl+Shift+C", "&N粘贴信道行\tCtrl+Shift+V", "",
                         "&D向下填充\tCtrl+D", "&I插入信道\tCtrl++", "&E删除信道\tCtrl+-",
                         "&O上移信道\tAlt+Up", "&W下移信道\tAlt+Down", "&L清除信道\tDel"}));
  EXPECT_TRUE(cell.contains(at)) << at.x() << "," << at.y();
}

}  // namespace
}  // namespace rp58
