#include "dialogs/ani_dlg.h"

#include "ui/translation.h"
#include "dialogs/dialog_rules.h"
#include "image/option_texts.h"

namespace rp58 {

CAniDlg::CAniDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "ANI/快速拨号参数"), context, parent) {
  SetResourceSize(251, 83);
  AddListRow(0, 3005, Tr("ANI发射"), kTransmit);
  AddListRow(1, 3006, Tr("DTMF延迟"), kDelay);
  AddListRow(2, 3007, Tr("DTMF速度"), kSpeed);
  AddEntryRow(3, 3008, Tr("DTMF编码"), kCode);
  AddOkCancel(65);
  // Comes after the rows are added, because it looks the controls up by id. Called from this
  // constructor, it runs this class's version.
  InitDialog();
}

void CAniDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  ani_ = SignallingSettings::UnpackAni(context_.doc.RawImage());
  Fill(Control<CDropComboBox>(kTransmit), texts::kDialogAniTransmit);
  Fill(Control<CDropComboBox>(kDelay), texts::kDialogDtmfDelay);
  Fill(Control<CDropComboBox>(kSpeed), texts::kDialogDtmfSpeed);
  Select(Control<CDropComboBox>(kTransmit), ani_.transmitMethod);
  Select(Control<CDropComboBox>(kDelay), ani_.dtmfDelay);
  Select(Control<CDropComboBox>(kSpeed), ani_.dtmfSpeed);
  auto* code = Control<CFilterEdit>(kCode);
  code->setText(QString::fromStdString(ani_.code));
  for (int id : {kTransmit, kDelay, kSpeed}) Control<CDropComboBox>(id)->setEnabled(true);
  code->Enable(true);
  code->SetLimit(static_cast<int>(layout::kAniCodeMaxDigits));
  code->filterKind = FilterKind::DtmfDigits;
  code->upperCase = true;
  code->setModified(false);
}

void CAniDlg::OnOK() {
  const std::pair<int, int*> lists[] = {
      {kTransmit, &ani_.transmitMethod}, {kDelay, &ani_.dtmfDelay}, {kSpeed, &ani_.dtmfSpeed}};
  for (auto [id, field] : lists) {
    const int position = Control<CDropComboBox>(id)->currentIndex();
    // currentIndex is -1 when nothing is selected; the record then keeps its old value.
    if (position >= 0 && position != *field) {
      *field = position;
      MarkModified();
    }
  }
  auto* code = Control<CFilterEdit>(kCode);
  if (code->IsCommitted()) {
    // Committed text is normalised here, so a code typed in lower case is stored in capitals.
    ani_.code = CommitAniCode(code->text().toStdString());
    MarkModified();
  }
  QDialog::accept();
}

void CAniDlg::ApplyTo(DocumentData& doc) const {
  SignallingSettings::PackAni(ani_, doc.EditRawImage());
}

}  // namespace rp58
