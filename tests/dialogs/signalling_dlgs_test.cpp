/*
 * Tests the ANI dialog, the two-tone parameters and the two-tone pair table. Tone pairs are
 * written straight into the raw image, edited through a dialog and read back from the same bytes.
 * In the Standard format a pair takes both tones from one system, while in the Custom format a
 * pair is simply on or off and may mix systems. The table dialog can be given a recording picker
 * and a naming function, which lets a test see the system and position it works with. Unlike the
 * scan dialog, the ANI dialog reports its edits at OK.
 */
#include "dialog_fixture.h"
#include "dialogs/ani_dlg.h"
#include "dialogs/two_tone_param_dlg.h"
#include "dialogs/two_tone_table_dlg.h"
#include "image/signalling_settings.h"
#include "pickers/tone_picker_dlg.h"

namespace rp58 {
namespace {

class SignallingDlgTest : public test::DialogTest {
 protected:
  // Pairs are numbered from 1 and take two bytes each from offset 218: pair 1 uses 218 and 219,
  // pair 3 uses 222 and 223, pair 10 uses 236 and 237. Neither n nor the codes are checked. The
  // bytes have to be in place before the dialog is built.
  void SetPair(int n, int first, int second) {
    doc.EditRawImage()[218 + 2 * (n - 1)] = static_cast<std::uint8_t>(first);
    doc.EditRawImage()[219 + 2 * (n - 1)] = static_cast<std::uint8_t>(second);
  }
  // Reads from the image and not from the dialog, so a change becomes visible here only once it
  // has been written.
  std::pair<int, int> StoredPair(int n) const {
    return {doc.RawImage()[218 + 2 * (n - 1)], doc.RawImage()[219 + 2 * (n - 1)]};
  }
  // Builds a tone name out of its two numbers, so that a field showing "2:6" reveals system 2,
  // position 6. Being static, it can be handed to the dialog as a plain function pointer.
  static QString Name(int system, int position) {
    return QStringLiteral("%1:%2").arg(system).arg(position);
  }
  // Builds the table with the recording picker and the names above. Tests that construct
  // CTwoToneTableDlg from the context alone get its own picker and tone names.
  std::unique_ptr<CTwoToneTableDlg> Table() {
    return std::make_unique<CTwoToneTableDlg>(context, nullptr, pick, &Name);
  }

