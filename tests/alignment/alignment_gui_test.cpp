// The alignment dialogs and the raw image view through their widgets on the
// offscreen platform, against the virtual radio's alignment responder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/qt_test_app.h"
#include "support/scripted_prompter.h"
#include "align_fakes.h"
#include "alignment/adjust_value_dlg.h"
#include "alignment/align_script.h"
#include "alignment/alignment_dlg.h"
#include "alignment/alignment_host_qt.h"
#include "alignment/raw_view_dlg.h"
#include "document/document_file.h"

namespace rp58 {
namespace {

using testing::FakeHost;
using testing::ResponderLink;
using Bytes = std::vector<std::uint8_t>;

// Runs `act` on the slider dialog as soon as it is up (it runs modally).
void OnSliderDialog(std::function<void(CAdjustValueDlg&)> act) {
  // Arm this before the key press or double click that opens the dialog: that call returns only
  // once the dialog has closed. For the same reason `act` has to end by clicking OK or Cancel.
  test::OnModal(QStringLiteral("191"),
                [act](QWidget* w) { act(*qobject_cast<CAdjustValueDlg*>(w)); });
}

// `from` is a count taken earlier with Frames().size(), so the result holds just the frames sent
// after that moment. A count beyond the end is clamped and gives an empty list instead of an
// invalid range.
std::vector<AlignLogEntry> FramesSince(const ResponderLink& link, std::size_t from) {
  const auto all = link.Frames();
  return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

// Member order matters: the session is built on doc, link and host, so it is declared after them
// and destroyed before them. The dialogs are locals of the tests and go before the whole fixture,
// whose counter their error handler captures.
class AlignmentDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    SetDocumentDefaults(doc);
    // The distinct fill lets an expected number be traced to its byte: 102 comes from byte 256 and
    // 114 from byte 268, each being the offset minus 154.
    for (std::size_t at = 254; at <= 271; ++at)
      doc.EditHardware().SetAlignmentByte(at, static_cast<std::uint8_t>(at - 154));  // 100..117
    // These four offsets lie inside the range just filled, so this has to come after the loop.
    // With the slopes at 0 the tests can expect the stored bytes themselves as the displayed
    // values.
    for (std::size_t slope : {255, 269, 270, 271}) doc.EditHardware().SetAlignmentByte(slope, 0);
    doc.EditChannels().Entry(2).encodeKind = ToneKind::Dcs;
    doc.EditChannels().Entry(2).encodeDcs = 0;
    doc.EditChannels().Entry(2).narrow = true;
    // Packing writes the edited entries into the raw image and unpacking reads them back, so both
    // forms of the document agree before a session uses them.
    PackAll(doc);
    UnpackAll(doc);
    host.doc = &doc;
  }
  // ASSERT_EQ leaves only this helper when it fails, not the calling test. Edits to the document's
  // channels belong before this call, as the tests below do it.
  void Enter() { ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered); }
  // Needs an entered session. Building the dialog already selects a channel and so sends frames; a
  // test that counts frames must choose whether to take its starting count before or after this
  // call.
  std::unique_ptr<CAlignmentDlg> Dialog() {
    auto dlg = std::make_unique<CAlignmentDlg>(session);
    dlg->SetChannelErrorHandler([this] { ++channelErrors; });
    dlg->show();
    // Lets the pending show and layout events run, so that visibility and widget positions are
    // settled when a test reads them.
    QApplication::processEvents();
    return dlg;
  }

  DocumentData doc;
  ResponderLink link{testing::PollingAtStart()};  // the document's values are used
  FakeHost host;
  AlignmentSession session{doc, link, host};
  int channelErrors = 0;
};

