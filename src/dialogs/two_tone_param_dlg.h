// Dialog 134 "双重2音参数": the 2-tone pager parameters and the 2-tone
// format, on a temporary parameter record. Changing the format clears the
// pair table. Marks the document modified at OK only, for changed values.
#pragma once

#include <optional>

#include "dialogs/settings_dialog.h"
#include "image/signalling_settings.h"

namespace rp58 {

class CTwoToneParamDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 134;
  enum : int {
    kAutoReset = 3401,
    kAutoResetTime = 3402,
    kPrimaryGroup = 3403,
    kSecondaryGroup = 3404,
    kCallTimes = 3405,
    kSecondaryPair = 3406,
    kFormat = 3407,
    kComplement = 3408,
    kDuty = 3409
  };
  // Lists 3408 and 3409 need firmware 2.00 or later.
  static constexpr int kComplementFirmware = 200;

  CTwoToneParamDlg(DialogContext& context, QWidget* parent = nullptr);
  const TwoToneParameters& Record() const { return params_; }
  void ApplyTo(DocumentData& doc) const override;

 protected:
  void InitDialog() override;
  void OnOK() override;

 private:
  TwoToneParameters params_;
  std::optional<TwoToneFormat> newFormat_;  // chosen on OK when it differs
};

}  // namespace rp58
