/*
 * Exercises how channel entries turn into the bytes of the radio image and back. The fixture holds
 * one document that has been defaulted, packed and unpacked, so its entries and its image agree
 * before a test starts. A test then changes one side and converts: edited entries reach the image
 * only through a pack, and edited image bytes reach the entries only through an unpack. The offset
 * derivation is checked on a separate entry, from alignment bytes alone.
 */
#include <gtest/gtest.h>

#include "image/channel_table.h"
#include "image/document_data.h"
#include "image/image_layout.h"

namespace rp58 {
namespace {

class ChannelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDocumentDefaults(doc);
    PackAll(doc);
    UnpackAll(doc);
  }
  DocumentData doc;
};

TEST_F(ChannelTableTest, BareInUseRecordDecodesAsBandDefault) {
  for (Band band : {Band::Vhf, Band::Uhf}) {
    doc.EditHardware().ApplyBandDefaults(band);
    PackAll(doc);
    auto rec = RecordOf(doc.RawImage(), 3);
    // The record is edited in the image itself, so only an unpack may follow: a pack here would
    // write the old entry back over it. With no frequency left in these 12 bytes, the decoder has
    // to fall back on the band's own.
    std::fill(rec.data(), rec.data() + 12, 0);
    rec.data()[0] = 0x80;
    UnpackAll(doc);
    const ChannelEntry& e = doc.Channels().Entry(3);
    EXPECT_TRUE(e.inUse);
    EXPECT_EQ(e.rx, band == Band::Uhf ? 450.0 : 150.0);
    EXPECT_EQ(e.tx, e.rx);
  }
}

TEST_F(ChannelTableTest, ScanCodeBitsAndChannelRoles) {
  doc.EditChannels().Entry(2).scanCode = 2;
  doc.EditChannels().Entry(10).scanCode = 1;
  doc.EditChannels().dialScanChannel = 16;
  doc.EditChannels().priorityChannel = 1;
  PackAll(doc);
  EXPECT_TRUE(GetChannelBit(doc.RawImage(), layout::kScanFlagBBitmap, 2));
  EXPECT_FALSE(GetChannelBit(doc.RawImage(), layout::kScanFlagABitmap, 2));
  EXPECT_TRUE(GetChannelBit(doc.RawImage(), layout::kScanFlagABitmap, 10));
  // Channels are stored counting from 0, one per half byte: dial scan 16 gives 15 in the high
  // half, priority 1 gives 0 in the low half, hence 0xF0.
  EXPECT_EQ(doc.RawImage()[16], 0xF0);
  EXPECT_TRUE(doc.RawImage().Flag(layout::kDialScanSet));
  EXPECT_TRUE(doc.RawImage().Flag(layout::kPrioritySet));
  doc.EditChannels().dialScanChannel = 0;
  doc.EditChannels().priorityChannel = 0;
  PackAll(doc);
  // A zero half byte also stands for channel 1, so only the two flags tell "none" from channel 1.
  EXPECT_EQ(doc.RawImage()[16], 0);
  EXPECT_FALSE(doc.RawImage().Flag(layout::kDialScanSet));
  EXPECT_FALSE(doc.RawImage().Flag(layout::kPrioritySet));
  doc.EditChannels().priorityChannel = 5;
  PackAll(doc);
  UnpackAll(doc);
  EXPECT_EQ(doc.Channels().priorityChannel, 5);
  EXPECT_EQ(doc.Channels().dialScanChannel, 0);
}

TEST_F(ChannelTableTest, TagsStopAtEndCodeAndKeepTopBits) {
  const std::size_t at = layout::kChannelTagsOffset;
  doc.EditRawImage()[at + 0] = 0xC0 | 10;  // A, with bits 7-6 set
  doc.EditRawImage()[at + 1] = 11;
  doc.EditRawImage()[at + 2] = 12;
  doc.EditRawImage()[at + 3] = 50;  // end of text
  UnpackAll(doc);
  EXPECT_EQ(doc.Channels().Entry(1).tag, "ABC");
  doc.EditChannels().Entry(1).tag = "ab";
  doc.EditChannels().Pack(doc.EditRawImage(), doc.Hardware());
  EXPECT_EQ(doc.RawImage()[at], 0xC0 | 36);  // lower case becomes a blank; top bits kept
  UnpackAll(doc);
  // Both letters turn into blanks and the rest is padded, so a two-letter tag reads back as eight
  // blanks.
  EXPECT_EQ(doc.Channels().Entry(1).tag, "        ");
  EXPECT_EQ(doc.Channels().Entry(2).tag, "--CH02--");
}

