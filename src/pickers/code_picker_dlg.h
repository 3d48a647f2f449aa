// Dialog 136: picks a channel's CTCSS tone (kind 1) or DCS code (any other
// kind) for the grid's decode (6) or encode (7) column.
#pragma once

#include "pickers/picker_dlg.h"

namespace rp58 {

class CCodePickerDlg : public CPickerDlg {
  Q_OBJECT

 public:
  explicit CCodePickerDlg(QWidget* parent = nullptr);

  int kind = 1;
  int column = 6;  // the grid column that asked; used for help
  int index = 0;   // input and result

  int HelpTopic() const override { return kHelpTopicBase + column; }

 protected:
  void Init() override;
  void TakeResult() override;
};

}  // namespace rp58
