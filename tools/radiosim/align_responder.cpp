/*
 * Plays the radio's side of the alignment link, one received byte at a time. Receive passes each
 * byte to Take, which follows a state machine from the clone link through waiting and alignment to
 * leaving, and collects answer bytes in the caller's reply vector. In the alignment state bytes
 * gather into a frame that FinishFrame checks and answers according to the options. The state,
 * options and log are guarded by one mutex, so they can be queried while bytes arrive.
 */
#include "align_responder.h"

#include <cstdio>
#include <cstdlib>

#include "alignment/align_frames.h"
#include "clone/clone_protocol.h"

namespace rp58 {

namespace {
// Longer frames than any command has: taken as garbage and refused.
constexpr std::uint8_t kMaxLength = 8;
}  // namespace

AlignResponder::AlignResponder(AlignResponderOptions options) : options_(std::move(options)) {
  // Skips the request that normally follows a clone read, so the enter byte is accepted at once.
  if (options_.pollingAtStart) state_ = State::kWaitEnter;
}

// Affects later frames only. The state is left alone, so pollingAtStart has no effect here.
void AlignResponder::SetOptions(const AlignResponderOptions& options) {
  std::lock_guard lock(mutex_);
  options_ = options;
}

bool AlignResponder::Polling() const {
  std::lock_guard lock(mutex_);
  return state_ == State::kWaitEnter || state_ == State::kLeaving;
}

bool AlignResponder::Vanishing() const {
  std::lock_guard lock(mutex_);
  return vanishing_;
}

AlignResponder::State AlignResponder::CurrentState() const {
  std::lock_guard lock(mutex_);
  return state_;
}

std::vector<AlignLogEntry> AlignResponder::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

// A frame with code 3b, length 2, data 05 and answer 15 gives "cmd 3b 02 05 -> 15". The checksum
// byte isn't shown, only whether it was wrong.
std::string AlignLogText(const AlignLogEntry& e) {
  char buf[24];
  if (!e.framed) {
    std::snprintf(buf, sizeof buf, "%02x", e.code);
    return std::string("bare ") + buf;
  }
  std::snprintf(buf, sizeof buf, "%02x %02x", e.code, static_cast<unsigned>(e.length));
  std::string line = std::string("cmd ") + buf;
  for (const std::uint8_t d : e.data) {
    std::snprintf(buf, sizeof buf, " %02x", d);
    line += buf;
  }
  if (!e.sumOk) line += " bad sum";
  if (e.answer < 0) return line + " -> (none)";
  std::snprintf(buf, sizeof buf, "%02x", e.answer);
  return line + " -> " + buf;
}

const char* const kAlignUsage =
    "Alignment link:\n"
    "  --align-polling      poll at once, as a radio waiting to enter alignment mode\n"
    "  --align-refuse-channel N\n"
    "                       answer 0x15 to selecting channel index N (0-15)\n"
    "  --align-refuse CODE  answer 0x15 to command CODE (hexadecimal, e.g. 3B)\n"
    "  --align-silent CODE  leave command CODE unanswered\n";

// The result tells whether the option belongs to this group, not whether it was good: a bad value
// also returns true, with error filled. When a value is consumed, i is left on it for the caller's
// loop to step past.
bool ParseAlignOption(const std::vector<std::string>& args, std::size_t& i,
                      AlignResponderOptions& options, std::string& error) {
  const std::string& a = args[i];
  if (a == "--align-polling") {
    options.pollingAtStart = true;
    return true;
  }
  if (a != "--align-refuse-channel" && a != "--align-refuse" && a != "--align-silent") return false;
  const bool channel = a == "--align-refuse-channel";
  if (i + 1 >= args.size()) {
    error = "option '" + a + "' needs a value";
    return true;
  }
  const std::string& v = args[++i];
  char* end = nullptr;
  const long n = std::strtol(v.c_str(), &end, channel ? 10 : 16);
  // The empty text needs its own test, since strtol stops at its terminating zero as if all was
  // read. The base matters: "15" is channel index 15, but command code 0x15, which is 21.
  if (v.empty() || *end != '\0' || n < 0 || n > (channel ? 15 : 0xFF)) {
    error = channel ? "--align-refuse-channel needs a channel index 0-15"
                    : "option '" + a + "' needs a hexadecimal command code";
    return true;
  }
  if (channel) {
    options.refuseChannels.insert(static_cast<int>(n));
  } else {
    (a == "--align-refuse" ? options.refuseCodes : options.silentCodes)
        .insert(static_cast<std::uint8_t>(n));
  }
  return true;
}

void AlignResponder::Add(AlignLogEntry entry) {
  fresh_.push_back(entry);
  log_.push_back(std::move(entry));
}

// Returns false for a byte that isn't part of the alignment link, leaving it to the caller. Calls
// must not overlap, because the new entries are handed out after the lock is released.
bool AlignResponder::Receive(std::uint8_t b, std::vector<std::uint8_t>& reply) {
  bool taken = false;
  {
    std::lock_guard lock(mutex_);
    taken = Take(b, reply);
  }
  // Called without the lock so that the callback can itself use Log or CurrentState, which take
  // it.
  if (onEntry)
    for (const AlignLogEntry& e : fresh_) onEntry(e);
  fresh_.clear();
  return taken;
}

bool AlignResponder::Take(std::uint8_t b, std::vector<std::uint8_t>& reply) {
  const auto bare = [this](std::uint8_t code) { Add(AlignLogEntry{false, code, {}, true, -1, 0}); };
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
      // Any byte but the poll answer ends the wait and is passed back, so a new clone request
      // isn't swallowed.
      if (b != clone::kPollAnswer) {
        state_ = State::kClone;
        return false;
      }
      bare(b);
      state_ = State::kClone;
      return true;
    case State::kAlign:
      frame_.push_back(b);
      // The length counts the data and the checksum, so zero is impossible. Refusing it here
      // guarantees FinishFrame at least three bytes; the next byte starts a new frame.
      if (frame_.size() == 2 && (frame_[1] == 0 || frame_[1] > kMaxLength)) {
        Add(AlignLogEntry{true, frame_[0], {}, false, clone::kNak, frame_[1]});
        reply.push_back(clone::kNak);
        frame_.clear();
      } else if (frame_.size() >= 2 && frame_.size() == static_cast<std::size_t>(frame_[1]) + 2u) {
        FinishFrame(reply);
      }
      return true;
  }
  return false;
}

