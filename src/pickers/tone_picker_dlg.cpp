/*
 * Lists one system's tones and requires a selection, because TakeResult reads the text of the
 * selected item and needs a valid row.
 */
#include "pickers/tone_picker_dlg.h"

#include "pickers/picker_lists.h"

namespace rp58 {

CTonePickerDlg::CTonePickerDlg(QWidget* parent) : CPickerDlg(parent, 189, 1200, 355, 239) {}

void CTonePickerDlg::Init() {
  Fill(TonePickerItems(system), position, TonePickerTitle(system, secondTone, pair), 0);
  RequireSelection();
}

void CTonePickerDlg::TakeResult() {
  position = Selection();
  text = List()->item(position)->text().toStdString();
}

}  // namespace rp58
