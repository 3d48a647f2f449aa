// Test doubles for the clone protocols: a scripted byte link, a sink that
// records what a transfer reports, and a prompter that records messages.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "clone/byte_link.h"
#include "clone/transfer_sink.h"
#include "base/prompter.h"
#include "image/radio_image.h"

namespace rp58::testing {

// What one read gives: a byte, silence, a line error or a vanished device.
struct Rx {
  ByteResult result = ByteResult::kOk;
  std::uint8_t byte = 0;
};
inline Rx B(std::uint8_t b) { return Rx{ByteResult::kOk, b}; }
inline const Rx kSilence{ByteResult::kTimeout, 0};
inline const Rx kLineError{ByteResult::kLineError, 0};
inline const Rx kGone{ByteResult::kGone, 0};

// A link whose radio side is a script. Every byte written is echoed by the
// next read (unless an echo fault is set for that write); other reads take
// the script in order, and an empty script is silence. A vanished device
// stays vanished.
class ScriptedLink : public ByteLink {
 public:
  std::deque<Rx> script;
  std::vector<std::uint8_t> sent;
  std::map<std::size_t, ByteResult> writeFaults;  // by write index
  std::map<std::size_t, ByteResult> echoFaults;   // by write index
  std::vector<std::uint8_t> received;             // script bytes read, in order (no echoes)
  int purges = 0;
  long reads = 0;

  void Add(const std::vector<Rx>& items) {
    script.insert(script.end(), items.begin(), items.end());
  }
  void Add(Rx item) { script.push_back(item); }

  ByteResult Write(std::uint8_t b) override {
    if (gone_) return ByteResult::kGone;
    const std::size_t index = sent.size();
    sent.push_back(b);
    if (auto f = writeFaults.find(index); f != writeFaults.end()) {
      gone_ = f->second == ByteResult::kGone;
      return f->second;
    }
    echo_ = Rx{ByteResult::kOk, b};
    if (auto f = echoFaults.find(index); f != echoFaults.end()) echo_.result = f->second;
    echoDue_ = true;
    return ByteResult::kOk;
  }

  ByteResult ReadByte(std::uint8_t& b) override {
    ++reads;
    if (gone_) return ByteResult::kGone;
    Rx rx = kSilence;
    if (echoDue_) {
      echoDue_ = false;
      rx = echo_;
    } else if (!script.empty()) {
      rx = script.front();
      script.pop_front();
      if (rx.result == ByteResult::kOk) received.push_back(rx.byte);
    }
    if (rx.result == ByteResult::kGone) gone_ = true;
    if (rx.result == ByteResult::kOk) b = rx.byte;
    return rx.result;
  }

  void PurgeRx() override { ++purges; }

 private:
  bool gone_ = false;
  bool echoDue_ = false;
  Rx echo_;
};

// The radio's block for a read: 21, two header bytes, the image, the sum.
inline std::vector<Rx> ReadBlock(const RadioImage& image, std::uint8_t h2 = 0x01,
                                 std::uint8_t h3 = 0xA9, int sumDelta = 0) {
  std::vector<Rx> out{B(0x21), B(h2), B(h3)};
  std::uint8_t sum = static_cast<std::uint8_t>(0x21 + h2 + h3);
  for (const std::uint8_t b : image.bytes) {
    out.push_back(B(b));
    sum = static_cast<std::uint8_t>(sum + b);
  }
  out.push_back(B(static_cast<std::uint8_t>(sum + sumDelta)));
  return out;
}

// An image with every byte different from its neighbours, including FF.
inline RadioImage PatternImage(std::uint8_t seed = 7) {
  RadioImage image;
  for (std::size_t i = 0; i < kImageSize; ++i) {
    image[i] = static_cast<std::uint8_t>(seed + i * 37);
  }
  return image;
}

class RecordingSink : public TransferSink {
 public:
  struct Status {
    int id;
    int number;
    friend bool operator==(const Status&, const Status&) = default;
  };
  std::vector<int> positions;
  std::vector<Status> statuses;
  std::vector<int> titles;
  std::vector<int> ranges;
  int doneCalls = 0;
  long cancelChecks = 0;
  long cancelAtCheck = -1;     // this check (1-based) reports a cancel
  long safetyLimit = 1000000;  // a test that would hang cancels here instead
  bool hitSafetyLimit = false;

  void SetTitle(int id) override { titles.push_back(id); }
  void SetRange(int range) override { ranges.push_back(range); }
  void SetPosition(int position) override { positions.push_back(position); }
  void SetStatus(int id, int number) override { statuses.push_back({id, number}); }
  void Done() override { ++doneCalls; }
  bool CancelRequested() override {
    ++cancelChecks;
    if (cancelChecks >= safetyLimit) {
      hitSafetyLimit = true;
      return true;
    }
    return cancelChecks == cancelAtCheck;
  }
};

// Records error boxes and OK/Cancel questions (answered from a list, Cancel
// when it is empty); every other box or question is counted as unexpected.
class RecordingPrompter : public WorkerPrompter {
 public:
  std::vector<std::pair<int, std::string>> errors;
  std::vector<std::pair<int, std::string>> otherMessages;  // other icons
  std::vector<int> questions;
  std::deque<bool> answers;
  int unexpected = 0;

  void ShowMessage(int id, const std::string& arg, MessageIcon icon) override {
    (icon == MessageIcon::Error ? errors : otherMessages).emplace_back(id, arg);
  }
  bool AskOkCancel(int id, const std::string&, MessageIcon icon) override {
    questions.push_back(id);
    if (icon != MessageIcon::Error) ++unexpected;
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  bool AskYesNo(int, const std::string&) override { return ++unexpected, false; }
  Answer AskYesNoCancel(int, const std::string&) override { return ++unexpected, Answer::Cancel; }
  Answer AskSaveChanges(const std::string&) override { return ++unexpected, Answer::Cancel; }
  std::optional<std::string> ChooseOpenPath(const FileDialogOptions&) override {
    return ++unexpected, std::nullopt;
  }
  std::optional<std::string> ChooseSavePath(const FileDialogOptions&) override {
    return ++unexpected, std::nullopt;
  }
};

// The names a protocol test uses unqualified.
namespace script {
using testing::B;
using testing::kGone;
using testing::kLineError;
using testing::kSilence;
using testing::ReadBlock;
using testing::Rx;
using Status = RecordingSink::Status;
using Errors = std::vector<std::pair<int, std::string>>;
using Bytes = std::vector<std::uint8_t>;
}  // namespace script

}  // namespace rp58::testing
