// Test doubles for the alignment run: a link whose far end is the virtual
// radio's alignment responder, and a host that answers from a script and
// stands in for the two transfers with plain copies.
#pragma once

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "align_responder.h"
#include "alignment/alignment_session.h"
#include "clone/byte_link.h"
#include "clone/clone_protocol.h"
#include "image/radio_image.h"

namespace rp58 {
// Readable failures.
inline void PrintTo(const AlignLogEntry& e, std::ostream* os) { *os << AlignLogText(e); }
}  // namespace rp58

namespace rp58::testing {

// Echoes every byte, hands it to the responder and queues its answers;
// while the responder polls, a read with nothing queued gets the poll.
class ResponderLink : public ByteLink {
 public:
  explicit ResponderLink(AlignResponderOptions options = {}) : responder(std::move(options)) {}

  AlignResponder responder;
  std::vector<std::uint8_t> sent;
  std::vector<std::uint8_t> unclaimed;  // bytes the responder left to the clone side
  bool mutePolls = false;
  int purges = 0;
  long reads = 0;

  ByteResult Write(std::uint8_t b) override {
    sent.push_back(b);
    queue_.push_back(b);
    std::vector<std::uint8_t> reply;
    if (!responder.Receive(b, reply)) unclaimed.push_back(b);
    for (const std::uint8_t r : reply)
      if (!(mutePolls && r == clone::kPoll)) queue_.push_back(r);
    return ByteResult::kOk;
  }
  ByteResult ReadByte(std::uint8_t& b) override {
    ++reads;
    if (!queue_.empty()) {
      b = queue_.front();
      queue_.pop_front();
      return ByteResult::kOk;
    }
    if (responder.Polling() && !mutePolls) {
      b = clone::kPoll;
      return ByteResult::kOk;
    }
    return ByteResult::kTimeout;
  }
  void PurgeRx() override {
    ++purges;
    queue_.clear();
  }

  // The framed commands the responder took, without the bare bytes.
  std::vector<AlignLogEntry> Frames() const {
    std::vector<AlignLogEntry> out;
    for (const AlignLogEntry& e : responder.Log())
      if (e.framed) out.push_back(e);
    return out;
  }

 private:
  std::deque<std::uint8_t> queue_;
};

inline AlignResponderOptions PollingAtStart() {
  AlignResponderOptions o;
  o.pollingAtStart = true;
  return o;
}
inline AlignResponderOptions RefuseChannel(int index) {
  AlignResponderOptions o;
  o.refuseChannels.insert(index);
  return o;
}
inline AlignResponderOptions RefuseCode(std::uint8_t code) {
  AlignResponderOptions o;
  o.refuseCodes.insert(code);
  return o;
}
inline AlignResponderOptions SilentCode(std::uint8_t code) {
  AlignResponderOptions o;
  o.silentCodes.insert(code);
  return o;
}

class FakeHost : public AlignmentHost {
 public:
  DocumentData* doc = nullptr;
  RadioImage radio;  // the radio's memory
  bool caution = true;
  bool readCancelled = false;
  bool readReplaces = true;  // false: the overwrite question of the read was answered No
  bool overwrite = true;
  std::vector<std::string> calls;
  std::vector<int> waits;
  int idles = 0;
  int writes = 0;

  bool AskCaution() override {
    calls.push_back("caution");
    return caution;
  }
  bool ReadRadio() override {
    calls.push_back("read");
    if (readCancelled) return false;
    if (readReplaces) {
      doc->EditRawImage() = radio;
      doc->SetCameFromRadio(true);
    }
    return true;
  }
  bool AskOverwrite() override {
    calls.push_back("overwrite");
    return overwrite;
  }
  void WriteRadio() override {
    calls.push_back("write");
    ++writes;
    radio = doc->RawImage();
  }
  void Wait(int ms) override { waits.push_back(ms); }
  void Idle() override { ++idles; }
  void Refresh() override { calls.push_back("refresh"); }
};

}  // namespace rp58::testing
