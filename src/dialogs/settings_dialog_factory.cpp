/*
 * Turns a main window command id into a newly built dialog that the caller owns, or null when no
 * case matches.
 */
#include "dialogs/settings_dialog_factory.h"

#include "base/command_ids.h"
#include "dialogs/ani_dlg.h"
#include "dialogs/hardware_dlg.h"
#include "dialogs/key_function_dlg.h"
#include "dialogs/marketing_dlg.h"
#include "dialogs/power_save_dlg.h"
#include "dialogs/scan_dlg.h"
#include "dialogs/misc_functions_dlg.h"
#include "dialogs/two_tone_param_dlg.h"
#include "dialogs/two_tone_table_dlg.h"

namespace rp58 {

// The dialog keeps a reference to context, so the context must outlive it. Constructors such as
// CScanDlg's read the document image, which must therefore be current before this call. With a
// parent given, the returned pointer must be released before the parent is destroyed, since a Qt
// parent deletes its remaining children.
std::unique_ptr<CSettingsDialog> CreateSettingsDialog(int commandId, DialogContext& context,
                                                      QWidget* parent) {
  switch (commandId) {
    case cmd::kHardware:
      return std::make_unique<CHardwareDlg>(context, parent);
    case cmd::kScan:
      return std::make_unique<CScanDlg>(context, parent);
    case cmd::kPowerSave:
      return std::make_unique<CPowerSaveDlg>(context, parent);
    case cmd::kKeyFunction:
      return std::make_unique<CKeyFunctionDlg>(context, parent);
    case cmd::kMarketing:
      return std::make_unique<CMarketingDlg>(context, parent);
    case cmd::kSpecial:
      return std::make_unique<CSpecialDlg>(context, parent);
    case cmd::kAni:
      return std::make_unique<CAniDlg>(context, parent);
    case cmd::kTwoToneParam:
      return std::make_unique<CTwoToneParamDlg>(context, parent);
    case cmd::kTwoToneTable:
      return std::make_unique<CTwoToneTableDlg>(context, parent);
    default:
      return nullptr;
  }
}

}  // namespace rp58
