// Dialog 158 "扫描参数": scan resume times, dual watch, talk back and the
// revert channel, on a temporary ScanSettings.
#pragma once

#include "dialogs/settings_dialog.h"
#include "image/general_settings.h"

namespace rp58 {

class CScanDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 158;
  enum : int {
    kResume1 = 2101,
    kResume2 = 2102,
    kDualWatch = 2103,
    kDualWatchTimer = 2104,
    kTalkBack = 2105,
    kRevert = 2106
  };

  CScanDlg(DialogContext& context, QWidget* parent = nullptr);
  const ScanSettings& Settings() const { return scan_; }
  void ApplyTo(DocumentData& doc) const override;

 protected:
  void InitDialog() override;

 private:
  ScanSettings scan_;
};

}  // namespace rp58
