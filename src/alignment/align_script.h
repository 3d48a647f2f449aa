// Alignment without the dialogs, for a production bench: the values of every
// channel as the alignment dialog shows them, and a list of item values
// applied as the dialog's path does (choose the channel in the list, open
// the item, move the slider to the value, OK), through the same session.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alignment/alignment_session.h"

namespace rp58 {

struct AlignSetting {
  int channel = 1;  // 1..16
  AlignItem item = AlignItem::kRfPower;
  int value = 0;  // 0..255
};

// "0".."5" or the item's name: power, mic, deviation, tone, frequency,
// sensitivity.
std::optional<AlignItem> ParseAlignItem(std::string_view text);

// Why `setting` cannot be applied to `doc` ("" when it can): the channel
// not in use, item 3 on a channel without a transmit tone, a value outside
// 0..255.
std::string AlignSettingProblem(const DocumentData& doc, const AlignSetting& setting);

// Applies the settings in order as the dialog's path: the dialog opens
// (selecting its first listed channel), then for each setting the channel is
// selected on the radio when it is not the current one, then the item is
// prepared, the value sent live, transmitting stopped and the value stored.
// Stops at the first one the radio refuses (its index in `failed`): a
// channel selection refused (the opening one counts as the first setting's), or a value refused (the slider would have gone
// back, and the item is closed without storing).
bool ApplyAlignSettings(AlignmentSession& session, const std::vector<AlignSetting>& settings,
                        std::size_t& failed);

// The lines of `align show`: a header, then per channel in use its values
// 2820..2825 and the six item values ("---" for a hidden item 3).
std::vector<std::string> AlignShowLines(const AlignmentSession& session);

}  // namespace rp58
