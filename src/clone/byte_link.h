// The byte-level seam between the clone protocols and a serial line.
#pragma once

#include <cstdint>

namespace rp58 {

// Result of one byte operation on a link and of the byte helpers.
enum class ByteResult : std::uint8_t {
  kOk,         // byte written, or byte received
  kLineError,  // send failure, or a framing/parity/break/overrun error on the line
  kTimeout,    // nothing arrived within the read timeout
  kGone,       // the device went away (cable pulled, adapter unplugged)
};

// One serial line to the radio, 9600 baud 8N1. Not thread-safe: one user at a time.
class ByteLink {
 public:
  virtual ~ByteLink() = default;

  // Writes one byte, waiting up to 5.1 s for room in the driver's queue.
  // kOk, kLineError (not written) or kGone.
  virtual ByteResult Write(std::uint8_t b) = 0;

  // Reads the next byte, waiting up to 505 ms for it. A line error pending
  // before the byte is reported (kLineError) and cleared; the next call reads
  // on. kOk sets `b`; every other result leaves it unchanged.
  virtual ByteResult ReadByte(std::uint8_t& b) = 0;

  // Discards everything received and not yet read.
  virtual void PurgeRx() = 0;
};

}  // namespace rp58
