// Decodes the in-band line-error marks a tty writes with PARMRK set and
// IGNPAR clear: FF FF is a data byte 0xFF, FF 00 00 a break, FF 00 x a byte x
// received with a framing or parity error. The state is kept across calls,
// so a mark split between two reads is decoded as one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rp58 {

struct LineEvent {
  bool lineError = false;  // a break, framing or parity error (the byte is dropped)
  std::uint8_t data = 0;   // the received byte when !lineError
  friend bool operator==(const LineEvent&, const LineEvent&) = default;
};

class ParmrkDecoder {
 public:
  // Feeds one raw byte; stores the events it completes in `out` (in order)
  // and returns their count, 0 to 2.
  int Feed(std::uint8_t raw, LineEvent out[2]);
  // Feeds `count` raw bytes, appending the events to `out` (push_back).
  template <class Out>
  void Decode(const std::uint8_t* raw, std::size_t count, Out& out) {
    LineEvent events[2];
    for (std::size_t i = 0; i < count; ++i) {
      const int n = Feed(raw[i], events);
      for (int k = 0; k < n; ++k) out.push_back(events[k]);
    }
  }
  // Forgets a partly received mark (after the input was purged).
  void Reset() { state_ = State::kNormal; }

 private:
  enum class State : std::uint8_t { kNormal, kEscape, kMark };
  State state_ = State::kNormal;
};

}  // namespace rp58
