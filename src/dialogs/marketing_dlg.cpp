/*
 * Edits the document's MarketingInfo in place, with the raw image as the backup until OK. A
 * finished entry goes through its commit function into the record, then Committed sets the flags
 * and ShowNumbers writes the stored form back into both fields. OnOK packs the record into the
 * image itself, so nothing is left for ApplyTo.
 */
#include "dialogs/marketing_dlg.h"

#include "ui/translation.h"
#include "dialogs/dialog_rules.h"

namespace rp58 {

CMarketingDlg::CMarketingDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "市场编号"), context, parent) {
  SetResourceSize(251, 53);
  SetOkNeedsFocus(true);
  AddEntryRow(0, 2451, Tr("市场编号"), kProduction);
  AddEntryRow(1, 2452, Tr("产品序列号"), kSerial);
  AddOkCancel(35);
  InitDialog();
}

void CMarketingDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  // The callbacks below refer to this record directly, so it must stay in place while the dialog
  // exists.
  MarketingInfo& info = context_.doc.EditMarketing();
  info.Unpack(context_.doc.RawImage());
  auto* production = Control<CFilterEdit>(kProduction);
  auto* serial = Control<CFilterEdit>(kSerial);
  production->Enable(context_.serviceMode);
  serial->Enable(context_.serviceMode);
  production->filterKind = FilterKind::Digits;
  production->SetLimit(4);
  serial->filterKind = FilterKind::SerialNumber;
  serial->SetLimit(8);
  serial->upperCase = true;
  ShowNumbers();
  WatchEntry(production, [this, production, &info] {
    info.productionNumber = CommitProductionNumber(production->text().toStdString());
    Committed();
  });
  WatchEntry(serial, [this, serial, &info] {
    info.serialNumber = CommitSerialNumber(serial->text().toStdString());
    Committed();
  });
}

void CMarketingDlg::Committed() {
  context_.marketingEdited = true;
  MarkModified();
  ShowNumbers();
}

// Pads with blanks to the field limits, so a production number "12" is shown as "12" and two
// blanks.
void CMarketingDlg::ShowNumbers() {
  const MarketingInfo& info = context_.doc.Marketing();
  Control<CFilterEdit>(kProduction)
      ->setText(QString::fromStdString(info.productionNumber).leftJustified(4));
  Control<CFilterEdit>(kSerial)->setText(
      QString::fromStdString(info.serialNumber).leftJustified(8));
}

void CMarketingDlg::OnOK() {
  context_.doc.Marketing().Pack(context_.doc.EditRawImage());
  QDialog::accept();
}

void CMarketingDlg::OnCancel() {
  context_.doc.EditMarketing().Unpack(context_.doc.RawImage());
  QDialog::reject();
}

}  // namespace rp58
