#include "align_responder.h"

#include "alignment/align_command.h"
#include "clone/clone_protocol.h"

namespace rp58 {

namespace {
// Longer frames than any command has: taken as garbage and refused.
constexpr std::uint8_t kMaxLength = 8;
}  // namespace

AlignResponder::AlignResponder(AlignResponderOptions options) : options_(std::move(options)) {
  if (options_.pollingAtStart) state_ = State::kWaitEnter;
}

void AlignResponder::SetOptions(const AlignResponderOptions& options) {
  std::lock_guard lock(mutex_);
  options_ = options;
}

bool AlignResponder::Polling() const {
  std::lock_guard lock(mutex_);
  return state_ == State::kWaitEnter || state_ == State::kLeaving;
}

AlignResponder::State AlignResponder::CurrentState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::vector<AlignLogEntry> AlignResponder::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

bool AlignResponder::Receive(std::uint8_t b, std::vector<std::uint8_t>& reply) {
  std::lock_guard lock(mutex_);
  const auto bare = [this](std::uint8_t code) {
    log_.push_back(AlignLogEntry{false, code, {}, true, -1});
  };
  switch (state_) {
    case State::kClone:
      // After a clone read the tool asks for the alignment poll.
      if (b != kBareAfterRead) return false;
      bare(b);
      state_ = State::kWaitEnter;
      reply.push_back(clone::kPoll);
      return true;
    case State::kWaitEnter:
      if (b == kBareEnterAlignment) {
        bare(b);
        state_ = State::kAlign;
        frame_.clear();
        return true;
      }
      if (b == kBareAfterRead) {
        bare(b);
        return true;
      }
      return false;  // e.g. a clone read request
    case State::kLeaving:
      if (b != clone::kPollAnswer) {
        state_ = State::kClone;
        return false;
      }
      bare(b);
      state_ = State::kClone;
      return true;
    case State::kAlign:
      frame_.push_back(b);
      if (frame_.size() >= 2 && frame_.size() == static_cast<std::size_t>(frame_[1]) + 2u) {
        FinishFrame(reply);
      } else if (frame_.size() == 2 && (frame_[1] == 0 || frame_[1] > kMaxLength)) {
        log_.push_back(AlignLogEntry{true, frame_[0], {}, false, clone::kNak});
        reply.push_back(clone::kNak);
        frame_.clear();
      }
      return true;
  }
  return false;
}

void AlignResponder::FinishFrame(std::vector<std::uint8_t>& reply) {
  AlignLogEntry entry;
  entry.framed = true;
  entry.code = frame_[0];
  entry.data.assign(frame_.begin() + 2, frame_.end() - 1);
  std::uint8_t sum = 0;
  for (std::size_t i = 0; i + 1 < frame_.size(); ++i)
    sum = static_cast<std::uint8_t>(sum + frame_[i]);
  entry.sumOk = sum == frame_.back();
  frame_.clear();

  if (entry.sumOk && entry.code == align_code::kEndAlignment) {
    state_ = State::kLeaving;
    reply.push_back(clone::kPoll);
  } else if (entry.sumOk && options_.silentCodes.count(entry.code)) {
    // no answer
  } else {
    const bool refused = !entry.sumOk || options_.refuseCodes.count(entry.code) ||
                         (entry.code == align_code::kSelectChannel && !entry.data.empty() &&
                          options_.refuseChannels.count(entry.data[0]));
    entry.answer = refused ? clone::kNak : clone::kAck;
    reply.push_back(static_cast<std::uint8_t>(entry.answer));
  }
  log_.push_back(std::move(entry));
}

}  // namespace rp58