  struct PickCall {
    int system, which, pair, position;
  };
  std::vector<PickCall> picks;
  // Empty stands for Cancel in the picker.
  std::optional<TonePick> pickAnswer;
  // Notes the arguments and returns whatever pickAnswer holds at the time of the call, so a test
  // can change the answer between two calls. It captures the fixture, which therefore has to
  // outlive the dialog.
  CTwoToneTableDlg::PickToneFn pick = [this](QWidget*, int system, int which, int pair,
                                             int position) {
    picks.push_back({system, which, pair, position});
    return pickAnswer;
  };
};

TEST_F(SignallingDlgTest, AniCodeIsTakenAtOk) {
  CAniDlg dlg(context);
  Show(dlg);
  EXPECT_EQ(Items(dlg.Control<QComboBox>(CAniDlg::kDelay)).front(), "50   msec");
  auto* code = dlg.Control<CFilterEdit>(CAniDlg::kCode);
  TypeInto(code, "abc#");
  // Upper case appears while typing, before Enter.
  EXPECT_EQ(code->text(), "ABC#");
  Enter(code);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_FALSE(modified) << "the ANI dialog marks changes at OK";
  ClickOk(dlg);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(SignallingSettings::UnpackAni(doc.RawImage()).code, "ABC#");
  EXPECT_TRUE(modified);
}

TEST_F(SignallingDlgTest, AniUntouchedOkLeavesTheDocumentUnmarked) {
  const RadioImage before = doc.RawImage();
  CAniDlg dlg(context);
  Show(dlg);
  ClickOk(dlg);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(modified);
  EXPECT_EQ(doc.RawImage().bytes, before.bytes);
}

TEST_F(SignallingDlgTest, AniListChangeMarksAtOkOnly) {
  CAniDlg dlg(context);
  Show(dlg);
  Choose(dlg.Control<QComboBox>(CAniDlg::kSpeed), 0);
  EXPECT_FALSE(modified);
  Accept(dlg);  // no focus condition
  EXPECT_TRUE(modified);
  EXPECT_EQ(SignallingSettings::UnpackAni(doc.RawImage()).dtmfSpeed, 0);
}

TEST_F(SignallingDlgTest, ComplementAndDutyNeedFirmware200) {
  // The first two image bytes hold the firmware version. 01 05 is too old, while 02 00 is exactly
  // the lowest version that offers both lists.
  struct Case {
    std::uint8_t b0, b1;
    bool available;
  } cases[] = {{0x01, 0x05, false}, {0x02, 0x00, true}};
  for (const Case& c : cases) {
    doc.EditRawImage()[0] = c.b0;
    doc.EditRawImage()[1] = c.b1;
    // The version was changed in the raw image, so the unpacked data has to be refreshed before
    // the dialog is built.
    UnpackAll(doc);
    CTwoToneParamDlg dlg(context);
    EXPECT_EQ(dlg.Control<QComboBox>(CTwoToneParamDlg::kComplement)->isEnabled(), c.available);
    EXPECT_EQ(dlg.Control<QComboBox>(CTwoToneParamDlg::kDuty)->isEnabled(), c.available);
    EXPECT_TRUE(dlg.Control<QComboBox>(CTwoToneParamDlg::kFormat)->isEnabled());
    EXPECT_EQ(Items(dlg.Control<QComboBox>(CTwoToneParamDlg::kSecondaryPair)).back(), "Pair#10");
  }
}

TEST_F(SignallingDlgTest, FormatChangeClearsThePairTable) {
  SetPair(1, 0x55, 0x5A);
  SetPair(2, 0x00, 0x05);
  doc.EditChannels().Entry(4).primaryPair = 1;
  CTwoToneParamDlg dlg(context);
  Show(dlg);
  Choose(dlg.Control<QComboBox>(CTwoToneParamDlg::kFormat), 1);
  Accept(dlg);
  EXPECT_EQ(doc.ToneFormat(), TwoToneFormat::Custom);
  // 0xFF in the first byte marks a pair as unused, so checking that byte is enough. All ten pairs
  // are cleared, not just the two filled in above.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(StoredPair(n).first, 0xFF) << n;
  EXPECT_EQ(doc.Channels().Entry(4).primaryPair, 1) << "channels keep their pair numbers";
  EXPECT_TRUE(modified);
}

TEST_F(SignallingDlgTest, UntouchedParametersLeaveTheDocumentUnmarked) {
  CTwoToneParamDlg dlg(context);
  Show(dlg);
  Accept(dlg);
  EXPECT_FALSE(modified);
}

TEST_F(SignallingDlgTest, StandardSystemChoiceStartsAtItsFirstTone) {
  auto dlg = Table();
  Show(*dlg);
  auto* list = dlg->Control<QComboBox>(CTwoToneTableDlg::SystemListId(3));
  EXPECT_EQ(Items(list),
            QStringList({"   OFF    ", "MOTOROLA  ", "GE/99 GRP ", "PLECTRON  ", "REACH GRP "}));
  auto* first = dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(3, 0));
  auto* second = dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(3, 1));
  EXPECT_FALSE(first->isEnabled());
  // Choosing a system enables both fields and puts them on position 0. The codes of GE/99 GRP
  // begin at 84, so the pair is stored as 84 and 84.
  Choose(list, 2);
  EXPECT_TRUE(first->isEnabled());
  EXPECT_EQ(first->text(), "2:0");
  EXPECT_EQ(second->text(), "2:0");
  EXPECT_EQ(first->BackgroundColor(), QColor(Qt::white));
  Accept(*dlg);
  EXPECT_EQ(StoredPair(3), std::make_pair(84, 84));
  EXPECT_TRUE(modified);
  EXPECT_EQ(dlg->RefreshCode(), kRefreshAll);
}

