// The bytes of the clone protocols, shared by the tool and the virtual radio.
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/image_layout.h"
#include "image/radio_image.h"

namespace rp58::clone {

inline constexpr std::uint8_t kReadRequest = 0x70;  // "p"
inline constexpr std::uint8_t kWriteRequest = 0x60;
inline constexpr std::uint8_t kPoll = 0x50;        // "P": radio ready after power-on
inline constexpr std::uint8_t kPollAnswer = 0x20;  // followed by kReadRequest
inline constexpr std::uint8_t kBlockStart = 0x21;  // "!": first header byte
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kNak = 0x15;
// The header the tool writes; a radio's read block may carry others.
inline constexpr std::uint8_t kWriteHeader[3] = {0x21, 0x01, 0xA9};
inline constexpr std::uint8_t kWriteHeaderSum = 0xCB;
// Header, image and the 8-bit sum.
inline constexpr std::size_t kBlockSize = 3 + kImageSize + 1;
// Hardware identity: band, frequency range, model and hardware options.
using layout::kIdentityOffsets;

// The progress steps of a clean run of each transfer (the bar's range).
inline constexpr int kReadSteps = 424;
inline constexpr int kCheckedWriteSteps = 853;  // read, identity check, write
inline constexpr int kDirectWriteSteps = 427;

}  // namespace rp58::clone
