/*
 * Formats channel fields and item values as padded texts, so that the dialog's labels and the
 * columns of the script's listing line up.
 */
#include "alignment/align_texts.h"
#include "base/text.h"

namespace rp58 {

AlignChannelTexts AlignmentChannelTexts(const ChannelEntry& channel) {
  AlignChannelTexts t;
  // 145.5 becomes "145.50000" and a space.
  t.rx = Format("%9.5f ", channel.rx);
  t.tx = Format("%9.5f ", channel.tx);
  t.power = channel.lowPower ? "Low " : "High";
  switch (channel.encodeKind) {
    case ToneKind::Ctcss:
      t.toneKind = "CTCSS";
      t.toneValue = std::string(CtcssText(channel.encodeCtcss));
      break;
    case ToneKind::Dcs:
      // Padded to the five characters of "CTCSS".
      t.toneKind = "DCS  ";
      t.toneValue = std::string(DcsText(channel.encodeDcs)) + "  ";
      break;
    case ToneKind::None:
      t.toneKind = "None ";
      t.toneValue = "-----";
      break;
  }
  t.bandwidth = channel.narrow ? "Narrow" : "Wide  ";
  return t;
}

std::string AlignValueText(int value) { return Format("%3d", value); }

std::vector<int> AlignmentChannelNumbers(const ChannelTable& channels) {
  std::vector<int> numbers;
  // The numbers count from 1, so callers subtract one for a session index. The result is empty
  // when no channel is in use.
  for (int n = 1; n <= ChannelTable::kChannels; ++n)
    if (channels.IsInUse(n)) numbers.push_back(n);
  return numbers;
}

std::string AlignChannelNumberText(int number) { return Format("%2d", number); }

}  // namespace rp58
