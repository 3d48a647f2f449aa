/*
 * Covers the behaviour the settings dialogs share through their common frame: the help bar, the
 * topic opened by F1, and the keys that accept or cancel. When the focus moves or a control is
 * used, the control's id selects an explanation for the help line and a hint for the key pane.
 * Concrete dialogs serve as examples, and the factory supplies the whole set, by command number,
 * where the checks must hold for all of them. Dialogs also differ in whether accepting requires
 * the focus on the OK button, so both kinds are tried.
 */
#include "dialogs/settings_dialog.h"

#include <QLabel>
#include <QStatusBar>

#include "base/string_table.h"
#include "dialog_fixture.h"
#include "dialogs/ani_dlg.h"
#include "dialogs/hardware_dlg.h"
#include "dialogs/key_function_dlg.h"
#include "dialogs/power_save_dlg.h"
#include "dialogs/scan_dlg.h"
#include "dialogs/settings_dialog_factory.h"
#include "ui/translation.h"

namespace rp58 {
namespace {

using test::DialogTest;
using FrameTest = DialogTest;

// The help bar is added below the content and does not cover it: the content stays at the origin
// and the dialog grows by the height of the bar. A blank help line is one space, not an empty
// string.
TEST_F(FrameTest, OpensWithABlankHelpLineAndGrowsByTheBar) {
  CScanDlg dlg(context);
  Show(dlg);
  EXPECT_EQ(dlg.HelpLineText(), " ");
  EXPECT_EQ(dlg.KeyPaneText(), "");
  QStatusBar* bar = dlg.HelpBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->objectName(), "59393");
  EXPECT_EQ(dlg.Content()->pos(), QPoint(0, 0));
  EXPECT_EQ(dlg.height(), dlg.Content()->height() + bar->height());
  EXPECT_EQ(bar->y(), dlg.Content()->height());
  EXPECT_GT(bar->height(), 0);
}

TEST_F(FrameTest, HelpLineFollowsTheFocusedControl) {
  CAniDlg dlg(context);
  Show(dlg);
  dlg.Control<QWidget>(CAniDlg::kSpeed)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg.HelpLineText(), "Time Duration for each digit");
  EXPECT_EQ(dlg.KeyPaneText(), "<SELECT>");
  QTest::keyClick(dlg.Control<QWidget>(CAniDlg::kSpeed), Qt::Key_Tab);
  // Confirms that Tab really reached the code field; otherwise the texts below would be judged for
  // the wrong control.
  ASSERT_EQ(dlg.focusWidget(), dlg.Control<QWidget>(CAniDlg::kCode));
  EXPECT_EQ(dlg.HelpLineText(), "ANI/Speed Dial Code (Max. 15 digits)");
  EXPECT_EQ(dlg.KeyPaneText(), "<ENTER>");
}

// The first control has the focus as soon as the dialog opens, yet the line stays blank. Its
// explanation appears with the first key it receives.
TEST_F(FrameTest, TheFirstFocusedControlShowsItsHelpOnceUsed) {
  CScanDlg dlg(context);
  Show(dlg);
  QWidget* first = dlg.focusWidget();
  ASSERT_EQ(first, dlg.Control<QWidget>(CScanDlg::kResume1));
  EXPECT_EQ(dlg.HelpLineText(), " ");
  QTest::keyClick(first, Qt::Key_Down);
  EXPECT_EQ(dlg.HelpLineText(), "Time spent checking for carrier per channel before resume scan");
}

TEST_F(FrameTest, HelpTextWithoutHintEmptiesTheKeyPane) {
  CPowerSaveDlg dlg(context);  // KR-418: the tag field is available
  Show(dlg);
  // The list is focused first to put a hint into the key pane. Without that, an empty pane would
  // not prove that the tag field had cleared it.
  dlg.Control<QWidget>(CPowerSaveDlg::kMicGain)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg.KeyPaneText(), "<SELECT>");
  dlg.Control<QWidget>(CPowerSaveDlg::kTag)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg.HelpLineText(), "Edit Power-ON Alpha Tag display");
  EXPECT_EQ(dlg.KeyPaneText(), "");
}

// The return value is the id passed in the call before. An unknown id such as 4242 is remembered
// and returned by the next call, but the explanation and the hint of 2101 stay on display.
TEST_F(FrameTest, ShowHelpLineReturnsThePreviousIdAndKeepsTextsForUnknownIds) {
  CScanDlg dlg(context);
  EXPECT_EQ(dlg.ShowHelpLine(2101), sid::kHelpLineBlank);
  EXPECT_EQ(dlg.ShowHelpLine(4242), 2101);
  EXPECT_EQ(dlg.HelpLineText(), "Time spent checking for carrier per channel before resume scan");
  EXPECT_EQ(dlg.ShowHelpLine(0), 4242);
  EXPECT_EQ(dlg.KeyPaneText(), "<SELECT>");
}

TEST_F(FrameTest, F1OpensTheDialogsTopic) {
  CScanDlg dlg(context);
  Show(dlg);
  QTest::keyClick(dlg.Control<QWidget>(CScanDlg::kResume1), Qt::Key_F1);
  ASSERT_EQ(helpTopics.size(), 1u);
  EXPECT_EQ(helpTopics[0], 131230);
}

