// Dialog 149 "ANI/快速拨号参数": the ANI/speed-dial code and its DTMF timing,
// on a temporary ANI record. Marks the document modified at OK only, for the
// values that changed (a committed code always counts as changed).
#pragma once

#include "dialogs/settings_dialog.h"
#include "image/signalling_settings.h"

namespace rp58 {

class CAniDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 149;
  enum : int { kTransmit = 3001, kDelay = 3002, kSpeed = 3003, kCode = 3004 };

  CAniDlg(DialogContext& context, QWidget* parent = nullptr);
  const AniRecord& Record() const { return ani_; }
  void ApplyTo(DocumentData& doc) const override;

 protected:
  void InitDialog() override;
  void OnOK() override;

 private:
  AniRecord ani_;
};

}  // namespace rp58
