// The texts the alignment dialogs show for a channel and a value.
#pragma once

#include <string>
#include <vector>

#include "image/channel_table.h"

namespace rp58 {

// Values 2820..2825 of the alignment dialog.
struct AlignChannelTexts {
  std::string rx;         // "%9.5f "
  std::string tx;         // "%9.5f "
  std::string power;      // "High" or "Low "
  std::string toneKind;   // "None ", "CTCSS" or "DCS  "
  std::string toneValue;  // "-----", the CTCSS tone, or the DCS code and two spaces
  std::string bandwidth;  // "Narrow" or "Wide  "
};
AlignChannelTexts AlignmentChannelTexts(const ChannelEntry& channel);

// "%3d": the value boxes and the slider's value.
std::string AlignValueText(int value);

// The channel list: numbers 1..16 of the channels in use, in order, each
// shown as "%2d".
std::vector<int> AlignmentChannelNumbers(const ChannelTable& channels);
std::string AlignChannelNumberText(int number);

}  // namespace rp58
