/*
 * Fills the table through which the main window runs its commands. Settings and signalling dialogs
 * share one runner, which lends the document's data to the dialog and carries the modified flag
 * back. The print entries share one object, made when the first of them is used. The other entries
 * are functions of their own modules, put in directly or by InstallGridEditingPlugins.
 */
#include "app/command_plugins.h"

#include <QPointer>

#include "alignment/alignment_command.h"
#include "app/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/transfer_commands.h"
#include "dialogs/dialog_commands.h"
#include "grid/crp58_view.h"
#include "grid/grid_editing.h"
#include "print/report_print_commands.h"

namespace rp58 {
namespace {

// Runs the settings or signalling dialog of `id` on the document.
int RunSettingsDialog(int id, CommandContext& ctx) {
  // The flag passes through this local: read before the dialog and written back after it,
  // whichever way the dialog was closed.
  bool modified = ctx.doc.IsModified();
  DialogContext dc{ctx.doc.Data(),
                   ctx.settings.serviceMode,
                   modified,
                   ctx.doc.Data().marketingEdited,
                   &ctx.doc.GetPrompter(),
                   [&ctx](int topic) { ctx.frame.OpenHelp(topic); }};
  const auto dlg = CreateSettingsDialog(id, dc, &ctx.frame);
  // An id without a dialog changes nothing, so the flag is not written and no refresh follows.
  if (!dlg) return kRefreshNone;
  dlg->exec();
  ctx.doc.Core().SetModified(modified);
  return dlg->RefreshCode();
}

// The print commands of the one main window, made on first use.
ReportPrintCommands& PrintCommands(CommandContext& ctx) {
  // The pointer turns null when the frame deletes the object, so a later call makes a new one
  // instead of using a dead one.
  static QPointer<ReportPrintCommands> commands;
  if (!commands) {
    ReportPrintHooks hooks;
    // The hooks outlive this call, so they capture pointers to the objects and not `ctx` itself.
    // The document, frame and settings of the first call stay in use for later calls and must live
    // as long as the hooks can run.
    CRP58Doc* doc = &ctx.doc;
    CMainFrame* frame = &ctx.frame;
    AppSettings* settings = &ctx.settings;
    hooks.data = [doc]() -> DocumentData& { return doc->Data(); };
    hooks.fileName = [doc] { return doc->Core().FileName(); };
    hooks.printingChanged = [doc](bool on) { doc->SetPrinting(on); };
    hooks.printerNameChanged = [frame, settings](const std::string& name) {
      settings->printerName = name;
      frame->View()->RedrawHeader();
    };
    hooks.previewEnded = [frame] {
      // The view's own size: the preview may have changed the layout.
      frame->View()->LayOut(frame->View()->width(), frame->View()->height());
    };
    commands = new ReportPrintCommands(frame, std::move(hooks));  // owned by the frame
    if (!settings->printerName.empty())
      commands->Printer().setPrinterName(QString::fromStdString(settings->printerName));
  }
  return *commands;
}

}  // namespace

void InstallCommandPlugins(CommandPlugins& plugins) {
  // `id` is captured by value, because the loop variable is gone when the command runs.
  for (int id : {cmd::kHardware, cmd::kScan, cmd::kPowerSave, cmd::kKeyFunction, cmd::kMarketing,
                 cmd::kSpecial})
    plugins.settingsDialogs[id] = [id](CommandContext& ctx) { return RunSettingsDialog(id, ctx); };
  for (int id : {cmd::kAni, cmd::kTwoToneParam, cmd::kTwoToneTable})
    plugins.signallingDialogs[id] = [id](CommandContext& ctx) {
      return RunSettingsDialog(id, ctx);
    };
  plugins.print = [](CommandContext& ctx) { PrintCommands(ctx).Print(); };
  plugins.printPreview = [](CommandContext& ctx) { PrintCommands(ctx).PrintPreview(); };
  plugins.printSetup = [](CommandContext& ctx) { PrintCommands(ctx).PrintSetup(); };
  plugins.exportPdf = [](CommandContext& ctx) { PrintCommands(ctx).ExportPdf(); };
  plugins.alignment = RunAlignmentCommand;
  InstallGridEditingPlugins(plugins);
  plugins.upload = RunUploadSequence;
  plugins.download = RunDownloadSequence;
}

}  // namespace rp58
