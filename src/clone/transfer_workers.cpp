#include "clone/transfer_workers.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "clone/clone_protocol.h"
#include "clone/byte_io.h"
#include "clone/clone_context.h"
#include "clone/clone_read.h"
#include "clone/clone_verify.h"
#include "clone/clone_write.h"
#include "clone/serial_port.h"
#include "clone/wire_trace.h"
#include "document/document.h"
#include "document/read_archive.h"
#include "base/prompter.h"
#include "base/string_table.h"

namespace rp58 {

namespace {

// Posts Done when the worker leaves, whichever way.
class DoneOnExit {
 public:
  explicit DoneOnExit(TransferSink& sink) : sink_(sink) {}
  ~DoneOnExit() { sink_.Done(); }
  DoneOnExit(const DoneOnExit&) = delete;
  DoneOnExit& operator=(const DoneOnExit&) = delete;

 private:
  TransferSink& sink_;
};

// Opens the port when it is still closed; message 80 with the reason line
// when that fails. Then the title and the range of `mode`.
bool Begin(TransferJob& job, TransferSink& sink, TransferMode mode) {
  // Runs for a job that brings its own link too, so job.port has to be set in either case;
  // TracedPort also takes the device name from it.
  if (!EnsurePortOpen(*job.port, job.comPort, job.devices)) {
    ReportPortOpenFailure(*job.prompter, *job.port);
    return false;
  }
  // Reached only with an open port: after a failed open the sink has no title and no range, and
  // the worker's guard still sends Done.
  const TransferModeInfo info = ModeInfo(mode);
  sink.SetTitle(info.titleId);
  sink.SetRange(info.range);
  return true;
}

// The port as the protocols see it: through the wire trace.
// A trace file that cannot be written is named, and the transfer goes on.
WireTrace TracedPort(TransferJob& job) {
  const std::string& device = job.port->Settings().device;
  if (job.link != nullptr) return WireTrace(*job.link, {}, device, job.activity);
  WireTrace traced(*job.port, {LastTransferTracePath(), job.traceFile}, device, job.activity);
  for (const std::string& failed : traced.Failed())
    job.prompter->ShowMessage(sid::kTraceFailed, failed, MessageIcon::Warning);
  return traced;
}

// Keeps a good read of `kind` in the archive: "" or why it could not be
// kept. A read of a write names the job's document.
std::string ArchiveOf(TransferJob& job, const RadioImage& image, ReadKind kind) {
  if (!job.archiveDir) return {};
  const ReadOrigin origin{kind, KindNamesDocument(kind) ? job.writtenDocument : std::string()};
  const ArchiveResult kept =
      ArchiveRead(*job.archiveDir, image, origin, job.archiveLimit, std::time(nullptr));
  return kept.ok ? std::string() : kept.error;
}

// The same where a failure is only reported.
void KeepRead(TransferJob& job, const RadioImage& image, ReadKind kind) {
  const std::string problem = ArchiveOf(job, image, kind);
  if (!problem.empty()) job.prompter->ShowMessage(sid::kArchiveFailed, problem, MessageIcon::Warning);
}

CloneContext Context(TransferJob& job, ByteLink& link, TransferSink& sink) {
  return CloneContext{link, sink, *job.prompter, ClampComPort(job.comPort)};
}

}  // namespace

TransferModeInfo ModeInfo(TransferMode mode) {
  switch (mode) {
    case TransferMode::kDownload:
    case TransferMode::kWriteBack:
      return {sid::kWriteTitle, clone::kCheckedWriteSteps};
    case TransferMode::kAlignmentWrite:
      return {sid::kWriteTitle, clone::kDirectWriteSteps};
    case TransferMode::kUpload:
    case TransferMode::kAlignmentRead:
      break;
  }
  return {sid::kReadTitle, clone::kReadSteps};
}

bool ReadWorker(TransferJob& job, TransferSink& sink, ReadKind kind) {
  DoneOnExit done(sink);
  if (!Begin(job, sink, TransferMode::kUpload)) return false;
  Document& doc = *job.doc;
  RadioImage scratch = doc.Data().RawImage();
  int progress = 0;
  WireTrace traced = TracedPort(job);
  CloneContext ctx = Context(job, traced, sink);
  if (!CloneRead(ctx, scratch, progress)) return false;
  KeepRead(job, scratch, kind);

  if (doc.IsModified()) {
    // Enter keeps the edits: No is the default.
    if (!job.prompter->AskYesNoDefaultNo(sid::kOverwriteData, {})) return false;
    doc.SetModified(false);
  }
  doc.TakeImage(scratch, ImageSource::kRadio);
  doc.SetFileName(std::string(kUntitled));
  job.prompter->ShowMessage(sid::kReadComplete, {}, MessageIcon::Information);
  return true;
}

namespace {

// Reads the radio back after a write of `written` and tells the outcome: a
// failure (with the write-back question when the job offers it) fails the
// worker.
bool VerifyAfterWrite(TransferJob& job, CloneContext& ctx, const RadioImage& written) {
  const VerifyResult verify = VerifyWritten(ctx, written);
  if (verify.outcome == VerifyOutcome::kNotRead || verify.outcome == VerifyOutcome::kCancelled)
    return false;
  KeepRead(job, verify.readBack, ReadKind::kVerify);
  if (verify.outcome == VerifyOutcome::kDiffers) {
    const std::string what =
        job.describeVerify ? job.describeVerify(written, verify.readBack) : std::string();
    if (job.offerWriteBack && job.outcome && job.outcome->readBeforeWrite) {
      const std::string failed = SubstituteArg(job.prompter->Text(sid::kVerifyFailed), what);
      job.outcome->writeBackAsked = job.prompter->AskYesNo(sid::kVerifyFailedWriteBack, failed);
    } else {
      job.prompter->ShowMessage(sid::kVerifyFailed, what, MessageIcon::Error);
    }
    return false;
  }
  job.prompter->ShowMessage(sid::kVerifyComplete, {}, MessageIcon::Information);
  return true;
}

// The hooks of a write: the read archived (and kept for the outcome) before
// anything is written over it, the user asked (through the worker's
// prompter) when it could not be, the job's check before the write, and the
// outcome told that the write began.
CheckedWriteHooks WriteHooks(TransferJob& job) {
  CheckedWriteHooks checks;
  checks.afterRead = [&job](const RadioImage& read) {
    if (job.outcome) job.outcome->readBeforeWrite = read;
  };
  checks.beforeWrite = [&job](const RadioImage& radio, const RadioImage& merged) {
    return !job.beforeWrite || job.beforeWrite(radio, merged, *job.prompter);
  };
  CheckedWriteHooks hooks = ArchiveBeforeWrite(
      [&job](const RadioImage& read, ReadKind kind) { return ArchiveOf(job, read, kind); },
      UnkeptRead::kAsk,
      *job.prompter, checks);
  hooks.beforeWrite = [&job, allowed = hooks.beforeWrite](const RadioImage& radio,
                                                          const RadioImage& merged) {
    if (!allowed(radio, merged)) return false;
    if (job.outcome) job.outcome->writeStarted = true;
    return true;
  };
  return hooks;
}

}  // namespace

bool CheckedWriteWorker(TransferJob& job, TransferSink& sink) {
  DoneOnExit done(sink);
  if (!Begin(job, sink, TransferMode::kDownload)) return false;
  RadioImage radio = job.doc->Data().RawImage();
  int progress = 0;
  bool noFlag = false;
  bool& marketingEdited = job.marketingEdited ? *job.marketingEdited : noFlag;
  WireTrace traced = TracedPort(job);
  CloneContext ctx = Context(job, traced, sink);
  if (!CloneWriteChecked(ctx, job.doc->Data(), radio, progress, job.serviceMode, marketingEdited,
                         WriteHooks(job)))
    return false;
  job.prompter->ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  if (!job.verify) return true;
  return VerifyAfterWrite(job, ctx, job.doc->Data().RawImage());
}

bool WriteBackWorker(TransferJob& job, TransferSink& sink) {
  DoneOnExit done(sink);
  if (!job.writeBackImage || !Begin(job, sink, TransferMode::kWriteBack)) return false;
  RadioImage radio, written;
  int progress = 0;
  WireTrace traced = TracedPort(job);
  CloneContext ctx = Context(job, traced, sink);
  if (!CloneWriteBack(ctx, *job.writeBackImage, radio, written, progress, WriteHooks(job)))
    return false;
  job.prompter->ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  if (!job.verify) return true;
  job.offerWriteBack = false;
  return VerifyAfterWrite(job, ctx, written);
}

bool DirectWriteWorker(TransferJob& job, TransferSink& sink) {
  DoneOnExit done(sink);
  if (!Begin(job, sink, TransferMode::kAlignmentWrite)) return false;
  // The write sends the image as it stands; the copy keeps the document's
  // own out of the protocol's hands.
  const RadioImage scratch = job.doc->Data().RawImage();
  int progress = 0;
  WireTrace traced = TracedPort(job);
  CloneContext ctx = Context(job, traced, sink);
  if (!CloneWrite(ctx, scratch, progress)) return false;
  job.prompter->ShowMessage(sid::kWriteComplete, {}, MessageIcon::Information);
  return true;
}

bool RunWorker(TransferMode mode, TransferJob& job, TransferSink& sink) {
  switch (mode) {
    case TransferMode::kDownload:
      return CheckedWriteWorker(job, sink);
    case TransferMode::kAlignmentWrite:
      return DirectWriteWorker(job, sink);
    case TransferMode::kWriteBack:
      return WriteBackWorker(job, sink);
    case TransferMode::kAlignmentRead:
      return ReadWorker(job, sink, ReadKind::kAlignment);
    case TransferMode::kUpload:
      break;
  }
  return ReadWorker(job, sink, ReadKind::kRead);
}

std::string TransferProgressText(int position, int range, const char* bytesFormat,
                                 const char* bytesTimeFormat) {
  // std::clamp needs its lower bound not to exceed the upper one, so a negative range becomes 0
  // first.
  range = std::max(range, 0);
  position = std::clamp(position, 0, range);
  // Tenths of a second, rounded up so that the last bytes never show 0.
  const int left = range - position;
  // Adding 959 before dividing rounds up. At 100 of 424 there are 324 bytes left: (3240 + 959) /
  // 960 = 4, shown as 0.4. One byte left gives 969 / 960 = 1, shown as 0.1; only a finished range
  // gives 0.0.
  const int tenths = (left * 10 + kWireBytesPerSecond - 1) / kWireBytesPerSecond;
  char text[96];
  if (position == 0) {
    // Before the first step the radio has not started: no time to tell.
    std::snprintf(text, sizeof text, bytesFormat, range);
  } else {
    std::snprintf(text, sizeof text, bytesTimeFormat, position, range, tenths / 10, tenths % 10);
  }
  return text;
}

}  // namespace rp58
