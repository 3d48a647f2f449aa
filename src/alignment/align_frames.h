// The framed commands of the alignment link: code, length L (data bytes + 1),
// L - 1 data bytes and an 8-bit sum of code, L and data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "alignment/align_item.h"

namespace rp58 {

namespace align_code {
inline constexpr std::uint8_t kSelectChannel = 0x30;
inline constexpr std::uint8_t kLevel = 0x32;  // receive sensitivity, or power while transmitting
inline constexpr std::uint8_t kDeviation = 0x33;
inline constexpr std::uint8_t kCtcssDeviation = 0x34;
inline constexpr std::uint8_t kDcsDeviation = 0x35;
inline constexpr std::uint8_t kStartTransmit = 0x36;
inline constexpr std::uint8_t kStopTransmit = 0x37;
inline constexpr std::uint8_t kEndAlignment = 0x38;
inline constexpr std::uint8_t kRfFrequency = 0x39;
inline constexpr std::uint8_t kMicSensitivity = 0x3B;
}  // namespace align_code

// Bare bytes of the entry, sent outside any frame. The radio's poll and its
// answer are the clone protocol's (clone::kPoll, clone::kPollAnswer), and so
// is the acknowledgement (clone::kAck).
inline constexpr std::uint8_t kBareAfterRead = 0x38;
inline constexpr std::uint8_t kBareEnterAlignment = 0x30;

inline constexpr std::size_t kMaxAlignData = 3;

struct AlignCommand {
  std::uint8_t code = 0;
  std::uint8_t dataCount = 0;
  std::array<std::uint8_t, kMaxAlignData> data{};
  bool waitForAck = true;

  std::uint8_t Length() const { return static_cast<std::uint8_t>(dataCount + 1); }
  std::span<const std::uint8_t> Data() const { return {data.data(), dataCount}; }
};

// The bytes on the line for one command: code, L, data, sum.
struct AlignFrame {
  std::array<std::uint8_t, kMaxAlignData + 3> bytes{};
  std::size_t size = 0;

  std::span<const std::uint8_t> Bytes() const { return {bytes.data(), size}; }
};
// Frames `code` with length `length` and its `length - 1` data bytes, taken
// from `data` (missing ones are sent as 0, at most kMaxAlignData).
AlignFrame MakeAlignFrame(std::uint8_t code, std::uint8_t length,
                          std::span<const std::uint8_t> data);
inline AlignFrame MakeAlignFrame(const AlignCommand& c) {
  return MakeAlignFrame(c.code, c.Length(), c.Data());
}

AlignCommand SelectChannelCommand(int channelIndex);
AlignCommand LevelCommand(std::uint8_t value);
AlignCommand DeviationCommand(std::uint8_t value);
AlignCommand CtcssDeviationCommand(std::uint8_t value, std::uint8_t level, std::uint8_t toneNumber);
AlignCommand DcsDeviationCommand(std::uint8_t value, std::uint8_t level, std::uint8_t codeNumber);
AlignCommand StartTransmitCommand();
AlignCommand StopTransmitCommand();
AlignCommand EndAlignmentCommand();  // no acknowledgement awaited
AlignCommand RfFrequencyCommand(std::uint8_t auxiliary, std::uint8_t value);
AlignCommand MicSensitivityCommand(std::uint8_t value);

// The command that sends `value` of `item` for `channel`: item 0 and 5 with
// 0x32, 1 with 0x3B, 2 with 0x33, 3 with 0x34 (CTCSS level and tone number)
// or 0x35 (DCS level, byte 265, and code index + 1), 4 with 0x39 (auxiliary
// byte 266). Nothing for item 3 on a channel without a transmit tone.
std::optional<AlignCommand> ItemCommand(const HardwareSettings& hw, const ChannelEntry& channel,
                                        AlignItem item, std::uint8_t value);

}  // namespace rp58
