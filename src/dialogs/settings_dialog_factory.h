// The settings and signalling dialogs by the main window's command ids.
#pragma once

#include <QWidget>
#include <memory>

#include "dialogs/settings_dialog.h"

namespace rp58 {

// The dialog of command 32772..32777 or 32783..32785, or null for any other
// id. The caller runs it modally (on the packed image) and then reads its
// RefreshCode (and, for the hardware dialog, its change flags).
std::unique_ptr<CSettingsDialog> CreateSettingsDialog(int commandId, DialogContext& context,
                                                      QWidget* parent);

}  // namespace rp58
