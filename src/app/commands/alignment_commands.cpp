#include "app/commands/alignment_commands.h"

#include "alignment/alignment_dlg.h"
#include "alignment/alignment_host_qt.h"
#include "base/command_routing.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/serial_port.h"
#include "app/commands/transfer_commands.h"

namespace rp58 {

void RunAlignmentCommand(CommandContext& ctx) {
  const TransferJob job = ApplicationTransferJob(ctx);
  if (job.port == nullptr || job.prompter == nullptr) return;
  QtAlignmentHost host(*job.prompter);
  host.refresh = [&ctx] { ctx.frame.RefreshAfterCommand(kRefreshAll); };
  // The progress window runs its worker on its own thread while it is up;
  // the run waits here, so only the worker uses the port and the document.
  // A read that was cancelled, failed or declined leaves the came-from-radio
  // flag clear, which ends the entry.
  host.readRadio = [&ctx] { return RunTransferWindow(ctx, TransferMode::kAlignmentRead); };
  host.writeRadio = [&ctx] { RunTransferWindow(ctx, TransferMode::kAlignmentWrite); };
  AlignmentSession session(ctx.doc.Data(), *job.port, host);
  session.Run([&ctx](AlignmentSession& s) {
    CAlignmentDlg dlg(s, &ctx.frame);
    return dlg.exec() == QDialog::Accepted;
  });
}

}  // namespace rp58
