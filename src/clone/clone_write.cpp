#include "clone/clone_write.h"

#include <cstdint>
#include <memory>
#include <string>

#include "clone/byte_io.h"
#include "clone/clone_protocol.h"
#include "clone/clone_read.h"
#include "clone/transfer_sink.h"
#include "base/prompter.h"
#include "base/string_table.h"
#include "image/document_data.h"
#include "image/general_settings.h"
#include "image/image_layout.h"

namespace rp58 {

namespace {

using namespace clone;

constexpr int kAnswerReads = 30;
constexpr std::size_t kBandPresetsLast = layout::kBandPresetsOffset + layout::kBandPresetsSize - 1;

enum class Outcome { kSuccess, kFailure, kNewAttempt };

class Writer {
 public:
  Writer(CloneContext& ctx, const RadioImage& image, int& progress)
      : ctx_(ctx), image_(image), progress_(progress) {}

  bool Run() {
    for (int retry = 0;; ++retry) {
      const Outcome o = Attempt(retry);
      if (o != Outcome::kNewAttempt) return o == Outcome::kSuccess;
    }
  }

 private:
  bool Cancelled() { return ctx_.sink.CancelRequested(); }
  void Step() { ctx_.sink.SetPosition(++progress_); }
  Outcome NotConnected() {
    ReportPortNotConnected(ctx_.prompter, ctx_.comPort, ctx_.devicePath);
    return Outcome::kFailure;
  }
  // A header or image byte that did not go out: message 96, or 81 when the
  // device went away.
  Outcome SendFailed(ByteResult r) {
    if (r == ByteResult::kGone) return NotConnected();
    ctx_.prompter.ShowMessage(sid::kCommError, {}, MessageIcon::Error);
    return Outcome::kFailure;
  }

  // SendByte whose echo must be the byte sent; a wrong echo is a line error.
  ByteResult SendExact(std::uint8_t b) {
    std::uint8_t echo = b;
    const ByteResult r = SendByteEcho(ctx_.link, b, echo);
    if (r == ByteResult::kOk) return echo == b ? r : ByteResult::kLineError;
    return r == ByteResult::kGone ? r : ByteResult::kLineError;
  }

  Outcome Attempt(int retry) {
    ctx_.link.PurgeRx();
    if (retry > 0) {
      ctx_.sink.SetStatus(sid::kRetry, retry);
      // A cancel made while the radio stayed silent ends the write before
      // the next request, which may wait a read timeout for its echo.
      if (Cancelled()) return Outcome::kFailure;
    }
    if (SendByte(ctx_.link, kWriteRequest) != ByteResult::kOk) return NotConnected();
    if (Cancelled()) return Outcome::kFailure;
    Step();
    ctx_.sink.SetStatus(sid::kPleaseWait, 0);

    // From here every echo must match: a stray byte from the radio would
    // shift the echoes, and the sum's echo could then pass for its answer.
    for (int i = 0; i < 3; ++i) {
      const ByteResult r = SendExact(kWriteHeader[i]);
      if (r != ByteResult::kOk) return SendFailed(r);
      if (i == 2 && Cancelled()) return Outcome::kFailure;
      Step();
    }

    std::uint8_t sum = kWriteHeaderSum;
    for (std::size_t pos = 0; pos < kImageSize; ++pos) {
      sum = static_cast<std::uint8_t>(sum + image_[pos]);
      const ByteResult r = SendExact(image_[pos]);
      if (r != ByteResult::kOk) return SendFailed(r);
      Step();
      if (Cancelled()) return Outcome::kFailure;
    }
    // A lost echo of the sum shows in the answer; a wrong one means the
    // answer cannot be told from the echoes any more.
    std::uint8_t echo = sum;
    const ByteResult sent = SendByteEcho(ctx_.link, sum, echo);
    if (sent == ByteResult::kGone) return NotConnected();
    if (sent == ByteResult::kOk && echo != sum) return SendFailed(ByteResult::kLineError);

    std::uint8_t answer = 0;
    ByteResult last = ByteResult::kTimeout;
    for (int i = 0; i < kAnswerReads; ++i) {
      last = ReceiveByte(ctx_.link, answer);
      if (last == ByteResult::kOk) break;
      if (last == ByteResult::kGone) return NotConnected();
      if (Cancelled()) return Outcome::kFailure;
    }
    if (last == ByteResult::kTimeout) return Outcome::kNewAttempt;
    Step();
    if (answer == kAck) return Outcome::kSuccess;
    ctx_.prompter.ShowMessage(sid::kDataError, {}, MessageIcon::Error);
    return Outcome::kFailure;
  }

