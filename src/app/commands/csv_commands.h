// File > Export Channels (CSV)... and Import Channels (CSV)... on the main
// window's document.
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

// Both return the RefreshCode that follows them (the whole grid after an
// import).
int RunExportChannelsCsv(CommandContext& ctx);
int RunImportChannelsCsv(CommandContext& ctx);

}  // namespace rp58
