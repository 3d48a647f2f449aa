// Dialog 189: picks one 2-tone tone for the first or second tone of a pair.
#pragma once

#include <string>

#include "pickers/picker_dlg.h"

namespace rp58 {

class CTonePickerDlg : public CPickerDlg {
  Q_OBJECT

 public:
  explicit CTonePickerDlg(QWidget* parent = nullptr);

  // Inputs.
  int system = 1;  // 1..4, or 5 for the Custom list
  bool secondTone = false;
  int pair = 1;  // 1..10
  // Input and result: the list position; after OK also the item's text.
  int position = 0;
  std::string text;

  int HelpTopic() const override { return kHelpTopicBase + system; }

 protected:
  void Init() override;
  void TakeResult() override;
};

}  // namespace rp58