TEST_F(ChannelTableTest, DerivedOffsets) {
  HardwareSettings& hw = doc.EditHardware();
  hw.ChooseRangeTable(0);
  hw.adjustmentRange = 1;  // 146..174
  hw.SetAlignmentByte(254, 100);
  hw.SetAlignmentByte(255, 170);
  ChannelEntry e;
  e.rx = 174.0;
  ChannelTable::DeriveReceiveOffsets(e, hw);
  // 100 + 155 reaches exactly 255, the highest value a byte holds.
  EXPECT_EQ(e.rxSensitivityOffset, 155);

  hw.SetAlignmentByte(269, 0x80 + 64);
  hw.SetAlignmentByte(256, 200);
  e.tx = 160.0;  // r = 0.5
  ChannelTable::DeriveTransmitOffsets(e, hw);
  // Base 200, halfway through the range, slope 64 of 127: 200 * 0.5 * 64 / 127 = 50.39. Bit 7 of
  // the slope byte does not count towards its size.
  EXPECT_EQ(e.highPowerOffset, 12);  // ceil(50.39) = 51, / 4

  // Caps: low power and deviation at 15, high power at 60, and base + o <= 255.
  hw.SetAlignmentByte(269, 127);
  hw.SetAlignmentByte(256, 250);
  hw.SetAlignmentByte(270, 127);
  hw.SetAlignmentByte(257, 100);
  hw.SetAlignmentByte(271, 127);
  hw.SetAlignmentByte(258, 120);
  e.tx = 174.0;
  ChannelTable::DeriveTransmitOffsets(e, hw);
  EXPECT_EQ(e.highPowerOffset, 1);  // 255 - 250 = 5, / 4
  EXPECT_EQ(e.lowPowerOffset, 15);
  EXPECT_EQ(e.maxDeviationOffset, 15);
  // All slopes 0: no offsets.
  for (std::size_t b : {255u, 269u, 270u, 271u}) hw.SetAlignmentByte(b, 0);
  ChannelTable::DeriveTransmitOffsets(e, hw);
  ChannelTable::DeriveReceiveOffsets(e, hw);
  EXPECT_EQ(e.highPowerOffset + e.lowPowerOffset + e.maxDeviationOffset + e.rxSensitivityOffset, 0);
}

TEST_F(ChannelTableTest, ForgetPairAndResetForBand) {
  doc.EditChannels().Entry(1).primaryPair = 3;
  doc.EditChannels().Entry(2).primaryPair = 4;
  PackAll(doc);
  RadioImage before = doc.RawImage();
  doc.EditChannels().ForgetPair(3);
  // Forgetting a pair changes the entries; the image follows with this pack.
  PackAll(doc);
  EXPECT_EQ(doc.Channels().Entry(1).primaryPair, 0);
  EXPECT_EQ(doc.Channels().Entry(2).primaryPair, 4);
  int differing = 0;
  for (std::size_t i = 0; i < kImageSize; ++i) differing += before[i] != doc.RawImage()[i];
  EXPECT_EQ(RecordOf(doc.RawImage(), 1).PrimaryPairPresent(), false);
  EXPECT_LE(differing, 4);  // record 1 bytes 1-2 and the checksum

  doc.EditChannels().Entry(5).inUse = false;
  doc.EditChannels().ResetForBand(Band::Uhf);
  EXPECT_TRUE(doc.Channels().Entry(5).inUse);
  EXPECT_EQ(doc.Channels().Entry(5).rx, 450.0);
  EXPECT_EQ(doc.Channels().Entry(5).tx, 450.0);
}

}  // namespace
}  // namespace rp58
