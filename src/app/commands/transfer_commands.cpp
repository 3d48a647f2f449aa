#include "app/commands/transfer_commands.h"

#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/access_gauge_dlg.h"

namespace rp58 {

TransferJob ApplicationTransferJob(CommandContext& ctx) {
  TransferJob job;
  job.doc = &ctx.doc.Core();
  job.comPort = ctx.settings.comPort;
  job.prompter = &ctx.doc.GetPrompter();
  job.serviceMode = ctx.settings.serviceMode;
  job.marketingEdited = &ctx.doc.Data().marketingEdited;
  job.port = ctx.app.Port();
  job.devices = ctx.app.Config().Devices();
  job.traceFile = ctx.app.Config().TraceFile();
  return job;
}

bool RunTransferWindow(CommandContext& ctx, TransferMode mode) {
  const TransferJob job = ApplicationTransferJob(ctx);
  if (job.port == nullptr) return false;
  CAccessGaugeDlg dlg(&ctx.frame);
  dlg.SetTransferMode(mode, job);
  dlg.exec();
  // The worker's boxes and the window came and went; the keyboard goes back
  // to the main window even where no window manager hands it back.
  ctx.frame.activateWindow();
  return dlg.WorkerResult();
}

void RunUploadSequence(CommandContext& ctx) {
  if (RunTransferWindow(ctx, TransferMode::kUpload)) ctx.doc.MakeUntitled();
}

void RunDownloadSequence(CommandContext& ctx) { RunTransferWindow(ctx, TransferMode::kDownload); }

}  // namespace rp58
