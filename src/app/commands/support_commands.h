// Help > 保存支持信息... (Save Support Information): the support bundle of
// the last transfer's trace, the last read, the open document, the versions,
// the connection doctor's report for the configured port and the settings
// without the access-code hash, as one .tar.gz file.
#pragma once

#include "app/commands/command_context.h"

namespace rp58 {

extern const char* const kSupportBundleText;

int RunSaveSupportBundle(CommandContext& ctx);

}  // namespace rp58
