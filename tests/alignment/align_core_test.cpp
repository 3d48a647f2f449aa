/*
 * Tests the radio alignment core: the command frames, the item values, the storing of adjusted
 * values and the display texts. The frame and text tests work on bare settings and channels, while
 * the fixture tests use a whole document. There a test writes base and slope bytes into the
 * alignment area, has the channel offsets derived from them, and reads the result back through
 * AlignItemValue. StoreAlignItem goes the other way, from a wanted value to a base byte, and
 * derives the offsets again.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "alignment/align_frames.h"
#include "alignment/align_item.h"
#include "alignment/align_texts.h"
#include "image/document_data.h"

namespace rp58 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the frame into a vector so that a whole frame can be compared with a literal list of
// bytes. The frame is held in `f` so that both iterators come from the same object.
Bytes FrameOf(const AlignCommand& c) {
  const AlignFrame f = MakeAlignFrame(c);
  return {f.Bytes().begin(), f.Bytes().end()};
}

// A VHF document whose adjustment range is 146-174 MHz, all slopes 0.
class AlignFixture : public ::testing::Test {
 protected:
  // Some tests also call this by hand between table rows, so it must bring the whole document back
  // to the same start.
  void SetUp() override {
    SetDocumentDefaults(doc);
    // Packing and unpacking puts the defaults through their stored form before a test edits them.
    PackAll(doc);
    UnpackAll(doc);
    // The expected numbers below rest on this 28 MHz span: 160 MHz is (160 - 146) / 28 = 0.5 of
    // the way, 174 MHz is 1.
    ASSERT_EQ(hw().rangeLower[hw().adjustmentRange], 146.0);
    ASSERT_EQ(hw().rangeUpper[hw().adjustmentRange], 174.0);
    // Clears the 18 bytes that hold the bases and slopes used here, so a test sees only what it
    // sets itself.
    for (std::size_t at = 254; at <= 271; ++at) hw().SetAlignmentByte(at, 0);
  }
  HardwareSettings& hw() { return doc.EditHardware(); }
  ChannelEntry& ch(int index) {
    return doc.EditChannels().channels[static_cast<std::size_t>(index)];
  }
  // Needed after a slope, base or frequency is changed directly, as AlignItemValue works from the
  // offsets stored in the channel.
  void Derive() {
    for (ChannelEntry& e : doc.EditChannels().channels) {
      ChannelTable::DeriveTransmitOffsets(e, hw());
      ChannelTable::DeriveReceiveOffsets(e, hw());
    }
  }
  // The final value, base plus offset after limiting; tests that need the base alone call
  // AlignItemValue themselves.
  int Value(int index, AlignItem item) { return AlignItemValue(hw(), ch(index), item).value; }
  void Store(int index, AlignItem item, int v) {
    StoreAlignItem(hw(), doc.EditChannels(), index, item, v);
  }
  DocumentData doc;
};

// The second byte counts what follows it, the sum included, and the sum is the low 8 bits of all
// bytes before it. Selecting channel 3 gives 0x30 + 0x02 + 0x03 = 0x35; level 0xFF gives 0x133,
// sent as 0x33.
TEST(AlignFrameTest, FramesCarryLengthDataAndSum) {
  HardwareSettings hw;
  // These two bytes reappear in the last two rows: 0x40 after the value in the DCS frame, 0xF0
  // before the value in the RF frequency frame.
  hw.SetAlignmentByte(265, 0x40);
  hw.SetAlignmentByte(266, 0xF0);
  ChannelEntry dcs;
  dcs.encodeKind = ToneKind::Dcs;
  // Index 5 is sent as 0x06, one higher.
  dcs.encodeDcs = 5;
  const struct {
    AlignCommand command;
    Bytes bytes;
    // Whether the sender waits for an acknowledgement; the end command is the one row that does
    // not.
    bool ack;
  } cases[] = {
      {SelectChannelCommand(3), {0x30, 0x02, 0x03, 0x35}, true},
      {StartTransmitCommand(), {0x36, 0x01, 0x37}, true},
      {StopTransmitCommand(), {0x37, 0x01, 0x38}, true},
      {EndAlignmentCommand(), {0x38, 0x01, 0x39}, false},
      {LevelCommand(0xFF), {0x32, 0x02, 0xFF, 0x33}, true},
      {DeviationCommand(0x10), {0x33, 0x02, 0x10, 0x45}, true},
      {MicSensitivityCommand(0x80), {0x3B, 0x02, 0x80, 0xBD}, true},
      {CtcssDeviationCommand(0x90, 0xDB, 27), {0x34, 0x04, 0x90, 0xDB, 0x1B, 0xBE}, true},
      // Items map to their commands; the sum wraps at 8 bits.
      {*ItemCommand(hw, dcs, AlignItem::kToneDeviation, 0x20),
       {0x35, 0x04, 0x20, 0x40, 0x06, 0x9F},
       true},
      {*ItemCommand(hw, dcs, AlignItem::kRfFrequency, 0x20), {0x39, 0x03, 0xF0, 0x20, 0x4C}, true},
  };
  for (const auto& c : cases) {
    // The cast to int makes the code print as a number, not as a character, so a failing row can
    // be recognised.
    EXPECT_EQ(FrameOf(c.command), c.bytes) << std::hex << int(c.command.code);
    EXPECT_EQ(c.command.waitForAck, c.ack) << std::hex << int(c.command.code);
  }
}

TEST(AlignFrameTest, ItemCommandsPickCodeByItemAndTone) {
  HardwareSettings hw;
  hw.SetAlignmentByte(264, 219);
  ChannelEntry ch;
  const struct {
    AlignItem item;
    std::uint8_t code;
  } cases[] = {
      {AlignItem::kRfPower, 0x32},       {AlignItem::kMicSensitivity, 0x3B},
      {AlignItem::kMaxDeviation, 0x33},  {AlignItem::kRfFrequency, 0x39},
      {AlignItem::kRxSensitivity, 0x32},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemCommand(hw, ch, c.item, 1)->code, c.code);
  // Without a transmit tone there is no command at all, so callers must test the optional before
  // using it.
  EXPECT_FALSE(ItemCommand(hw, ch, AlignItem::kToneDeviation, 1).has_value());

  ch.encodeKind = ToneKind::Ctcss;
  ch.encodeCtcss = 49;  // 254.1 Hz
  ch.narrow = true;
  // Narrow sends two thirds of 219, which is 146, and tone index 49 has number 50. The sum 52 + 4
  // + 7 + 146 + 50 = 259 wraps to 3.
  EXPECT_EQ(FrameOf(*ItemCommand(hw, ch, AlignItem::kToneDeviation, 7)),
            (Bytes{0x34, 0x04, 0x07, 146, 50, static_cast<std::uint8_t>(0x34 + 4 + 7 + 146 + 50)}));
}

// The tone table is not in order of frequency: index 39 (159.8) comes just before index 26 (162.2)
// by rank, as 27 and 28.
TEST(AlignFrameTest, CtcssToneNumberIsRankByFrequency) {
  EXPECT_EQ(CtcssToneNumber(0), 1);    // 67.0
  EXPECT_EQ(CtcssToneNumber(39), 27);  // 159.8
  EXPECT_EQ(CtcssToneNumber(26), 28);  // 162.2
  EXPECT_EQ(CtcssToneNumber(49), 50);  // 254.1
  EXPECT_EQ(CtcssToneNumber(50), 0);   // stored code without a tone
  EXPECT_EQ(CtcssToneNumber(-1), 0);
  std::set<int> numbers;
  for (int i = 0; i < kCtcssCount; ++i) numbers.insert(CtcssToneNumber(i));
  // Fifty different numbers with 1 the lowest and 50 the highest leave no gap in the numbering.
  EXPECT_EQ(numbers.size(), 50u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 50);
}

TEST(AlignFrameTest, CtcssLevelIsTwoThirdsOnNarrow) {
  HardwareSettings hw;
  hw.SetAlignmentByte(264, 219);
  EXPECT_EQ(CtcssLevel(hw, false), 219);
  EXPECT_EQ(CtcssLevel(hw, true), 146);
  hw.SetAlignmentByte(264, 255);
  EXPECT_EQ(CtcssLevel(hw, true), 170);
  // The fraction is dropped, not rounded: 2/3 becomes 0.
  hw.SetAlignmentByte(264, 1);
  EXPECT_EQ(CtcssLevel(hw, true), 0);
}

TEST_F(AlignFixture, ItemValuesAreBasePlusChannelOffset) {
  // Nearly every base gets a value of its own, so reading the wrong byte shows up as a wrong
  // result.
  hw().SetAlignmentByte(254, 40);
  hw().SetAlignmentByte(256, 250);
  hw().SetAlignmentByte(257, 90);
  hw().SetAlignmentByte(258, 100);
  hw().SetAlignmentByte(259, 80);
  hw().SetAlignmentByte(260, 61);
  hw().SetAlignmentByte(261, 62);
  hw().SetAlignmentByte(262, 63);
  hw().SetAlignmentByte(263, 64);
  hw().SetAlignmentByte(267, 128);
  hw().SetAlignmentByte(268, 77);
  ChannelEntry& c = ch(0);
  // The high-power offset counts in steps of 4, so 1 gives 250 + 4 = 254. The others count in
  // ones: low power is 90 + 7 = 97, wide deviation 100 + 5 = 105.
  c.highPowerOffset = 1;
  c.lowPowerOffset = 7;
  c.maxDeviationOffset = 5;
  c.rxSensitivityOffset = 30;

  EXPECT_EQ(Value(0, AlignItem::kRfPower), 254);
  EXPECT_EQ(AlignItemValue(hw(), c, AlignItem::kRfPower).base, 250);
  EXPECT_EQ(Value(0, AlignItem::kMicSensitivity), 77);
  EXPECT_EQ(Value(0, AlignItem::kMaxDeviation), 105);
  EXPECT_EQ(Value(0, AlignItem::kToneDeviation), 0);  // no transmit tone
  EXPECT_EQ(AlignItemValue(hw(), c, AlignItem::kToneDeviation).baseOffset, 0);
  EXPECT_EQ(Value(0, AlignItem::kRfFrequency), 128);
  EXPECT_EQ(Value(0, AlignItem::kRxSensitivity), 70);

  c.highPowerOffset = 3;  // 250 + 12 is limited to 255
  EXPECT_EQ(Value(0, AlignItem::kRfPower), 255);
  c.lowPower = true;
  EXPECT_EQ(Value(0, AlignItem::kRfPower), 97);
  c.narrow = true;
  // The same offset of 5 now adds to the narrow base: 80 + 5 = 85.
  EXPECT_EQ(Value(0, AlignItem::kMaxDeviation), 85);
  const struct {
    ToneKind kind;
    bool narrow;
    int value;
  } tones[] = {{ToneKind::Ctcss, false, 61},
               {ToneKind::Ctcss, true, 62},
               {ToneKind::Dcs, false, 63},
               {ToneKind::Dcs, true, 64}};
  for (const auto& t : tones) {
    c.encodeKind = t.kind;
    c.narrow = t.narrow;
    EXPECT_EQ(Value(0, AlignItem::kToneDeviation), t.value);
  }
}

TEST_F(AlignFixture, HighPowerBase250WithDerivedOffsetOneGives254) {
  hw().SetAlignmentByte(256, 250);
  hw().SetAlignmentByte(269, 1);  // g = 1/127 x 250 x 1 = 1.97, ceil 2, nibble 0
  // The top of the range, where the full slope applies.
  ch(0).tx = 174.0;
  Derive();
  EXPECT_EQ(ch(0).highPowerOffset, 0);
  hw().SetAlignmentByte(269, 3);  // g = 5.9, ceil 6, stored 6 / 4 = 1
  // The new slope byte has no effect on the channel until the offsets are derived again.
  Derive();
  ASSERT_EQ(ch(0).highPowerOffset, 1);
  EXPECT_EQ(Value(0, AlignItem::kRfPower), 254);
}

TEST_F(AlignFixture, ZeroSlopesStoreValueUnchanged) {
  // The tone deviation item stores nothing without a transmit tone, and the loop covers that item
  // too.
  ch(0).encodeKind = ToneKind::Ctcss;
  ch(0).tx = 160.0;
  ch(0).rx = 160.0;
  for (int item = 0; item < kAlignItemCount; ++item) {
    // 101 and 103 are not multiples of 4, so they show that the high-power steps do not disturb
    // the value when there is no slope.
    for (int v : {0, 1, 101, 103, 255}) {
      const auto it = static_cast<AlignItem>(item);
      Store(0, it, v);
      EXPECT_EQ(AlignItemValue(hw(), ch(0), it).base, v) << item << " " << v;
      EXPECT_EQ(Value(0, it), v) << item << " " << v;
    }
  }
  ch(0).lowPower = true;
  Store(0, AlignItem::kRfPower, 99);
  // With low power selected the same item goes to byte 257 instead of 256.
  EXPECT_EQ(hw().AlignmentByte(257), 99);
}

TEST_F(AlignFixture, StoreUndoesTheSlopeWithRoundingAndLimits) {
  ch(0).tx = 160.0;  // half way: t = 0.5
  ch(0).rx = 160.0;
  ch(1).tx = 174.0;  // t = 1
  ch(1).rx = 174.0;
  // Bit 0x80 makes a slope fall: it adds nothing at the top, so 201 is stored as it is, and half
  // way it equals a rising one. Low power and deviation are capped at 15: 100 / (1 + 32/127) is
  // 79.9, but the base stops at 85. RX sensitivity subtracts instead: 170 x 0.5 = 85, so 100
  // stores 15 and 50 stops at 0.
  const struct {
    const char* name;
    int channel;
    bool lowPower;
    bool narrow;
    std::size_t slopeAt;
    std::uint8_t slope;
    AlignItem item;
    int v;
    std::size_t baseAt;
    int base;
  } cases[] = {
      // 200 / (1 + 32/127) = 159.7; V - e = 41 is raised to a multiple of 4.
      {"high rising", 0, false, false, 269, 64, AlignItem::kRfPower, 200, 256, 160},
      {"high falling", 0, false, false, 269, 0x80 | 64, AlignItem::kRfPower, 200, 256, 160},
      // 200 / 2 = 100, but at most 60 below V.
      {"high capped", 1, false, false, 269, 127, AlignItem::kRfPower, 200, 256, 140},
      {"high falling at top", 1, false, false, 269, 0x80 | 127, AlignItem::kRfPower, 201, 256, 201},
      {"low capped", 1, true, false, 270, 127, AlignItem::kRfPower, 100, 257, 85},
      {"low", 0, true, false, 270, 20, AlignItem::kRfPower, 100, 257, 92},
      {"deviation narrow", 0, false, true, 271, 64, AlignItem::kMaxDeviation, 100, 259, 85},
      {"deviation wide", 0, false, false, 271, 10, AlignItem::kMaxDeviation, 100, 258, 96},
      {"rx sensitivity", 0, false, false, 255, 170, AlignItem::kRxSensitivity, 100, 254, 15},
      {"rx sensitivity floor", 0, false, false, 255, 170, AlignItem::kRxSensitivity, 50, 254, 0},
  };
  for (const auto& c : cases) {
    // Clears what the previous row stored. It also resets the frequencies, so both channels are
    // tuned again below.
    SetUp();
    ch(0).tx = ch(0).rx = 160.0;
    ch(1).tx = ch(1).rx = 174.0;
    ch(c.channel).lowPower = c.lowPower;
    ch(c.channel).narrow = c.narrow;
    hw().SetAlignmentByte(c.slopeAt, c.slope);
    Store(c.channel, c.item, c.v);
    EXPECT_EQ(hw().AlignmentByte(c.baseAt), c.base) << c.name;
  }
}

TEST_F(AlignFixture, StoreDerivesEveryChannelAgain) {
  hw().SetAlignmentByte(269, 64);
  // Spreads the channels evenly, from 146 MHz at index 0 to 174 MHz at index 15.
  for (int i = 0; i < ChannelTable::kChannels; ++i) ch(i).tx = 146.0 + 28.0 * i / 15;
  Store(0, AlignItem::kRfPower, 200);
  for (int i = 0; i < ChannelTable::kChannels; ++i) {
    // Deriving a copy afresh must change nothing; a difference would mean that the store left this
    // channel with an old offset.
    ChannelEntry copy = ch(i);
    ChannelTable::DeriveTransmitOffsets(copy, hw());
    EXPECT_EQ(copy.highPowerOffset, ch(i).highPowerOffset) << i;
  }
  EXPECT_GT(ch(15).highPowerOffset, 0);
  // The adjusted channel gets back the value that was confirmed.
  EXPECT_EQ(ch(0).highPowerOffset, 0);
  ch(7).tx = 160.0;
  // Half way up, the base becomes 160. The slope gives 160 x 64/127 x 0.5 = 40.3, raised to 41,
  // which is 10 whole steps of 4, so the value is 160 + 40 = 200 again.
  Store(7, AlignItem::kRfPower, 200);
  EXPECT_EQ(Value(7, AlignItem::kRfPower), 200);
}

TEST_F(AlignFixture, ToneDeviationStoresByToneAndBandwidth) {
  const struct {
    ToneKind kind;
    bool narrow;
    std::size_t at;
  } cases[] = {{ToneKind::Ctcss, false, 260},
               {ToneKind::Ctcss, true, 261},
               {ToneKind::Dcs, false, 262},
               {ToneKind::Dcs, true, 263}};
  for (const auto& c : cases) {
    SetUp();
    ch(2).encodeKind = c.kind;
    ch(2).narrow = c.narrow;
    Store(2, AlignItem::kToneDeviation, 99);
    // The three other bytes must stay 0, so a value stored in the wrong place or in several is
    // caught.
    for (std::size_t at = 260; at <= 263; ++at)
      EXPECT_EQ(hw().AlignmentByte(at), at == c.at ? 99 : 0) << at;
  }
  SetUp();
  const auto before = hw().alignment;
  Store(2, AlignItem::kToneDeviation, 99);  // no transmit tone: nothing stored
  // Indexes run from 0 to 15, so 16 and -1 lie just outside. Microphone sensitivity does not
  // depend on a tone, so only the index can stop these two stores.
  Store(16, AlignItem::kMicSensitivity, 99);
  Store(-1, AlignItem::kMicSensitivity, 99);
  EXPECT_EQ(hw().alignment, before);
}

TEST_F(AlignFixture, LabelsFollowPowerAndTone) {
  ChannelEntry c;
  // A new channel has high power and no tone, hence the empty tone label below.
  EXPECT_STREQ(AlignItemLabel(c, AlignItem::kRfPower), "RF Power (High)");
  EXPECT_STREQ(AlignItemLabel(c, AlignItem::kToneDeviation), "");
  c.lowPower = true;
  c.encodeKind = ToneKind::Dcs;
  EXPECT_STREQ(AlignItemLabel(c, AlignItem::kRfPower), "RF Power (Low)");
  EXPECT_STREQ(AlignItemLabel(c, AlignItem::kToneDeviation), "DCS Deviation");
  c.encodeKind = ToneKind::Ctcss;
  EXPECT_STREQ(AlignItemLabel(c, AlignItem::kToneDeviation), "CTCSS Deviation");
  EXPECT_STREQ(AlignItemLabel(c, AlignItem::kRxSensitivity), "RX Sensitivity");
}

// The texts are padded to fixed widths, so the spaces in the expected strings count: frequencies
// take 10 characters, tone kind and value 5, bandwidth 6 and power 4.
TEST(AlignTextsTest, ChannelValuesAndList) {
  ChannelEntry c;
  c.rx = 146.0125;
  c.tx = 99.5;
  AlignChannelTexts t = AlignmentChannelTexts(c);
  EXPECT_EQ(t.rx, "146.01250 ");
  EXPECT_EQ(t.tx, " 99.50000 ");
  EXPECT_EQ(t.power, "High");
  EXPECT_EQ(t.toneKind, "None ");
  EXPECT_EQ(t.toneValue, "-----");
  EXPECT_EQ(t.bandwidth, "Wide  ");
  c.lowPower = true;
  c.narrow = true;
  c.encodeKind = ToneKind::Ctcss;
  // Index 0 is a real tone, 67.0, and not a mark for none; the same holds for DCS index 0, which
  // is 023.
  c.encodeCtcss = 0;
  t = AlignmentChannelTexts(c);
  EXPECT_EQ(t.power, "Low ");
  EXPECT_EQ(t.toneKind, "CTCSS");
  EXPECT_EQ(t.toneValue, " 67.0");
  EXPECT_EQ(t.bandwidth, "Narrow");
  c.encodeKind = ToneKind::Dcs;
  c.encodeDcs = 0;
  t = AlignmentChannelTexts(c);
  EXPECT_EQ(t.toneKind, "DCS  ");
  EXPECT_EQ(t.toneValue, "023  ");

  EXPECT_EQ(AlignValueText(7), "  7");
  EXPECT_EQ(AlignChannelNumberText(3), " 3");
  ChannelTable table;
  table.SetDefaults();
  // Entry counts from 1 here: switching off 1 and 9 leaves 2 to 8 and 10 to 16, which is 14
  // numbers.
  table.Entry(1).inUse = false;
  table.Entry(9).inUse = false;
  const std::vector<int> numbers = AlignmentChannelNumbers(table);
  ASSERT_EQ(numbers.size(), 14u);
  EXPECT_EQ(numbers.front(), 2);
  // Position 7 follows the seven numbers 2 to 8, so it shows that 9 was skipped.
  EXPECT_EQ(numbers[7], 10);
}

}  // namespace
}  // namespace rp58