TEST_F(SignallingDlgTest, ToneFieldOpensThePicker) {
  SetPair(2, 0x55, 0x5A);  // GE/99 GRP tones 1 and 6
  auto dlg = Table();
  Show(*dlg);
  auto* second = dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(2, 1));
  EXPECT_EQ(second->text(), "2:6");
  // The picker returns position 9 and the text to display. After OK the second byte is 84 + 9 =
  // 93, while the first keeps 0x55, which is position 1.
  pickAnswer = TonePick{9, QStringLiteral("picked")};
  second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(dlg->KeyPaneText(), "<SELECT>");
  Enter(second);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].system, 2);
  EXPECT_EQ(picks[0].which, 1);
  EXPECT_EQ(picks[0].pair, 2);
  EXPECT_EQ(picks[0].position, 6);
  EXPECT_EQ(second->text(), "picked");
  EXPECT_TRUE(dlg->isVisible()) << "Enter on a tone field is consumed";
  pickAnswer.reset();  // Cancel in the picker changes nothing
  QTest::mouseDClick(second, Qt::LeftButton);
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_EQ(second->text(), "picked");
  Accept(*dlg);
  EXPECT_EQ(StoredPair(2), std::make_pair(0x55, 84 + 9));
}

TEST_F(SignallingDlgTest, RemovedPairLeavesEveryChannelThatUsedIt) {
  SetPair(2, 0x55, 0x5A);
  SetPair(4, 0x00, 0x01);
  doc.EditChannels().Entry(5).primaryPair = 2;
  doc.EditChannels().Entry(6).primaryPair = 4;
  doc.EditChannels().Entry(7).primaryPair = 2;
  // The channel records are packed first, so that the image refers to the pairs before the dialog
  // runs and the later read from the image shows the dialog's own update.
  doc.EditChannels().Pack(doc.EditRawImage(), doc.Hardware());
  auto dlg = Table();
  Show(*dlg);
  // Position 0 is OFF. Channels 5 and 7 lose their reference and fall back to 0, while channel 6
  // keeps pair 4: the remaining pairs are not renumbered.
  Choose(dlg->Control<QComboBox>(CTwoToneTableDlg::SystemListId(2)), 0);
  EXPECT_FALSE(dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(2, 0))->isEnabled());
  Accept(*dlg);
  EXPECT_EQ(StoredPair(2).first, 0xFF);
  EXPECT_EQ(doc.Channels().Entry(5).primaryPair, 0);
  EXPECT_EQ(doc.Channels().Entry(7).primaryPair, 0);
  EXPECT_EQ(doc.Channels().Entry(6).primaryPair, 4);
  // The channel records in the image follow at once.
  ChannelTable fromImage;
  fromImage.Unpack(doc.RawImage(), doc.Hardware());
  EXPECT_EQ(fromImage.Entry(5).primaryPair, 0);
  EXPECT_EQ(fromImage.Entry(6).primaryPair, 4);
  EXPECT_TRUE(modified);
}

TEST_F(SignallingDlgTest, CustomPairsAreOnOrOff) {
  SetPair(1, 0x55, 0x05);  // two systems: the format becomes Custom
  auto dlg = Table();
  Show(*dlg);
  EXPECT_EQ(doc.ToneFormat(), TwoToneFormat::Custom);
  auto* list1 = dlg->Control<QComboBox>(CTwoToneTableDlg::SystemListId(1));
  EXPECT_EQ(Items(list1), QStringList({"   OFF    ", "  Custom  "}));
  EXPECT_EQ(list1->currentIndex(), 1);
  // In the Custom format the system is 5 and the tone is not counted from the start of its
  // original system: code 0x55 appears as 85, not as position 1.
  EXPECT_EQ(dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(1, 0))->text(), "5:85");
  Choose(dlg->Control<QComboBox>(CTwoToneTableDlg::SystemListId(5)), 1);
  EXPECT_EQ(dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(5, 1))->text(), "5:0");
  // A picked Custom position is stored as its code.
  pickAnswer = TonePick{171, QStringLiteral(" A-2704.0")};
  Enter(dlg->Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(5, 1)));
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0].system, CTwoToneTableDlg::kCustomSystem);
  Accept(*dlg);
  EXPECT_EQ(StoredPair(1), std::make_pair(0x55, 0x05));
  // Position 171 is stored as code 190, so a picker position cannot be written to the image as it
  // stands.
  EXPECT_EQ(StoredPair(5), std::make_pair(0, 190));
  EXPECT_TRUE(modified);
}

