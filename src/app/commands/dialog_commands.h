// The settings and signalling dialogs of the main window, run on the
// document's packed image.
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

// Runs the dialog of command `id` (32772..32777, 32783..32785) modally and
// returns the RefreshCode that follows it (none for any other id). An
// accepted dialog's result is applied to the document here; the modified
// flag is the dialog's.
int RunSettingsDialog(CommandContext& ctx, int id);

}  // namespace rp58
