/*
 * Edits the 2-tone parameters and the tone format, reading the lists only when OK is pressed.
 * InitDialog unpacks params_ and shows it through the kFields table; OnOK goes through the same
 * table to take over changed positions. The format belongs to the document, not to params_, so it
 * is kept apart in newFormat_. ApplyTo then writes the format first, if it changed, and the
 * parameters last.
 */
#include "dialogs/two_tone_param_dlg.h"

#include "ui/translation.h"
#include "image/option_texts.h"

namespace rp58 {

namespace {
// Pairs a list's control id with the parameter it shows, so that loading, enabling and reading
// back share one table.
struct ListField {
  int id;
  int TwoToneParameters::*field;
};
// The format list is absent because its value is no member of TwoToneParameters; it is handled by
// hand wherever this table is used.
constexpr ListField kFields[] = {
    {CTwoToneParamDlg::kAutoReset, &TwoToneParameters::autoReset},
    {CTwoToneParamDlg::kAutoResetTime, &TwoToneParameters::autoResetTime},
    {CTwoToneParamDlg::kPrimaryGroup, &TwoToneParameters::primaryGroupCall},
    {CTwoToneParamDlg::kSecondaryGroup, &TwoToneParameters::secondaryGroupCall},
    {CTwoToneParamDlg::kCallTimes, &TwoToneParameters::callTimes},
    {CTwoToneParamDlg::kSecondaryPair, &TwoToneParameters::secondaryPagePair},
    {CTwoToneParamDlg::kComplement, &TwoToneParameters::complement},
    {CTwoToneParamDlg::kDuty, &TwoToneParameters::duty},
};
}  // namespace

CTwoToneParamDlg::CTwoToneParamDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "双重2音参数"), context, parent) {
  SetResourceSize(251, 158);
  AddListRow(0, 3421, Tr("自动复位"), kAutoReset);
  AddListRow(1, 3422, Tr("自动复位时间"), kAutoResetTime);
  AddListRow(2, 3423, Tr("主群组呼叫"), kPrimaryGroup);
  AddListRow(3, 3424, Tr("第二群组呼叫"), kSecondaryGroup);
  AddListRow(4, 3425, Tr("呼叫次数"), kCallTimes);
  AddListRow(5, 3426, Tr("第二呼叫系统"), kSecondaryPair);
  AddListRow(6, 3427, Tr("亚音频格式"), kFormat);
  AddListRow(7, 3428, Tr("CTCSS/DCS补充"), kComplement);
  auto* duty = AddListRow(8, 3429, Verbatim("Dut&y"), kDuty);
  Content()->findChild<QLabel*>(QStringLiteral("3429"))->setBuddy(duty);
  AddOkCancel(140);
  InitDialog();
}

void CTwoToneParamDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  params_ = SignallingSettings::UnpackParameters(context_.doc.RawImage());
  Fill(Control<CDropComboBox>(kAutoReset), texts::kDialogAutoReset);
  Fill(Control<CDropComboBox>(kAutoResetTime), texts::kDialogAutoResetTime);
  Fill(Control<CDropComboBox>(kPrimaryGroup), texts::kDialogGroupCall);
  Fill(Control<CDropComboBox>(kSecondaryGroup), texts::kDialogGroupCall);
  Fill(Control<CDropComboBox>(kCallTimes), texts::kDialogCallTimes);
  QStringList pairs;
  // The texts count from 1 but the stored value is the position, so "Pair#1" is stored as 0.
  for (int n = 1; n <= kTwoTonePairs; ++n) pairs << Verbatim("Pair#%1").arg(n);
  Fill(Control<CDropComboBox>(kSecondaryPair), pairs);
  Fill(Control<CDropComboBox>(kFormat), texts::kDialogToneFormat);
  Fill(Control<CDropComboBox>(kComplement), texts::kComplement);
  Fill(Control<CDropComboBox>(kDuty), texts::kDialogDuty);
  // Needs the filled lists: a value outside its list leaves no selection, and OnOK then keeps that
  // value.
  for (const ListField& f : kFields) Select(Control<CDropComboBox>(f.id), params_.*f.field);
  Select(Control<CDropComboBox>(kFormat), static_cast<int>(context_.doc.ToneFormat()));
  // A firmware version of 200 opens the complement and duty lists, 199 does not. Closed lists
  // still show their values.
  const bool extras = context_.doc.Marketing().firmwareVersion >= kComplementFirmware;
  for (const ListField& f : kFields)
    Control<CDropComboBox>(f.id)->setEnabled(extras || (f.id != kComplement && f.id != kDuty));
  Control<CDropComboBox>(kFormat)->setEnabled(true);
}

void CTwoToneParamDlg::OnOK() {
  for (const ListField& f : kFields) {
    const int position = Control<CDropComboBox>(f.id)->currentIndex();
    // A position of -1 means no selection and must not overwrite the stored value. Unchanged
    // values do not mark the document modified.
    if (position >= 0 && position != params_.*f.field) {
      params_.*f.field = position;
      MarkModified();
    }
  }
  const int format = Control<CDropComboBox>(kFormat)->currentIndex();
  if (format >= 0 && format != static_cast<int>(context_.doc.ToneFormat())) {
    // Position 1 is the custom format and position 0 the standard one. The document keeps its old
    // format until ApplyTo.
    newFormat_ = format == 1 ? TwoToneFormat::Custom : TwoToneFormat::Standard;
    MarkModified();
  }
  QDialog::accept();
}

void CTwoToneParamDlg::ApplyTo(DocumentData& doc) const {
  // The format is compared again with the document passed in, so the pair table is emptied only on
  // a real change. SetToneFormat has to come first, because PackPairs is given the document's new
  // format.
  if (newFormat_ && *newFormat_ != doc.ToneFormat()) {
    doc.SetToneFormat(*newFormat_);
    // Channels keep their pair numbers; only the table is emptied.
    SignallingSettings::PackPairs(TwoTonePairTable{}, doc.ToneFormat(), doc.EditRawImage());
  }
  SignallingSettings::PackParameters(params_, doc.EditRawImage());
}

}  // namespace rp58
