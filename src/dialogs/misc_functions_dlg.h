// Dialog 164 "特殊功能": the default split and the miscellaneous functions,
// edited on copies (a MiscSettings and the split); an accepted run's result
// reaches the document through ApplyTo, a cancelled one changes nothing.
#pragma once

#include "dialogs/settings_dialog.h"
#include "image/general_settings.h"

namespace rp58 {

class CSpecialDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 164;
  enum : int {
    kSplit = 2520,
    kBeep = 2500,
    kSquelchTail = 2501,
    kBell = 2502,
    kLed = 2503,
    kLcdMode = 2504,
    kClone = 2505,
    kExternalJack = 2506,
    kKeyHold = 2507
  };

  CSpecialDlg(DialogContext& context, QWidget* parent = nullptr);
  const MiscSettings& Settings() const { return misc_; }
  double Split() const { return split_; }
  int RefreshCode() const override { return kRefreshHeader; }
  void ApplyTo(DocumentData& doc) const override;

 protected:
  void InitDialog() override;

 private:
  void ShowSplit();
  void FillSquelchTail();
  void OnSquelchTail(int position);

  MiscSettings misc_;
  double split_ = 0.0;  // the default split as edited
};

}  // namespace rp58
