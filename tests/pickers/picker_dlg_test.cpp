/*
 * Drives the picker dialogs as a user would, with clicks and keys, and reads the results back.
 * Inputs are set on the public fields before show(), which fills the list and selects the starting
 * row; accepting writes the choice back into the same fields, and cancelling leaves them alone.
 * The tests therefore compare the fields before and after, next to the dialog's result code.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "support/qt_test_app.h"
#include "pickers/choice_picker_dlg.h"
#include "pickers/code_picker_dlg.h"
#include "pickers/tone_picker_dlg.h"
#include "image/image_layout.h"

namespace rp58 {
namespace {

class PickerDlgTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is constructed.
  void SetUp() override { test::TestApp(); }

  // Double-clicks the item at `row` of the shown dialog's list.
  static void DoubleClickRow(CPickerDlg& dlg, int row) {
    QListWidget* list = dlg.List();
    const QRect r = list->visualItemRect(list->item(row));
    // Item rectangles are in viewport coordinates, so the events go to the viewport and not to the
    // list itself. The single click comes first, as in a real double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
};

TEST_F(PickerDlgTest, TonePickerCustomListDoubleClickIsOk) {
  CTonePickerDlg dlg;
  dlg.system = 5;
  dlg.secondTone = true;
  dlg.pair = 3;
  dlg.position = 171;
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Pair#3 2nd Tone   Custom  "));
  ASSERT_EQ(dlg.List()->count(), 221);
  EXPECT_EQ(dlg.List()->currentRow(), 171);
  EXPECT_EQ(dlg.List()->objectName(), QStringLiteral("1200"));
  EXPECT_EQ(dlg.List()->flow(), QListView::TopToBottom);
  EXPECT_TRUE(dlg.List()->isWrapping());
  DoubleClickRow(dlg, 84);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.position, 84);
  EXPECT_EQ(dlg.text, " A- 682.5");
}

TEST_F(PickerDlgTest, TonePickerOutsideListKeepsOkDisabledAndCancelKeepsInputs) {
  CTonePickerDlg dlg;
  dlg.system = 2;
  dlg.position = 40;  // an empty GE slot
  dlg.show();
  // The list leaves out empty slots, so 31 rows remain and slot 40 has none to select. OK stays
  // disabled until a row is chosen.
  EXPECT_EQ(dlg.List()->count(), 31);
  EXPECT_FALSE(dlg.OkButton()->isEnabled());
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
  EXPECT_TRUE(dlg.isVisible());
  dlg.List()->setCurrentRow(30);
  EXPECT_TRUE(dlg.OkButton()->isEnabled());
  QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("2")), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // Row 30 was selected before the cancel, yet position still holds its input: a selection alone
  // writes nothing.
  EXPECT_EQ(dlg.position, 40);
  EXPECT_TRUE(dlg.text.empty());
}

TEST_F(PickerDlgTest, ChoicePickerPairsAndHelp) {
  RadioImage image;
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    // A pair is two bytes, and 0xFF in both switches it off. Only pairs 2 and 5 are on here, so
    // the list is Disable, Pair #2, Pair #5.
    image[layout::kTwoTonePairsOffset + 2 * (n - 1)] = n == 2 || n == 5 ? 1 : 0xFF;
    image[layout::kTwoTonePairsOffset + 2 * (n - 1) + 1] = n == 2 || n == 5 ? 2 : 0xFF;
  }
  TwoToneFormat format = TwoToneFormat::Standard;
  CChoicePickerDlg dlg(image, format);
  dlg.mode = kPairChoice;
  dlg.value = 5;
  std::vector<int> topics;
  dlg.SetHelpHandler([&](int t) { topics.push_back(t); });
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Primary Pair Position"));
  ASSERT_EQ(dlg.List()->count(), 3);
  // The value is a pair number and not a row: pair 5 sits in row 2, and choosing row 1 below gives
  // back 2.
  EXPECT_EQ(dlg.List()->currentRow(), 2);
  QTest::keyClick(dlg.List(), Qt::Key_F1);
  EXPECT_EQ(topics, std::vector<int>{318});
  dlg.List()->setCurrentRow(1);
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.value, 2);
}

TEST_F(PickerDlgTest, SquelchPickerStartsAtLevelAndCancelKeepsIt) {
  RadioImage image;
  TwoToneFormat format = TwoToneFormat::Standard;
  CChoicePickerDlg dlg(image, format);
  dlg.mode = kSquelchChoice;
  dlg.value = 12;
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Squelch Level"));
  EXPECT_EQ(dlg.List()->count(), 13);
  EXPECT_EQ(dlg.List()->currentRow(), 12);
  EXPECT_EQ(dlg.HelpTopic(), 313);
  dlg.List()->setCurrentRow(3);
  dlg.reject();
  EXPECT_EQ(dlg.value, 12);
}

TEST_F(PickerDlgTest, CodePickerDcs) {
  CCodePickerDlg dlg;
  dlg.kind = 2;
  dlg.column = 7;
  dlg.index = 0;
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("DCS Frequency"));
  ASSERT_EQ(dlg.List()->count(), 106);
  EXPECT_EQ(dlg.List()->item(0)->text(), QStringLiteral("023"));
  EXPECT_EQ(dlg.List()->item(105)->text(), QStringLiteral("754"));
  EXPECT_EQ(dlg.List()->gridSize().width(), 50);
  EXPECT_EQ(dlg.HelpTopic(), 307);
  // Items fill the box column by column: the second item sits below the first.
  const QRect first = dlg.List()->visualItemRect(dlg.List()->item(0));
  const QRect second = dlg.List()->visualItemRect(dlg.List()->item(1));
  // Equal left edges with a larger top prove the column order, whatever the size of the box.
  EXPECT_EQ(first.left(), second.left());
  EXPECT_GT(second.top(), first.top());
  DoubleClickRow(dlg, 3);
  EXPECT_EQ(dlg.index, 3);
}

}  // namespace
}  // namespace rp58
