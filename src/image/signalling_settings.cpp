/*
 * Moves the ANI code, the 2-tone parameters and the table of 2-tone pairs between the radio image
 * and plain records. Fixed fields go through binding tables that serve both directions, while the
 * ANI digits and the pairs are packed by hand. Unpack can change the caller's format to Custom,
 * and Pack must then be given that same format, because it decides whether a pair's tones are
 * written as indexes within a system or as codes.
 */
#include "image/signalling_settings.h"

#include "image/codecs.h"
#include "image/image_layout.h"

namespace rp58 {

int TwoToneSystemOf(int code) {
  for (int s = 0; s < 4; ++s)
    if (code >= kTwoToneSystems[s].firstCode && code <= kTwoToneSystems[s].lastCode) return s + 1;
  return 0;
}

void SignallingSettings::SetDefaults(RadioImage& image, TwoToneFormat& format) {
  PackAni(AniRecord{}, image);
  PackParameters(TwoToneParameters{}, image);
  format = TwoToneFormat::Standard;
  PackPairs(TwoTonePairTable{}, format, image);
}

namespace {
using namespace layout;
// Packing and unpacking are both given this table, so the two directions cannot disagree about a
// field. The code string is handled apart because its length varies.
constexpr FieldBinding<AniRecord> kAniFields[] = {
    {kAniTransmitMethod, &AniRecord::transmitMethod},
    {kDtmfDelay, &AniRecord::dtmfDelay},
    {kDtmfSpeed, &AniRecord::dtmfSpeed},
};
constexpr FieldBinding<TwoToneParameters> kParameterFields[] = {
    {kTwoToneAutoReset, &TwoToneParameters::autoReset},
    {kTwoToneAutoResetTime, &TwoToneParameters::autoResetTime},
    {kPrimaryGroupCall, &TwoToneParameters::primaryGroupCall},
    {kSecondaryGroupCall, &TwoToneParameters::secondaryGroupCall},
    {kCallTimes, &TwoToneParameters::callTimes},
    {kSecondaryPagePair, &TwoToneParameters::secondaryPagePair},
    {kTwoToneComplement, &TwoToneParameters::complement},
    {kTwoToneDuty, &TwoToneParameters::duty},
};
}  // namespace

AniRecord SignallingSettings::UnpackAni(const RadioImage& image) {
  AniRecord r;
  UnpackFields(image, r, kAniFields);
  const unsigned count = image.Get(kAniCodeLength);
  // The first digit has a field of its own and the others sit two to a byte, high nibble first.
  // With a count of 4, i = 1 and 2 read the high and low nibble of byte 0, and i = 3 the high
  // nibble of byte 1.
  if (count > 0) {
    r.code.push_back(NibbleToKeypadChar(image.Get(kAniFirstDigit)));
    for (unsigned i = 1; i < count; ++i) {
      const std::uint8_t b = image[kAniDigitsOffset + (i - 1) / 2];
      r.code.push_back(NibbleToKeypadChar((i - 1) % 2 == 0 ? b >> 4 : b & 0x0F));
    }
  }
  return r;
}

void SignallingSettings::PackAni(const AniRecord& record, RadioImage& image) {
  PackFields(image, record, kAniFields);
  // A code longer than the limit is cut to its first kAniCodeMaxDigits characters without an
  // error.
  const std::size_t count = std::min<std::size_t>(record.code.size(), kAniCodeMaxDigits);
  // Only the length is written for an empty code. Old digits stay in the image, but UnpackAni
  // reads none of them when the count is 0.
  if (count == 0) {
    image.Set(kAniCodeLength, 0);
    return;
  }
  image.Set(kAniCodeLength, static_cast<std::uint32_t>(count));
  image.Set(kAniFirstDigit, KeypadCharToNibble(record.code[0]));
  for (std::size_t i = 1; i < count; ++i) {
    std::uint8_t& b = image[kAniDigitsOffset + (i - 1) / 2];
    const std::uint8_t nib = KeypadCharToNibble(record.code[i]);
    b = (i - 1) % 2 == 0 ? static_cast<std::uint8_t>((nib << 4) | (b & 0x0F))
                         : static_cast<std::uint8_t>((b & 0xF0) | nib);
  }
  if ((count - 1) % 2 == 1) {  // a last odd character leaves the low nibble 0
    std::uint8_t& b = image[kAniDigitsOffset + (count - 2) / 2];
    b = static_cast<std::uint8_t>(b & 0xF0);
  }
}

TwoToneParameters SignallingSettings::UnpackParameters(const RadioImage& image) {
  TwoToneParameters p;
  UnpackFields(image, p, kParameterFields);
  return p;
}

void SignallingSettings::PackParameters(const TwoToneParameters& p, RadioImage& image) {
  PackFields(image, p, kParameterFields);
}

TwoTonePairTable SignallingSettings::UnpackPairs(const RadioImage& image, TwoToneFormat& format) {
  TwoTonePairTable pairs{};
  for (int n = 0; n < kTwoTonePairs; ++n) {
    const int a = image[layout::kTwoTonePairsOffset + layout::kTwoTonePairSize * static_cast<std::size_t>(n)];
    const int b = image[layout::kTwoTonePairsOffset + layout::kTwoTonePairSize * static_cast<std::size_t>(n) + 1];
    // The first byte alone marks an empty pair. Past this test a is 0..254, which the four systems
    // cover without a gap, so sys below is 1..4 and a valid index after subtracting 1.
    if (a == 0xFF) continue;
    if (format == TwoToneFormat::Custom) {
      pairs[n] = {5, a, b, 0};
      continue;
    }
    const int sys = TwoToneSystemOf(a);
    const int first = kTwoToneSystems[sys - 1].firstCode;
    // Bytes 90 and 100 both lie in system 2, which starts at 84, and become {2, 6, 16, 0}. Bytes
    // 90 and 140 lie in systems 2 and 3 and force the Custom form.
    if (TwoToneSystemOf(b) == sys) {
      pairs[n] = {sys, a - first, b - first, 0};
      continue;
    }
    // A pair across two systems: the whole table is read as codes.
    format = TwoToneFormat::Custom;
    // The pairs before n were stored as indexes, so they are read again from the image as codes.
    // Those after n take the Custom branch above, since format has changed.
    for (int k = 0; k < n; ++k) {
      if (pairs[k].system == 0) continue;
      pairs[k] = {5, image[layout::kTwoTonePairsOffset + layout::kTwoTonePairSize * static_cast<std::size_t>(k)],
                  image[layout::kTwoTonePairsOffset + layout::kTwoTonePairSize * static_cast<std::size_t>(k) + 1], 0};
    }
    pairs[n] = {5, a, b, 0};
  }
  return pairs;
}

void SignallingSettings::PackPairs(const TwoTonePairTable& pairs, TwoToneFormat format,
                                   RadioImage& image) {
  for (int n = 0; n < kTwoTonePairs; ++n) {
    std::uint8_t* at = image.data() + layout::kTwoTonePairsOffset + layout::kTwoTonePairSize * static_cast<std::size_t>(n);
    const TwoTonePair& p = pairs[n];
    if (p.system == 0) {
      at[0] = at[1] = 0xFF;
    } else if (format == TwoToneFormat::Custom) {
      at[0] = static_cast<std::uint8_t>(p.first);
      at[1] = static_cast<std::uint8_t>(p.second);
    } else {
      // A pair of the Custom form (5) has no system: its tones are codes.
      const int base = p.system >= 1 && p.system <= 4 ? kTwoToneSystems[p.system - 1].firstCode : 0;
      at[0] = static_cast<std::uint8_t>(p.first + base);
      at[1] = static_cast<std::uint8_t>(p.second + base);
    }
  }
}

void SignallingSettings::Unpack(const RadioImage& image, TwoToneFormat& format) {
  ani = UnpackAni(image);
  parameters = UnpackParameters(image);
  pairs = UnpackPairs(image, format);
}

void SignallingSettings::Pack(RadioImage& image, TwoToneFormat format) const {
  PackAni(ani, image);
  PackParameters(parameters, image);
  PackPairs(pairs, format, image);
}

}  // namespace rp58