  CloneContext& ctx_;
  const RadioImage& image_;
  int& progress_;
};

void CopyRange(RadioImage& to, const RadioImage& from, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i <= last; ++i) to[i] = from[i];
}

}  // namespace

bool SameHardwareIdentity(const RadioImage& a, const RadioImage& b) {
  for (const std::size_t i : kIdentityOffsets) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

bool CloneWrite(CloneContext& ctx, const RadioImage& image, int& progress) {
  return Writer(ctx, image, progress).Run();
}

bool MergeRadioBytes(DocumentData& doc, const RadioImage& radio, bool serviceMode,
                     bool marketingEdited) {
  RadioImage merged = doc.Packed();
  // The radio keeps its own factory adjustments and production and serial
  // numbers. In service mode the document's adjustments go in when the radio
  // has none (bytes 254-255 both 0xFF), and the bytes 252-253 (hardware
  // settings editable there) always come from the document.
  bool keepDocumentMarketing = false;
  if (!serviceMode) {
    CopyRange(merged, radio, layout::kMarketingFirst, layout::kMarketingLast);
    CopyRange(merged, radio, layout::kAdjustmentBlockFirst, layout::kAdjustmentBlockLast);
  } else {
    namespace la = layout::align;
    if (!(radio[la::kRxSensitivityBase] == 0xFF && radio[la::kRxSensitivitySlope] == 0xFF)) {
      CopyRange(merged, radio, layout::kAdjustmentBlockFirst, kBandPresetsLast);
      CopyRange(merged, radio, layout::kAlignmentOffset, layout::kAdjustmentBlockLast);
    }
    keepDocumentMarketing = marketingEdited;
    if (!keepDocumentMarketing) {
      CopyRange(merged, radio, layout::kMarketingFirst, layout::kMarketingLast);
    }
  }
  doc.TakeImage(merged, ImageSource::kMerge);
  return keepDocumentMarketing;
}

namespace {

// Tells `notWritten` on the way out unless the write began.
class NotWrittenOnExit {
 public:
  NotWrittenOnExit(const CheckedWriteHooks& hooks, const RadioImage& radio)
      : hooks_(hooks), radio_(radio) {}
  ~NotWrittenOnExit() {
    if (!began_ && hooks_.notWritten) hooks_.notWritten(radio_);
  }
  NotWrittenOnExit(const NotWrittenOnExit&) = delete;
  NotWrittenOnExit& operator=(const NotWrittenOnExit&) = delete;
  void Began() { began_ = true; }

 private:
  const CheckedWriteHooks& hooks_;
  const RadioImage& radio_;
  bool began_ = false;
};

}  // namespace

bool CloneWriteChecked(CloneContext& ctx, DocumentData& doc, RadioImage& radio, int& progress,
                       bool serviceMode, bool& marketingEdited, const CheckedWriteHooks& hooks) {
  if (ctx.sink.CancelRequested()) return false;
  if (!CloneRead(ctx, radio, progress)) return false;
  if (hooks.afterRead) hooks.afterRead(radio);
  NotWrittenOnExit unwritten(hooks, radio);  // `radio` stays the read
  ctx.sink.SetPosition(++progress);
  if (ctx.sink.CancelRequested()) return false;

  if (!SameHardwareIdentity(doc.RawImage(), radio)) {
    if (!serviceMode) {
      ctx.prompter.ShowMessage(sid::kHardwareMismatch, {}, MessageIcon::Error);
      return false;
    }
    if (!ctx.prompter.AskOkCancel(sid::kHardwareMismatch, {}, MessageIcon::Error)) return false;
  }
  if (ctx.sink.CancelRequested()) return false;

  const bool keepDocumentMarketing = MergeRadioBytes(doc, radio, serviceMode, marketingEdited);
  if (hooks.beforeWrite && !hooks.beforeWrite(radio, doc.RawImage())) return false;

  if (ctx.sink.CancelRequested()) return false;
  ctx.sink.SetPosition(++progress);
  unwritten.Began();
  const bool written = CloneWrite(ctx, doc.RawImage(), progress);
  // The edited numbers stay marked until they have reached the radio, so a
  // failed Download does not let the next one replace them with the radio's.
  if (written && keepDocumentMarketing) marketingEdited = false;
  return written;
}

CheckedWriteHooks ArchiveBeforeWrite(std::function<std::string(const RadioImage&, ReadKind)> keep,
                                     UnkeptRead policy, Prompter& prompter,
                                     CheckedWriteHooks next) {
  auto problem = std::make_shared<std::string>();
  CheckedWriteHooks hooks;
  hooks.afterRead = [keep, problem, after = next.afterRead](const RadioImage& radio) {
    *problem = keep ? keep(radio, ReadKind::kBeforeWrite) : std::string();
    if (after) after(radio);
  };
  hooks.notWritten = [keep, problem, after = next.notWritten](const RadioImage& radio) {
    if (keep && problem->empty()) keep(radio, ReadKind::kNotWritten);
    if (after) after(radio);
  };
  hooks.beforeWrite = [problem, policy, &prompter, before = next.beforeWrite](
                          const RadioImage& radio, const RadioImage& merged) {
    // The change list's check first: a radio that is not as shown is refused
    // whatever the archive did.
    if (before && !before(radio, merged)) return false;
    if (problem->empty()) return true;
    switch (policy) {
      case UnkeptRead::kRefuse:
        prompter.ShowMessage(sid::kArchiveBeforeWriteRefused, *problem, MessageIcon::Error);
        return false;
      case UnkeptRead::kAsk:
        return prompter.AskYesNo(sid::kArchiveBeforeWriteAsk, *problem);
      case UnkeptRead::kWrite:
        prompter.ShowMessage(sid::kArchiveFailed, *problem, MessageIcon::Warning);
        return true;
    }
    return false;
  };
  return hooks;
}

RadioImage WriteBackImage(const RadioImage& read, const RadioImage& radio) {
  RadioImage image = read;
  CopyRange(image, radio, layout::kMarketingFirst, layout::kMarketingLast);
  CopyRange(image, radio, layout::kAdjustmentBlockFirst, layout::kAdjustmentBlockLast);
  StoreChecksum(image);
  return image;
}

bool CloneWriteBack(CloneContext& ctx, const RadioImage& read, RadioImage& radio,
                    RadioImage& written, int& progress, const CheckedWriteHooks& hooks) {
  if (ctx.sink.CancelRequested()) return false;
  if (!CloneRead(ctx, radio, progress)) return false;
  if (hooks.afterRead) hooks.afterRead(radio);
  NotWrittenOnExit unwritten(hooks, radio);
  ctx.sink.SetPosition(++progress);
  if (ctx.sink.CancelRequested()) return false;
  if (!SameHardwareIdentity(read, radio)) {
    ctx.prompter.ShowMessage(sid::kHardwareMismatch, {}, MessageIcon::Error);
    return false;
  }
  MarketingInfo mine, theirs;
  mine.Unpack(read);
  theirs.Unpack(radio);
  if (mine.serialNumber != theirs.serialNumber) {
    ctx.prompter.ShowMessage(sid::kWriteBackOtherRadio, theirs.serialNumber, MessageIcon::Error);
    return false;
  }
  written = WriteBackImage(read, radio);
  if (hooks.beforeWrite && !hooks.beforeWrite(radio, written)) return false;
  if (ctx.sink.CancelRequested()) return false;
  ctx.sink.SetPosition(++progress);
  unwritten.Began();
  return CloneWrite(ctx, written, progress);
}

}  // namespace rp58
