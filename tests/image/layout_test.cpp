/*
 * Checks the image's bit map and the helpers that read and write it. AllFields flattens the layout
 * tables into one list with absolute offsets, and the overlap test marks each bit of that list
 * once. The other tests write through the accessors, checksum and channel bitmap functions and
 * compare raw bytes, which pins the byte order too.
 */
#include <gtest/gtest.h>

#include <bitset>
#include <iterator>
#include <vector>

#include "image/codecs.h"
#include "image/image_layout.h"
#include "image/radio_image.h"

namespace rp58 {
namespace {

using namespace layout;

// Every single-owner field of the image, from the layout table; no two may
// share a bit.
std::vector<Field> AllFields() {
  std::vector<Field> f(std::begin(kAllFields), std::end(kAllFields));
  for (const ByteRange& run : kWholeByteRuns)
    for (std::size_t o = run.first; o <= run.last; ++o) f.push_back(Byte(static_cast<std::uint16_t>(o)));
  for (int n = 0; n < kChannelCount; ++n)
    for (Field r : ChannelRecord::kRecordFields) {
      // Record fields count from the start of their record; r is a copy, so the shared table keeps
      // its relative offsets.
      r.offset =
          static_cast<std::uint16_t>(r.offset + kChannelRecordsOffset + kChannelRecordSize * n);
      f.push_back(r);
    }
  return f;
}

TEST(Layout, FieldsFitAndNeverOverlap) {
  std::bitset<kImageSize * 8> used;
  for (const Field& f : AllFields()) {
    ASSERT_TRUE(f.Fits()) << f.offset;
    ASSERT_LE(f.offset + f.bytes, kImageSize) << f.offset;
    for (int b = 0; b < f.width; ++b) {
      const int bitInWord = f.shift + b;  // 0 = least significant
      // Words are stored high byte first, so bit 0 lies in the last byte. For divider A at 238,
      // two bytes wide, bit 13 falls in byte 238, bit 5.
      const int byte = f.offset + (f.bytes - 1) - bitInWord / 8;
      const std::size_t pos = static_cast<std::size_t>(byte) * 8 + bitInWord % 8;
      ASSERT_FALSE(used[pos]) << "byte " << byte << " bit " << bitInWord % 8;
      used[pos] = true;
    }
  }
}

TEST(Layout, AccessorsChangeOnlyTheirOwnBits) {
  RadioImage img;
  img.Fill(0, kImageSize - 1, 0xA5);
  const RadioImage before = img;
  img.Set(kDividerA, 0x3FFF);
  // The top two bits keep their old value: 0x80 | 0x3F = 0xBF.
  EXPECT_EQ(img[238], (0xA5 & 0xC0) | 0x3F);
  EXPECT_EQ(img[239], 0xFF);
  EXPECT_EQ(img.Get(kSpacingCode), before.Get(kSpacingCode));
  img.Set(kTransmitTimer, 0x1F);  // cut to 3 bits
  EXPECT_EQ(img.Get(kTransmitTimer), 7u);
  EXPECT_EQ(img[2] & 0x8F, before[2] & 0x8F);
}

TEST(Checksum, SumsBytes2To407Only) {
  RadioImage img;
  img.Fill(2, 407, 0xFF);
  // 406 bytes of 255 add up to 103530, which wraps at 65536 to 37994, or 0x946A.
  EXPECT_EQ(ComputeChecksum(img), 37994);
  StoreChecksum(img);
  EXPECT_EQ(img[418], 0x94);
  EXPECT_EQ(img[419], 0x6A);
  for (std::size_t i : {0u, 1u, 408u, 413u, 417u, 420u, 421u}) {
    RadioImage other = img;
    other[i] ^= 0x5A;
    EXPECT_EQ(ComputeChecksum(other), 37994) << i;
  }
}

TEST(ChannelBitmap, ChannelsMapToBitsOfTwoBytes) {
  RadioImage img;
  SetChannelBit(img, kScanFlagABitmap, 1, true);
  SetChannelBit(img, kScanFlagABitmap, 9, true);
  SetChannelBit(img, kScanFlagABitmap, 16, true);
  // Channels 1 to 8 sit in the first byte and 9 to 16 in the second, lowest channel in the lowest
  // bit.
  EXPECT_EQ(img[420], 0x01);
  EXPECT_EQ(img[421], 0x81);
  SetChannelBit(img, kScanFlagABitmap, 16, false);
  EXPECT_FALSE(GetChannelBit(img, kScanFlagABitmap, 16));
  EXPECT_TRUE(GetChannelBit(img, kScanFlagABitmap, 9));
}

}  // namespace
}  // namespace rp58
