#include "clone/clone_read.h"

#include <cstdint>

#include "clone/byte_io.h"
#include "clone/clone_protocol.h"
#include "clone/transfer_sink.h"
#include "base/prompter.h"
#include "base/string_table.h"

namespace rp58 {

namespace {

using namespace clone;

constexpr int kReadsAfterPollAnswer = 5;

enum class Outcome { kSuccess, kFailure, kNewAttempt };

class Reader {
 public:
  Reader(CloneContext& ctx, RadioImage& dest, int& progress)
      : ctx_(ctx), dest_(dest), progress_(progress) {}

  bool Run() {
    if (Cancelled()) return false;
    for (;;) {
      const Outcome o = Attempt();
      if (o != Outcome::kNewAttempt) return o == Outcome::kSuccess;
    }
  }

 private:
  bool Cancelled() { return ctx_.sink.CancelRequested(); }
  Outcome Fail(int id) {
    ctx_.prompter.ShowMessage(id, {}, MessageIcon::Error);
    return Outcome::kFailure;
  }
  Outcome NotConnected() {
    ReportPortNotConnected(ctx_.prompter, ctx_.comPort, ctx_.devicePath);
    return Outcome::kFailure;
  }
  void Step() { ctx_.sink.SetPosition(++progress_); }

  Outcome Attempt() {
    if (retry_ > 0) {
      ctx_.sink.SetStatus(sid::kRetry, retry_);
      // A cancel made during the silence ends the read here: the sends
      // below may each wait a read timeout for an echo.
      if (Cancelled()) return Outcome::kFailure;
      if (SendByte(ctx_.link, kAck) == ByteResult::kGone) return NotConnected();
    }
    ctx_.link.PurgeRx();
    ++retry_;
    // Without a cable the request goes unanswered; the wait below covers it.
    if (SendByte(ctx_.link, kReadRequest) == ByteResult::kGone) return NotConnected();
    if (Cancelled()) return Outcome::kFailure;
    ctx_.sink.SetStatus(sid::kPowerCycle, 0);

    // The block may follow the request at once.
    std::uint8_t b = 0;
    for (;;) {
      const ByteResult r = ReceiveByte(ctx_.link, b);
      if (r == ByteResult::kOk && b == kBlockStart) return Block(b);
      if (r == ByteResult::kOk) {
        if (Cancelled()) return Outcome::kFailure;
        continue;
      }
      if (r == ByteResult::kTimeout) break;
      return NotConnected();  // line error or device gone
    }

    // Otherwise wait for the power-on poll, as long as it takes. A poll that
    // came last in the loop above counts at once.
    for (;;) {
      const ByteResult r = PollByte(ctx_.link, b);
      if (r == ByteResult::kOk && b == kPoll) break;
      if (r == ByteResult::kGone) return NotConnected();
      if (Cancelled()) return Outcome::kFailure;
    }

    if (SendByte(ctx_.link, kPollAnswer) != ByteResult::kOk) return NotConnected();
    if (SendByte(ctx_.link, kReadRequest) != ByteResult::kOk) return NotConnected();
    ByteResult last = ByteResult::kTimeout;
    for (int i = 0; i < kReadsAfterPollAnswer; ++i) {
      last = ReceiveByte(ctx_.link, b);
      if (last == ByteResult::kGone) return NotConnected();
      if (Cancelled()) return Outcome::kFailure;
      if (last == ByteResult::kOk && b == kBlockStart) return Block(b);
    }
    if (last == ByteResult::kTimeout) return Outcome::kNewAttempt;
    if (Cancelled()) return Outcome::kFailure;
    // The last byte received stands in for the block start; the block sum
    // decides whether it was one.
    return Block(b);
  }

  // Receives one byte of the block. kOk, kNewAttempt on silence, or a
  // failure with `lineErrorId` (message 81 for a device that went away).
  Outcome Receive(std::uint8_t& b, int lineErrorId) {
    switch (ReceiveByte(ctx_.link, b)) {
      case ByteResult::kOk:
        return Outcome::kSuccess;
      case ByteResult::kTimeout:
        return Outcome::kNewAttempt;
      case ByteResult::kLineError:
        return Fail(lineErrorId);
      case ByteResult::kGone:
        break;
    }
    return NotConnected();
  }

  Outcome Block(std::uint8_t first) {
    std::uint8_t sum = first;
    std::uint8_t b = 0;
    Outcome o = Receive(b, sid::kCommError);
    if (o != Outcome::kSuccess) return o;
    Step();
    ctx_.sink.SetStatus(sid::kPleaseWait, 0);
    if (Cancelled()) return Outcome::kFailure;
    sum = static_cast<std::uint8_t>(sum + b);

    o = Receive(b, sid::kCommError);
    if (o != Outcome::kSuccess) return o;
    if (Cancelled()) return Outcome::kFailure;
    Step();
    sum = static_cast<std::uint8_t>(sum + b);

    for (std::size_t pos = 0; pos < kImageSize; ++pos) {
      o = Receive(b, sid::kImageByteError);
      if (o != Outcome::kSuccess) return o;
      dest_[pos] = b;
      sum = static_cast<std::uint8_t>(sum + b);
      Step();
      if (Cancelled()) return Outcome::kFailure;
    }

    o = Receive(b, sid::kChecksumByteError);
    if (o != Outcome::kSuccess) return o;
    if (Cancelled()) return Outcome::kFailure;
    if (b == sum) {
      SendByte(ctx_.link, kAck);
      return Outcome::kSuccess;
    }
    SendByte(ctx_.link, kNak);
    return Fail(sid::kBccError);
  }

  CloneContext& ctx_;
  RadioImage& dest_;
  int& progress_;
  int retry_ = 0;
};

}  // namespace

bool CloneRead(CloneContext& ctx, RadioImage& dest, int& progress) {
  return Reader(ctx, dest, progress).Run();
}

}  // namespace rp58
