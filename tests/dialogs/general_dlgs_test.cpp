/*
 * Exercises the scan, power save, key function, marketing and special settings dialogs against a
 * radio image held in memory. A test prepares the document, builds a dialog from the shared
 * context, drives its controls and usually closes it with OK or Cancel. The outcome is then read
 * back from the raw image or the document, so that it shows what was stored and not just what was
 * displayed. The fixture's flags modified and marketingEdited record that an edit was reported,
 * and Cancel does not clear them. List texts are compared with their padding blanks.
 */
#include "dialog_fixture.h"
#include "dialogs/key_function_dlg.h"
#include "dialogs/marketing_dlg.h"
#include "dialogs/power_save_dlg.h"
#include "dialogs/scan_dlg.h"
#include "dialogs/misc_functions_dlg.h"
#include "image/general_settings.h"

namespace rp58 {
namespace {

using GeneralDlgTest = test::DialogTest;

TEST_F(GeneralDlgTest, ScanListsStorePositions) {
  ScanSettings scan;
  // Unpacking before the change lets Pack write the other scan values back as they were. It has to
  // happen before the dialog is built, so that the later choice of position 3 is a change from a
  // known 0.
  scan.Unpack(doc.RawImage());
  scan.resumeTime1 = 0;
  scan.Pack(doc.EditRawImage());
  CScanDlg dlg(context);
  Show(dlg);
  auto* resume = dlg.Control<QComboBox>(CScanDlg::kResume1);
  EXPECT_EQ(Items(resume).front(), "0.25 Secs");
  EXPECT_EQ(Items(resume).back(), "10 Secs");
  EXPECT_EQ(Items(dlg.Control<QComboBox>(CScanDlg::kRevert)),
            QStringList({"PRI Channel      ", "Channel Position  ", "Last Busy Channel"}));
  EXPECT_EQ(Items(dlg.Control<QComboBox>(CScanDlg::kDualWatch)),
            QStringList({"Disabled", "Enabled "}));
  Choose(resume, 3);
  EXPECT_TRUE(modified);
  ClickOk(dlg);
  scan.Unpack(doc.RawImage());
  EXPECT_EQ(scan.resumeTime1, 3);
}

// The choice itself reports the edit, before it is known whether OK or Cancel follows. Cancel
// leaves the image bytes equal to the copy taken at the start, but the report is not taken back.
TEST_F(GeneralDlgTest, ScanCancelLeavesTheImageButTheDocumentModified) {
  const RadioImage before = doc.RawImage();
  CScanDlg dlg(context);
  Show(dlg);
  Choose(dlg.Control<QComboBox>(CScanDlg::kTalkBack), 1);
  ClickCancel(dlg);
  EXPECT_EQ(doc.RawImage().bytes, before.bytes);
  EXPECT_TRUE(modified);
}

TEST_F(GeneralDlgTest, PowerSaveTagIsForTheKr418Only) {
  doc.EditHardware().model = 0;
  // This dialog is not shown: the tag field is already disabled when the constructor returns.
  CPowerSaveDlg kr416(context);
  EXPECT_FALSE(kr416.Control<CFilterEdit>(CPowerSaveDlg::kTag)->isEnabled());

  doc.EditHardware().model = 1;
  CPowerSaveDlg dlg(context);
  Show(dlg);
  auto* tag = dlg.Control<CFilterEdit>(CPowerSaveDlg::kTag);
  EXPECT_EQ(tag->text(), "SELFTEST");
  EXPECT_EQ(Items(dlg.Control<QComboBox>(CPowerSaveDlg::kTransmitTimer)).mid(0, 2),
            QStringList({"0.5 Mins", "1   Mins"}));
  EXPECT_EQ(Items(dlg.Control<QComboBox>(CPowerSaveDlg::kPenalty)).front(), "0  Secs");
  // The committed text is upper-cased and padded with blanks to eight characters, so "ab" becomes
  // "AB" and six blanks, as long as "SELFTEST".
  TypeInto(tag, "ab");
  Enter(tag);
  EXPECT_EQ(tag->text(), "AB      ");
  // Enter already moves the text into the dialog's own settings; the image is read only after OK.
  EXPECT_EQ(dlg.Settings().powerOnMessage, "AB      ");
  ClickOk(dlg);
  MiscSettings misc;
  misc.Unpack(doc.RawImage());
  EXPECT_EQ(misc.powerOnMessage, "AB      ");
}

TEST_F(GeneralDlgTest, KeyListsOfTheKr416) {
  doc.EditHardware().model = 0;
  CKeyFunctionDlg dlg(context);
  Show(dlg);
  auto* side = dlg.Control<QComboBox>(CKeyFunctionDlg::kFirstList);
  EXPECT_TRUE(side->isEnabled());
  // The four key lists have consecutive ids, so kFirstList + 1 to + 3 are the ones this model
  // cannot use.
  for (int key = 1; key < 4; ++key)
    EXPECT_FALSE(dlg.Control<QComboBox>(CKeyFunctionDlg::kFirstList + key)->isEnabled());
  const QStringList items = Items(side);
  EXPECT_FALSE(items.contains("Lock          "));
  EXPECT_FALSE(items.contains("Add/Del       "));
  EXPECT_EQ(side->currentText(), "Monitor       ");
}

TEST_F(GeneralDlgTest, KeyListsOfferAndWithholdUsedFunctions) {
  CKeyFunctionDlg dlg(context);  // KR-418, SIDE = Monitor
  Show(dlg);
  auto* side = dlg.Control<CDropComboBox>(CKeyFunctionDlg::kFirstList);
  auto* a = dlg.Control<CDropComboBox>(CKeyFunctionDlg::kFirstList + 1);
  EXPECT_TRUE(a->isEnabled());
  // The popup is opened before the items are read, so that they reflect the functions the other
  // keys hold at that moment. Monitor belongs to the side key here and is withheld from this list.
  a->showPopup();
  EXPECT_FALSE(Items(a).contains("Monitor       "));
  a->hidePopup();
  EXPECT_FALSE(Items(side).contains("Follow-Me DW  "));
  // Positions depend on which functions are currently withheld, so the entry is looked up by its
  // text and not by a fixed index.
  Choose(side, side->findText("None          "));
  EXPECT_EQ(dlg.Settings().side, 0);
  EXPECT_TRUE(modified);
  a->showPopup();
  EXPECT_TRUE(Items(a).contains("Monitor       "));
  Choose(a, a->findText("Monitor       "));
  a->hidePopup();
  // Monitor has moved to the other key, so this list must now withhold it, while its own
  // selection, None, survives the refilling. In the image None is 0 and Monitor is 1.
  side->showPopup();
  EXPECT_FALSE(Items(side).contains("Monitor       "));
  EXPECT_EQ(side->currentText(), "None          ");
  side->hidePopup();
  Accept(dlg);  // no focus condition in this dialog
  KeyFunctionSettings keys;
  keys.Unpack(doc.RawImage());
  EXPECT_EQ(keys.side, 0);
  EXPECT_EQ(keys.a, 1);
}

TEST_F(GeneralDlgTest, MarketingOutsideServiceModeIsGrey) {
  CMarketingDlg dlg(context);
  EXPECT_FALSE(dlg.Control<CFilterEdit>(CMarketingDlg::kProduction)->isEnabled());
  EXPECT_FALSE(dlg.Control<CFilterEdit>(CMarketingDlg::kSerial)->isEnabled());
}

// A number that is too short is filled up on Enter. "12" becomes "1200", and "3" becomes
// "3C000000": the second place of the serial number receives a C, the rest zeros. The edit is
// reported at Enter, before OK.
TEST_F(GeneralDlgTest, MarketingNumbersAreFilledUp) {
  context.serviceMode = true;
  CMarketingDlg dlg(context);
  Show(dlg);
  auto* production = dlg.Control<CFilterEdit>(CMarketingDlg::kProduction);
  auto* serial = dlg.Control<CFilterEdit>(CMarketingDlg::kSerial);
  EXPECT_EQ(production->text(), "0000");
  EXPECT_EQ(serial->text(), "1C010001");
  TypeInto(production, "12");
  Enter(production);
  EXPECT_EQ(production->text(), "1200");
  EXPECT_TRUE(marketingEdited);
  TypeInto(serial, "3");
  Enter(serial);
  EXPECT_EQ(serial->text(), "3C000000");
  ClickOk(dlg);
  MarketingInfo info;
  info.Unpack(doc.RawImage());
  EXPECT_EQ(info.productionNumber, "1200");
  EXPECT_EQ(info.serialNumber, "3C000000");
  EXPECT_EQ(dlg.RefreshCode(), kRefreshHeader);
}

// Enter commits the number and raises both flags. Cancel brings back "0000" in the document but
// leaves the flags set.
TEST_F(GeneralDlgTest, MarketingCancelThrowsTheCommitsAway) {
  context.serviceMode = true;
  CMarketingDlg dlg(context);
  Show(dlg);
  auto* production = dlg.Control<CFilterEdit>(CMarketingDlg::kProduction);
  TypeInto(production, "9");
  Enter(production);
  ClickCancel(dlg);
  EXPECT_EQ(doc.Marketing().productionNumber, "0000");
  EXPECT_TRUE(marketingEdited);
  EXPECT_TRUE(modified);
}

TEST_F(GeneralDlgTest, SplitIsLimitedAndCancelRestoresIt) {
  doc.SetDefaultSplit(5.0);
  CSpecialDlg dlg(context);
  Show(dlg);
  auto* split = dlg.Control<CFilterEdit>(CSpecialDlg::kSplit);
  EXPECT_EQ(split->text(), "5.0   MHz");
  // -150 lies below the lower limit, so Enter shows and keeps -99.9. The value waits in the
  // dialog, and Cancel leaves the document at 5.0.
  TypeInto(split, "-150");
  Enter(split);
  EXPECT_EQ(split->text(), "-99.9 MHz");
  EXPECT_DOUBLE_EQ(dlg.Split(), -99.9);
  ClickCancel(dlg);
  EXPECT_DOUBLE_EQ(doc.DefaultSplit(), 5.0);
  EXPECT_TRUE(modified);
}

TEST_F(GeneralDlgTest, SplitIsTakenAtOk) {
  doc.SetDefaultSplit(5.0);
  CSpecialDlg dlg(context);
  Show(dlg);
  auto* split = dlg.Control<CFilterEdit>(CSpecialDlg::kSplit);
  TypeInto(split, "-150");
  Enter(split);
  EXPECT_DOUBLE_EQ(doc.DefaultSplit(), 5.0);  // not while the dialog is open
  ClickOk(dlg);
  EXPECT_DOUBLE_EQ(doc.DefaultSplit(), -99.9);
}

TEST_F(GeneralDlgTest, SpecialListsByModel) {
  doc.EditHardware().model = 0;
  CSpecialDlg dlg(context);
  // The loop relies on consecutive ids from kBeep to kKeyHold. A control added between them would
  // be expected to be enabled on model 0 unless it is named in the condition below.
  for (int id = CSpecialDlg::kBeep; id <= CSpecialDlg::kKeyHold; ++id) {
    const bool kr418Only = id == CSpecialDlg::kLcdMode || id == CSpecialDlg::kKeyHold;
    EXPECT_EQ(dlg.Control<QComboBox>(id)->isEnabled(), !kr418Only) << id;
  }
  EXPECT_EQ(Items(dlg.Control<QComboBox>(CSpecialDlg::kLcdMode)),
            QStringList({"Key On      ", "Key On 5secs"}));
}

// The stored value 2 has an entry of its own only while it is the current value. The list then has
// four entries and positions equal values. After another choice it shrinks to three, and position
// 2 stands for value 3, so a position must not be stored without translation.
TEST_F(GeneralDlgTest, SquelchTailValueTwo) {
  MiscSettings misc;
  misc.Unpack(doc.RawImage());
  misc.squelchTail = 2;
  misc.Pack(doc.EditRawImage());
  CSpecialDlg dlg(context);
  Show(dlg);
  auto* tail = dlg.Control<QComboBox>(CSpecialDlg::kSquelchTail);
  EXPECT_EQ(Items(tail), QStringList({"Disabled", "No Tone ", "Rev. Burst ", "Rev. Burst "}));
  EXPECT_EQ(tail->currentIndex(), 2);
  Choose(tail, 1);
  EXPECT_EQ(dlg.Settings().squelchTail, 1);
  EXPECT_EQ(Items(tail), QStringList({"Disabled", "No Tone ", "Rev. Burst "}));
  EXPECT_EQ(tail->currentIndex(), 1);
  // The same position that stood for value 2 on opening is now stored as 3.
  Choose(tail, 2);
  EXPECT_EQ(dlg.Settings().squelchTail, 3);
  ClickOk(dlg);
  misc.Unpack(doc.RawImage());
  EXPECT_EQ(misc.squelchTail, 3);
}

}  // namespace
}  // namespace rp58