// F1 in the tone picker opened from the table shows the picker's topic.
TEST_F(SignallingDlgTest, TonePickerFromTheTableOpensItsOwnHelp) {
  std::vector<int> topics;
  context.openHelp = [&topics](int topic) { topics.push_back(topic); };
  doc.SetToneFormat(TwoToneFormat::Standard);
  CTwoToneTableDlg dlg(context);
  Show(dlg);
  Choose(dlg.Control<QComboBox>(CTwoToneTableDlg::SystemListId(1)), 2);
  // The handler is registered before the key press below, because the modal picker holds up that
  // call until it is closed. Rejecting it lets the test go on.
  test::OnModal(QStringLiteral("189"), [](QWidget* picker) {
    QTest::keyClick(picker, Qt::Key_F1);
    static_cast<QDialog*>(picker)->reject();
  });
  auto* field = dlg.Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(1, 0));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Return);
  // This picker is never shown; it supplies the topic number expected for system 2.
  CTonePickerDlg picker;  // the topic it opens for system 2
  picker.system = 2;
  EXPECT_EQ(topics, std::vector<int>{picker.HelpTopic()});
}

TEST_F(SignallingDlgTest, ToneFieldsShowTheToneNames) {
  SetPair(1, 0x55, 0x05);  // Custom: codes 85 and 5
  CTwoToneTableDlg dlg(context);
  EXPECT_EQ(dlg.Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(1, 0))->text(), " A- 592.5");
  EXPECT_EQ(dlg.Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(1, 1))->text(), " 1- 433.7");
  SetPair(1, 0xFF, 0xFF);
  // The mixed pair has switched the format to Custom, so clearing the pair is not enough and
  // Standard has to be set again before the second dialog is built.
  doc.SetToneFormat(TwoToneFormat::Standard);
  CTwoToneTableDlg standard(context);
  Choose(standard.Control<QComboBox>(CTwoToneTableDlg::SystemListId(1)), 2);
  EXPECT_EQ(standard.Control<CColorEdit>(CTwoToneTableDlg::ToneFieldId(1, 0))->text(), " A- 682.5");
}

TEST_F(SignallingDlgTest, CustomCodeWithoutAToneIsKept) {
  SetPair(1, 0x00, 0x78);  // code 120: an empty GE/99 GRP slot
  SetPair(2, 0x00, 0x90);  // two systems: Custom
  auto dlg = Table();
  Show(*dlg);
  // Code 120 is 84 + 36, a slot without a tone, so the picker has no position for it and -1 is
  // returned. OK must still keep the code and not replace it by a valid one.
  EXPECT_EQ(dlg->PickerPosition(1, 1), -1);
  Accept(*dlg);
  EXPECT_EQ(StoredPair(1), std::make_pair(0x00, 0x78));
  EXPECT_FALSE(modified);
}

// Opening and accepting the table converts codes to positions for display, yet the stored pair
// must come out the same and no edit may be reported.
TEST_F(SignallingDlgTest, UntouchedTableLeavesTheDocumentUnmarked) {
  SetPair(1, 0x55, 0x5A);
  auto dlg = Table();
  Show(*dlg);
  Accept(*dlg);
  EXPECT_FALSE(modified);
  EXPECT_EQ(StoredPair(1), std::make_pair(0x55, 0x5A));
}

}  // namespace
}  // namespace rp58
