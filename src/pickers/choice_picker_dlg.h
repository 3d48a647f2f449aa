// Dialog 186: picks a channel's squelch level (mode 13) or its primary
// 2-tone pair (mode 18, from the image's pair table).
#pragma once

#include <string>
#include <vector>

#include "pickers/picker_dlg.h"
#include "pickers/picker_lists.h"

namespace rp58 {

class CChoicePickerDlg : public CPickerDlg {
  Q_OBJECT

 public:
  // The image and the document's 2-tone format (which reading the pair
  // table may switch to Custom) outlive the dialog.
  CChoicePickerDlg(const RadioImage& image, TwoToneFormat& format, QWidget* parent = nullptr);

  int mode = kSquelchChoice;
  int value = 0;  // input and result: the level, or the pair (0 "Disable")

  int HelpTopic() const override { return kHelpTopicBase + mode; }

 protected:
  void Init() override;
  void TakeResult() override;

 private:
  const RadioImage& image_;
  TwoToneFormat& format_;
  std::vector<std::string> items_;
};

}  // namespace rp58
