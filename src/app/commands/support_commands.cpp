#include "app/commands/support_commands.h"

#include "base/command_routing.h"
#include "ui/translation.h"

namespace rp58 {

const char* const kSupportBundleText = QT_TRANSLATE_NOOP("RP58Win", "&S保存支持信息...");

int RunSaveSupportBundle(CommandContext&) { return kRefreshNone; }

}  // namespace rp58
