// What a screen reader is told about the tool's windows: every focusable
// control of the main window and of each dialog has an accessible name and
// a description, in the interface language; the grid's table, headers and
// cells read as the grid shows them, without padding.
#include <gtest/gtest.h>

#include <QAbstractItemView>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include "app/diff_list_dlg.h"
#include "app/program_many_dlg.h"
#include "base/command_ids.h"
#include "clone/access_gauge_dlg.h"
#include "support/app_fixture.h"
#include "ui/accessible_names.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

// "class objectName" of each focusable control of `window` without a name
// or a description.
QStringList Unnamed(QWidget* window) {
  QStringList missing;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(window))
      continue;
    bool inner = false;  // a spin box's or combo box's own field
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
      inner = inner || p->inherits("QAbstractSpinBox") || p->inherits("QComboBox");
    if (inner) continue;
    const QString what = QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName();
    if (AccessibleNameOf(w).trimmed().isEmpty()) missing << what + " (name)";
    if (AccessibleDescriptionOf(w).trimmed().isEmpty()) missing << what + " (description)";
  }
  if (AccessibleDescriptionOf(window).trimmed().isEmpty()) missing << "the window (description)";
  return missing;
}

class AccessibleNamesTest : public test::AppTest,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    test::AppTest::SetUp();
    WriteIni("", std::string("[Initialize]\nLanguage=") + GetParam() + "\n");
    ASSERT_TRUE(Start());
    Frame().show();
    QApplication::setActiveWindow(&Frame());
  }
  void TearDown() override {
    test::AppTest::TearDown();
    InstallUiLanguage(UiLanguage::kChinese);
  }
  bool English() const { return std::string(GetParam()) == "en"; }
};

TEST_P(AccessibleNamesTest, GridReadsAsANamedTableWithItsHeadersAndTrimmedCells) {
  QTableWidget* body = Frame().View()->Grid()->Body();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(body);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), English() ? "Channels" : "信道表");
  EXPECT_FALSE(table->text(QAccessible::Description).isEmpty());
  QAccessibleTableInterface* t = table->tableInterface();
  ASSERT_EQ(t->columnCount(), 20);
  ASSERT_EQ(t->rowCount(), 16);
  QAccessibleInterface* receive = t->cellAt(2, 4);  // channel 3, Receive
  ASSERT_NE(receive, nullptr);
  const QList<QAccessibleInterface*> columnHeader = receive->tableCellInterface()->columnHeaderCells();
  const QList<QAccessibleInterface*> rowHeader = receive->tableCellInterface()->rowHeaderCells();
  ASSERT_EQ(columnHeader.size(), 1);
  ASSERT_EQ(rowHeader.size(), 1);
  EXPECT_EQ(columnHeader[0]->text(QAccessible::Name), "Frequency Receive");
  EXPECT_EQ(rowHeader[0]->text(QAccessible::Name), English() ? "Channel 3" : "信道 3");
  // The column's help line.
  EXPECT_EQ(receive->text(QAccessible::Description),
            StringTr(sid::kColumnHelpBase + grid::col::kReceive));
  // The grid shows and copies "  3"; a screen reader says "3".
  QAccessibleInterface* chn = t->cellAt(2, 0);
  EXPECT_EQ(Frame().View()->Grid()->TextMatrix(4, 0), "  3");
  EXPECT_EQ(chn->text(QAccessible::Name), "3");
  // Qt hands out header cells it does not keep: the caller deletes them.
  const QList<QAccessibleInterface*> lockOut = t->cellAt(0, 15)->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(lockOut.size(), 1);
  EXPECT_EQ(lockOut[0]->text(QAccessible::Name), "Lock out");
  for (const auto* list : {&columnHeader, &rowHeader, &lockOut})
    for (QAccessibleInterface* cell : *list)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

TEST_P(AccessibleNamesTest, ToolbarButtonsAreNamedByTheirTooltips) {
  QStringList names;
  for (QToolButton* b : Frame().findChild<QToolBar*>(QStringLiteral("59392"))->findChildren<QToolButton*>())
    if (b->defaultAction() != nullptr) names << AccessibleNameOf(b);
  const QStringList want = English()
      ? QStringList{"New", "Open", "Save", "Copy", "Paste", "Undo", "Redo", "Print", "Upload",
                    "Download", "Help Topics"}
      : QStringList{"新建", "打开", "保存", "复制", "粘贴", "撤销", "重做", "打印", "读取", "写入",
                    "帮助主题"};
  EXPECT_EQ(names, want);
}

TEST_P(AccessibleNamesTest, EveryControlOfTheMainWindowAndTheDialogsIsNamedAndDescribed) {
  EXPECT_EQ(Unnamed(&Frame()).join(", ").toStdString(), "");
  // The info strip's values are read with their captions.
  QLabel* serial = Frame().View()->HeaderValue(1007);
  EXPECT_EQ(AccessibleDescriptionOf(serial), English() ? "Serial No." : "产品机身号");

  for (int command : {cmd::kHardware, cmd::kScan, cmd::kPowerSave, cmd::kKeyFunction,
                      cmd::kSpecial, cmd::kAni, cmd::kTwoToneParam, cmd::kTwoToneTable,
                      cmd::kConfigure, cmd::kColumnSelect, cmd::kAbout}) {
    SCOPED_TRACE(command);
    QString title;
    QStringList missing;
    auto* timer = new QTimer;
    int tries = 0;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr && ++tries < 500) return;
      timer->stop();
      timer->deleteLater();
      if (w == nullptr) return;
      title = w->windowTitle();
      missing = Unnamed(w);
      w->close();
    });
    timer->start();
    Frame().RunCommand(command);
    EXPECT_FALSE(title.isEmpty()) << "no dialog came up";
    EXPECT_EQ(missing.join(", ").toStdString(), "") << title.toStdString();
  }
}

// The windows of the transfers, shown as the commands show them: Program
// Many, the progress window and the change list before a write.
TEST_P(AccessibleNamesTest, TransferWindowsAreNamedAndDescribed) {
  ProgramManySetup setup;
  setup.documentName = "<none>";
  CProgramManyDlg many(std::move(setup), &Frame());
  many.show();
  QApplication::processEvents();
  EXPECT_EQ(Unnamed(&many).join(", ").toStdString(), "");
  CAccessGaugeDlg gauge(&Frame());
  gauge.show();
  QApplication::processEvents();
  EXPECT_EQ(Unnamed(&gauge).join(", ").toStdString(), "");
  std::vector<DiffEntry> entries(1);
  entries[0].field = "Receive";
  entries[0].oldText = "150.00000";
  entries[0].newText = "151.62500";
  CDiffListDlg changes(CDiffListDlg::Mode::kQuestion, StringTr(sid::kWriteTheseChanges),
                       QStringLiteral("radio"), QStringLiteral("document"), entries,
                       English() ? DiffLanguage::kEnglish : DiffLanguage::kChinese, prompter,
                       StringTr(sid::kWriteTheseChanges), &Frame());
  changes.show();
  QApplication::processEvents();
  EXPECT_EQ(Unnamed(&changes).join(", ").toStdString(), "");
  // Tab leaves the lists for the buttons after them (Yes, Stop, Close), or
  // a keyboard user could never reach those.
  for (QWidget* window : {static_cast<QWidget*>(&many), static_cast<QWidget*>(&changes)})
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
      EXPECT_FALSE(view->tabKeyNavigation()) << view->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AccessibleNamesTest, ::testing::Values("zh", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rp58
