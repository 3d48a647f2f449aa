/*
 * Edits the power-on tag, the timers, receive save and microphone gain on a MiscSettings copy that
 * ApplyTo packs into the image. InitDialog unpacks the copy, binds each list to its field, and
 * gives the tag a callback that stores the committed text and shows it again.
 */
#include "dialogs/power_save_dlg.h"

#include "ui/translation.h"
#include "dialogs/dialog_rules.h"
#include "image/option_texts.h"

namespace rp58 {

CPowerSaveDlg::CPowerSaveDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "省电参数"), context, parent) {
  SetResourceSize(251, 113);
  SetOkNeedsFocus(true);
  AddEntryRow(0, 2171, Tr("开机显示"), kTag);
  AddListRow(1, 2172, Tr("发射定时器"), kTransmitTimer);
  AddListRow(2, 2173, Tr("惩罚时间设置"), kPenalty);
  AddListRow(3, 2174, Tr("释放定时器"), kRelease);
  AddListRow(4, 2175, Tr("接收省电模式"), kRxSave);
  AddListRow(5, 2176, Tr("麦克风增益"), kMicGain);
  AddOkCancel(95);
  InitDialog();
}

void CPowerSaveDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  // CSpecialDlg edits the same kind of record. Fields without a control here keep the values
  // unpacked at this point until ApplyTo packs the record.
  misc_.Unpack(context_.doc.RawImage());
  auto* tag = Control<CFilterEdit>(kTag);
  tag->Enable(context_.doc.Hardware().IsKr418());
  tag->filterKind = FilterKind::TagCharacter;
  tag->SetLimit(8);
  tag->upperCase = true;

  QStringList timers{Verbatim("0.5 Mins")};
  // The position is the stored value: 0 is half a minute and 1 to 7 are whole minutes. The number
  // is padded to three characters, so position 1 reads "1", three blanks, "Mins".
  for (int m = 1; m <= 7; ++m) timers << QString::number(m).leftJustified(3) + " Mins";
  struct Row {
    int id;
    QStringList items;
    int* field;
  };
  auto items = [](std::span<const std::string_view> list, const char* suffix) {
    QStringList out;
    for (std::string_view t : list) out << ToQString(t) + QString::fromLatin1(suffix);
    return out;
  };
  const Row rows[] = {
      {kTransmitTimer, timers, &misc_.transmitTimer},
      {kPenalty, items(texts::kPenalty, " Secs"), &misc_.penaltyTimer},
      {kRelease, items(texts::kRelease, " Secs"), &misc_.releaseTimer},
      {kRxSave, items(texts::kRxSave, ""), &misc_.receiveSaveTimer},
      {kMicGain, items(texts::kMicGain, ""), &misc_.micGain},
  };
  for (const Row& row : rows) {
    auto* list = Control<CDropComboBox>(row.id);
    list->setEnabled(true);
    Fill(list, row.items);
    // The lists are filled first, because BindList selects the stored position and a position
    // outside the list gives no selection.
    BindList(list, row.field);
  }
  ShowTag();
  WatchEntry(tag, [this, tag] {
    misc_.powerOnMessage = CommitTag(ToUpperAscii(tag->text().toStdString()));
    MarkModified();
    ShowTag();
  });
}

// Cuts the message to eight characters and pads a shorter one, so "ABC" is followed by five
// blanks.
void CPowerSaveDlg::ShowTag() {
  // "%-8.8s"
  Control<CFilterEdit>(kTag)->setText(
      QString::fromStdString(misc_.powerOnMessage).left(8).leftJustified(8));
}

void CPowerSaveDlg::ApplyTo(DocumentData& doc) const { misc_.Pack(doc.EditRawImage()); }

}  // namespace rp58
