/*
 * Maps a menu command id to a newly made settings dialog, which the caller owns through the
 * returned pointer. The context is handed to the dialog's constructor along with the parent
 * widget.
 */
#include "dialogs/dialog_commands.h"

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

std::unique_ptr<CSettingsDialog> CreateSettingsDialog(int commandId, DialogContext& context,
                                                      QWidget* parent) {
  // The ids have a gap: 32778 to 32782 fall through to the default. A new dialog needs its include
  // above and a case here.
  switch (commandId) {
    case 32772:
      return std::make_unique<CHardwareDlg>(context, parent);
    case 32773:
      return std::make_unique<CScanDlg>(context, parent);
    case 32774:
      return std::make_unique<CPowerSaveDlg>(context, parent);
    case 32775:
      return std::make_unique<CKeyFunctionDlg>(context, parent);
    case 32776:
      return std::make_unique<CMarketingDlg>(context, parent);
    case 32777:
      return std::make_unique<CSpecialDlg>(context, parent);
    case 32783:
      return std::make_unique<CAniDlg>(context, parent);
    case 32784:
      return std::make_unique<CTwoToneParamDlg>(context, parent);
    case 32785:
      return std::make_unique<CTwoToneTableDlg>(context, parent);
    default:
      // Not a settings command. Callers must test for null before using the result.
      return nullptr;
  }
}

}  // namespace rp58
