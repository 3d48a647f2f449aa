// File > Print, Print Preview, Print Setup and Export PDF on the main
// window's document.
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

void RunPrint(CommandContext& ctx);
void RunPrintPreview(CommandContext& ctx);
void RunPrintSetup(CommandContext& ctx);
void RunExportPdf(CommandContext& ctx);

}  // namespace rp58
