/*
 * Converts stored tone, text, keypad and frequency codes to the values shown and back, in matching
 * decode and encode pairs. Tone bytes pass through list indexes that also select the display
 * texts, so the order of the tables is part of the format. Frequencies are stored as 16-bit counts
 * of steps; the receive pair also shifts by the first IF. Decoding gives the encoded value back
 * only with the same family, spacing and band. No state is kept between calls.
 */
#include "image/codecs.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace rp58 {

// Entry i has to name the tone of kCtcssCodes[i], since one index selects from both. The values
// are not ascending: 159.8 follows 250.3.
const std::array<std::string_view, kCtcssCount> kCtcssTexts = {
    " 67.0", " 69.3", " 71.9", " 74.4", " 77.0", " 79.7", " 82.5", " 85.4", " 88.5", " 91.5",
    " 94.8", " 97.4", "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9",
    "186.2", "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3", "159.8",
    "165.5", "171.3", "177.3", "183.5", "189.9", "196.6", "199.5", "206.5", "229.1", "254.1"};

const std::array<std::string_view, kDcsCount> kDcsTexts = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "250", "251", "252", "255", "261", "263",
    "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346",
    "351", "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "435",
    "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "654",
    "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

bool IsKnownCtcss(int index) { return index >= 0 && index < kCtcssCount; }

std::string_view CtcssText(int index) {
  return IsKnownCtcss(index) ? kCtcssTexts[index] : kUnknownToneText;
}

std::string_view DcsText(int index) {
  return index >= 0 && index < kDcsCount ? kDcsTexts[index] : kUnknownDcsText;
}

std::uint8_t CtcssCode(int index) {
  if (IsKnownCtcss(index)) return kCtcssCodes[index];
  // Indexes 50..126 stand for codes without a known tone, so index 50 gives back code 51. Anything
  // outside both ranges becomes 0, the byte for no tone.
  if (index >= kCtcssCount && index < kCtcssIndexLimit) return static_cast<std::uint8_t>(index + 1);
  return 0;
}

// Bit 7 separates the two kinds: 0x01..0x7F are CTCSS codes, 0x81..0xFF are a DCS index plus 1, so
// 0x81 is index 0 ("023"). 0x80 has the DCS bit but no index and counts as no tone. CTCSS codes
// need the search because the list is not in code order: code 27 is found at index 39 (159.8).
Tone DecodeTone(std::uint8_t v) {
  if (v == 0 || v == 0x80) return {};
  if (v < 0x80) {
    for (int i = 0; i < kCtcssCount; ++i)
      if (kCtcssCodes[i] == v) return {ToneKind::Ctcss, i, 0};
    return {ToneKind::Ctcss, v - 1, 0};
  }
  return {ToneKind::Dcs, 0, (v & 0x7F) - 1};
}

std::uint8_t EncodeTone(ToneKind kind, int dcsIndex, int ctcssIndex) {
  switch (kind) {
    case ToneKind::Ctcss:
      return CtcssCode(ctcssIndex);
    case ToneKind::Dcs:
      // The 7-bit mask leaves room for indexes 0..126. Index 127 would wrap to 0x80, which decodes
      // as no tone.
      return static_cast<std::uint8_t>(((dcsIndex + 1) & 0x7F) | 0x80);
    case ToneKind::None:
      break;
  }
  return 0;
}

char TagCodeToChar(std::uint8_t code) {
  return code < kTagCharset.size() ? kTagCharset[code] : kEndOfText;
}

std::uint8_t CharToTagCode(char c) {
  if (c == kEndOfText) return 36;
  const auto pos = kTagCharset.find(c);
  return pos == std::string_view::npos ? 36 : static_cast<std::uint8_t>(pos);
}

char NibbleToKeypadChar(unsigned nibble) {
  static constexpr char kKeys[] = "0123456789ABCD*#";
  return nibble < 16 ? kKeys[nibble] : '-';
}

std::uint8_t KeypadCharToNibble(char c) {
  if (c == '*') return 14;
  if (c == '#') return 15;
  // The cast to unsigned char is needed because toupper is undefined for negative char values
  // other than EOF.
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u >= '0' && u <= '9') return static_cast<std::uint8_t>(u - '0');
  if (u >= 'A' && u <= 'D') return static_cast<std::uint8_t>(u - 'A' + 10);
  return 0;
}