TEST_F(AlignmentDlgTest, ShowsChannelValuesLabelsAndHidesToneItem) {
  doc.EditChannels().Entry(1).inUse = true;
  // With channel 5 left out, a row number no longer equals the channel number minus one: row 4
  // holds channel 6.
  doc.EditChannels().Entry(5).inUse = false;
  Enter();
  auto dlg = Dialog();
  EXPECT_EQ(dlg->windowTitle(), QStringLiteral("出厂设置"));
  QComboBox* list = dlg->ChannelList();
  EXPECT_EQ(list->count(), 15);
  EXPECT_EQ(list->itemText(0), QStringLiteral(" 1"));
  EXPECT_EQ(list->itemText(4), QStringLiteral(" 6"));
  EXPECT_EQ(dlg->ChannelValue(0)->text(), QStringLiteral("150.00000 "));
  EXPECT_EQ(dlg->ChannelValue(2)->text(), QStringLiteral("High"));
  EXPECT_EQ(dlg->ChannelValue(3)->text(), QStringLiteral("None "));
  EXPECT_EQ(dlg->ItemLabel(AlignItem::kRfPower)->text(), QStringLiteral("RF Power (High)"));
  EXPECT_EQ(dlg->ValueBox(AlignItem::kRfPower)->text(), QStringLiteral("102"));
  EXPECT_EQ(dlg->ValueBox(AlignItem::kMicSensitivity)->text(), QStringLiteral("114"));
  EXPECT_TRUE(dlg->ValueBox(AlignItem::kRfPower)->isReadOnly());
  EXPECT_FALSE(dlg->ValueBox(AlignItem::kToneDeviation)->isVisible());
  EXPECT_FALSE(dlg->ItemLabel(AlignItem::kToneDeviation)->isVisible());
  dlg->show();
  QApplication::processEvents();
  // Taken while item 3 is hidden, to be compared after channel 2 has made it visible.
  const QPoint belowWithout = dlg->ValueBox(AlignItem::kRfFrequency)->pos();

  // Channel 2: DCS 023, narrow.
  list->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
  // test emits it by hand to reach the dialog's handler.
  emit list->activated(1);
  // The session counts channels from 0, so channel 2 is 1 here and in the frames.
  EXPECT_EQ(session.CurrentChannel(), 1);
  EXPECT_EQ(dlg->ChannelValue(3)->text(), QStringLiteral("DCS  "));
  EXPECT_EQ(dlg->ChannelValue(4)->text(), QStringLiteral("023  "));
  EXPECT_EQ(dlg->ChannelValue(5)->text(), QStringLiteral("Narrow"));
  EXPECT_TRUE(dlg->ValueBox(AlignItem::kToneDeviation)->isVisible());
  EXPECT_EQ(dlg->ItemLabel(AlignItem::kToneDeviation)->text(), QStringLiteral("DCS Deviation"));
  // 109 is the fill value of byte 263, and the 105 below that of byte 259; channel 1, which is not
  // narrow, sends 104 from byte 258 instead.
  EXPECT_EQ(dlg->ValueBox(AlignItem::kToneDeviation)->text(), QStringLiteral("109"));
  EXPECT_EQ(dlg->ValueBox(AlignItem::kMaxDeviation)->text(), QStringLiteral("105"));
  QApplication::processEvents();
  // The row of item 3 is kept when it is empty: item 4 does not move.
  EXPECT_EQ(dlg->ValueBox(AlignItem::kRfFrequency)->pos(), belowWithout);
  // The distance must exceed the height of item 2's box by at least half a box more, which leaves
  // room for the empty row in between.
  EXPECT_GT(belowWithout.y(), dlg->ValueBox(AlignItem::kMaxDeviation)->pos().y() +
                                  dlg->ValueBox(AlignItem::kMaxDeviation)->height() +
                                  dlg->ValueBox(AlignItem::kToneDeviation)->height() / 2);
}

TEST_F(AlignmentDlgTest, RefusedChannelShowsChErrorAndKeepsThePrevious) {
  Enter();
  auto dlg = Dialog();
  // Set only after the dialog is up, so that entry and the first channel selection are still
  // answered normally.
  link.responder.SetOptions(testing::RefuseChannel(4));
  QComboBox* list = dlg->ChannelList();
  list->setCurrentIndex(4);
  emit list->activated(4);
  EXPECT_EQ(channelErrors, 1);
  // The test itself moved the list to row 4, so row 0 shows that the dialog put the selection back
  // after the refusal.
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(session.CurrentChannel(), 0);
}

