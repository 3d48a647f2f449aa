/*
 * Connects an alignment session to the desktop: a host for questions and waits, a progress window
 * for each transfer, and the dialog as the session's callback. The main window's command only
 * fills in the parts and passes them on.
 */
#include "alignment/alignment_command.h"

#include "alignment/alignment_dlg.h"
#include "alignment/alignment_host_qt.h"
#include "app/command_plugins.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/access_gauge_dlg.h"
#include "clone/serial_port.h"

namespace rp58 {

void RunAlignment(AlignmentCommandParts& parts) {
  // These three are dereferenced below, so the run ends silently when one is missing.
  if (parts.job.doc == nullptr || parts.job.port == nullptr || parts.job.prompter == nullptr)
    return;
  QtAlignmentHost host(*parts.job.prompter);
  host.refresh = parts.refresh;
  // The progress window runs the worker on its own thread while it is up;
  // the run waits here, so only the worker uses the port and the document.
  const auto transfer = [&parts](TransferMode mode) {
    CAccessGaugeDlg gauge(parts.parent);
    gauge.SetTransferMode(mode, parts.job);
    gauge.exec();
    // A cancelled read returns false, which ends the session's entry as failed.
    return !gauge.Cancelled();
  };
  host.readRadio = [&] { return transfer(TransferMode::kAlignmentRead); };
  // The result is dropped, since the write is the session's last step.
  host.writeRadio = [&] { transfer(TransferMode::kAlignmentWrite); };
  AlignmentSession session(parts.job.doc->Data(), *parts.job.port, host);
  session.Run([&parts](AlignmentSession& s) {
    // Built only after a successful entry, because its constructor may already select a channel on
    // the radio.
    CAlignmentDlg dlg(s, parts.parent);
    return dlg.exec() == QDialog::Accepted;
  });
}

void RunAlignmentCommand(CommandContext& ctx) {
  CRP58App* app = CRP58App::Instance();
  if (app == nullptr || app->Port() == nullptr) return;
  AlignmentCommandParts parts;
  parts.job.doc = &ctx.doc.Core();
  parts.job.port = app->Port();
  parts.job.devices = app->Config().Devices();
  parts.job.comPort = ctx.settings.comPort;
  parts.job.prompter = &ctx.doc.GetPrompter();
  parts.job.serviceMode = ctx.settings.serviceMode;
  parts.parent = &ctx.frame;
  parts.refresh = [&ctx] { ctx.frame.RefreshAfterCommand(kRefreshAll); };
  RunAlignment(parts);
}

}  // namespace rp58
