// Dialog 163 "市场编号": production and serial number, editable in service
// mode only. Edits the document's own MarketingInfo; Cancel unpacks it from
// the image again. Every commit sets the marketing-edited flag.
#pragma once

#include "dialogs/settings_dialog.h"

namespace rp58 {

class CMarketingDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 163;
  enum : int { kProduction = 2400, kSerial = 2401 };

  CMarketingDlg(DialogContext& context, QWidget* parent = nullptr);
  int RefreshCode() const override { return kRefreshHeader; }

 protected:
  void InitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void ShowNumbers();
  void Committed();
};

}  // namespace rp58
