// Sending the alignment link's framed commands.
#pragma once

#include <cstdint>
#include <span>

#include "alignment/align_frames.h"
#include "clone/byte_link.h"

namespace rp58 {

enum class AlignResult : std::uint8_t {
  kOk = 0,
  kSendFailed = 1,   // a byte (or its echo) failed, or a line error came instead of the answer
  kNoAck = 2,        // three reads timed out
  kWrongAnswer = 3,  // the radio answered something other than 0x06
};

// Purges what was received, sends the frame of `code` with length `length`
// and its data byte by byte (each echo consumed), stopping at the first
// failed send. With `waitForAck`, reads up to three times for the radio's
// 0x06. Reports only; never retries.
AlignResult SendAlignCommand(ByteLink& link, std::uint8_t code, std::uint8_t length,
                             std::span<const std::uint8_t> data, bool waitForAck);
AlignResult SendAlignCommand(ByteLink& link, const AlignCommand& command);

}  // namespace rp58
