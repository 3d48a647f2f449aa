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
// 0..255. In the language of the core's texts.
std::string AlignSettingProblem(const DocumentData& doc, const AlignSetting& setting);

// Why ApplyAlignSettings stopped.
enum class AlignStop : std::uint8_t {
  kNone,           // every setting was applied and stored
  kChannel,        // selecting the setting's channel failed (the opening one counts as the first's)
  kStartTransmit,  // items 0 to 4: the radio did not confirm that it transmits; nothing stored
  kValue,          // the value failed (the slider would have gone back): not stored
  kStopTransmit,   // stored, but the radio did not confirm that it stopped transmitting
};
struct AlignApplied {
  AlignStop stop = AlignStop::kNone;
  std::size_t failed = 0;                 // the setting it stopped at
  AlignResult result = AlignResult::kOk;  // the radio's answer that stopped it
};

// Applies the settings in order as the dialog's path: the dialog opens
// (selecting its first listed channel), then for each setting the channel is
// selected on the radio when it is not the current one, then the item is
// prepared, the value sent live, transmitting stopped and the value stored.
// Unlike the dialog, which does not look at the answers to the start and the
// stop of transmitting, a production bench stops at the first answer that
// is not the radio's 0x06, so that no value is stored that nobody saw live
// and a radio that may still transmit is reported.
AlignApplied ApplyAlignSettings(AlignmentSession& session, const std::vector<AlignSetting>& settings);

// The lines of `align show`: a header, then per channel in use its values
// 2820..2825 and the six item values ("---" for a hidden item 3).
std::vector<std::string> AlignShowLines(const AlignmentSession& session);

}  // namespace rp58
