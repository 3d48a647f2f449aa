// Radio > Alignment on the desktop: the alignment run with its dialogs, the
// read and the direct write in the progress window (modes 2 and 3), and the
// refreshes of the main window. The main window packs the image before and
// rereads the groups and runs the full refresh after it, as after every radio
// command (CommandSync::kPackThenReread).
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

void RunAlignmentCommand(CommandContext& ctx);

}  // namespace rp58
