#include "app/command_plugins.h"

#include "app/command_ids.h"
#include "app/crp58_app.h"
#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "clone/transfer_commands.h"
#include "dialogs/dialog_commands.h"

namespace rp58 {
namespace {

// Runs the settings or signalling dialog of `id` on the document.
int RunSettingsDialog(int id, CommandContext& ctx) {
  bool modified = ctx.doc.IsModified();
  DialogContext dc{ctx.doc.Data(),
                   ctx.settings.serviceMode,
                   modified,
                   ctx.doc.Data().marketingEdited,
                   &ctx.doc.GetPrompter(),
                   [&ctx](int topic) { ctx.frame.OpenHelp(topic); }};
  const auto dlg = CreateSettingsDialog(id, dc, &ctx.frame);
  if (!dlg) return kRefreshNone;
  dlg->exec();
  ctx.doc.Core().SetModified(modified);
  return dlg->RefreshCode();
}

}  // namespace

void InstallCommandPlugins(CommandPlugins& plugins) {
  for (int id : {cmd::kHardware, cmd::kScan, cmd::kPowerSave, cmd::kKeyFunction, cmd::kMarketing,
                 cmd::kSpecial})
    plugins.settingsDialogs[id] = [id](CommandContext& ctx) { return RunSettingsDialog(id, ctx); };
  for (int id : {cmd::kAni, cmd::kTwoToneParam, cmd::kTwoToneTable})
    plugins.signallingDialogs[id] = [id](CommandContext& ctx) {
      return RunSettingsDialog(id, ctx);
    };
  plugins.upload = RunUploadSequence;
  plugins.download = RunDownloadSequence;
}

}  // namespace rp58
