// The virtual radio's alignment link: the responder's bytes go out like any
// other, and while it waits for the tool it polls every 300 ms.
#include "clone/clone_protocol.h"
#include "radio_sim.h"

namespace rp58 {

namespace {
constexpr auto kAlignPollInterval = std::chrono::milliseconds(300);
}  // namespace

bool RadioSim::TakeAlignmentByte(std::uint8_t b, Clock::time_point now) {
  std::vector<std::uint8_t> reply;
  if (!align_.Receive(b, reply)) return false;
  for (const std::uint8_t r : reply) Queue(r, now);
  if (align_.Vanishing()) Queue(0, now, /*vanish=*/true);
  alignPollAt_.reset();
  if (align_.Polling()) alignPollAt_ = now + kAlignPollInterval;
  return true;
}

void RadioSim::AlignmentTick(Clock::time_point now) {
  if (!align_.Polling()) {
    alignPollAt_.reset();
    return;
  }
  if (!alignPollAt_) alignPollAt_ = now;
  if (now < *alignPollAt_) return;
  Queue(clone::kPoll, now);
  alignPollAt_ = now + kAlignPollInterval;
}

}  // namespace rp58
