/*
 * Checks the conversions between stored codes and document values: frequencies, tones, tag
 * characters and keypad digits, plus the bit accessors of a channel record. The frequency tests
 * encode into a zeroed 12-byte buffer seen through a ChannelRecord, then decode from the same
 * buffer with the same family, spacing and band, since the code alone does not say which step size
 * it counts. The other codecs are plain functions, checked over their whole range where it is
 * small and otherwise at its edges.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "image/codecs.h"

namespace rp58 {
namespace {

// The stored value is a 16-bit code. In these cases spacings 0 and 2 store the step count minus
// 0x8000, while spacings 1 and 3 store the plain count: 440.0125 MHz is 35201 steps of 12.5 kHz
// and stays 35201, although that is above 0x8000.
struct FreqCase {
  double mhz;
  int family, spacing;
  Band band;
  unsigned stored;
};

TEST(FrequencyCodec, TransmitEncodesToKnownCodesAndBack) {
  const FreqCase cases[] = {
      {146.0, 0, 0, Band::Vhf, 0x6420},      // 58400 steps minus 0x8000
      {500.0, 0, 2, Band::Uhf, 0x06A0},      // 100000 steps minus 0x8000, wrapped to 16 bits
      {146.52, 0, 1, Band::Vhf, 29304},      // ...519999 nudged to whole Hz
      {146.003125, 1, 0, Band::Vhf, 13953},  // 46721 steps of 3125 Hz minus 0x8000
      {440.0125, 1, 3, Band::Uhf, 35201},
      {430.0, 0, 2, Band::Uhf, 53232},  // above 14080: no wrap correction
  };
  for (const auto& c : cases) {
    std::uint8_t raw[12] = {};
    ChannelRecord rec(raw);
    EncodeTxFrequency(rec, c.mhz, c.family, c.spacing, c.band);
    EXPECT_EQ(rec.Get(ChannelRecord::kTxCode), c.stored) << c.mhz;
    bool inhibit = false;
    // The 0.0 is the receive frequency to fall back on, so a rejected code could not pass for the
    // right result. The spacing also serves as limit index: 0 and 1 for the VHF cases, 2 and 3 for
    // UHF.
    const double back =
        DecodeTxFrequency(rec, c.family, c.spacing, c.band, 0.0, c.spacing, inhibit);
    EXPECT_NEAR(back, c.mhz, 1e-9) << c.mhz;
    EXPECT_FALSE(inhibit);
  }
}

TEST(FrequencyCodec, ReceiveAppliesFirstIfOnTheInjectionSide) {
  std::uint8_t raw[12] = {};
  ChannelRecord rec(raw);
  // Upper injection adds the first IF: 146.52 + 44.25 = 190.77 MHz, which is 38154 steps of 5 kHz,
  // or 0x950A.
  EncodeRxFrequency(rec, 146.52, 0, 1, Band::Vhf, 44.25, true);
  EXPECT_EQ(rec.Get(ChannelRecord::kRxCode), 0x950Au);
  EXPECT_NEAR(DecodeRxFrequency(rec, 0, 1, Band::Vhf, 44.25, true), 146.52, 1e-9);
  EncodeRxFrequency(rec, 446.0, 0, 2, Band::Uhf, 44.25, false);
  EXPECT_NEAR(DecodeRxFrequency(rec, 0, 2, Band::Uhf, 44.25, false), 446.0, 1e-9);
  // Zero is stored as an empty code; adding the IF as usual would give 8850 steps instead.
  EncodeRxFrequency(rec, 0.0, 0, 1, Band::Vhf, 44.25, true);
  EXPECT_EQ(rec.Get(ChannelRecord::kRxCode), 0u);
}

TEST(FrequencyCodec, EmptyHighByteGivesBandDefault) {
  std::uint8_t raw[12] = {};
  // Bytes 9 and 11 are the low halves of the two codes. A code counts as empty by its high byte
  // alone, so 0x0055 still reads as the band default, and an empty transmit code does not take the
  // receive frequency.
  raw[9] = 0x55;
  raw[11] = 0x55;
  ChannelRecord rec(raw);
  bool inhibit = false;
  EXPECT_EQ(DecodeRxFrequency(rec, 0, 1, Band::Vhf, 44.25, true), 150.0);
  EXPECT_EQ(DecodeRxFrequency(rec, 0, 2, Band::Uhf, 44.25, false), 450.0);
  EXPECT_EQ(DecodeTxFrequency(rec, 0, 1, Band::Vhf, 146.0, 1, inhibit), 150.0);
  EXPECT_EQ(DecodeTxFrequency(rec, 0, 3, Band::Uhf, 446.0, 3, inhibit), 450.0);
  EXPECT_FALSE(inhibit);
}

TEST(FrequencyCodec, TransmitOutsideLimitsOrInhibitFallsBackToReceive) {
  std::uint8_t raw[12] = {};
  ChannelRecord rec(raw);
  bool inhibit = false;
  EncodeTxFrequency(rec, 180.0, 0, 1, Band::Vhf);
  EXPECT_EQ(DecodeTxFrequency(rec, 0, 1, Band::Vhf, 146.0, 1, inhibit), 146.0);
  EXPECT_FALSE(inhibit);
  // Both 180 and 300 MHz fall back to the receive frequency, but only the one far outside the band
  // also reports inhibit.
  EncodeTxFrequency(rec, 300.0, 0, 1, Band::Vhf);
  EXPECT_EQ(DecodeTxFrequency(rec, 0, 1, Band::Vhf, 146.0, 1, inhibit), 146.0);
  EXPECT_TRUE(inhibit);
  // Range 6 widens the VHF limit to 176 MHz.
  inhibit = false;
  EncodeTxFrequency(rec, 175.0, 0, 1, Band::Vhf);
  // 175.0 is above the 174 MHz of limit index 1 and comes back only because index 4 is passed.
  EXPECT_EQ(DecodeTxFrequency(rec, 0, 1, Band::Vhf, 146.0, 4, inhibit), 175.0);
}

TEST(ToneCodec, DecodesEveryByteAndEncodesItBack) {
  for (int v = 0; v < 256; ++v) {
    const Tone t = DecodeTone(static_cast<std::uint8_t>(v));
    const std::uint8_t again = EncodeTone(t.kind, t.dcs, t.ctcss);
    // 0x80 has the DCS bit but no code number, so it reads as no tone and is written back as 0.
    // Bytes without a table entry, such as 51 and 0xFF, still keep their value.
    EXPECT_EQ(again, v == 0x80 ? 0 : v) << v;
  }
  EXPECT_EQ(DecodeTone(0x80).kind, ToneKind::None);
  EXPECT_EQ(DecodeTone(0x81), (Tone{ToneKind::Dcs, 0, 0}));
  EXPECT_EQ(DcsText(DecodeTone(0xEA).dcs), "754");
  EXPECT_EQ(DecodeTone(0x1B), (Tone{ToneKind::Ctcss, 39, 0}));
  EXPECT_EQ(CtcssText(DecodeTone(0x1B).ctcss), "159.8");
  EXPECT_EQ(CtcssText(DecodeTone(51).ctcss), "?????");
  EXPECT_EQ(DcsText(DecodeTone(0xFF).dcs), "???");
}

TEST(ToneCodec, CtcssCodesAreRanksByFrequency) {
  auto sorted = kCtcssTones;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < kCtcssCount; ++i) {
    // Ranks start at 1, while the tables are indexed from 0 in their own order: index 39 is 159.8
    // Hz with code 27.
    const auto rank = std::find(sorted.begin(), sorted.end(), kCtcssTones[i]) - sorted.begin() + 1;
    EXPECT_EQ(kCtcssCodes[i], rank) << kCtcssTones[i];
    EXPECT_EQ(std::stod(std::string(kCtcssTexts[i])), kCtcssTones[i]);
    EXPECT_EQ(kCtcssTexts[i].size(), 5u);
  }
}

TEST(TagCodec, CharactersAndCodes) {
  for (std::uint8_t code = 0; code < 49; ++code)
    EXPECT_EQ(CharToTagCode(TagCodeToChar(code)), code);
  EXPECT_EQ(TagCodeToChar(49), kEndOfText);
  EXPECT_EQ(TagCodeToChar(255), kEndOfText);
  const std::uint8_t expect[] = {36, 36, 40, 1};
  const char text[] = "ab-1";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CharToTagCode(text[i]), expect[i]);
  EXPECT_EQ(CharToTagCode('_'), 48);
  EXPECT_EQ(CharToTagCode('\\'), 45);
}

TEST(KeypadCodec, SymbolsAndTheRuleForOthers) {
  const char* keys = "0123456789ABCD*#";
  for (unsigned n = 0; n < 16; ++n) {
    EXPECT_EQ(NibbleToKeypadChar(n), keys[n]);
    EXPECT_EQ(KeypadCharToNibble(keys[n]), n);
  }
  EXPECT_EQ(NibbleToKeypadChar(16), '-');
  // A lower case c is accepted as C, whereas characters outside the keypad become 0.
  EXPECT_EQ(KeypadCharToNibble('c'), 12);
  for (char c : {'E', 'z', ' ', '!', ':', '@', '-'}) EXPECT_EQ(KeypadCharToNibble(c), 0) << c;
}

TEST(ChannelRecord, AccessorsTouchOnlyTheirBits) {
  std::uint8_t raw[12];
  std::fill(std::begin(raw), std::end(raw), 0xFF);
  ChannelRecord rec(raw);
  rec.SetPrimaryPairMinus1(0);
  EXPECT_EQ(raw[2], 0x0F);
  rec.SetNarrow(false);
  EXPECT_EQ(raw[0], 0xBF);
  // Starting from all ones, writing 2 (binary 10) into the lowest two bits clears bit 0 only.
  rec.SetBusyLockout(2);
  EXPECT_EQ(raw[1], 0xFE);
}

}  // namespace
}  // namespace rp58
