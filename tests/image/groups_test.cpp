/*
 * Checks the smaller settings groups one at a time, each against a bare image instead of a whole
 * document. A test places bytes at their image offsets, unpacks a group and compares the values,
 * or packs a group and compares the bytes. Several images are first filled with 0xFF, so that a
 * nibble or pair the packer leaves out would show.
 */
#include <gtest/gtest.h>

#include "image/document_data.h"
#include "image/general_settings.h"
#include "image/image_layout.h"
#include "image/option_texts.h"
#include "image/signalling_settings.h"

namespace rp58 {
namespace {

// The first byte holds the code length in its high nibble and the first digit in its low one; the
// other digits follow two to a byte. So 12345 becomes 0x51 0x23 0x45, and the unused last nibble
// of 1234 is written as 0.
TEST(Ani, CodePackAndUnpack) {
  struct Case {
    const char* code;
    std::vector<std::uint8_t> bytes;  // from byte 5
  } cases[] = {
      {"12345", {0x51, 0x23, 0x45}},
      {"*#A", {0x3E, 0xFA}},
      {"1234", {0x41, 0x23, 0x40}},
      {"", {0x00}},
  };
  for (const auto& c : cases) {
    RadioImage img;
    img.Fill(5, 12, 0xFF);
    AniRecord r;
    r.code = c.code;
    SignallingSettings::PackAni(r, img);
    if (r.code.empty()) {
      EXPECT_EQ(img.Get(layout::kAniCodeLength), 0u);
    } else {
      for (std::size_t i = 0; i < c.bytes.size(); ++i)
        EXPECT_EQ(img[5 + i], c.bytes[i]) << c.code << i;
    }
    EXPECT_EQ(SignallingSettings::UnpackAni(img).code, c.code);
  }
}

TEST(TwoTonePairs, StandardPairsAreIndexesWithinTheirSystem) {
  RadioImage img;
  img.Fill(218, 237, 0xFF);
  img[218] = 0x55;
  img[219] = 0x5A;
  img[220] = 0xFF;
  img[221] = 0x12;  // empty whatever the second byte
  TwoToneFormat f = TwoToneFormat::Standard;
  const auto pairs = SignallingSettings::UnpackPairs(img, f);
  EXPECT_EQ(f, TwoToneFormat::Standard);
  // In system 2 a stored byte is the index plus 0x54: 0x55 gives 1 and 0x5A gives 6.
  EXPECT_EQ(pairs[0], (TwoTonePair{2, 1, 6, 0}));
  EXPECT_EQ(pairs[1].system, 0);
  RadioImage out;
  SignallingSettings::PackPairs(pairs, f, out);
  EXPECT_EQ(out[218], 0x55);
  EXPECT_EQ(out[219], 0x5A);
  // The first byte 0xFF alone marks an empty pair, which is written as two 0xFF bytes, so the 0x12
  // read above is not kept.
  EXPECT_EQ(out[220], 0xFF);
  EXPECT_EQ(out[221], 0xFF);
}

TEST(TwoTonePairs, MixedSystemsSwitchTheTableToCustom) {
  RadioImage img;
  img.Fill(218, 237, 0xFF);
  const std::uint8_t stored[] = {0x55, 0x5A, 0xFF, 0xFF, 0x05, 0x60, 0x10, 0x11};
  std::copy(std::begin(stored), std::end(stored), img.data() + 218);
  TwoToneFormat f = TwoToneFormat::Standard;
  const auto pairs = SignallingSettings::UnpackPairs(img, f);
  // The bytes 0x05 and 0x60 do not belong to one system, so the format argument is changed and the
  // whole table is read as raw bytes under system 5. That includes the first pair, which would
  // have been a valid standard pair by itself.
  EXPECT_EQ(f, TwoToneFormat::Custom);
  EXPECT_EQ(pairs[0], (TwoTonePair{5, 0x55, 0x5A, 0}));
  EXPECT_EQ(pairs[1].system, 0);
  EXPECT_EQ(pairs[2], (TwoTonePair{5, 0x05, 0x60, 0}));
  EXPECT_EQ(pairs[3], (TwoTonePair{5, 0x10, 0x11, 0}));
  RadioImage out;
  SignallingSettings::PackPairs(pairs, f, out);
  EXPECT_TRUE(std::equal(std::begin(stored), std::end(stored), out.data() + 218));
}

TEST(KeyFunctions, UsedMarks) {
  RadioImage img;
  img[14] = 0x99;
  img[15] = 0x02;
  KeyFunctionSettings k;
  k.Unpack(img);
  // The four nibbles are 9, 9, 0 and 2. A function assigned twice is marked once, and function 0
  // is left out of the check.
  for (int f = 1; f < 16; ++f) EXPECT_EQ(k.usedMarks[f], f == 2 || f == 9) << f;
}

TEST(Marketing, SerialAndProductionNumbers) {
  RadioImage img;
  img[414] = 0x2F;
  img[415] = 0x12;
  img[416] = 0x34;
  img[417] = 0x56;
  img[408] = 0x12;
  img[409] = 0xEF;
  MarketingInfo m;
  m.Unpack(img);
  // The letter nibble counts from B, so 15 is Q. The last two bytes appear in reverse order: 0x12
  // 0x34 0x56 reads as 125634.
  EXPECT_EQ(m.serialNumber, "2Q125634");
  EXPECT_EQ(m.productionNumber, "12*#");
  RadioImage out;
  m.Pack(out);
  for (std::size_t i : {408u, 409u, 414u, 415u, 416u, 417u}) EXPECT_EQ(out[i], img[i]) << i;

  m.SetDefaults();
  m.Pack(out);
  EXPECT_EQ(out[414], 0x11);
  EXPECT_EQ(out[415], 0x01);
  EXPECT_EQ(out[416], 0x01);
  EXPECT_EQ(out[417], 0x00);
  m.serialNumber = "3";  // short: the rest stores as zeros, letter as B
  m.Pack(out);
  EXPECT_EQ(out[414], 0x30);
  EXPECT_EQ(SerialLetterToNibble('c'), 1);
  EXPECT_EQ(SerialLetterToNibble('Z'), 0);
}

TEST(Marketing, FirmwareVersion) {
  RadioImage img;
  MarketingInfo m;
  img[0] = 0x01;
  img[1] = 0x05;
  m.Unpack(img);
  // The first byte counts hundreds: 1 x 100 + 5 = 105, shown as 1.05.
  EXPECT_EQ(m.firmwareVersion, 105);
  EXPECT_EQ(m.FirmwareText(), "1.05");
  img[0] = 0x02;
  img[1] = 0x00;
  m.Unpack(img);
  EXPECT_EQ(m.FirmwareText(), "2.00");
}

TEST(Misc, PowerOnMessageEndsAtEndCode) {
  RadioImage img;
  MiscSettings m;
  m.SetDefaults();
  m.Pack(img);
  EXPECT_EQ(img[272], 28);  // S
  // 0x3F is 63, and tag codes from 49 up end the text, so only bytes 272 to 274 are read.
  img[275] = 0x3F;
  m.Unpack(img);
  EXPECT_EQ(m.powerOnMessage, "SEL");
}

TEST(OptionTexts, OutOfRangeIsEmpty) {
  EXPECT_EQ(texts::At(texts::kOnOff, 1), "Enabled ");
  EXPECT_EQ(texts::At(texts::kOnOff, 2), "");
  EXPECT_EQ(texts::At(texts::kOnOff, -1), "");
  for (auto t : texts::kKeyFunction) EXPECT_EQ(t.size(), 14u);
}

}  // namespace
}  // namespace rp58
