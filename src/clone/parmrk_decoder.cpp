#include "clone/parmrk_decoder.h"

namespace rp58 {

int ParmrkDecoder::Feed(std::uint8_t raw, LineEvent out[2]) {
  switch (state_) {
    case State::kNormal:
      if (raw == 0xFF) {
        state_ = State::kEscape;
        return 0;
      }
      out[0] = LineEvent{false, raw};
      return 1;
    case State::kEscape:
      if (raw == 0x00) {
        state_ = State::kMark;
        return 0;
      }
      state_ = State::kNormal;
      out[0] = LineEvent{false, 0xFF};
      if (raw == 0xFF) return 1;
      // FF followed by anything else is not a mark the line discipline makes;
      // keep both bytes as data rather than lose one.
      out[1] = LineEvent{false, raw};
      return 2;
    case State::kMark:
      state_ = State::kNormal;
      out[0] = LineEvent{true, 0};
      return 1;
  }
  return 0;
}

}  // namespace rp58
