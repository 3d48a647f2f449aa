#include "alignment/alignment_command.h"

#include "alignment/alignment_dlg.h"
#include "alignment/alignment_gauge_dlg.h"
#include "alignment/alignment_host_qt.h"
#include "alignment/alignment_transfers.h"
#include "app/command_plugins.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/byte_io.h"
#include "clone/serial_port.h"

namespace rp58 {

void RunAlignment(AlignmentCommandParts& parts) {
  QtAlignmentHost host(parts.prompter);
  host.refresh = parts.refresh;
  const auto transfer = [&parts](const std::function<void(TransferSink&)>& body) {
    CAlignmentGaugeDlg gauge(parts.parent);
    return gauge.Run([&](TransferSink& sink) {
      if (!parts.ensurePortOpen || parts.ensurePortOpen()) body(sink);
    });
  };
  host.readRadio = [&] {
    return transfer([&](TransferSink& sink) {
      ReadForAlignment(parts.link, sink, parts.prompter, parts.doc.Core(), parts.comPort);
    });
  };
  host.writeRadio = [&] {
    transfer([&](TransferSink& sink) {
      WriteAfterAlignment(parts.link, sink, parts.prompter, parts.doc.Data().image, parts.comPort);
    });
  };
  AlignmentSession session(parts.doc.Data(), parts.link, host);
  session.Run([&parts](AlignmentSession& s) {
    CAlignmentDlg dlg(s, parts.parent);
    return dlg.exec() == QDialog::Accepted;
  });
}

void RunAlignmentCommand(CommandContext& ctx) {
  CRP58App* app = CRP58App::Instance();
  if (app == nullptr || app->Port() == nullptr) return;
  SerialPort& port = *app->Port();
  AlignmentCommandParts parts{
      ctx.doc, port, ctx.doc.GetPrompter(), &ctx.frame, ctx.settings.comPort, {}, {}};
  parts.ensurePortOpen = [app, &port, &parts] {
    if (EnsurePortOpen(port, parts.comPort, app->Config().Devices())) return true;
    ReportPortOpenFailure(parts.prompter, port);
    return false;
  };
  parts.refresh = [&ctx] { ctx.frame.RefreshAfterCommand(kRefreshAll); };
  RunAlignment(parts);
}

}  // namespace rp58
