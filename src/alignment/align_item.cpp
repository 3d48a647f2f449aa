/*
 * Converts between the base bytes stored in the hardware settings and the values a channel uses.
 * AlignBaseOffset chooses the byte, AlignItemValue adds the channel's offset to it, and
 * StoreAlignItem goes the other way: it takes the slope's share off a confirmed value and writes
 * the rest as the base. Channels of the same kind share a base, so storing a value through one
 * channel also moves the others. A base offset of 0 means that the item has no base.
 */
#include "alignment/align_item.h"

#include <algorithm>

#include "image/image_layout.h"

namespace rp58 {

namespace {

namespace la = layout::align;


// The base that makes `v` with the slope's share on top:
// trunc(v / (1 + scale / 127)), the share limited to `cap`.
int BaseUnderSlope(int v, std::uint8_t slope, double t, int cap) {
  int e = static_cast<int>(v / (1.0 + SlopeFactor(slope, t) / 127.0));
  // With a slope factor of 31.75 the divisor is 1.25, so v = 100 gives e = 80 and a share of 20. A
  // cap of 15 raises the base to 85; a cap of 60 leaves it at 80.
  if (v - e > cap) e = v - cap;
  return e;
}

}  // namespace

int AlignBaseOffset(const ChannelEntry& channel, AlignItem item) {
  switch (item) {
    case AlignItem::kRfPower:
      return channel.lowPower ? la::kLowPowerBase : la::kHighPowerBase;
    case AlignItem::kMicSensitivity:
      return la::kMicSensitivity;
    case AlignItem::kMaxDeviation:
      return channel.narrow ? la::kDeviationNarrow : la::kDeviationWide;
    case AlignItem::kToneDeviation:
      if (channel.encodeKind == ToneKind::Ctcss)
        return channel.narrow ? la::kCtcssDeviationNarrow : la::kCtcssDeviationWide;
      if (channel.encodeKind == ToneKind::Dcs)
        return channel.narrow ? la::kDcsDeviationNarrow : la::kDcsDeviationWide;
      return 0;
    case AlignItem::kRfFrequency:
      return la::kRfFrequency;
    case AlignItem::kRxSensitivity:
      return la::kRxSensitivityBase;
  }
  return 0;
}

AlignValue AlignItemValue(const HardwareSettings& hw, const ChannelEntry& channel, AlignItem item) {
  AlignValue out;
  out.baseOffset = AlignBaseOffset(channel, item);
  // All three fields stay 0 here. A caller tells this from a stored value of 0 by baseOffset.
  if (out.baseOffset == 0) return out;
  out.base = hw.AlignmentByte(static_cast<std::size_t>(out.baseOffset));
  int offset = 0;
  switch (item) {
    case AlignItem::kRfPower:
      // The low-power offset counts single steps. A high-power offset of 5 on a base of 100 gives
      // 120.
      offset = channel.lowPower ? channel.lowPowerOffset : 4 * channel.highPowerOffset;
      break;
    case AlignItem::kMaxDeviation:
      offset = channel.maxDeviationOffset;
      break;
    case AlignItem::kRxSensitivity:
      offset = channel.rxSensitivityOffset;
      break;
    default:
      break;
  }
  // A base of 250 with an offset of 15 would make 265, more than the one data byte can carry.
  out.value = std::min(out.base + offset, 255);
  return out;
}

void StoreAlignItem(HardwareSettings& hw, ChannelTable& channels, int channelIndex, AlignItem item,
                    int v) {
  if (channelIndex < 0 || channelIndex >= ChannelTable::kChannels) return;
  v = std::clamp(v, 0, 255);
  const ChannelEntry& ch = channels.channels[static_cast<std::size_t>(channelIndex)];
  // The slope share depends on the frequency: the receive frequency for item 5, the transmit
  // frequency for the others.
  const double t = hw.RangeRatio(item == AlignItem::kRxSensitivity ? ch.rx : ch.tx);
  int base = v;
  switch (item) {
    case AlignItem::kRfPower:
      if (ch.lowPower) {
        base = BaseUnderSlope(v, hw.AlignmentByte(la::kLowPowerSlope), t, 15);
      } else {
        // With a divisor of 1.25, v = 101 gives base 80 and a share of 21. The remainder of 1
        // moves into the base, leaving 81 and a share of 20, which is 5 whole steps.
        base = BaseUnderSlope(v, hw.AlignmentByte(la::kHighPowerSlope), t, 60);
        // The high-power offset is stored in steps of 4.
        base += (v - base) % 4;
      }
      break;
    case AlignItem::kMaxDeviation:
      base = BaseUnderSlope(v, hw.AlignmentByte(la::kDeviationSlope), t, 15);
      break;
    case AlignItem::kRxSensitivity:
      // Here the share is subtracted and does not depend on v: ratio 0.5 and slope 40 take off 20,
      // so 100 becomes 80. Limiting the share to v turns 10 into 0 instead of a negative base.
      base = v - std::min(static_cast<int>(t * hw.AlignmentByte(la::kRxSensitivitySlope)), v);
      break;
    case AlignItem::kMicSensitivity:
    case AlignItem::kToneDeviation:
    case AlignItem::kRfFrequency:
      break;
  }
  const int at = AlignBaseOffset(ch, item);
  if (at == 0) return;
  hw.SetAlignmentByte(static_cast<std::size_t>(at), static_cast<std::uint8_t>(base));
  // Runs after the byte is written, because the offsets are derived from hw, and covers all
  // channels because others may use the same base.
  for (ChannelEntry& e : channels.channels) {
    ChannelTable::DeriveTransmitOffsets(e, hw);
    ChannelTable::DeriveReceiveOffsets(e, hw);
  }
}

std::uint8_t CtcssLevel(const HardwareSettings& hw, bool narrow) {
  // Multiplying before dividing keeps the precision: 101 gives 202 / 3 = 67, while dividing first
  // would give 66.
  const int level = hw.AlignmentByte(la::kCtcssLevel);
  return static_cast<std::uint8_t>(narrow ? level * 2 / 3 : level);
}

std::uint8_t CtcssToneNumber(int ctcssIndex) {
  if (!IsKnownCtcss(ctcssIndex)) return 0;
  const double tone = kCtcssTones[static_cast<std::size_t>(ctcssIndex)];
  // Counting the lower tones gives the rank without needing kCtcssTones to be sorted: the lowest
  // tone has none below it and becomes 1.
  const auto lower = std::count_if(kCtcssTones.begin(), kCtcssTones.end(),
                                   [tone](double other) { return other < tone; });
  return static_cast<std::uint8_t>(lower + 1);
}

const char* AlignItemLabel(const ChannelEntry& channel, AlignItem item) {
  switch (item) {
    case AlignItem::kRfPower:
      return channel.lowPower ? "RF Power (Low)" : "RF Power (High)";
    case AlignItem::kMicSensitivity:
      return "MIC Sensitivity";
    case AlignItem::kMaxDeviation:
      return "Max Deviation";
    case AlignItem::kToneDeviation:
      if (channel.encodeKind == ToneKind::Ctcss) return "CTCSS Deviation";
      if (channel.encodeKind == ToneKind::Dcs) return "DCS Deviation";
      return "";
    case AlignItem::kRfFrequency:
      return "RF Frequency";
    case AlignItem::kRxSensitivity:
      return "RX Sensitivity";
  }
  return "";
}

}  // namespace rp58
