/*
 * Converts the channels between the radio image and their editable entries, in both directions.
 * Unpack decodes each record, then the scan bits, the tag and the two special channels; Pack
 * writes them back in the same layout. Four alignment offsets are read by Unpack but worked out
 * anew by Pack, from the entry's frequencies and the alignment bytes in the hardware settings.
 * Channels count from 1 here, with 0 for "none", while the image stores number minus 1 beside a
 * separate flag.
 */
#include "image/channel_table.h"
#include "base/text.h"

#include <algorithm>

#include "image/image_layout.h"

namespace rp58 {

namespace la = layout::align;

// Two digits are forced, so channel 3 gives "--CH03--", which is eight characters like "--CH16--".
std::string DefaultTag(int n) { return Format("--CH%2.2d--", n); }

void ChannelTable::SetDefaults() {
  for (int n = 1; n <= kChannels; ++n) {
    // The fresh entry also clears the tag, so the default tag has to be set after it.
    Entry(n) = ChannelEntry{};
    Entry(n).tag = DefaultTag(n);
  }
  dialScanChannel = 0;
  priorityChannel = 0;
  currentChannel = 0;
  firstChannelShown = 1;
  channelCount = kChannels;
}

void ChannelTable::Unpack(const RadioImage& image, const HardwareSettings& hw) {
  using namespace layout;
  // The view position is not taken from the image; it starts again at the top with each Unpack.
  currentChannel = 0;
  firstChannelShown = 1;
  for (int n = 1; n <= kChannels; ++n) {
    const ChannelRecord rec = RecordOf(image, n);
    ChannelEntry& e = Entry(n);
    e.inUse = rec.InUse();
    e.narrow = rec.Narrow();
    e.rxFamily = rec.RxFamily();
    e.txFamily = rec.TxFamily();
    e.txPowerSave = rec.TxPowerSave();
    e.rxPowerSave = rec.RxPowerSave();
    e.vexo = rec.Vexo();
    e.txInhibit = rec.TxInhibit();
    e.lowPower = rec.LowPower();
    e.txTimeout = rec.TxTimeout();
    e.ani = rec.Ani();
    e.twoToneSecondary = rec.TwoToneSecondary();
    e.busyLockout = rec.BusyLockout();
    // Pair 1 is stored as 0, so the present flag is what tells it from no pair.
    e.primaryPair = rec.PrimaryPairPresent() ? rec.PrimaryPairMinus1() + 1 : 0;
    e.squelchLevel = rec.SquelchLevel();
    // Receive must be decoded before transmit, because DecodeTxFrequency takes the finished e.rx.
    e.rx = DecodeRxFrequency(rec, e.rxFamily, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
    e.tx =
        DecodeTxFrequency(rec, e.txFamily, hw.spacing, hw.band, e.rx, hw.LimitIndex(), e.txInhibit);
    const Tone enc = rp58::DecodeTone(rec.EncodeToneByte());
    const Tone dec = rp58::DecodeTone(rec.DecodeToneByte());
    e.encodeKind = enc.kind;
    e.encodeCtcss = enc.ctcss;
    e.encodeDcs = enc.dcs;
    e.decodeKind = dec.kind;
    e.decodeCtcss = dec.ctcss;
    e.decodeDcs = dec.dcs;
    e.rxSensitivityOffset = rec.RxSensitivityOffset();
    e.highPowerOffset = rec.HighPowerOffset();
    e.lowPowerOffset = rec.LowPowerOffset();
    e.maxDeviationOffset = rec.MaxDeviationOffset();
    e.carriedValue = rec.CarriedValue();
    // Flag B weighs 2 and flag A weighs 1: B set with A clear gives 2. Pack splits the code the
    // same way.
    e.scanCode =
        2 * GetChannelBit(image, kScanFlagBBitmap, n) + GetChannelBit(image, kScanFlagABitmap, n);
    e.tag.clear();
    const std::size_t tagAt = kChannelTagsOffset + kTagLength * static_cast<std::size_t>(n - 1);
    for (std::size_t i = 0; i < kTagLength; ++i) {
      // Only the low six bits hold the character; Pack keeps the upper two as they are in the
      // image.
      const char c = TagCodeToChar(image[tagAt + i] & 0x3F);
      if (c == kEndOfText) break;
      e.tag.push_back(c);
    }
  }
  dialScanChannel =
      image.Flag(kDialScanSet) ? static_cast<int>(image.Get(kDialScanChannel)) + 1 : 0;
  priorityChannel =
      image.Flag(kPrioritySet) ? static_cast<int>(image.Get(kPriorityChannel)) + 1 : 0;
}

// Changes the table as well as the image, since the derived offsets are stored back into each
// entry.
void ChannelTable::Pack(RadioImage& image, const HardwareSettings& hw) {
  using namespace layout;
  for (int n = 1; n <= kChannels; ++n) {
    ChannelRecord rec = RecordOf(image, n);
    ChannelEntry& e = Entry(n);
    EncodeRxFrequency(rec, e.rx, e.rxFamily, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
    EncodeTxFrequency(rec, e.tx, e.txFamily, hw.spacing, hw.band);
    // Both derivations must run before the offset setters below, which would otherwise store the
    // values from before the edit.
    DeriveTransmitOffsets(e, hw);
    DeriveReceiveOffsets(e, hw);
    rec.SetInUse(e.inUse);
    rec.SetNarrow(e.narrow);
    rec.SetRxFamily(e.rxFamily);
    rec.SetTxFamily(e.txFamily);
    rec.SetTxPowerSave(e.txPowerSave);
    rec.SetRxPowerSave(e.rxPowerSave);
    rec.SetVexo(e.vexo);
    rec.SetTxInhibit(e.txInhibit);
    rec.SetLowPower(e.lowPower);
    rec.SetTxTimeout(e.txTimeout);
    rec.SetAni(e.ani);
    rec.SetTwoToneSecondary(e.twoToneSecondary);
    rec.SetBusyLockout(e.busyLockout);
    rec.SetPrimaryPairPresent(e.primaryPair > 0);
    rec.SetPrimaryPairMinus1(e.primaryPair > 0 ? e.primaryPair - 1 : 0);
    rec.SetSquelchLevel(e.squelchLevel);
    rec.SetEncodeToneByte(rp58::EncodeTone(e.encodeKind, e.encodeDcs, e.encodeCtcss));
    rec.SetDecodeToneByte(rp58::EncodeTone(e.decodeKind, e.decodeDcs, e.decodeCtcss));
    rec.SetRxSensitivityOffset(e.rxSensitivityOffset);
    rec.SetHighPowerOffset(e.highPowerOffset);
    rec.SetLowPowerOffset(e.lowPowerOffset);
    rec.SetMaxDeviationOffset(e.maxDeviationOffset);
    rec.SetCarriedValue(e.carriedValue);
  }
  for (int n = 1; n <= kChannels; ++n) {
    SetChannelBit(image, kScanFlagBBitmap, n, (Entry(n).scanCode & 2) != 0);
    SetChannelBit(image, kScanFlagABitmap, n, (Entry(n).scanCode & 1) != 0);
  }
  for (int n = 1; n <= kChannels; ++n) {
    const std::string& tag = Entry(n).tag;
    const std::size_t tagAt = kChannelTagsOffset + kTagLength * static_cast<std::size_t>(n - 1);
    for (std::size_t i = 0; i < kTagLength; ++i) {
      // A short tag is padded with spaces, as the radio shows it.
      const char c = i < tag.size() ? tag[i] : ' ';
      // Characters beyond kTagLength are not written.
      image[tagAt + i] = static_cast<std::uint8_t>((image[tagAt + i] & 0xC0) | CharToTagCode(c));
    }
  }
  if (dialScanChannel > 0) {  // the whole byte: its priority nibble becomes 0
    image.Set(kDialScanChannel, static_cast<std::uint32_t>(dialScanChannel - 1));
    image.Set(kPriorityChannel, 0);
  }
  image.Set(kDialScanSet, dialScanChannel > 0);
  // Must follow the dial-scan step, which zeroes this field. With neither channel chosen, the old
  // numbers stay in the image and only the flags are cleared.
  if (priorityChannel > 0)
    image.Set(kPriorityChannel, static_cast<std::uint32_t>(priorityChannel - 1));
  image.Set(kPrioritySet, priorityChannel > 0);
}

namespace {

// Truncate, and add 1 when something was cut off.
int Ceil(double g) {
  const auto t = static_cast<int>(g);
  return static_cast<double>(t) < g ? t + 1 : t;
}

// The slope gives a fraction of the base, rounded up. Slope 0x20, r 0.5 and base 100 give 16 / 127
// * 100 = 12.6, so 13. The cap is applied first, then the limit that keeps base plus offset within
// a byte: for base 250, at most 5 remains.
int TransmitOffset(std::uint8_t slope, int base, double r, int cap) {
  int o = Ceil(SlopeFactor(slope, r) / 127.0 * base);
  if (o > cap) o = cap;
  if (base + o > 255) o = 255 - base;
  return o;
}

}  // namespace

// For r 0.25, slope 0x20 gives 32 * 0.25 = 8, and the falling slope 0xA0 gives 32 * 0.75 = 24.
double SlopeFactor(std::uint8_t slope, double r) {
  const double m = slope & 0x7F;
  return (slope & 0x80) ? m * (1.0 - r) : m * r;
}

void ChannelTable::DeriveReceiveOffsets(ChannelEntry& entry, const HardwareSettings& hw) {
  const double r = hw.RangeRatio(entry.rx);
  const int base = hw.AlignmentByte(la::kRxSensitivityBase);
  // Unlike the transmit offsets, this uses the whole slope byte, without a falling bit, and cuts
  // the fraction off: 21 * 0.5 gives 10. The only upper limit is that base plus offset stays
  // within 255.
  int o = static_cast<int>(hw.AlignmentByte(la::kRxSensitivitySlope) * r);
  if (base + o > 255) o = 255 - base;
  entry.rxSensitivityOffset = o;
}

void ChannelTable::DeriveTransmitOffsets(ChannelEntry& entry, const HardwareSettings& hw) {
  const double r = hw.RangeRatio(entry.tx);
  // The cap of 60 divided by 4 gives at most 15, which fits the stored nibble; an offset of 13 is
  // stored as 3.
  entry.highPowerOffset = TransmitOffset(hw.AlignmentByte(la::kHighPowerSlope), hw.AlignmentByte(la::kHighPowerBase), r, 60) / 4;
  entry.lowPowerOffset = TransmitOffset(hw.AlignmentByte(la::kLowPowerSlope), hw.AlignmentByte(la::kLowPowerBase), r, 15);
  // The narrow setting picks the base, so changing it alone also changes the deviation offset at
  // the next derivation.
  const int devBase = entry.narrow ? hw.AlignmentByte(la::kDeviationNarrow) : hw.AlignmentByte(la::kDeviationWide);
  entry.maxDeviationOffset = TransmitOffset(hw.AlignmentByte(la::kDeviationSlope), devBase, r, 15);
}

// Tags, tones and the other settings stay. The offsets still belong to the old frequencies until
// they are derived again, as Pack does.
void ChannelTable::ResetForBand(Band band) {
  const double f = band == Band::Uhf ? 450.0 : 150.0;
  for (auto& e : channels) {
    e.inUse = true;
    e.rx = f;
    e.tx = f;
  }
}

// Channels on other pairs keep their numbers; nothing moves down to fill the gap.
void ChannelTable::ForgetPair(int pair) {
  for (auto& e : channels)
    if (e.primaryPair == pair) e.primaryPair = 0;
}

}  // namespace rp58