TEST_F(AlignmentDlgTest, FirstListedChannelIsSelectedWhenChannelOneIsNotInUse) {
  doc.EditChannels().Entry(1).inUse = false;
  Enter();
  auto dlg = Dialog();
  EXPECT_EQ(dlg->ChannelList()->currentText(), QStringLiteral(" 2"));
  // Row 0 of the list stands for channel index 1 here, so the session must get the channel of the
  // row and not the row number.
  EXPECT_EQ(session.CurrentChannel(), 1);
  EXPECT_EQ(link.Frames().back().code, 0x32);
  EXPECT_EQ(FramesSince(link, 0)[3].data, Bytes{1});  // 0x30 0 at entry, then 0x30 1
}

TEST_F(AlignmentDlgTest, EnterOpensSliderWhoseMovesGoLiveAndOkStores) {
  Enter();
  auto dlg = Dialog();
  // Counted after the dialog has opened, which keeps the frames of entry and channel selection out
  // of the comparison at the end.
  const std::size_t before = link.Frames().size();
  bool sawDialog = false;
  OnSliderDialog([&](CAdjustValueDlg& slider) {
    sawDialog = true;
    EXPECT_EQ(slider.windowTitle(), QStringLiteral("MIC Sensitivity"));
    QSlider* s = slider.Slider();
    EXPECT_EQ(s->minimum(), 0);
    EXPECT_EQ(s->maximum(), 255);
    EXPECT_EQ(s->pageStep(), 20);
    EXPECT_EQ(s->singleStep(), 1);
    EXPECT_EQ(s->tickInterval(), 10);
    EXPECT_EQ(s->value(), 114);
    EXPECT_FALSE(slider.ValueBox()->isEnabled());
    EXPECT_FALSE(dlg->ValueBox(AlignItem::kRfPower)->isEnabled());
    s->setValue(120);
    // One single step takes 120 to 121 and sends a frame of its own, just as setValue does.
    QTest::keyClick(s, Qt::Key_Right);
    EXPECT_EQ(slider.ValueBox()->text(), QStringLiteral("121"));
    link.responder.SetOptions(testing::RefuseCode(0x3B));
    s->setValue(200);  // refused: back to 121
    EXPECT_EQ(s->value(), 121);
    EXPECT_EQ(slider.ValueBox()->text(), QStringLiteral("121"));
    // Lifts the refusal again, so that closing with OK runs against a radio that answers normally.
    link.responder.SetOptions({});
    slider.OkButton()->click();
  });
  QLineEdit* box = dlg->ValueBox(AlignItem::kMicSensitivity);
  box->setFocus();
  // Runs the lambda above inside this call; when it returns, the slider dialog has closed and the
  // result can be checked.
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_TRUE(sawDialog);
  EXPECT_TRUE(dlg->isVisible());  // Enter does not close the dialog
  EXPECT_EQ(box->text(), QStringLiteral("121"));
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(dlg->focusWidget(), box);
  EXPECT_EQ(doc.Hardware().AlignmentByte(268), 121);
  EXPECT_TRUE(session.Changed());

  const auto frames = FramesSince(link, before);
  std::vector<std::pair<std::uint8_t, Bytes>> got;
  for (const auto& f : frames) got.emplace_back(f.code, f.data);
  // The first four frames open the adjustment, with the current value 114 in the third. Then comes
  // one 0x3B for each move, including the refused 200, and 0x37 at the end. Falling back to 121
  // sends nothing.
  const std::vector<std::pair<std::uint8_t, Bytes>> expected = {
      {0x36, {}},    {0x32, {102}}, {0x3B, {114}}, {0x33, {104}},
      {0x3B, {120}}, {0x3B, {121}}, {0x3B, {200}}, {0x37, {}},
  };
  EXPECT_EQ(got, expected);
}

