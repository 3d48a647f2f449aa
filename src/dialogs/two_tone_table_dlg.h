// Dialog 148 "双重2音码参数表": the ten 2-tone pairs, on a temporary pair
// table. A pair's tones are chosen with the tone picker (Enter or a
// double-click on a tone field). A pair turned off is removed from every
// channel that used it.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "dialogs/settings_dialog.h"
#include "image/signalling_settings.h"

namespace rp58 {

struct TonePick {
  int position = 0;  // in the list the picker showed
  QString text;      // the tone's name
};

class CTwoToneTableDlg : public CSettingsDialog {
  Q_OBJECT

 public:
  static constexpr int kId = 148;
  static constexpr int kCustomSystem = 5;  // the picker's Custom list
  // Row n (1..10): system list, first-tone and second-tone field.
  static constexpr int SystemListId(int n) { return 3501 + 3 * (n - 1); }
  static constexpr int ToneFieldId(int n, int which) { return 3502 + 3 * (n - 1) + which; }

  // The tone picker: system 1..4 or kCustomSystem, which tone (0 first,
  // 1 second), pair 1..10 and the current position; nothing on Cancel.
  using PickToneFn = std::function<std::optional<TonePick>(QWidget* parent, int system, int which,
                                                           int pair, int position)>;
  // The name of tone `position` in the picker list of `system`.
  using ToneNameFn = std::function<QString(int system, int position)>;

  CTwoToneTableDlg(DialogContext& context, QWidget* parent = nullptr, PickToneFn pickTone = {},
                   ToneNameFn toneName = {});

  const TwoTonePairTable& Pairs() const { return pairs_; }
  int PickerPosition(int n, int which) const { return positions_[n - 1][which]; }
  int RefreshCode() const override { return kRefreshAll; }

 protected:
  void InitDialog() override;
  void OnOK() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Custom() const { return context_.doc.ToneFormat() == TwoToneFormat::Custom; }
  void ShowPairOn(int n, bool on);
  void OnSystemChanged(int n, int position);
  void OpenPicker(int n, int which);
  void ForgetPair(int n);

  PickToneFn pickTone_;
  ToneNameFn toneName_;
  TwoTonePairTable pairs_{};
  std::array<std::array<int, 2>, kTwoTonePairs> positions_{};
};

}  // namespace rp58
