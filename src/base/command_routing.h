// The rules of the main window's command routing that need no window: which
// commands are enabled, what the document does around a command, and how help
// topics are translated before the help viewer opens them. (Each dialog
// says which refresh follows it.)
#pragma once

#include <cstdint>

namespace rp58 {

// The refresh the main window runs after a command (its RefreshAfterCommand).
enum RefreshCode : int { kRefreshNone = 0, kRefreshAll = 1, kRefreshHeader = 2, kRefreshBand = 4 };

// One 32-bit mask per command group, fixed at start-up. Bit (id - first id)
// set means the command is enabled.
struct CommandGroupMask {
  int firstId;
  int lastId;
  std::uint32_t mask;
};
// True when `id` belongs to one of the masked groups; `enabled` then holds its
// state.
bool CommandEnableMask(int id, bool& enabled);

// Whether UnpackAll follows settings command `id` (not after the hardware
// and marketing dialogs, which edit the live groups).
bool SettingsUnpacksAfter(int id);

// What the document does around a command of the main window.
enum class CommandSync {
  kNone,
  // The image is packed first and the groups are read again from it after:
  // the dialogs that edit the image itself, and Upload, Download and the
  // alignment (after a failed Download too).
  kPackThenReread,
  // Packed first, the groups kept as the command left them: the hardware
  // and marketing dialogs (which edit the live groups) and the signalling
  // dialogs.
  kPackThenKeep,
};
CommandSync SyncOfCommand(int id);

// The topic the help viewer opens for a request of the main window:
// 131200 -> 300 + current column; the docking areas, Help Topics and About
// -> contents (0); the Upload and Download buttons -> 1000 and 1001.
int TranslateHelpTopic(int topic, int currentColumn);

}  // namespace rp58