void AlignResponder::FinishFrame(std::vector<std::uint8_t>& reply) {
  AlignLogEntry entry;
  entry.framed = true;
  entry.code = frame_[0];
  entry.length = frame_[1];
  entry.data.assign(frame_.begin() + 2, frame_.end() - 1);
  std::uint8_t sum = 0;
  // The sum covers code, length and data and wraps at 8 bits: 3b + 02 + 05 gives 42.
  for (std::size_t i = 0; i + 1 < frame_.size(); ++i)
    sum = static_cast<std::uint8_t>(sum + frame_[i]);
  entry.sumOk = sum == frame_.back();
  frame_.clear();

  // The order decides: ending comes before the option sets, so it can't be refused or silenced.
  // With a bad sum none of these branches apply, and even a silent command is answered with kNak.
  if (entry.sumOk && entry.code == align_code::kEndAlignment) {
    state_ = State::kLeaving;
    reply.push_back(clone::kPoll);
  } else if (entry.sumOk && options_.vanishCodes.count(entry.code)) {
    vanishing_ = true;  // no answer: the device goes
  } else if (entry.sumOk && options_.silentCodes.count(entry.code)) {
    // no answer
  } else {
    const bool refused = !entry.sumOk || options_.refuseCodes.count(entry.code) ||
                         (entry.code == align_code::kSelectChannel && !entry.data.empty() &&
                          options_.refuseChannels.count(entry.data[0]));
    entry.answer = refused ? clone::kNak : clone::kAck;
    reply.push_back(static_cast<std::uint8_t>(entry.answer));
  }
  Add(std::move(entry));
}

}  // namespace rp58
