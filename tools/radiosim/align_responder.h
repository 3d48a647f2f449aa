// The virtual radio's side of the alignment link. It waits, polling, for the
// bare byte that switches it into alignment mode, then acknowledges framed
// commands (code, length, data, sum) with 0x06, except the end command 0x38,
// after which it polls again until the tool answers 0x20. A bad sum, a
// refused channel or a refused command gets 0x15 instead; a silenced command
// gets nothing. Every byte and frame it takes is logged.
//
// Pure byte logic, no I/O and no clock: the caller feeds the tool's bytes
// (only those the clone protocols do not own) and sends what comes back,
// and while Polling() is true it sends clone::kPoll now and then.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace rp58 {

struct AlignResponderOptions {
  bool pollingAtStart = false;         // already waiting to enter alignment mode
  std::set<int> refuseChannels;        // 0x30 with these channel indexes gets 0x15
  std::set<std::uint8_t> refuseCodes;  // these commands get 0x15
  std::set<std::uint8_t> silentCodes;  // these commands get no answer
  std::set<std::uint8_t> vanishCodes;  // the device goes away on these commands (a cut cable)
};

struct AlignLogEntry {
  bool framed = false;  // false: a bare byte (code)
  std::uint8_t code = 0;
  std::vector<std::uint8_t> data;
  bool sumOk = true;
  int answer = -1;  // byte answered, -1 for none
  int length = 0;   // the frame's length byte
  friend bool operator==(const AlignLogEntry&, const AlignLogEntry&) = default;
};

// One line for the log: "bare 30", or "cmd 30 02 03 -> 06" (code, length and
// data, "bad sum" when the frame did not add up, then the answer or "(none)").
std::string AlignLogText(const AlignLogEntry& entry);

// The command-line options of the alignment link, for rp58-radiosim.
extern const char* const kAlignUsage;
// Takes args[i] (and its value, advancing i) when it is an alignment option.
// Returns false when args[i] is not one; sets `error` when its value is bad.
bool ParseAlignOption(const std::vector<std::string>& args, std::size_t& i,
                      AlignResponderOptions& options, std::string& error);

class AlignResponder {
 public:
  enum class State : std::uint8_t {
    kClone,      // not in the alignment link: the clone protocols own the line
    kWaitEnter,  // polling for the bare 0x30
    kAlign,      // taking framed commands
    kLeaving,    // polling for the bare 0x20 after the end command
  };

  explicit AlignResponder(AlignResponderOptions options = {});

  // Takes one byte from the tool (its echo is the caller's). Appends the
  // answer bytes to `reply`. False when the byte is not the alignment
  // link's and the clone protocols should see it.
  bool Receive(std::uint8_t b, std::vector<std::uint8_t>& reply);

  // Whether the radio polls now (waiting to enter or to leave).
  bool Polling() const;
  // Whether a command of vanishCodes came: the device is to go away now.
  bool Vanishing() const;
  State CurrentState() const;
  // The frames and bare bytes taken so far.
  std::vector<AlignLogEntry> Log() const;
  void SetOptions(const AlignResponderOptions& options);

  // Called with every new log entry, on the thread that fed the byte and
  // outside the lock. Set before serving.
  std::function<void(const AlignLogEntry&)> onEntry;

 private:
  bool Take(std::uint8_t b, std::vector<std::uint8_t>& reply);
  void FinishFrame(std::vector<std::uint8_t>& reply);
  void Add(AlignLogEntry entry);

  bool vanishing_ = false;
  std::vector<AlignLogEntry> fresh_;  // logged during this Receive, for onEntry

  mutable std::mutex mutex_;
  AlignResponderOptions options_;
  State state_ = State::kClone;
  std::vector<std::uint8_t> frame_;
  std::vector<AlignLogEntry> log_;
};

}  // namespace rp58
