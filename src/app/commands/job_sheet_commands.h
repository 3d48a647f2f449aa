// File > Export Job Sheet (PDF)...: the dealer and customer (kept in the
// INI file), an optional fleet log for the serial numbers, then the PDF.
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

extern const char* const kExportJobSheetText;

void RunExportJobSheet(CommandContext& ctx);

}  // namespace rp58