namespace {

// These are the combinations whose step counts can pass 65535: 174 MHz in 2500 Hz steps is 69600,
// and 400 MHz in 5000 Hz steps is 80000. Their counts are stored less 0x8000.
bool HasOffsetRange(int spacing, Band band) {
  return (band == Band::Vhf && spacing == 0) || (band == Band::Uhf && spacing == 2);
}

double DecodeSteps(unsigned stored, int family, int spacing, Band band) {
  std::uint32_t n = stored;
  if (HasOffsetRange(spacing, band)) {
    n += 0x8000;
    // A UHF count can still exceed 16 bits after the offset and lose its top bit. 512 MHz in 5000
    // Hz steps is 102400; less 0x8000 it is 69632, stored as 4096. Here 4096 + 0x8000 = 36864,
    // which is not above 0xB700, so 0x10000 restores 102400.
    if (band == Band::Uhf && spacing == 2 && n <= 0xB700) n += 0x10000;
  }
  return static_cast<double>(n) * StepHz(family, spacing) * 0.000001;
}

// Hz of a frequency in MHz, truncated, then nudged past the representation
// error of values such as 146.52 (…519999) or 146.003125.
std::int64_t ToHz(double mhz) {
  auto e = static_cast<std::int64_t>(mhz * 1000000.0);
  // Multiples of the step sizes end in 0 or 5, so a last digit of 9 or 4 marks a value that came
  // out 1 Hz low. Left alone, 146519999 / 2500 would give 58607 instead of 58608, a whole step too
  // low.
  if (e % 10 == 9) ++e;
  if (e % 10 == 4) ++e;
  return e;
}

unsigned EncodeSteps(double mhz, int family, int spacing, Band band) {
  // Integer division drops any remainder, so a frequency between two steps is stored as the lower
  // one.
  std::int64_t n = ToHz(mhz) / StepHz(family, spacing);
  if (HasOffsetRange(spacing, band)) n -= 0x8000;
  return static_cast<unsigned>(n) & 0xFFFFu;
}

}  // namespace

double DecodeRxFrequency(const ChannelRecord& record, int family, int spacing, Band band,
                         double firstIf, bool upperInjection) {
  // Only the first byte of the code is tested. A zero there means no frequency is stored, and the
  // band's placeholder is returned without the IF shift.
  if (record.data()[ChannelRecord::kRxCode.offset] == 0) return band == Band::Uhf ? 450.0 : 150.0;
  const double lo = DecodeSteps(record.Get(ChannelRecord::kRxCode), family, spacing, band);
  return upperInjection ? lo - firstIf : lo + firstIf;
}

void EncodeRxFrequency(ChannelRecord& record, double rx, int family, int spacing, Band band,
                       double firstIf, bool upperInjection) {
  if (rx == 0.0) {
    record.Set(ChannelRecord::kRxCode, 0);
    return;
  }
  const double lo = upperInjection ? rx + firstIf : rx - firstIf;
  record.Set(ChannelRecord::kRxCode, EncodeSteps(lo, family, spacing, band));
}

double DecodeTxFrequency(const ChannelRecord& record, int family, int spacing, Band band, double rx,
                         int limitIndex, bool& inhibit) {
  if (record.data()[ChannelRecord::kTxCode.offset] == 0) return band == Band::Uhf ? 450.0 : 150.0;
  double t = DecodeSteps(record.Get(ChannelRecord::kTxCode), family, spacing, band);
  // These two values are tested before the limits, which would otherwise replace them with rx and
  // lose the inhibit mark. The flag is only ever set here, so the caller has to initialize it.
  if (t == 300.0 || t == 50.0) {
    inhibit = true;
    t = rx;
  }
  // limitIndex is used unchecked and must be 0..4. A value outside the limits reads as the receive
  // frequency, without setting inhibit.
  if (t < kLowerLimit[limitIndex] || t > kUpperLimit[limitIndex]) t = rx;
  return t;
}

void EncodeTxFrequency(ChannelRecord& record, double tx, int family, int spacing, Band band) {
  if (tx == 0.0) {
    record.Set(ChannelRecord::kTxCode, 0);
    return;
  }
  record.Set(ChannelRecord::kTxCode, EncodeSteps(tx, family, spacing, band));
}


}  // namespace rp58
