/*
 * Checks how HardwareSettings turns a RadioImage's bit fields into values in MHz and back. The
 * round-trip tests set raw fields in one image, Unpack it, Pack into a second, blank image and
 * compare the two, so a value left behind in the first cannot pass. The others start from settings
 * or a serial byte and read back the limits, tables and defaults that follow. Tests that build
 * settings without an image call SetDefaults first.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "image/codecs.h"
#include "image/hardware_settings.h"
#include "image/image_layout.h"

namespace rp58 {
namespace {

// Spacing 0 counts divider A in 2500 Hz and divider B in 3125 Hz, so 21.25 MHz gives 8500 and
// 6800. The first IF is stored in kHz: 44250 is 0xACDA, high byte at 242.
TEST(HardwareSettings, DividersAndFirstIfRoundTrip) {
  HardwareSettings hw;
  hw.SetDefaults();
  hw.SetReferenceCrystal(21.25);
  RadioImage img;
  hw.Pack(img);
  EXPECT_EQ(img.Get(layout::kDividerA), 8500u);
  EXPECT_EQ(img.Get(layout::kDividerB), 6800u);
  EXPECT_EQ(img[242], 0xAC);
  EXPECT_EQ(img[243], 0xDA);
  HardwareSettings back;
  back.Unpack(img);
  EXPECT_DOUBLE_EQ(back.ReferenceCrystal(), 21.25);
  EXPECT_DOUBLE_EQ(back.firstIf, 44.25);
}

// Every divider and first IF read from an image is packed again unchanged
// (12.8 MHz reads as 12.7999... in floating point), even above the
// dialog's entry limits.
TEST(HardwareSettings, EveryStoredDividerAndFirstIfSurvivesUnpackAndPack) {
  for (std::uint32_t spacing = 0; spacing < 4; ++spacing) {
    // Runs through the full 14-bit range, 0 to 16383. Divider B stays zero in img, so the crystal
    // has to come from divider A and the spacing.
    for (std::uint32_t div = 0; div <= kMaxDivider; ++div) {
      RadioImage img;
      img.Set(layout::kSpacingCode, spacing);
      img.Set(layout::kDividerA, div);
      HardwareSettings hw;
      hw.Unpack(img);
      RadioImage out;
      hw.Pack(out);
      ASSERT_EQ(out.Get(layout::kDividerA), div) << "spacing " << spacing;
    }
  }
  for (std::uint32_t khz = 0; khz <= 0xFFFF; ++khz) {
    RadioImage img;
    img.Set(layout::kFirstIf, khz);
    HardwareSettings hw;
    hw.Unpack(img);
    RadioImage out;
    hw.Pack(out);
    ASSERT_EQ(out.Get(layout::kFirstIf), khz);
  }
}

// Unpack multiplies by 0.000001 and 0.001; dividing by 1e6 and 1000 gives
// another double at exact halves, and so another last printed digit.
TEST(HardwareSettings, StoredValuesAtExactHalvesPrintAsMultiplied) {
  struct Case {
    std::uint32_t spacing, dividerA, firstIfKhz;
    const char* crystal;  // "%5.2f"
    const char* firstIf;  // "%4.2f"
  } cases[] = {
      {1, 3531, 10075, "17.65", "10.08"},  // 17.655 MHz, 10.075 MHz
      {0, 10, 175, " 0.02", "0.18"},       // 0.025 MHz, 0.175 MHz
      {0, 5840, 44250, "14.60", "44.25"},  // the defaults, no half
  };
  for (const Case& c : cases) {
    RadioImage img;
    img.Set(layout::kSpacingCode, c.spacing);
    img.Set(layout::kDividerA, c.dividerA);
    img.Set(layout::kFirstIf, c.firstIfKhz);
    HardwareSettings hw;
    hw.Unpack(img);
    // The double read for 17.655 lies just below the half and prints 17.65; the one for 10.075
    // lies just above and prints 10.08.
    EXPECT_EQ(Format("%5.2f", hw.ReferenceCrystal()), c.crystal) << c.dividerA;
    EXPECT_EQ(Format("%4.2f", hw.firstIf), c.firstIf) << c.firstIfKhz;
  }
  // A receive frequency derived from such an IF: lower injection, IF 34.175
  // MHz, 3.125 kHz steps, local oscillator 36507 x 3125 Hz = 114.084375 MHz.
  RadioImage img;
  img.Set(layout::kSpacingCode, 0);
  img.Set(layout::kFirstIf, 34175);
  HardwareSettings hw;
  hw.Unpack(img);
  std::uint8_t raw[12] = {};
  ChannelRecord rec(raw);
  // The code is stored less 0x8000, here as 3739. Lower injection adds the IF to the oscillator:
  // 114.084375 + 34.175 = 148.259375 MHz.
  rec.Set(ChannelRecord::kRxCode, 36507 - 0x8000);
  const double rx = DecodeRxFrequency(rec, 1, 0, Band::Vhf, hw.firstIf, false);
  EXPECT_EQ(Format("%9.5f", rx), "148.25938");
  // Packing finds the same code and IF again.
  std::uint8_t again[12] = {};
  ChannelRecord back(again);
  EncodeRxFrequency(back, rx, 1, 0, Band::Vhf, hw.firstIf, false);
  EXPECT_EQ(back.Get(ChannelRecord::kRxCode), rec.Get(ChannelRecord::kRxCode));
  RadioImage out;
  hw.Pack(out);
  EXPECT_EQ(out.Get(layout::kFirstIf), 34175u);
}

TEST(HardwareSettings, CrystalIsLimitedToWhatTheDividersHold) {
  HardwareSettings hw;
  hw.SetDefaults();  // spacing 0: 16383 x 2500 Hz
  hw.SetReferenceCrystal(123.0);
  EXPECT_DOUBLE_EQ(hw.ReferenceCrystal(), 40.9575);
  RadioImage img;
  hw.Pack(img);
  EXPECT_EQ(img.Get(layout::kDividerA), kMaxDivider);
  // At this spacing the dividers could hold more, so the fixed ceiling of 99.99 MHz applies
  // instead.
  hw.SetSpacing(3);
  hw.SetReferenceCrystal(123.0);
  EXPECT_DOUBLE_EQ(hw.ReferenceCrystal(), 99.99);
  hw.SetSpacing(1);  // re-limited for the new spacing
  EXPECT_DOUBLE_EQ(hw.ReferenceCrystal(), 81.915);
}

TEST(HardwareSettings, RangeTableFollowsSerialByte) {
  HardwareSettings hw;
  RadioImage img;
  img[layout::kSerialRangeByte] = 0x12;
  hw.Unpack(img);
  EXPECT_EQ(hw.rangeNames[4], "450-485 MHz");
  EXPECT_EQ(hw.rangeLower[5], 485.0);
  img[layout::kSerialRangeByte] = 0x13;
  hw.Unpack(img);
  EXPECT_EQ(hw.rangeNames[4], "450-490 MHz");
}

// Stored codes 6 and 7 both read as range 6 and packing writes 7, so an image holding 6 comes back
// changed.
TEST(HardwareSettings, RangeSixIsStoredAsSeven) {
  RadioImage img;
  HardwareSettings hw;
  for (std::uint32_t stored : {6u, 7u}) {
    img.Set(layout::kAdjustmentRange, stored);
    hw.Unpack(img);
    EXPECT_EQ(hw.adjustmentRange, 6);
    EXPECT_EQ(hw.LimitIndex(), 4);
    RadioImage out;
    hw.Pack(out);
    EXPECT_EQ(out.Get(layout::kAdjustmentRange), 7u);
  }
}

TEST(HardwareSettings, BandDefaults) {
  HardwareSettings hw;
  hw.SetDefaults();
  // Both start at values other than those expected, so the last two checks prove that the call
  // wrote them.
  double split = 5.0;
  bool fromRadio = true;
  hw.ApplyBandDefaults(Band::Uhf, split, fromRadio);
  EXPECT_EQ(hw.spacing, 2);
  EXPECT_EQ(hw.adjustmentRange, 4);
  EXPECT_EQ(hw.injectionSide, 0);
  EXPECT_EQ(hw.squelchReleaseTime, 4);
  EXPECT_EQ(hw.AlignmentByte(255), 80);
  EXPECT_EQ(hw.AlignmentByte(264), 219);
  EXPECT_EQ(hw.AlignmentByte(269), 160);
  EXPECT_EQ(hw.bandPresets, (std::array<std::uint8_t, 8>{51, 66, 56, 38, 51, 66, 56, 38}));
  EXPECT_EQ(split, 0.0);
  EXPECT_FALSE(fromRadio);
}

TEST(HardwareSettings, SnapFrequency) {
  struct Case {
    int spacing, range;
    double in, out;
    int family;
  } cases[] = {
      {1, 1, 146.0031, 146.005, 0},   {1, 1, 146.0049, 146.005, 0},
      {1, 1, 146.006, 146.00625, 1},  {1, 1, 146.00625, 146.00625, 1},
      {1, 1, 146.005, 146.005, 0},    {1, 1, 200.0, 174.0, 1},
      {1, 1, 100.0, 134.0, 1},        {0, 1, 146.0025, 146.0025, 0},
      {0, 1, 146.003125, 146.005, 0}, {3, 6, 175.0, 175.0, 1},
      {3, 6, 180.0, 176.0, 1},        {3, 4, 470.00001, 470.01, 0},
      {0, 1, 146.0075, 146.0075, 0},  {1, 1, 146.015, 146.015, 0},
      {3, 3, 446.0125, 446.0125, 1},
  };
  for (const auto& c : cases) {
    HardwareSettings hw;
    hw.SetDefaults();
    hw.SetSpacing(c.spacing);
    hw.adjustmentRange = c.range;
    double f = c.in;
    EXPECT_EQ(hw.SnapFrequency(f), c.family) << c.in;
    EXPECT_NEAR(f, c.out, 1e-9) << c.in;
  }
}

TEST(HardwareSettings, RangeRatio) {
  HardwareSettings hw;
  hw.SetDefaults();
  // Equal edges would make the span zero, so the ratio is defined as 0 here.
  EXPECT_EQ(hw.RangeRatio(150.0), 0.0);  // no table chosen yet: equal edges
  hw.ChooseRangeTable(0);
  hw.adjustmentRange = 1;  // 146-174
  EXPECT_EQ(hw.RangeRatio(140.0), 0.0);
  EXPECT_EQ(hw.RangeRatio(180.0), 1.0);
  // (160 - 146) / (174 - 146) = 14 / 28.
  EXPECT_DOUBLE_EQ(hw.RangeRatio(160.0), 0.5);
}

}  // namespace
}  // namespace rp58
