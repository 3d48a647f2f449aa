/*
 * Applies a prepared list of item values through an alignment session and lists the values as
 * text. AlignSettingProblem needs only the document, so a list can be checked before anything is
 * sent to the radio. ApplyAlignSettings needs a session that has entered the alignment mode and
 * ends at the first setting that fails; what earlier settings stored stays in the document.
 */
#include "alignment/align_script.h"

#include <cstdio>

#include "alignment/align_texts.h"
#include "base/string_table.h"

namespace rp58 {

namespace {

// Indexed by AlignItem's numeric value, because ParseAlignItem casts the position found here:
// "tone" stands at 3 and becomes item 3.
constexpr std::string_view kItemNames[kAlignItemCount] = {
    "power", "mic", "deviation", "tone", "frequency", "sensitivity"};

}  // namespace

std::optional<AlignItem> ParseAlignItem(std::string_view text) {
  for (int i = 0; i < kAlignItemCount; ++i) {
    // The size test comes before text[0], so empty text is not indexed. "4" gives item 4, while
    // "04" and "6" match nothing.
    if (text == kItemNames[i] || (text.size() == 1 && text[0] == '0' + i))
      return static_cast<AlignItem>(i);
  }
  return std::nullopt;
}

std::string AlignSettingProblem(const DocumentData& doc, const AlignSetting& s) {
  const std::string channel = std::to_string(s.channel);
  if (s.channel < 1 || s.channel > ChannelTable::kChannels)
    return FormatString(sid::kAlignNoChannel, channel);
  // Safe to index only after the range test above: channels 1..16 become 0..15.
  const ChannelEntry& ch = doc.Channels().channels[static_cast<std::size_t>(s.channel - 1)];
  if (!ch.inUse) return FormatString(sid::kAlignChannelUnused, channel);
  if (s.item == AlignItem::kToneDeviation && ch.encodeKind == ToneKind::None)
    return FormatString(sid::kAlignNoTransmitTone, channel);
  if (s.value < 0 || s.value > 255) return FormatString(sid::kAlignValueRange, std::to_string(s.value));
  return {};
}

AlignApplied ApplyAlignSettings(AlignmentSession& session, const std::vector<AlignSetting>& settings) {
  AlignApplied applied;
  // `failed` is not set here: the loop has already put the current index into it, and a failure
  // before the loop leaves it 0.
  const auto stop = [&applied](AlignStop why, AlignResult result) {
    applied.stop = why;
    applied.result = result;
    return applied;
  };
  // As the dialog opens.
  if (!session.SelectFirstListedChannel()) return stop(AlignStop::kChannel, session.LastSelectResult());
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const AlignSetting& s = settings[i];
    applied.failed = i;
    // Settings count channels from 1, the session from 0: channel 5 is compared as 4. Consecutive
    // settings for one channel select it once.
    if (s.channel - 1 != session.CurrentChannel() && !session.SelectChannel(s.channel - 1))
      return stop(AlignStop::kChannel, session.LastSelectResult());
    session.BeginAdjust(s.item);
    if (s.item != AlignItem::kRxSensitivity && !session.Transmitting()) {
      const AlignResult why = session.StartTransmitResult();
      // The stop command goes out even though the start was not confirmed, and false keeps the
      // value from being stored.
      session.EndAdjust(false);
      return stop(AlignStop::kStartTransmit, why);
    }
    const bool taken = session.MoveTo(s.value);
    const AlignResult moved = session.LastMoveResult();
    session.EndAdjust(taken);
    if (!taken) return stop(AlignStop::kValue, moved);
    // The value is already stored at this point, which is what separates this stop from kValue.
    if (s.item != AlignItem::kRxSensitivity && session.StopTransmitResult() != AlignResult::kOk)
      return stop(AlignStop::kStopTransmit, session.StopTransmitResult());
  }
  // After a complete run `failed` still holds the last index, so `stop` has to be looked at first.
  return applied;
}

std::vector<std::string> AlignShowLines(const AlignmentSession& session) {
  const DocumentData& doc = session.Doc();
  std::vector<std::string> lines = {
      "CH  RX         TX         PWR   TONE                BW       POWER   MIC   DEV  TONE  FREQ   RXS"};
  for (const int n : AlignmentChannelNumbers(doc.Channels())) {
    const ChannelEntry& ch = doc.Channels().Entry(n);
    const AlignChannelTexts t = AlignmentChannelTexts(ch);
    std::string values;
    for (int i = 0; i < kAlignItemCount; ++i) {
      const auto item = static_cast<AlignItem>(i);
      const bool hidden = item == AlignItem::kToneDeviation && ch.encodeKind == ToneKind::None;
      values += "   " + (hidden ? std::string("---")
                                : AlignValueText(AlignItemValue(doc.Hardware(), ch, item).value));
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s  %s %s %s  %s %-13s %s%s",
                  AlignChannelNumberText(n).c_str(), t.rx.c_str(), t.tx.c_str(), t.power.c_str(),
                  t.toneKind.c_str(), t.toneValue.c_str(), t.bandwidth.c_str(), values.c_str());
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace rp58
