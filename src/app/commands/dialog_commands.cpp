/*
 * Runs one settings dialog from creation to its refresh code, applying its result to the document
 * only when it was accepted.
 */
#include "app/commands/dialog_commands.h"

#include "app/crp58_doc.h"
#include "app/main_frame.h"
#include "base/app_settings.h"
#include "base/command_routing.h"
#include "dialogs/settings_dialog_factory.h"

namespace rp58 {

int RunSettingsDialog(CommandContext& ctx, int id) {
  bool modified = ctx.doc.IsModified();
  DialogContext dc{ctx.doc.Data(),
                   ctx.settings.serviceMode,
                   modified,
                   ctx.doc.Data().EditMarketingEdited(),
                   &ctx.doc.GetPrompter(),
                   [&ctx](int topic) { ctx.frame.OpenHelp(topic); }};
  const auto dlg = CreateSettingsDialog(id, dc, &ctx.frame);
  // An id without a dialog ends here, before the modified flag is touched.
  if (!dlg) return kRefreshNone;
  if (dlg->exec() == QDialog::Accepted) dlg->ApplyTo(ctx.doc.Data());
  // Comes after ApplyTo, so this value stands whatever applying did to the flag; it is written
  // after Cancel too.
  ctx.doc.Core().SetModified(modified);
  return dlg->RefreshCode();
}

}  // namespace rp58
