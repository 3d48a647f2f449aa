// Plugs the print commands into the main window's routing: Print, Print
// Preview, Print Setup and Export PDF.
#pragma once

namespace rp58 {

struct CommandPlugins;
struct CommandContext;
class ReportPrintCommands;

void InstallPrintPlugins(CommandPlugins& plugins);

// The main window's print commands, made on first use. They keep the chosen
// printer and paper for the window's lifetime.
ReportPrintCommands& PrintCommandsOf(CommandContext& ctx);

}  // namespace rp58
