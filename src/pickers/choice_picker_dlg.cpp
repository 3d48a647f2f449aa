/*
 * Keeps the item texts from Init until OK, because in pair mode the result is parsed from the
 * chosen text and not taken from its row.
 */
#include "pickers/choice_picker_dlg.h"

namespace rp58 {

CChoicePickerDlg::CChoicePickerDlg(const RadioImage& image, TwoToneFormat& format, QWidget* parent)
    : CPickerDlg(parent, 186, 1193, 115, 99), image_(image), format_(format) {}

void CChoicePickerDlg::Init() {
  ChoiceItems c = ChoicePickerItems(mode, value, image_, format_);
  items_ = std::move(c.items);
  Fill(items_, c.initial, ChoicePickerTitle(mode), 85);
}

void CChoicePickerDlg::TakeResult() { value = ChoicePickerResult(mode, items_, Selection()); }

}  // namespace rp58