TEST_F(FrameTest, EveryControlHasItsHelpText) {
  for (int command : {32772, 32773, 32774, 32775, 32776, 32777, 32783, 32784, 32785}) {
    auto dlg = CreateSettingsDialog(command, context, nullptr);
    ASSERT_NE(dlg, nullptr) << command;
    for (QWidget* w : dlg->Content()->findChildren<QWidget*>()) {
      // The object name of a control is its numeric id, which is also the id of its help text.
      // Other child widgets are passed over, as no help text is expected for them.
      if (!qobject_cast<CDropComboBox*>(w) && !qobject_cast<CColorEdit*>(w)) continue;
      EXPECT_FALSE(StringText(w->objectName().toInt()).empty())
          << "dialog " << dlg->DialogId() << " control " << w->objectName().toStdString();
    }
  }
  // The factory answers a command it has no settings dialog for with null, so callers have to test
  // the result.
  EXPECT_EQ(CreateSettingsDialog(32778, context, nullptr), nullptr);
}

// The help bar holds every control's whole explanation, in both languages,
// and its key pane stays inside the dialog.
TEST_F(FrameTest, HelpBarHoldsEveryExplanation) {
  for (const UiLanguage language : {UiLanguage::kChinese, UiLanguage::kEnglish}) {
    // The language is installed before the dialog is created, so that its texts are built in that
    // language.
    ASSERT_TRUE(InstallUiLanguage(language));
    for (int command : {32772, 32773, 32774, 32775, 32776, 32777, 32783, 32784, 32785}) {
      auto dlg = CreateSettingsDialog(command, context, nullptr);
      Show(*dlg);
      QStatusBar* bar = dlg->HelpBar();
      auto* key = bar->findChild<QLabel*>(QString::number(sid::kKeyOperationPane));
      auto* pane = bar->findChild<QLabel*>(QStringLiteral("0"));
      ASSERT_TRUE(key && pane);
      for (QWidget* w : dlg->Content()->findChildren<QWidget*>()) {
        if (!qobject_cast<CDropComboBox*>(w) && !qobject_cast<CColorEdit*>(w)) continue;
        dlg->ShowHelpLine(w->objectName().toInt());
        // Pending events are handled first, so that the layout has adapted to the new text before
        // the panes are measured.
        QApplication::processEvents();
        const std::string where =
            std::to_string(dlg->DialogId()) + " control " + w->objectName().toStdString();
        const QRect room = pane->contentsRect();
        // The text is laid out at the width of the pane with practically unlimited height. Wrapped
        // text that is too long then shows up as excess height, and unwrapped text as excess
        // width.
        const QRect needed =
            pane->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                             pane->wordWrap() ? Qt::TextWordWrap : 0, pane->text());
        EXPECT_LE(needed.width(), room.width()) << where;
        EXPECT_LE(needed.height(), room.height()) << where;
        EXPECT_LE(key->geometry().right(), bar->width()) << where;
        // A long explanation must not squeeze the key pane below its minimum width.
        EXPECT_GE(key->width(), key->minimumWidth()) << where;
      }
    }
  }
  // The loop ends with English installed, and that setting does not go away with the dialogs, so
  // Chinese is installed again.
  InstallUiLanguage(UiLanguage::kChinese);
}

TEST_F(FrameTest, OkNeedsTheFocusOnOkWhereTheDialogSaysSo) {
  CScanDlg dlg(context);
  Show(dlg);
  dlg.Control<QWidget>(CScanDlg::kRevert)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dlg.Control<QWidget>(CScanDlg::kRevert), Qt::Key_Return);  // opens the list
  dlg.Control<QComboBox>(CScanDlg::kRevert)->hidePopup();
  // The focus is still on the list, so this request to accept is ignored and the dialog stays
  // open. With the focus on OK, Return closes it.
  Accept(dlg);  // the dialog manager's Enter
  EXPECT_TRUE(dlg.isVisible());
  dlg.OkButton()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dlg.OkButton(), Qt::Key_Return);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);

  // The key function dialog sets no such condition and accepts while one of its lists has the
  // focus.
  CKeyFunctionDlg keys(context);
  Show(keys);
  keys.Control<QWidget>(CKeyFunctionDlg::kFirstList)->setFocus(Qt::TabFocusReason);
  Accept(keys);
  EXPECT_EQ(keys.result(), QDialog::Accepted);
}

// Enter in the field only commits: "45" becomes "45.00MHz" and reaches the hardware data while the
// dialog stays open. Service mode is needed because the field is grey without it.
TEST_F(FrameTest, EnterInAnEntryCommitsWithoutClosingAndOkCloses) {
  context.serviceMode = true;
  CHardwareDlg dlg(context);
  Show(dlg);
  auto* ifField = dlg.Control<CFilterEdit>(CHardwareDlg::kFirstIf);
  TypeInto(ifField, "45");
  Enter(ifField);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(ifField->text(), "45.00MHz");
  EXPECT_DOUBLE_EQ(doc.Hardware().firstIf, 45.0);
  ClickOk(dlg);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(FrameTest, EscCancelsOutsideAnEdit) {
  CScanDlg dlg(context);
  Show(dlg);
  QTest::keyClick(dlg.Control<QWidget>(CScanDlg::kResume1), Qt::Key_Escape);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace rp58
