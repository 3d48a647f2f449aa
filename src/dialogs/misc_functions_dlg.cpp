/*
 * Edits the miscellaneous settings and the default split on two copies, misc_ and split_, which
 * ApplyTo writes back separately. InitDialog loads both and then binds the plain lists straight to
 * fields of misc_. The squelch tail list and the split entry have handlers of their own, because
 * what they show has to be converted to and from the stored value.
 */
#include "dialogs/misc_functions_dlg.h"

#include "ui/translation.h"
#include "dialogs/dialog_rules.h"
#include "image/option_texts.h"

namespace rp58 {

CSpecialDlg::CSpecialDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "特殊功能"), context, parent) {
  SetResourceSize(251, 158);
  SetOkNeedsFocus(true);
  AddEntryRow(0, 2531, Tr("默认差频"), kSplit);
  AddListRow(1, 2532, Tr("响铃"), kBeep);
  AddListRow(2, 2533, Tr("静噪开启附属编码"), kSquelchTail);
  AddListRow(3, 2534, Tr("闹铃"), kBell);
  AddListRow(4, 2535, Tr("发光管照明"), kLed);
  AddListRow(5, 2536, Tr("液晶显示屏照明模式"), kLcdMode);
  AddListRow(6, 2537, Tr("机对机复制"), kClone);
  AddListRow(7, 2538, Tr("外部接口"), kExternalJack);
  AddListRow(8, 2539, Tr("按键保持时间"), kKeyHold);
  AddOkCancel(140);
  InitDialog();
}

void CSpecialDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  split_ = context_.doc.DefaultSplit();
  misc_.Unpack(context_.doc.RawImage());
  const bool kr418 = context_.doc.Hardware().IsKr418();
  auto* split = Control<CFilterEdit>(kSplit);
  split->Enable(true);
  split->filterKind = FilterKind::SignedDecimal;
  split->SetLimit(5);

  struct Row {
    int id;
    std::span<const std::string_view> items;
    int* field;
  };
  // Each pointer leads into misc_, a member, so it stays valid after this local table is gone and
  // later selections can still be stored through it.
  const Row rows[] = {
      {kBeep, texts::kOnOff, &misc_.beep},
      {kBell, texts::kOnOff, &misc_.bell},
      {kLed, texts::kOnOff, &misc_.ledLighting},
      {kLcdMode, texts::kDialogLcdMode, &misc_.lcdLightingMode},
      {kClone, texts::kOnOff, &misc_.setToSetClone},
      {kExternalJack, texts::kExtJack, &misc_.externalJack},
      {kKeyHold, texts::kKeyHold, &misc_.keyHoldingTime},
  };
  for (const Row& row : rows) {
    auto* list = Control<CDropComboBox>(row.id);
    // The LCD mode and key hold lists are open on a KR-418 only; the others are open on all
    // hardware.
    list->setEnabled(kr418 || (row.id != kLcdMode && row.id != kKeyHold));
    Fill(list, row.items);
    BindList(list, row.field);
  }
  auto* tail = Control<CDropComboBox>(kSquelchTail);
  tail->setEnabled(true);
  FillSquelchTail();
  // Not bound like the rows above, since the position in this list need not equal the stored
  // value.
  connect(tail, &CDropComboBox::SelChange, this, &CSpecialDlg::OnSquelchTail);

  ShowSplit();
  WatchEntry(split, [this, split] {
    // The typed value is limited before it is stored, and ShowSplit then replaces the text, so the
    // field shows what was really kept.
    split_ = LimitSplit(TextToDouble(split->text().toStdString()));
    MarkModified();
    ShowSplit();
  });
}

void CSpecialDlg::ShowSplit() {
  Control<CFilterEdit>(kSplit)->setText(
      QString::fromStdString(FormatSplit(split_)));
}

// The stored value decides both how many of the texts are offered, counted from the first, and
// which is selected. The count must not exceed the size of kSqlTail.
void CSpecialDlg::FillSquelchTail() {
  auto* tail = Control<CDropComboBox>(kSquelchTail);
  const SquelchTailView view = ShowSquelchTail(misc_.squelchTail);
  Fill(tail, std::span<const std::string_view>(texts::kSqlTail)
                 .first(static_cast<std::size_t>(view.items)));
  Select(tail, view.position);
}

void CSpecialDlg::OnSquelchTail(int position) {
  if (position < 0) return;
  // Read before the assignment below: the list is refilled only when the value changes from 2 to
  // another, as the offered texts depend on it.
  const bool wasTwo = misc_.squelchTail == 2;
  misc_.squelchTail = SelectSquelchTail(misc_.squelchTail, position);
  if (wasTwo && misc_.squelchTail != 2) FillSquelchTail();
  MarkModified();
}

void CSpecialDlg::ApplyTo(DocumentData& doc) const {
  misc_.Pack(doc.EditRawImage());
  doc.SetDefaultSplit(split_);
}

}  // namespace rp58
