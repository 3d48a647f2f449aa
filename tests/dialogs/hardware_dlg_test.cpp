/*
 * Checks the hardware dialog, whose edits reach the document's hardware data while the dialog is
 * still open. OK makes them final, and Cancel has to restore the earlier state. A band change is
 * confirmed through the scripted prompter, and its effect on the default split waits for OK.
 * Leaving the wide adjustment range makes the channel frequencies be fitted to the new limits.
 * Afterwards the refresh code tells the caller how much to redraw: nothing, the header,
 * everything, or the view after a band change.
 */
#include "dialogs/hardware_dlg.h"

#include "dialog_fixture.h"
#include "dialogs/dialog_rules.h"

namespace rp58 {
namespace {

class HardwareDlgTest : public test::DialogTest {
 protected:
  // Tests of this class start in service mode, without which the controls are grey. A test that
  // needs the other case clears the flag before it builds its dialog.
  HardwareDlgTest() { context.serviceMode = true; }

  // Types a value and presses Enter, after which the field shows the limited and formatted value
  // and the hardware data has changed. Typing alone is not enough for the checks that follow it.
  void Commit(CHardwareDlg& dlg, int id, const QString& text) {
    auto* field = dlg.Control<CFilterEdit>(id);
    TypeInto(field, text);
    Enter(field);
  }
  QComboBox* List(CHardwareDlg& dlg, int id) { return dlg.Control<QComboBox>(id); }
};

// The thirteen lists; the entry fields 2000 (crystal) and 2001 (first IF) are handled separately.
// In the tests below 2005 selects the model, 2006 the band, 2007 the adjustment range and 2009 the
// spacing.
constexpr int kAllLists[] = {2005, 2006, 2007, 2008, 2009, 2010, 2011,
                             2012, 2013, 2014, 2015, 2016, 2017};

TEST_F(HardwareDlgTest, OutsideServiceModeEverythingIsGreyAndOkChangesNothing) {
  context.serviceMode = false;
  const RadioImage before = doc.RawImage();
  CHardwareDlg dlg(context);
  Show(dlg);
  for (int id : kAllLists) EXPECT_FALSE(List(dlg, id)->isEnabled()) << id;
  for (int id : {2000, 2001}) {
    auto* field = dlg.Control<CFilterEdit>(id);
    EXPECT_FALSE(field->isEnabled()) << id;
    // The entry fields report a text colour of their own, so being disabled is not enough: the
    // colour has to match the palette's disabled text as well.
    EXPECT_EQ(field->TextColor(),
              QApplication::palette().color(QPalette::Disabled, QPalette::Text));
  }
  ClickOk(dlg);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(doc.RawImage().bytes, before.bytes);
  EXPECT_EQ(dlg.RefreshCode(), kRefreshNone);
  EXPECT_FALSE(modified);
}

TEST_F(HardwareDlgTest, ListsAndTheirTexts) {
  CHardwareDlg dlg(context);
  EXPECT_EQ(Items(List(dlg, 2007)), QStringList({"134-160 MHz", "146-174 MHz", "142-176 MHz"}));
  EXPECT_EQ(Items(List(dlg, 2009)), QStringList({"2.5,6.25kHz", "5,6.25kHz  "}));
  const QStringList release = Items(List(dlg, 2012));
  // This assertion stops the test on a wrong size, because front() and back() must not be called
  // on an empty list.
  ASSERT_EQ(release.size(), 8);
  EXPECT_EQ(release.front(), "0   msecs");
  EXPECT_EQ(release.back(), "280 msecs");
  EXPECT_EQ(Items(List(dlg, 2013)).size(), 16);
  EXPECT_EQ(Items(List(dlg, 2014)).front(), "0 ");
  EXPECT_EQ(Items(List(dlg, 2014)).back(), "15");
  EXPECT_EQ(List(dlg, 2007)->currentIndex(), 1);  // VHF default range 1
  EXPECT_EQ(dlg.Control<CFilterEdit>(2000)->text(), "14.60MHz");
  EXPECT_EQ(dlg.Control<CFilterEdit>(2001)->text(), "44.25MHz");
}

TEST_F(HardwareDlgTest, CrystalAndIfAreLimited) {
  doc.EditHardware().ApplyBandDefaults(Band::Uhf);
  doc.EditHardware().SetSpacing(3);  // 10 kHz steps: the dividers hold 99.99 MHz
  Packed();
  CHardwareDlg dlg(context);
  Show(dlg);
  // At 10 kHz steps the dividers would reach 16383 x 10 kHz = 163.83 MHz, so it is the limit of
  // the entry itself that turns 123 into 99.99. The document has the value straight after Enter,
  // before OK.
  Commit(dlg, CHardwareDlg::kCrystal, "123");
  EXPECT_EQ(dlg.Control<CFilterEdit>(2000)->text(), "99.99MHz");
  EXPECT_DOUBLE_EQ(doc.Hardware().ReferenceCrystal(), 99.99);
  Commit(dlg, CHardwareDlg::kFirstIf, "70");
  EXPECT_EQ(dlg.Control<CFilterEdit>(2001)->text(), "65.53MHz");
  EXPECT_TRUE(modified);
  EXPECT_TRUE(dlg.OtherChanged());
  EXPECT_EQ(dlg.RefreshCode(), kRefreshHeader);
}

TEST_F(HardwareDlgTest, CrystalBeyondTheDividersShowsTheLimitedValue) {
  CHardwareDlg dlg(context);  // VHF, 2.5 kHz steps: at most 16383 x 2500 Hz
  Show(dlg);
  // 16383 x 2500 Hz is 40.9575 MHz, so 50 is cut to that value and shown rounded to two decimals
  // as 40.96.
  Commit(dlg, CHardwareDlg::kCrystal, "50");
  EXPECT_DOUBLE_EQ(doc.Hardware().ReferenceCrystal(), 40.9575);
  EXPECT_EQ(dlg.Control<CFilterEdit>(2000)->text(), "40.96MHz");
  ClickOk(dlg);
  // Reading the hardware data back from the image replaces the values edited live, so the next
  // check covers the stored form.
  UnpackAll(doc);
  EXPECT_DOUBLE_EQ(doc.Hardware().ReferenceCrystal(), 40.9575) << "stored as it was shown";
}

TEST_F(HardwareDlgTest, SpacingChangeLimitsTheCrystalVisibly) {
  doc.EditHardware().ApplyBandDefaults(Band::Uhf);
  doc.EditHardware().SetSpacing(3);
  // The spacing is set first because the range of the dividers depends on it: 99.99 fits at 10 kHz
  // steps but not at 5 kHz, where the range ends at 81.915.
  doc.EditHardware().SetReferenceCrystal(99.99);
  Packed();
  CHardwareDlg dlg(context);
  Show(dlg);
  EXPECT_EQ(dlg.Control<CFilterEdit>(2000)->text(), "99.99MHz");
  Choose(List(dlg, 2009), 0);  // 5 kHz steps: the dividers hold 81.915 MHz
  EXPECT_DOUBLE_EQ(doc.Hardware().ReferenceCrystal(), 81.915);
  // Shown as the packed divider reads back: 16383 x 5000 Hz x 0.000001 lies
  // just below the half.
  EXPECT_EQ(dlg.Control<CFilterEdit>(2000)->text(), "81.91MHz");
}

TEST_F(HardwareDlgTest, BandChangeAnsweredNoChangesNothing) {
  CHardwareDlg dlg(context);
  Show(dlg);
  // The answer must be queued before the choice, since the question is asked while the list change
  // is being handled. After No the list returns to position 0 and no edit is reported.
  prompter.answers = {Answer::No};
  Choose(List(dlg, 2006), 1);
  EXPECT_EQ(prompter.log, std::vector<std::string>{test::YesNo(sid::kBandChangeQuestion)});
  EXPECT_EQ(List(dlg, 2006)->currentIndex(), 0);
  EXPECT_EQ(doc.Hardware().band, Band::Vhf);
  EXPECT_FALSE(dlg.BandChanged());
  EXPECT_FALSE(modified);
}

TEST_F(HardwareDlgTest, BandChangeAnsweredYesResetsTheChannelsAtOk) {
  doc.SetDefaultSplit(5.0);
  doc.SetCameFromRadio(true);
  // One channel is switched off beforehand so that the loop after OK can show that the reset puts
  // it back in use.
  doc.EditChannels().Entry(3).inUse = false;
  CHardwareDlg dlg(context);
  Show(dlg);
  prompter.answers = {Answer::Yes};
  Choose(List(dlg, 2006), 1);
  EXPECT_EQ(Items(List(dlg, 2007)),
            QStringList({"400-430 MHz", "440-470 MHz", "450-485 MHz", "470-512 MHz"}));
  // Positions and range numbers differ: position 2 stands for range 4, 450-485 MHz. Its lower
  // edge, 450.0, is the frequency the channels receive at OK.
  EXPECT_EQ(List(dlg, 2007)->currentIndex(), 2);  // UHF default range 4
  EXPECT_EQ(Items(List(dlg, 2009)), QStringList({"5,6.25kHz  ", "10,12.5kHz "}));
  EXPECT_EQ(List(dlg, 2009)->currentIndex(), 0);
  EXPECT_EQ(List(dlg, 2008)->currentIndex(), 0);  // Lower
  EXPECT_DOUBLE_EQ(doc.DefaultSplit(), 5.0) << "the document's split waits for OK";
  ClickOk(dlg);
  for (const ChannelEntry& e : doc.Channels().channels) {
    EXPECT_TRUE(e.inUse);
    EXPECT_DOUBLE_EQ(e.rx, 450.0);
    EXPECT_DOUBLE_EQ(e.tx, 450.0);
  }
  EXPECT_DOUBLE_EQ(doc.DefaultSplit(), 0.0);
  EXPECT_FALSE(doc.CameFromRadio());
  EXPECT_EQ(dlg.RefreshCode(), kRefreshBand);
  UnpackAll(doc);
  EXPECT_EQ(doc.Hardware().band, Band::Uhf);
}

TEST_F(HardwareDlgTest, CancelAfterABandChangeRestoresEverythingButTheModifiedFlag) {
  doc.SetDefaultSplit(5.0);
  doc.SetCameFromRadio(true);
  // An unusual frequency makes a channel reset visible. The table copied below is the state that
  // Cancel has to bring back, together with band, spacing, split and the came-from-radio mark.
  doc.EditChannels().Entry(2).rx = 151.0;
  Packed();
  const ChannelTable channels = doc.Channels();
  CHardwareDlg dlg(context);
  Show(dlg);
  prompter.answers = {Answer::Yes};
  Choose(List(dlg, 2006), 1);
  ClickCancel(dlg);
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(doc.Channels().channels, channels.channels);
  EXPECT_EQ(doc.Hardware().band, Band::Vhf);
  EXPECT_EQ(doc.Hardware().spacing, 0);
  EXPECT_DOUBLE_EQ(doc.DefaultSplit(), 5.0);
  EXPECT_TRUE(doc.CameFromRadio());
  EXPECT_TRUE(modified);
  EXPECT_FALSE(dlg.BandChanged());
  EXPECT_EQ(dlg.RefreshCode(), kRefreshNone);
}

// Range 6 reaches beyond 174 MHz, so changing from it to 146-174 MHz requires a refit: 175.5 is
// cut to 174.0, and 150.0031 moves to 150.005. Changing from range 0 does not trigger one, and
// 175.5 stays although it lies outside the new range.
TEST_F(HardwareDlgTest, RefitOnlyWhenLeavingTheWideRange) {
  struct Case {
    int fromRange;
    int toPosition;
    bool refit;
  } cases[] = {{6, 1, true}, {0, 1, false}};
  for (const Case& c : cases) {
    // Each case starts from fresh defaults, because the previous pass has left its range and
    // channels in the document.
    SetDocumentDefaults(doc);
    doc.EditHardware().adjustmentRange = c.fromRange;
    Packed();
    doc.EditChannels().Entry(1).rx = 175.5;  // beyond 174 MHz, allowed only in range 6
    doc.EditChannels().Entry(2).tx = 150.0031;
    CHardwareDlg dlg(context);
    Show(dlg);
    Choose(List(dlg, 2007), c.toPosition);
    EXPECT_EQ(dlg.RefitNeeded(), c.refit);
    ClickOk(dlg);
    if (c.refit) {
      EXPECT_DOUBLE_EQ(doc.Channels().Entry(1).rx, 174.0);
      EXPECT_NEAR(doc.Channels().Entry(2).tx, 150.005, 1e-9);
      EXPECT_EQ(dlg.RefreshCode(), kRefreshAll);
    } else {
      EXPECT_DOUBLE_EQ(doc.Channels().Entry(1).rx, 175.5);
      EXPECT_EQ(dlg.RefreshCode(), kRefreshHeader);
    }
  }
}

TEST_F(HardwareDlgTest, ModelChangeRedrawsTheGrid) {
  CHardwareDlg dlg(context);
  Show(dlg);
  Choose(List(dlg, 2005), 0);
  EXPECT_EQ(doc.Hardware().model, 0);
  EXPECT_TRUE(modified);
  // A new model needs a full redraw, whereas the crystal and IF entries above need just the
  // header.
  EXPECT_EQ(dlg.RefreshCode(), kRefreshAll);
}

}  // namespace
}  // namespace rp58
