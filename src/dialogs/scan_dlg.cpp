/*
 * Edits the scan settings on a copy, scan_, that ApplyTo packs into the image. InitDialog unpacks
 * the copy and ties each list to one integer field, so a selection changes the copy and marks the
 * document modified without further handlers.
 */
#include "dialogs/scan_dlg.h"

#include "ui/translation.h"
#include "image/option_texts.h"

namespace rp58 {

CScanDlg::CScanDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "扫描参数"), context, parent) {
  SetResourceSize(251, 113);
  SetOkNeedsFocus(true);
  AddListRow(0, 2121, Tr("扫描恢复时间1"), kResume1);
  AddListRow(1, 2122, Tr("扫描恢复时间2"), kResume2);
  AddListRow(2, 2123, Tr("双信道监听"), kDualWatch);
  AddListRow(3, 2124, Tr("双信道监听定时器"), kDualWatchTimer);
  AddListRow(4, 2125, Tr("回叫"), kTalkBack);
  AddListRow(5, 2126, Tr("反转信道"), kRevert);
  AddOkCancel(95);
  InitDialog();
}

void CScanDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  scan_.Unpack(context_.doc.RawImage());
  struct Row {
    int id;
    std::span<const std::string_view> items;
    const char* suffix;
    int* field;
  };
  // The suffix is display text only; what is stored is the position, so the order of the texts
  // defines the values.
  const Row rows[] = {
      {kResume1, texts::kScanResume1, " Secs", &scan_.resumeTime1},
      {kResume2, texts::kScanResume2, " Secs", &scan_.resumeTime2},
      {kDualWatch, texts::kOnOff, "", &scan_.dualWatch},
      {kDualWatchTimer, texts::kDualWatchTimer, " Secs", &scan_.dualWatchTimer},
      {kTalkBack, texts::kOnOff, "", &scan_.talkBack},
      {kRevert, texts::kRevert, "", &scan_.revertChannel},
  };
  for (const Row& row : rows) {
    auto* list = Control<CDropComboBox>(row.id);
    list->setEnabled(true);
    Fill(list, row.items, row.suffix);
    // Comes after Fill, as the stored position can be selected only once the list has its items.
    // The field pointer leads into the member scan_ and so outlives this table.
    BindList(list, row.field);
  }
}

void CScanDlg::ApplyTo(DocumentData& doc) const { scan_.Pack(doc.EditRawImage()); }

}  // namespace rp58
