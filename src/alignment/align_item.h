// The six adjustment items of the alignment mode: the value the radio gets
// for a channel (a stored base plus the channel's derived offset) and how a
// confirmed value becomes a new base.
#pragma once

#include <cstdint>

#include "image/channel_table.h"
#include "image/hardware_settings.h"

namespace rp58 {

enum class AlignItem : std::uint8_t {
  kRfPower = 0,
  kMicSensitivity = 1,
  kMaxDeviation = 2,
  kToneDeviation = 3,  // CTCSS or DCS, by the channel's transmit tone
  kRfFrequency = 4,
  kRxSensitivity = 5,
};
inline constexpr int kAlignItemCount = 6;

struct AlignValue {
  int value = 0;       // what the radio gets, 0..255
  int base = 0;        // the stored base it came from
  int baseOffset = 0;  // image offset of that base (254..271), 0 for none
};

// Image offset of the item's base for a channel: by power level (item 0),
// bandwidth (items 2 and 3) and transmit tone (item 3); 0 for item 3 on a
// channel without a transmit tone.
int AlignBaseOffset(const ChannelEntry& channel, AlignItem item);

// The item's value for `channel` with the offsets the channel holds (kept up
// to date by the channel table's Derive functions): the base plus the
// channel's offset for items 0, 2 and 5 (the high-power offset counts in
// steps of 4), the base alone otherwise; 0 for item 3 without a transmit
// tone. Never above 255.
AlignValue AlignItemValue(const HardwareSettings& hw, const ChannelEntry& channel, AlignItem item);

// Stores the confirmed value `v` (0..255) of `item`, adjusted on channel
// `channelIndex` (0..15), as the new base in `hw`, then derives the offsets
// of all 16 channels again. Item 3 on a channel without a transmit tone
// stores nothing.
void StoreAlignItem(HardwareSettings& hw, ChannelTable& channels, int channelIndex, AlignItem item,
                    int v);

// The CTCSS level sent with the CTCSS deviation: byte 264 on a wide channel,
// two thirds of it (truncated) on a narrow one.
std::uint8_t CtcssLevel(const HardwareSettings& hw, bool narrow);

// Position 1..50 of a CTCSS tone among the 50 tones sorted by frequency;
// 0 for an index outside the list (a stored code without a tone).
std::uint8_t CtcssToneNumber(int ctcssIndex);

// The item's label in the alignment dialog: by power level (item 0) and
// transmit tone (item 3, empty without one).
const char* AlignItemLabel(const ChannelEntry& channel, AlignItem item);

}  // namespace rp58
