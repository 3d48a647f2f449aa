// A wire trace for support: a ByteLink decorator that writes every byte with
// its direction and time, and every line error, timeout and purge, as JSON
// lines; and the time since the radio last sent a byte, for the "no answer
// yet" hint.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "base/safe_file.h"
#include "clone/byte_link.h"

namespace rp58 {

// When the other end last sent a byte. Written by the transfer's thread,
// read by any thread.
class LinkActivity {
 public:
  LinkActivity() { Touch(); }
  void Touch();
  // Moves the last byte `ms` further into the past (for tests of the hint).
  void Backdate(long long ms) { lastMs_.fetch_sub(ms); }
  // Milliseconds since the last byte arrived (or since Touch).
  long long QuietMs() const;

 private:
  std::atomic<long long> lastMs_{0};
};

// The radio counts as silent after this long without a byte.
inline constexpr long long kNoAnswerHintMs = 10000;

// The trace file kept for the last transfer: beside the read archive,
// "$XDG_DATA_HOME/rp58win/last-transfer.jsonl" (or ~/.local/share/...); ""
// when neither variable gives a usable folder. The program names it itself:
// WireTrace makes its folder and never follows a link there.
std::string LastTransferTracePath();

// Lines, one JSON object each:
//   {"t":0.000,"event":"start","device":"/dev/ttyUSB0","time":"2026-01-31T12:00:00Z"}
//   {"t":0.001,"dir":"tx","byte":"70"}       a byte written
//   {"t":0.003,"dir":"rx","byte":"70"}       a byte received (echoes included)
//   {"t":0.508,"dir":"rx","event":"timeout"} also "line-error", "gone"
//   {"t":0.510,"dir":"tx","event":"line-error"}  a write that failed
//   {"t":0.600,"event":"purge"}
// "t" is seconds since the trace began.
class WireTrace final : public ByteLink {
 public:
  // Traces into each of `files`, each started afresh (empty entries are
  // skipped; a file that cannot be written, such as a folder, FIFO, device
  // or a file in a missing folder, is left out and named by Failed()).
  WireTrace(ByteLink& link, const std::vector<std::string>& files, const std::string& device,
            LinkActivity* activity = nullptr);
  ~WireTrace() override;
  WireTrace(const WireTrace&) = delete;
  WireTrace(WireTrace&&) = default;
  WireTrace& operator=(const WireTrace&) = delete;

  ByteResult Write(std::uint8_t b) override;
  ByteResult ReadByte(std::uint8_t& b) override;
  void PurgeRx() override;

  // "file: why" of each file that could not be opened or, later, written.
  const std::vector<std::string>& Failed() const { return failed_; }

 private:
  void Line(const char* body);
  void Event(const char* dir, ByteResult r, const std::uint8_t* b);

  ByteLink& link_;
  LinkActivity* activity_;
  struct Target {
    std::string path;
    LineFile file;
  };
  std::vector<Target> files_;
  std::vector<std::string> failed_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace rp58
