/*
 * Shows the list for the kind and makes OK wait for a selection, so the index handed back is a
 * real row.
 */
#include "pickers/code_picker_dlg.h"

#include "pickers/picker_lists.h"

namespace rp58 {

CCodePickerDlg::CCodePickerDlg(QWidget* parent) : CPickerDlg(parent, 136, 1064, 187, 178) {}

void CCodePickerDlg::Init() {
  Fill(CodePickerItems(kind), index, CodePickerTitle(kind), kind == 1 ? 100 : 50);
  RequireSelection();
}

void CCodePickerDlg::TakeResult() { index = Selection(); }

}  // namespace rp58
