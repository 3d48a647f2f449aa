// The dealer's fleet commands. File > Export Job Sheet (PDF)...: the dealer
// and customer (kept in the INI file), an optional fleet log for the serial
// numbers, then the PDF. Radio > Program Many...: the fleet run window on
// the open document.
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

extern const char* const kExportJobSheetText;

extern const char* const kProgramManyText;

void RunExportJobSheet(CommandContext& ctx);
void RunProgramMany(CommandContext& ctx);

}  // namespace rp58
