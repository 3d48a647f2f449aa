#include "clone/clone_verify.h"

#include "clone/clone_protocol.h"
#include "base/string_table.h"
#include "clone/clone_read.h"
#include "clone/transfer_sink.h"

namespace rp58 {

namespace {
// The firmware version is the radio's own: a write does not change it.
constexpr std::size_t kFirstVerifiedByte = layout::kFirmwareVersion.offset + layout::kFirmwareVersion.bytes;

// The read's sink with its power-cycle request told as the verify's: the
// user has just switched the radio off and on for the write.
class VerifySink : public TransferSink {
 public:
  explicit VerifySink(TransferSink& sink) : sink_(sink) {}
  void SetTitle(int id) override { sink_.SetTitle(id); }
  void SetRange(int range) override { sink_.SetRange(range); }
  void SetPosition(int position) override { sink_.SetPosition(position); }
  void SetStatus(int id, int number) override {
    sink_.SetStatus(id == sid::kPowerCycle ? sid::kVerifyPowerCycle : id, number);
  }
  void Done() override { sink_.Done(); }
  bool CancelRequested() override {
    const bool cancel = sink_.CancelRequested();
    cancelled_ = cancelled_ || cancel;
    return cancel;
  }
  // A cancel request was taken: a read that failed then was cancelled.
  bool Cancelled() const { return cancelled_; }

 private:
  TransferSink& sink_;
  bool cancelled_ = false;
};
}  // namespace

std::vector<std::size_t> DifferingBytes(const RadioImage& written, const RadioImage& read) {
  std::vector<std::size_t> offsets;
  for (std::size_t i = kFirstVerifiedByte; i < kImageSize; ++i) {
    if (written[i] != read[i]) offsets.push_back(i);
  }
  return offsets;
}

VerifyResult VerifyWritten(CloneContext& ctx, const RadioImage& written) {
  VerifyResult result;
  VerifySink sink(ctx.sink);
  CloneContext own{ctx.link, sink, ctx.prompter, ctx.comPort, ctx.devicePath};
  sink.SetTitle(sid::kVerifyWindowTitle);
  sink.SetRange(clone::kReadSteps);
  int progress = 0;
  if (!CloneRead(own, result.readBack, progress)) {
    if (sink.Cancelled()) result.outcome = VerifyOutcome::kCancelled;
    return result;
  }
  result.offsets = DifferingBytes(written, result.readBack);
  result.outcome = result.offsets.empty() ? VerifyOutcome::kSame : VerifyOutcome::kDiffers;
  return result;
}

}  // namespace rp58
