/*
 * Edits the key functions on a copy, keys_, which ApplyTo packs into the image of the document it
 * is given. The constructor builds the rows and then runs InitDialog, which unpacks the copy,
 * connects the lists and fills them. A list holds just the functions KeyOffers allows its key, so
 * a list position is not a function number and a selection is traced back by its text.
 */
#include "dialogs/key_function_dlg.h"

#include "ui/translation.h"
#include "dialogs/dialog_rules.h"
#include "image/option_texts.h"

namespace rp58 {

CKeyFunctionDlg::CKeyFunctionDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "按键功能"), context, parent) {
  SetResourceSize(251, 83);
  const char* labels[] = {
      QT_TRANSLATE_NOOP("RP58Win", "[&SIDE]按键"), QT_TRANSLATE_NOOP("RP58Win", "[&A]按键"),
      QT_TRANSLATE_NOOP("RP58Win", "[&B]按键"), QT_TRANSLATE_NOOP("RP58Win", "[&C]按键")};
  for (int key = 0; key < kKeyCount; ++key) {
    auto* list = AddListRow(key, 2270 + key, Tr(labels[key]), kFirstList + key);
    Content()->findChild<QLabel*>(QString::number(2270 + key))->setBuddy(list);
  }
  AddOkCancel(65);
  InitDialog();
}

void CKeyFunctionDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  keys_.Unpack(context_.doc.RawImage());
  const bool kr418 = context_.doc.Hardware().IsKr418();
  for (int key = 0; key < kKeyCount; ++key) {
    auto* list = Control<CDropComboBox>(kFirstList + key);
    // The SIDE key can be set on all hardware; A, B and C need a KR-418.
    list->setEnabled(key == 0 || kr418);
    connect(list, &CDropComboBox::DroppingDown, this, &CKeyFunctionDlg::FillLists);
    connect(list, &CDropComboBox::SelChange, this, [this, key](int) { OnKeyChanged(key); });
  }
  FillLists();
}

void CKeyFunctionDlg::FillLists() {
  const int model = context_.doc.Hardware().model;
  for (int key = 0; key < kKeyCount; ++key) {
    auto* list = Control<CDropComboBox>(kFirstList + key);
    list->setUpdatesEnabled(false);
    QStringList items;
    for (int f = 0; f < static_cast<int>(texts::kKeyFunction.size()); ++f)
      if (KeyOffers(keys_, key, f, model))
        items << ToQString(texts::kKeyFunction[static_cast<std::size_t>(f)]);
    Fill(list, items);
    const QString name = ToQString(texts::At(texts::kKeyFunction, KeyFunctionOf(keys_, key)));
    // A function without a name, or one missing from the list, gives -1 and leaves the list
    // without a selection.
    Select(list, name.isEmpty() ? -1 : list->findText(name, Qt::MatchFixedString));
    list->setUpdatesEnabled(true);
  }
}

void CKeyFunctionDlg::OnKeyChanged(int key) {
  const QString text = Control<CDropComboBox>(kFirstList + key)->currentText();
  // Looks the name up in the full table: with function 1 not offered, position 1 can be function
  // 2. A text that matches no name changes nothing.
  for (int f = 0; f < static_cast<int>(texts::kKeyFunction.size()); ++f) {
    if (text != ToQString(texts::kKeyFunction[static_cast<std::size_t>(f)])) continue;
    AssignKeyFunction(keys_, key, f);
    MarkModified();
    return;
  }
}

void CKeyFunctionDlg::ApplyTo(DocumentData& doc) const { keys_.Pack(doc.EditRawImage()); }

}  // namespace rp58