// The scripted path (rp58-cli align set) puts the same frames on the wire,
// in the same order, as a user giving the same values in the dialogs.
TEST_F(AlignmentDlgTest, ScriptedSettingsSendTheDialogPathsFrames) {
  doc.EditChannels().Entry(1).inUse = false;  // the dialog opens on channel 2 (DCS, narrow)
  // Channel 4 adds the CTCSS and low-power cases to the DCS and narrow ones of channel 2. Channel
  // 3 keeps no transmit tone, which a check further down relies on.
  doc.EditChannels().Entry(4).encodeKind = ToneKind::Ctcss;
  doc.EditChannels().Entry(4).encodeCtcss = 12;
  doc.EditChannels().Entry(4).lowPower = true;
  PackAll(doc);
  UnpackAll(doc);
  // Copied before the dialogs change anything, so that the scripted run starts from the same
  // document.
  const DocumentData start = doc;
  // Channels come in the order 2, 4, 3 with two settings each, so the run covers staying on the
  // channel selected at the start, changing channel, and going back to a lower one.
  const std::vector<AlignSetting> settings = {
      {2, AlignItem::kToneDeviation, 90},   {2, AlignItem::kRxSensitivity, 7},
      {4, AlignItem::kRfPower, 200},        {4, AlignItem::kToneDeviation, 33},
      {3, AlignItem::kMicSensitivity, 121}, {3, AlignItem::kRfFrequency, 255},
  };

  Enter();
  // Counted before the dialog exists, because its first channel selection belongs to the sequence
  // that the script must reproduce.
  const std::size_t before = link.Frames().size();
  {
    auto dlg = Dialog();
    auto* list = dlg->findChild<QComboBox*>(QStringLiteral("2860"));
    ASSERT_NE(list, nullptr);
    for (const AlignSetting& s : settings) {
      // Looks the row up by the channel number stored as item data, since channel 1 is missing
      // from the list and rows are shifted.
      const int index = list->findData(s.channel);
      // Choosing the current row again would send extra channel frames, so activated is emitted
      // only for a real change.
      if (index != list->currentIndex()) {
        list->setCurrentIndex(index);
        emit list->activated(index);
      }
      OnSliderDialog([&](CAdjustValueDlg& slider) {
        slider.Slider()->setValue(s.value);
        slider.OkButton()->click();
      });
      QLineEdit* box = dlg->ValueBox(s.item);
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Return);
    }
  }
  // Read after the block has destroyed the dialog, so frames sent on closing would count too.
  const auto dialogFrames = FramesSince(link, before);
  const HardwareSettings dialogResult = doc.Hardware();

  // A separate document, link, host and session keep the scripted run free of the values and
  // frames of the first one.
  DocumentData doc2 = start;
  ResponderLink link2{testing::PollingAtStart()};
  FakeHost host2;
  host2.doc = &doc2;
  AlignmentSession session2{doc2, link2, host2};
  ASSERT_EQ(session2.Enter(), AlignmentSession::EntryResult::kEntered);
  const std::size_t before2 = link2.Frames().size();
  // An empty text means the setting can be applied.
  for (const AlignSetting& setting : settings) EXPECT_EQ(AlignSettingProblem(doc2, setting), "");
  EXPECT_EQ(AlignSettingProblem(doc2, {3, AlignItem::kToneDeviation, 1}),
            "信道 3 没有发射音码（项目 3）");
  EXPECT_EQ(AlignSettingProblem(doc2, {1, AlignItem::kMicSensitivity, 1}), "信道 1 未使用");
  SetTextLanguage(TextLanguage::kEnglish);
  EXPECT_EQ(AlignSettingProblem(doc2, {1, AlignItem::kMicSensitivity, 1}), "channel 1 is not in use");
  EXPECT_EQ(AlignSettingProblem(doc2, {17, AlignItem::kMicSensitivity, 1}),
            "channel 17 does not exist (1 to 16)");
  // The language is global state, so it is set back to Chinese for the tests that follow.
  SetTextLanguage(TextLanguage::kChinese);
  const AlignApplied applied = ApplyAlignSettings(session2, settings);
  EXPECT_EQ(applied.stop, AlignStop::kNone) << applied.failed;
  const auto scriptFrames = FramesSince(link2, before2);

  // Keeps the comparison from passing on two empty or nearly empty lists: six settings must give
  // more than 18 frames.
  ASSERT_GT(dialogFrames.size(), settings.size() * 3);
  // Has to be an ASSERT, because the loop below indexes both lists with one counter.
  ASSERT_EQ(scriptFrames.size(), dialogFrames.size());
  for (std::size_t i = 0; i < dialogFrames.size(); ++i) {
    EXPECT_EQ(scriptFrames[i].code, dialogFrames[i].code) << "frame " << i;
    EXPECT_EQ(scriptFrames[i].data, dialogFrames[i].data) << "frame " << i;
  }
  for (std::size_t at = 254; at <= 271; ++at)
    EXPECT_EQ(doc2.Hardware().AlignmentByte(at), dialogResult.AlignmentByte(at)) << at;
}

