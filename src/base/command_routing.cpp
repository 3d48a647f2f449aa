/*
 * Answers routing questions from command and topic numbers alone and keeps no state. The enable
 * test walks a constant table, while the sync test spells its ranges out, so a moved group may
 * need both changed. Ids outside them get a neutral result.
 */
#include "base/command_routing.h"

#include <array>

#include "base/command_ids.h"

namespace rp58 {
namespace {

constexpr std::array<CommandGroupMask, 5> kCommandEnableMasks = {{
    {cmd::kConfigure, cmd::kConfigure, 0x1F},
    {cmd::kSettingsFirst, cmd::kSettingsLast, 0x1FF},
    {cmd::kSignallingFirst, cmd::kSignallingLast, 0x7},
    {cmd::kUpload, cmd::kAlignment, 0x7},
    {cmd::kGetStarted, cmd::kAbout, 0x7},
}};

}  // namespace

bool CommandEnableMask(int id, bool& enabled) {
  for (const CommandGroupMask& g : kCommandEnableMasks) {
    if (id >= g.firstId && id <= g.lastId) {
      // For 32785 the shift is 32785 - 32783 = 2, and 0x7 >> 2 leaves bit 0 set: enabled. A group
      // may span at most 32 ids.
      enabled = (g.mask >> (id - g.firstId)) & 1u;
      return true;
    }
  }
  // `enabled` stays untouched here, so the caller must look at the result first.
  return false;
}

bool SettingsUnpacksAfter(int id) { return id != cmd::kHardware && id != cmd::kMarketing; }

CommandSync SyncOfCommand(int id) {
  if (id >= cmd::kSettingsFirst && id <= cmd::kSettingsLast)
    return SettingsUnpacksAfter(id) ? CommandSync::kPackThenReread : CommandSync::kPackThenKeep;
  if (id >= cmd::kSignallingFirst && id <= cmd::kSignallingLast) return CommandSync::kPackThenKeep;
  if ((id >= cmd::kUpload && id <= cmd::kAlignment) || id == cmd::kUploadButton ||
      id == cmd::kDownloadButton)
    return CommandSync::kPackThenReread;
  return CommandSync::kNone;
}

int TranslateHelpTopic(int topic, int currentColumn) {
  if (topic == cmd::kMainWindowTopic) return cmd::kColumnTopicBase + currentColumn;
  if ((topic >= 387099 && topic <= 387102) || topic == 123203 || topic == 98378 || topic == 123200)
    return cmd::kContentsTopic;
  if (topic == 98369) return 1000;
  if (topic == 98370) return 1001;
  return topic;
}

}  // namespace rp58
