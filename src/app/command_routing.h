// The rules of the main window's command routing that need no window: which
// commands are enabled, which refresh follows a dialog, and how help topics
// are translated before the help viewer opens them.
#pragma once

#include <cstdint>

namespace rp58 {

enum class RefreshCode : int { None = 0, All = 1, Header = 2, BandChange = 4 };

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

// The four change flags the hardware dialog reports.
struct HardwareChanges {
  bool band = false;
  bool model = false;
  bool refit = false;
  bool other = false;
};
// The refresh code after settings command `id` (32772..32780).
RefreshCode SettingsRefreshCode(int id, const HardwareChanges& hw);
// Whether UnpackAll follows settings command `id`.
bool SettingsUnpacksAfter(int id);
// The refresh code after signalling command `id` (32783..32788).
RefreshCode SignallingRefreshCode(int id);

// The topic the help viewer opens for a request of the main window:
// 131200 -> 300 + current column; the docking areas, Help Topics and About
// -> contents (0); the Upload and Download buttons -> 1000 and 1001.
int TranslateHelpTopic(int topic, int currentColumn);

}  // namespace rp58