// Settings are applied one after the other: the refused one stores nothing, while the one before
// it stays stored.
TEST_F(AlignmentDlgTest, ScriptedSettingRefusedByTheRadioStopsAndStoresNothing) {
  Enter();
  link.responder.SetOptions(testing::RefuseCode(0x3B));
  const DocumentData before = doc;
  const AlignApplied applied = ApplyAlignSettings(
      session, {{1, AlignItem::kRxSensitivity, 9}, {1, AlignItem::kMicSensitivity, 50}});
  EXPECT_EQ(applied.stop, AlignStop::kValue);
  EXPECT_EQ(applied.result, AlignResult::kWrongAnswer);
  // Index into the list of settings, counted from 0, so 1 is the microphone setting.
  EXPECT_EQ(applied.failed, 1u);
  EXPECT_EQ(doc.Hardware().AlignmentByte(268), before.Hardware().AlignmentByte(268));
  EXPECT_NE(doc.Hardware().AlignmentByte(254), before.Hardware().AlignmentByte(254));  // the first
  EXPECT_EQ(link.Frames().back().code, 0x37);  // transmitting stopped
}

TEST_F(AlignmentDlgTest, DoubleClickAdjustsAndCancelStoresNothing) {
  Enter();
  auto dlg = Dialog();
  bool sawDialog = false;
  OnSliderDialog([&](CAdjustValueDlg& slider) {
    sawDialog = true;
    EXPECT_EQ(slider.windowTitle(), QStringLiteral("RX Sensitivity"));
    slider.Slider()->setValue(50);
    slider.CancelButton()->click();
  });
  QTest::mouseDClick(dlg->ValueBox(AlignItem::kRxSensitivity), Qt::LeftButton);
  ASSERT_TRUE(sawDialog);
  // Still the fill value 100, although the slider had been moved to 50 before Cancel.
  EXPECT_EQ(doc.Hardware().AlignmentByte(254), 100);
  EXPECT_FALSE(session.Changed());
  EXPECT_EQ(link.Frames().back().code, 0x37);
}

TEST_F(AlignmentDlgTest, HiddenToneItemAndOtherKeysStartNothing) {
  Enter();
  auto dlg = Dialog();
  const std::size_t before = link.Frames().size();
  // Called directly because a hidden box can take no key or click. It must return without opening
  // the slider dialog, as nothing is armed here to close one.
  dlg->Adjust(AlignItem::kToneDeviation);  // no transmit tone on channel 1
  QLineEdit* box = dlg->ValueBox(AlignItem::kRfFrequency);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Space);
  QTest::keyClick(box, Qt::Key_A);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(link.Frames().size(), before);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AlignmentDlgTest, OkClosesOnlyWithFocusOnOk) {
  Enter();
  auto dlg = Dialog();
  dlg->ChannelList()->setFocus();
  QTest::keyClick(dlg->ChannelList(), Qt::Key_Return);
  // Even a direct accept() must leave the dialog open while the focus is on the channel list.
  dlg->accept();
  EXPECT_TRUE(dlg->isVisible());
  dlg->OkButton()->setFocus();
  QTest::keyClick(dlg->OkButton(), Qt::Key_Return);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST(QtAlignmentHostTest, WaitKeepsPaintingAndRunsTimers) {
  test::TestApp();
  test::ScriptedPrompter prompter;
  QtAlignmentHost host(prompter);
  struct Painted : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
  } target;
  target.resize(50, 50);
  target.show();
  QApplication::processEvents();
  // Drops the paints caused by showing the window, so that only those during Wait are counted.
  target.paints = 0;
  // update() merely schedules a paint, which happens only if Wait processes events.
  target.update();
  bool timerRan = false;
  QTimer::singleShot(10, [&] { timerRan = true; });
  QElapsedTimer clock;
  clock.start();
  host.Wait(60);
  // Five milliseconds of slack allow for coarse timers.
  EXPECT_GE(clock.elapsed(), 55);
  EXPECT_TRUE(timerRan);
  EXPECT_GE(target.paints, 1);
}

