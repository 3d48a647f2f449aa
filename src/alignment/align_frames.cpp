/*
 * Builds the alignment commands and turns them into the bytes for the line. The small builders all
 * go through Command, ItemCommand picks the builder that fits an item and a channel, and
 * MakeAlignFrame adds the length and the sum. Nothing here keeps state or touches the link.
 */
#include "alignment/align_frames.h"

#include <algorithm>

#include "image/image_layout.h"

namespace rp58 {

namespace {

// Data beyond kMaxAlignData is dropped, so dataCount stays within the array and Length() is at
// most 4. Entries not given stay 0.
AlignCommand Command(std::uint8_t code, std::initializer_list<std::uint8_t> data,
                     bool waitForAck = true) {
  AlignCommand c;
  c.code = code;
  c.dataCount = static_cast<std::uint8_t>(std::min(data.size(), kMaxAlignData));
  std::copy_n(data.begin(), c.dataCount, c.data.begin());
  c.waitForAck = waitForAck;
  return c;
}

}  // namespace

// The number of data bytes follows from length, not from the size of data. Code 0x32 with length 2
// and data 0x64 gives 32 02 64 98, as 0x32 + 0x02 + 0x64 = 0x98.
AlignFrame MakeAlignFrame(std::uint8_t code, std::uint8_t length,
                          std::span<const std::uint8_t> data) {
  AlignFrame f;
  // Length 0 is caught before the subtraction and means no data. The upper limit keeps code,
  // length, three data bytes and sum within the six bytes of the frame.
  const std::size_t count = std::min<std::size_t>(length > 0 ? length - 1u : 0u, kMaxAlignData);
  std::uint8_t sum = static_cast<std::uint8_t>(code + length);
  f.bytes[f.size++] = code;
  f.bytes[f.size++] = length;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t b = i < data.size() ? data[i] : 0;
    f.bytes[f.size++] = b;
    sum = static_cast<std::uint8_t>(sum + b);
  }
  f.bytes[f.size++] = sum;
  return f;
}

AlignCommand SelectChannelCommand(int channelIndex) {
  // The index is zero-based and cut to one byte without a range check, so the caller must pass a
  // valid one.
  return Command(align_code::kSelectChannel, {static_cast<std::uint8_t>(channelIndex)});
}
AlignCommand LevelCommand(std::uint8_t value) { return Command(align_code::kLevel, {value}); }
AlignCommand DeviationCommand(std::uint8_t value) {
  return Command(align_code::kDeviation, {value});
}
AlignCommand CtcssDeviationCommand(std::uint8_t value, std::uint8_t level,
                                   std::uint8_t toneNumber) {
  return Command(align_code::kCtcssDeviation, {value, level, toneNumber});
}
AlignCommand DcsDeviationCommand(std::uint8_t value, std::uint8_t level, std::uint8_t codeNumber) {
  return Command(align_code::kDcsDeviation, {value, level, codeNumber});
}
AlignCommand StartTransmitCommand() { return Command(align_code::kStartTransmit, {}); }
AlignCommand StopTransmitCommand() { return Command(align_code::kStopTransmit, {}); }
// The false makes SendAlignCommand return as soon as the last byte is out, without reading an
// answer.
AlignCommand EndAlignmentCommand() { return Command(align_code::kEndAlignment, {}, false); }
AlignCommand RfFrequencyCommand(std::uint8_t auxiliary, std::uint8_t value) {
  return Command(align_code::kRfFrequency, {auxiliary, value});
}
AlignCommand MicSensitivityCommand(std::uint8_t value) {
  return Command(align_code::kMicSensitivity, {value});
}

std::optional<AlignCommand> ItemCommand(const HardwareSettings& hw, const ChannelEntry& channel,
                                        AlignItem item, std::uint8_t value) {
  switch (item) {
    case AlignItem::kRfPower:
    case AlignItem::kRxSensitivity:
      return LevelCommand(value);
    case AlignItem::kMicSensitivity:
      return MicSensitivityCommand(value);
    case AlignItem::kMaxDeviation:
      return DeviationCommand(value);
    case AlignItem::kToneDeviation:
      if (channel.encodeKind == ToneKind::Ctcss)
        return CtcssDeviationCommand(value, CtcssLevel(hw, channel.narrow),
                                     CtcssToneNumber(channel.encodeCtcss));
      // encodeDcs counts from 0 and the number sent from 1, so index 0 goes out as 1.
      if (channel.encodeKind == ToneKind::Dcs)
        return DcsDeviationCommand(value, hw.AlignmentByte(layout::align::kDcsLevel),
                                   static_cast<std::uint8_t>(channel.encodeDcs + 1));
      return std::nullopt;
    case AlignItem::kRfFrequency:
      return RfFrequencyCommand(hw.AlignmentByte(layout::align::kRfAuxiliary), value);
  }
  // Reached only with an item outside the enumeration, since each case above returns.
  return std::nullopt;
}

}  // namespace rp58
