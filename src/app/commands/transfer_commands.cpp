/*
 * Builds the TransferJob from the application's settings and runs it in the modal progress window.
 * The upload and download sequences wrap that window with what must happen before and after:
 * noting lost edits, asking about changes, and passing the outcome on to AfterDownload.
 */
#include "app/commands/transfer_commands.h"

#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "app/commands/safety_commands.h"
#include "clone/access_gauge_dlg.h"
#include "document/read_archive.h"
#include "base/safe_file.h"
#include "base/string_table.h"
#include "ui/translation.h"

namespace rp58 {

std::string TraceFileOfSettings(CommandContext& ctx) {
  const std::string trace = ctx.app.Config().TraceFile();
  if (trace.empty()) return trace;
  std::vector<std::string> inputs = {ctx.doc.Core().FileName(), ctx.app.Config().Path()};
  const ComDeviceMap devices = ctx.app.Config().Devices();
  for (int port = 1; port <= 4; ++port) inputs.push_back(devices.Device(port));
  for (const std::string& input : inputs) {
    // Empty names, such as a port without a device, are skipped and not compared.
    if (!input.empty() && SameFile(trace, input)) {
      ctx.doc.GetPrompter().ShowMessage(sid::kOutputIsInput, trace, MessageIcon::Warning);
      return {};
    }
  }
  return trace;
}

// The job borrows the document, the marketing flag and the port by pointer, so all three must
// outlive the transfer. Building a job can also show the trace file warning.
TransferJob ApplicationTransferJob(CommandContext& ctx) {
  TransferJob job;
  job.doc = &ctx.doc.Core();
  job.comPort = ctx.settings.comPort;
  job.serviceMode = ctx.settings.serviceMode;
  job.marketingEdited = &ctx.doc.Data().EditMarketingEdited();
  job.port = ctx.app.Port();
  job.devices = ctx.app.Config().Devices();
  job.traceFile = TraceFileOfSettings(ctx);
  job.archiveDir = DefaultReadArchiveDir();
  job.archiveLimit = ctx.app.Config().ReadArchiveLimit();
  return job;
}

bool RunTransferWindow(CommandContext& ctx, TransferMode mode) {
  return RunTransferWindow(ctx, mode, ApplicationTransferJob(ctx));
}

bool RunTransferWindow(CommandContext& ctx, TransferMode mode, const TransferJob& job) {
  // Without a port the result is false, the same as for a transfer that failed.
  if (job.port == nullptr) return false;
  CAccessGaugeDlg dlg(&ctx.frame);
  dlg.SetTransferMode(mode, job, ctx.doc.GetPrompter());
  dlg.exec();
  // The worker's boxes and the window came and went; the keyboard goes back
  // to the main window even where no window manager hands it back.
  ctx.frame.activateWindow();
  return dlg.WorkerResult();
}

bool RunReadReplacingDocument(CommandContext& ctx, TransferMode mode, const TransferJob& job) {
  // Noted before the transfer, since the read replaces the document's contents.
  const bool modified = ctx.doc.IsModified();
  if (!RunTransferWindow(ctx, mode, job)) return false;
  // The user said Yes to losing the edits (No was the default): the read is
  // one step, so Undo gives them back.
  if (modified) ctx.frame.ShowStatusNote(StringTr(sid::kReadReplacedEdits));
  return true;
}

void RunUploadSequence(CommandContext& ctx) {
  if (RunReadReplacingDocument(ctx, TransferMode::kUpload, ApplicationTransferJob(ctx)))
    ctx.doc.MakeUntitled();
}

void RunDownloadSequence(CommandContext& ctx) {
  TransferJob job = ApplicationTransferJob(ctx);
  // The port is checked first, so the user is not asked about changes that could not be written.
  if (job.port == nullptr || !PrepareDownload(ctx, job)) return;
  const Document& doc = ctx.doc.Core();
  job.writtenDocument = doc.IsUntitled() ? std::string() : doc.FileName();
  // Shared, so that what the transfer records in it can be read here after the window has closed.
  // AfterDownload gets it dereferenced, so it must be set on this path.
  job.outcome = std::make_shared<TransferOutcome>();
  job.offerWriteBack = true;
  const bool written = RunTransferWindow(ctx, TransferMode::kDownload, job);
  AfterDownload(ctx, *job.outcome, written);
}

}  // namespace rp58
