// Dialog 161 "按键功能": the functions of the SIDE, A, B and C keys, on a
// temporary KeyFunctionSettings. A function one key has is not offered to
// the others; the lists are refilled whenever one drops down.
#pragma once

#include "dialogs/settings_dialog.h"
#include "image/general_settings.h"

namespace rp58 {

class CKeyFunctionDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 161;
  static constexpr int kFirstList = 2250;  // SIDE, A, B, C: 2250..2253

  CKeyFunctionDlg(DialogContext& context, QWidget* parent = nullptr);
  const KeyFunctionSettings& Settings() const { return keys_; }
  void ApplyTo(DocumentData& doc) const override;

 protected:
  void InitDialog() override;

 private:
  void FillLists();
  void OnKeyChanged(int key);

  KeyFunctionSettings keys_;
};

}  // namespace rp58