// Bytes 0..421 are the image, 422..429 the trailer of the document file.
TEST(RawViewDlgTest, LastRowAndHeaders) {
  test::TestApp();
  DocumentData doc;
  SetDocumentDefaults(doc);
  // The cast wraps at 256, so a cell shows the low byte of its offset: 0x1a5 reads a5.
  for (std::size_t i = 0; i < kImageSize; ++i) doc.EditRawImage()[i] = static_cast<std::uint8_t>(i);
  // A value below 0x10 at the start of the last row shows that cells are padded to two digits.
  doc.EditRawImage()[0x1a0] = 0x0A;
  const DocumentFileBytes bytes = EncodeDocumentFile(doc.RawImage(), 12.5);
  CRawViewDlg dlg(bytes);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("File Data"));
  EXPECT_EQ(dlg.Table()->objectName(), QStringLiteral("1174"));
  // CellText counts the headers as row 0 and column 0, hence the added 1. The 430 bytes fill 27
  // rows of 16, the last one partly, which makes 28.
  EXPECT_EQ(dlg.Table()->rowCount() + 1, 28);
  EXPECT_EQ(dlg.Table()->columnCount() + 1, 17);
  EXPECT_EQ(dlg.CellText(0, 1), QStringLiteral("00"));
  EXPECT_EQ(dlg.CellText(0, 16), QStringLiteral("0f"));
  EXPECT_EQ(dlg.CellText(1, 0), QStringLiteral("00000h"));
  EXPECT_EQ(dlg.CellText(27, 0), QStringLiteral("001a0h"));
  // Row 2 starts at offset 0x10 and column 3 is its third byte, so the cell shows offset 0x12.
  EXPECT_EQ(dlg.CellText(2, 3), QStringLiteral("12"));
  // The last row: image bytes 1a0..1a5, the eight trailer bytes, two empty cells.
  EXPECT_EQ(dlg.CellText(27, 1), QStringLiteral("0a"));
  EXPECT_EQ(dlg.CellText(27, 6), QStringLiteral("a5"));
  // Column 7 is byte 422, the first after the image, and column 14 is byte 429, the last of the
  // file.
  for (int c = 7; c <= 14; ++c)
    EXPECT_EQ(dlg.CellText(27, c),
              QStringLiteral("%1").arg(bytes[kImageSize + static_cast<std::size_t>(c - 7)], 2, 16,
                                       QLatin1Char('0')))
        << c;
  EXPECT_EQ(dlg.CellText(27, 14), QStringLiteral("40"));  // 12.5 as a double ends 29 40
  EXPECT_EQ(dlg.CellText(27, 15), QString());
  EXPECT_EQ(dlg.CellText(27, 16), QString());
  EXPECT_EQ(dlg.ColumnAlignment(3), Qt::AlignHCenter | Qt::AlignTop);
  // A twip is 1/1440 inch, so at 96 dots per inch 400 twips are 26.7 pixels and 1000 are 66.7; the
  // tolerance of 1 covers the rounding.
  EXPECT_NEAR(dlg.ColumnWidth(1), 27, 1);  // 400 twips
  EXPECT_NEAR(dlg.ColumnWidth(0), 67, 1);  // 1000 twips
  EXPECT_EQ(dlg.Table()->editTriggers(), QAbstractItemView::NoEditTriggers);
  dlg.show();
  dlg.OkButton()->click();
  EXPECT_FALSE(dlg.isVisible());
}

}  // namespace
}  // namespace rp58
