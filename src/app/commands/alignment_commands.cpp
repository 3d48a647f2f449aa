#include "app/commands/alignment_commands.h"

#include "alignment/alignment_dlg.h"
#include "alignment/alignment_host_qt.h"
#include "base/command_routing.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/serial_port.h"
#include "clone/wire_trace.h"
#include "app/commands/transfer_commands.h"

namespace rp58 {

void RunAlignmentCommand(CommandContext& ctx) {
  const TransferJob job = ApplicationTransferJob(ctx);
  if (job.port == nullptr) return;
  QtAlignmentHost host(ctx.doc.GetPrompter());
  host.refresh = [&ctx] { ctx.frame.RefreshAfterCommand(kRefreshAll); };
  // The progress window runs its worker on its own thread while it is up;
  // the run waits here, so only the worker uses the port and the document.
  // A read that was cancelled, failed or declined leaves the came-from-radio
  // flag clear, which ends the entry.
  // One wire trace for the whole run: the frames and the two transfers.
  WireTrace traced(*job.port, {LastTransferTracePath(), job.traceFile},
                   job.port->Settings().device);
  TransferJob tracedJob = job;
  tracedJob.link = &traced;
  host.readRadio = [&ctx, &tracedJob] {
    return RunReadReplacingDocument(ctx, TransferMode::kAlignmentRead, tracedJob);
  };
  host.writeRadio = [&ctx, &tracedJob] {
    RunTransferWindow(ctx, TransferMode::kAlignmentWrite, tracedJob);
  };
  AlignmentSession session(ctx.doc.Data(), traced, host);
  session.Run([&ctx](AlignmentSession& s) {
    CAlignmentDlg dlg(s, &ctx.frame);
    return dlg.exec() == QDialog::Accepted;
  });
}

}  // namespace rp58
