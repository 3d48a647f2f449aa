// Dialog 159 "省电参数": the power-on tag (KR-418 only), transmit timers,
// receive save and MIC gain, on a temporary MiscSettings.
#pragma once

#include "dialogs/settings_dialog.h"
#include "image/general_settings.h"

namespace rp58 {

class CPowerSaveDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 159;
  enum : int {
    kTag = 2150,
    kTransmitTimer = 2153,
    kPenalty = 2154,
    kRelease = 2155,
    kRxSave = 2156,
    kMicGain = 2157
  };

  CPowerSaveDlg(DialogContext& context, QWidget* parent = nullptr);
  const MiscSettings& Settings() const { return misc_; }
  void ApplyTo(DocumentData& doc) const override;

 protected:
  void InitDialog() override;

 private:
  void ShowTag();

  MiscSettings misc_;
};

}  // namespace rp58
