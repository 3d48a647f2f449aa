/*
 * Checks the framing and result codes of single alignment commands, then whole sessions from entry
 * to exit. The command tests use a scripted link; the session tests join a document, a responder
 * link and a fake host, and judge a run by the frames logged, the host calls recorded and the
 * bytes left in the document. Document and radio start with different adjustment bytes, so a value
 * shows which side it came from. A session has to be entered before channels are selected or items
 * adjusted, and the responder's options are changed between steps to bring on refusals and
 * silence.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/clone_fakes.h"
#include "align_fakes.h"
#include "alignment/align_link.h"
#include "alignment/alignment_session.h"

namespace rp58 {
namespace {

using testing::B;
using testing::FakeHost;
using testing::ResponderLink;
using testing::ScriptedLink;
using Bytes = std::vector<std::uint8_t>;

// Each case sends the same command and varies what comes in after the echoes. A timeout is
// tolerated twice; the third ends the wait with kNoAck, although the script still holds an 0x06
// behind it.
TEST(SendAlignCommandTest, ResultCodes) {
  const struct {
    const char* name;
    std::vector<testing::Rx> answers;
    AlignResult result;
  } cases[] = {
      {"ack", {B(0x06)}, AlignResult::kOk},
      {"other byte", {B(0x15)}, AlignResult::kWrongAnswer},
      {"line error", {testing::kLineError}, AlignResult::kSendFailed},
      {"gone", {testing::kGone}, AlignResult::kSendFailed},
      {"two timeouts, then ack", {testing::kSilence, testing::kSilence, B(0x06)}, AlignResult::kOk},
      {"three timeouts",
       {testing::kSilence, testing::kSilence, testing::kSilence, B(0x06)},
       AlignResult::kNoAck},
  };
  for (const auto& c : cases) {
    ScriptedLink link;
    link.Add(c.answers);
    EXPECT_EQ(SendAlignCommand(link, SelectChannelCommand(3)), c.result) << c.name;
    // The second byte counts the data and the checksum, here 2, and the last is the sum of those
    // before it: 0x30 + 0x02 + 0x03 = 0x35. The frame goes out whole in all cases, since the
    // faults come after it.
    EXPECT_EQ(link.sent, (Bytes{0x30, 0x02, 0x03, 0x35})) << c.name;
    EXPECT_EQ(link.purges, 1) << c.name;
  }
}

TEST(SendAlignCommandTest, StopsAtFailedSendAndSkipsReadWithoutAck) {
  ScriptedLink link;
  // Sending checks the echo of a byte before going on to the next. With the echo of byte 1
  // missing, the data and checksum bytes are never sent.
  link.echoFaults[1] = ByteResult::kTimeout;  // no echo for the length byte
  EXPECT_EQ(SendAlignCommand(link, LevelCommand(9)), AlignResult::kSendFailed);
  EXPECT_EQ(link.sent, (Bytes{0x32, 0x02}));

  ScriptedLink quiet;
  quiet.Add(B(0x15));
  // The end command expects no acknowledgement, so it reports kOk without looking at the queued
  // 0x15. With no data its length byte is 1, for the checksum alone.
  EXPECT_EQ(SendAlignCommand(quiet, EndAlignmentCommand()), AlignResult::kOk);
  EXPECT_EQ(quiet.sent, (Bytes{0x38, 0x01, 0x39}));
  EXPECT_EQ(quiet.script.size(), 1u);  // the answer was never read
}

// A VHF document on 146-174 MHz with distinct alignment values; the radio
// holds the same image with other adjustment bytes.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDocumentDefaults(doc);
    for (std::size_t at = 254; at <= 271; ++at)
      doc.EditHardware().SetAlignmentByte(at, static_cast<std::uint8_t>(at - 154));  // 100..117
    // These four bytes are the slopes, as the loop below names them. At zero they leave the other
    // bytes to go out as stored, so the tests can expect 50 on the wire for a stored 50.
    doc.EditHardware().SetAlignmentByte(255, 0);
    doc.EditHardware().SetAlignmentByte(269, 0);
    doc.EditHardware().SetAlignmentByte(270, 0);
    doc.EditHardware().SetAlignmentByte(271, 0);
    // Entries count from 1 and the session's channels from 0, so this one is reached with
    // SelectChannel(2).
    doc.EditChannels().Entry(3).encodeKind = ToneKind::Ctcss;
    doc.EditChannels().Entry(3).encodeCtcss = 39;  // 159.8 Hz, number 27
    PackAll(doc);
    // Unpacking straight after packing makes the fields agree with the raw image before the
    // radio's copy is taken from it.
    UnpackAll(doc);
    host.doc = &doc;
    host.radio = doc.RawImage();
    // The radio's bytes run from 50 to 67, each 50 below the document's: byte 254 is 50 in the
    // radio and 100 in the document. The loop also overwrites the slopes, which are therefore
    // cleared again afterwards.
    for (std::size_t at = 254; at <= 271; ++at)
      host.radio[at] = static_cast<std::uint8_t>(at - 204);
    for (std::size_t slope : {255, 269, 270, 271}) host.radio[slope] = 0;
  }
  // Keeps the order of sending and includes refused frames, so callers can count attempts as well
  // as successes.
  std::vector<AlignLogEntry> FramesWith(std::uint8_t code) const {
    std::vector<AlignLogEntry> out;
    for (const AlignLogEntry& e : link.Frames())
      if (e.code == code) out.push_back(e);
    return out;
  }

  DocumentData doc;
  ResponderLink link;
  FakeHost host;
  AlignmentSession session{doc, link, host};
};

TEST_F(SessionTest, EntryReadsSwitchesAndSelectsChannelOne) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"caution", "read"}));
  // The fake host records the waits without sleeping, which lets the test check their lengths and
  // order at no cost in time.
  EXPECT_EQ(host.waits, (std::vector<int>{20, 1500}));
  // The radio's adjustment values came with the read: 254 is 50, 266 62, 267 63.
  EXPECT_EQ(doc.Hardware().AlignmentByte(254), 50);
  // Two bare bytes switch the radio over before the first frame. In the bare entries -1 stands
  // where the frames have the answer 0x06; the closing number of a frame is its length byte, so
  // two data bytes give 3.
  const std::vector<AlignLogEntry> expected = {
      {false, 0x38, {}, true, -1, 0},        {false, 0x30, {}, true, -1, 0},
      {true, 0x30, {0}, true, 0x06, 2},      {true, 0x32, {50}, true, 0x06, 2},
      {true, 0x39, {62, 63}, true, 0x06, 3},
  };
  EXPECT_EQ(link.responder.Log(), expected);
  EXPECT_EQ(session.CurrentChannel(), 0);
  EXPECT_FALSE(session.Changed());
  EXPECT_EQ(link.responder.CurrentState(), AlignResponder::State::kAlign);
}

TEST_F(SessionTest, RadioAlreadyPollingIsNotRead) {
  // Needs its own link and session, because the fixture's responder does not poll at the start.
  ResponderLink polling(testing::PollingAtStart());
  AlignmentSession s(doc, polling, host);
  ASSERT_EQ(s.Enter(), AlignmentSession::EntryResult::kEntered);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"caution"}));
  // A radio that is read first gets 0x38 before 0x30; here the first byte is already 0x30.
  EXPECT_EQ(polling.sent.front(), 0x30);  // straight to the mode switch
  // The document's own values are used.
  EXPECT_EQ(polling.Frames()[1].data, Bytes{100});
}

// In the last case ReadRadio returns true but leaves the document as it was, so the entry has to
// notice for itself that nothing was read. The other two stop at an explicit no.
TEST_F(SessionTest, FailedEntriesStopBeforeTheModeSwitch) {
  const struct {
    const char* name;
    bool caution, cancel, replaces;
    AlignmentSession::EntryResult result;
  } cases[] = {
      {"caution No", false, false, true, AlignmentSession::EntryResult::kDeclined},
      {"read cancelled", true, true, true, AlignmentSession::EntryResult::kFailed},
      {"read declined", true, false, false, AlignmentSession::EntryResult::kFailed},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one run from influencing the next.
    DocumentData d = doc;
    ResponderLink l;
    FakeHost h;
    h.doc = &d;
    h.caution = c.caution;
    h.readCancelled = c.cancel;
    h.readReplaces = c.replaces;
    AlignmentSession s(d, l, h);
    bool dialogShown = false;
    // The assignment yields true, so the callback would both leave a trace and confirm the dialog
    // if it were ever called.
    EXPECT_EQ(s.Run([&](AlignmentSession&) { return dialogShown = true; }), c.result) << c.name;
    EXPECT_FALSE(dialogShown) << c.name;
    EXPECT_TRUE(l.sent.empty()) << c.name;
    // The view is refreshed even when the entry fails.
    EXPECT_EQ(h.calls.back(), "refresh") << c.name;
    EXPECT_EQ(h.writes, 0) << c.name;
  }
}

TEST_F(SessionTest, RefusedChannelZeroEndsEntry) {
  // Index 0 is the channel the entry itself selects. Its refusal stops the sequence before the
  // 0x39 frame, the last one of a normal entry.
  link.responder.SetOptions(testing::RefuseChannel(0));
  EXPECT_EQ(session.Enter(), AlignmentSession::EntryResult::kFailed);
  EXPECT_TRUE(FramesWith(0x39).empty());
}

TEST_F(SessionTest, WithoutPollEntryGoesOnAfterThirtyAttempts) {
  link.mutePolls = true;
  EXPECT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  // Each unsuccessful attempt idles once, so the idle count equals the number of attempts. The
  // exit below adds its own bounded number of reads and then gives up too.
  EXPECT_EQ(host.idles, AlignmentSession::kPollAttempts);
  session.Exit();
  EXPECT_EQ(host.idles, AlignmentSession::kPollAttempts + AlignmentSession::kExitReads);
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "read"), 1);
}

TEST_F(SessionTest, ChannelChoiceAndRefusal) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  link.responder.SetOptions(testing::RefuseChannel(5));
  EXPECT_TRUE(session.SelectChannel(2));
  EXPECT_EQ(session.CurrentChannel(), 2);
  EXPECT_FALSE(session.SelectChannel(5));
  EXPECT_EQ(session.CurrentChannel(), 2);
  const auto selects = FramesWith(0x30);
  ASSERT_EQ(selects.size(), 3u);
  EXPECT_EQ(selects[1].data, Bytes{2});
  EXPECT_EQ(selects[2].answer, 0x15);
  // One came with the entry and one with channel 2. A refused selection keeps the old channel and
  // sends nothing further.
  EXPECT_EQ(FramesWith(0x32).size(), 2u);  // no sensitivity after the refusal
}

TEST_F(SessionTest, AdjustSendsPreparationLiveValuesAndStop) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  ASSERT_TRUE(session.SelectChannel(2));  // channel 3: CTCSS 159.8 Hz, wide
  const std::size_t before = link.Frames().size();
  EXPECT_EQ(session.BeginAdjust(AlignItem::kToneDeviation), 56);  // byte 260 of the radio
  EXPECT_TRUE(session.Transmitting());
  EXPECT_TRUE(session.MoveTo(56));  // no movement, nothing sent
  EXPECT_TRUE(session.MoveTo(70));
  EXPECT_TRUE(session.MoveTo(71));
  session.EndAdjust(true);
  const std::vector<AlignLogEntry> all = link.Frames();
  // Cuts off the frames of the entry and the channel selection, leaving those of the adjustment.
  const std::vector<AlignLogEntry> frames(all.begin() + static_cast<long>(before), all.end());
  const std::uint8_t level = 60;  // byte 264 of the radio, wide
  // 0x36 starts transmission, then three stored values are sent: 52, 64 and 54 from bytes 256, 268
  // and 258. The 0x34 frames carry the live value, the level and the tone number; the first has
  // the starting value 56, and MoveTo(56) adds no second one. 0x37 stops.
  const std::vector<std::pair<std::uint8_t, Bytes>> expected = {
      {0x36, {}},
      {0x32, {52}},
      {0x3B, {64}},
      {0x33, {54}},
      {0x34, {56, level, 27}},
      {0x34, {70, level, 27}},
      {0x34, {71, level, 27}},
      {0x37, {}},
  };
  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(frames[i].code, expected[i].first) << i;
    EXPECT_EQ(frames[i].data, expected[i].second) << i;
    EXPECT_TRUE(frames[i].sumOk) << i;
  }
  EXPECT_EQ(doc.Hardware().AlignmentByte(260), 71);
  EXPECT_TRUE(session.Changed());
}

TEST_F(SessionTest, RefusedMovementKeepsValueAndCancelStoresNothing) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  link.responder.SetOptions(testing::RefuseCode(0x3B));
  EXPECT_EQ(session.BeginAdjust(AlignItem::kMicSensitivity), 64);
  // A refused value is not taken over, so the adjustment stays at 64 and can go on from there.
  EXPECT_FALSE(session.MoveTo(80));
  EXPECT_EQ(session.AdjustValue(), 64);
  link.responder.SetOptions({});
  EXPECT_TRUE(session.MoveTo(81));
  session.EndAdjust(false);
  // The 81 was accepted by the radio but lived in the adjustment alone; ending with false drops
  // it.
  EXPECT_EQ(doc.Hardware().AlignmentByte(268), 64);
  EXPECT_FALSE(session.Changed());
  EXPECT_EQ(link.Frames().back().code, 0x37);
}

TEST_F(SessionTest, PowerWithoutTransmitChangesSilently) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  // With no answer to 0x36 the session does not count as transmitting. Movements then succeed and
  // change the value without sending a frame.
  link.responder.SetOptions(testing::SilentCode(0x36));
  session.BeginAdjust(AlignItem::kRfPower);
  EXPECT_FALSE(session.Transmitting());
  const std::size_t before = link.Frames().size();
  EXPECT_TRUE(session.MoveTo(90));
  EXPECT_EQ(link.Frames().size(), before);
  session.EndAdjust(true);
  EXPECT_EQ(link.Frames().back().code, 0x37);  // stop is sent in every case
  EXPECT_EQ(doc.Hardware().AlignmentByte(256), 90);
}

TEST_F(SessionTest, ReceiveSensitivityStartsNoTransmission) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  const std::size_t before = link.Frames().size();
  EXPECT_EQ(session.BeginAdjust(AlignItem::kRxSensitivity), 50);
  EXPECT_TRUE(session.MoveTo(40));
  session.EndAdjust(true);
  const auto frames = link.Frames();
  // Two frames in all, the moved value and the stop: beginning this item sends nothing.
  ASSERT_EQ(frames.size(), before + 2);
  EXPECT_EQ(frames[before].code, 0x32);
  EXPECT_EQ(frames[before].data, Bytes{40});
  EXPECT_EQ(frames[before + 1].code, 0x37);
}

TEST_F(SessionTest, ConfirmedRunWritesTheNewAdjustmentBlock) {
  const auto result = session.Run([](AlignmentSession& s) {
    s.BeginAdjust(AlignItem::kMicSensitivity);
    s.MoveTo(200);
    s.EndAdjust(true);
    s.BeginAdjust(AlignItem::kRfFrequency);
    s.MoveTo(10);
    s.EndAdjust(true);
    return true;
  });
  ASSERT_EQ(result, AlignmentSession::EntryResult::kEntered);
  // The first refresh falls between the read and the callback's end, the second after the write.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"caution", "read", "refresh", "overwrite",
                                                  "write", "refresh"}));
  EXPECT_EQ(host.waits, (std::vector<int>{20, 1500, 10, 200}));
  EXPECT_EQ(host.radio[268], 200);
  EXPECT_EQ(host.radio[267], 10);
  EXPECT_EQ(host.radio[256], 52);  // untouched items keep the radio's values
  // Bytes 418 and 419 hold the checksum, high byte first. The match shows it was brought up to
  // date for the new adjustment bytes.
  EXPECT_EQ(ComputeChecksum(host.radio), host.radio[418] * 256 + host.radio[419]);
  const auto log = link.responder.Log();
  EXPECT_EQ(log[log.size() - 2], (AlignLogEntry{true, 0x38, {}, true, -1, 1}));
  EXPECT_EQ(log.back(), (AlignLogEntry{false, 0x20, {}, true, -1, 0}));
  EXPECT_GE(link.purges, 1);
  EXPECT_EQ(doc.Hardware().AlignmentByte(268), 200);
}

TEST_F(SessionTest, CancelledOrDeclinedRunWritesNothingAndRestores) {
  for (const bool cancelDialog : {true, false}) {
    // The previous pass has changed the document, so both it and the radio image are set up anew.
    SetUp();
    ResponderLink l;
    FakeHost h;
    h.doc = &doc;
    h.radio = host.radio;
    h.overwrite = false;
    AlignmentSession s(doc, l, h);
    s.Run([&](AlignmentSession& run) {
      // Two items are changed, so that restoring just the last one adjusted would be caught.
      for (const AlignItem item : {AlignItem::kMicSensitivity, AlignItem::kMaxDeviation}) {
        run.BeginAdjust(item);
        run.MoveTo(222);
        run.EndAdjust(true);
      }
      return !cancelDialog;
    });
    EXPECT_EQ(h.writes, 0) << cancelDialog;
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "overwrite"), cancelDialog ? 0 : 1);
    // The unpack after the run drops what was not written.
    EXPECT_EQ(doc.Hardware().AlignmentByte(268), 64) << cancelDialog;
    EXPECT_EQ(doc.Hardware().AlignmentByte(258), 54) << cancelDialog;
    EXPECT_EQ(l.responder.Log().back(), (AlignLogEntry{false, 0x20, {}, true, -1, 0}));
  }
}

TEST_F(SessionTest, ExitWithoutPollSendsNoAnswer) {
  ASSERT_EQ(session.Enter(), AlignmentSession::EntryResult::kEntered);
  link.mutePolls = true;
  host.waits.clear();
  const long reads = link.reads;
  session.Exit();
  // The end command 0x38, 0x01, 0x39 accounts for the three echoes; the remaining reads look for a
  // poll. Without one, the waits of a normal exit and the closing 0x20 are left out.
  EXPECT_EQ(link.reads - reads, 3 + AlignmentSession::kExitReads);  // three echoes first
  EXPECT_TRUE(host.waits.empty());
  EXPECT_NE(link.sent.back(), 0x20);
}

}  // namespace
}  // namespace rp58
