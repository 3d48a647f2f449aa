#include "dialogs/hardware_dlg.h"

#include "ui/translation.h"
#include "dialogs/dialog_rules.h"
#include "base/prompter.h"
#include "image/option_texts.h"

namespace rp58 {

namespace {
// InitDialog enables and connects the lists named here and no others, so a new list row must be
// added to this table as well. The two entry fields are handled separately.
constexpr int kLists[] = {
    CHardwareDlg::kModel,         CHardwareDlg::kBand,       CHardwareDlg::kRange,
    CHardwareDlg::kInjection,     CHardwareDlg::kSpacing,    CHardwareDlg::kDcsRx,
    CHardwareDlg::kDcsTx,         CHardwareDlg::kSqlRelease, CHardwareDlg::kSqlAttack,
    CHardwareDlg::kSqlHysteresis, CHardwareDlg::kRxSaveOff,  CHardwareDlg::kCtcssRelease,
    CHardwareDlg::kTemperature};

// Builds list texts in which position i stands for i * step, with the number padded to `width` so
// that the units line up. Numbered(8, 40, " msecs", 3) runs from "0   msecs" to "280 msecs".
QStringList Numbered(int count, int step, const char* unit, int width) {
  QStringList items;
  for (int i = 0; i < count; ++i)
    items << QString::number(i * step).leftJustified(width) + QString::fromLatin1(unit);
  return items;
}
}  // namespace

CHardwareDlg::CHardwareDlg(DialogContext& context, QWidget* parent)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "硬件参数"), context, parent) {
  SetResourceSize(251, 248);
  SetOkNeedsFocus(true);
  AddListRow(0, 2020, Tr("产品型号"), kModel);
  AddListRow(1, 2021, Tr("工作波段"), kBand);
  AddListRow(2, 2022, Tr("频率范围"), kRange);
  AddEntryRow(3, 2023, Tr("参考晶体频率"), kCrystal);
  AddEntryRow(4, 2024, Tr("第一本振频率"), kFirstIf);
  AddListRow(5, 2025, Tr("本振差频方向"), kInjection);
  AddListRow(6, 2026, Tr("频率步进"), kSpacing);
  AddListRow(7, 2027, Tr("DCS 接收数据"), kDcsRx);
  AddListRow(8, 2028, Tr("DCS 发射数据"), kDcsTx);
  AddListRow(9, 2029, Tr("静噪释放时间"), kSqlRelease);
  AddListRow(10, 2030, Tr("静噪开启时间"), kSqlAttack);
  AddListRow(11, 2031, Tr("静噪判断时间"), kSqlHysteresis);
  AddListRow(12, 2032, Tr("接收省电时间"), kRxSaveOff);
  AddListRow(13, 2033, Tr("CTCSS释放时间"), kCtcssRelease);
  AddListRow(14, 2034, Tr("温度表"), kTemperature);
  AddOkCancel(231);
  InitDialog();
}

void CHardwareDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  split_ = context_.doc.DefaultSplit();
  cameFromRadio_ = context_.doc.CameFromRadio();
  refit_ = false;
  const bool on = context_.serviceMode;
  for (int id : kLists) Control<CDropComboBox>(id)->setEnabled(on);
  for (int id : {kCrystal, kFirstIf}) {
    auto* entry = Control<CFilterEdit>(id);
    entry->Enable(on);
    entry->filterKind = FilterKind::Decimal;
    entry->SetLimit(5);
  }
  FillLists();
  ShowValues();

  for (int id : kLists)
    connect(Control<CDropComboBox>(id), &CDropComboBox::SelChange, this,
            [this, id](int position) { OnListChanged(id, position); });
  WatchEntry(Control<CFilterEdit>(kCrystal), [this] {
    Hw().SetReferenceCrystal(TextToDouble(Control<CFilterEdit>(kCrystal)->text().toStdString()));
    otherChanged_ = true;
    MarkModified();
    ShowValues();
  });
  WatchEntry(Control<CFilterEdit>(kFirstIf), [this] {
    Hw().firstIf = LimitFirstIf(TextToDouble(Control<CFilterEdit>(kFirstIf)->text().toStdString()));
    otherChanged_ = true;
    MarkModified();
    ShowValues();
  });
}

void CHardwareDlg::FillLists() {
  Fill(Control<CDropComboBox>(kModel), texts::kModel);
  Fill(Control<CDropComboBox>(kBand), texts::kBand);
  QStringList ranges;
  for (int value : RangeValues(Hw().band))
    ranges << QString::fromStdString(Hw().rangeNames[static_cast<std::size_t>(value)]);
  Fill(Control<CDropComboBox>(kRange), ranges);
  QStringList spacings;
  for (int value : SpacingValues(Hw().band))
    spacings << ToQString(texts::kChannelSpacing[static_cast<std::size_t>(value)]);
  Fill(Control<CDropComboBox>(kSpacing), spacings);
  Fill(Control<CDropComboBox>(kInjection), texts::kLocalOffset);
  Fill(Control<CDropComboBox>(kDcsRx), texts::kDcsPolarity);
  Fill(Control<CDropComboBox>(kDcsTx), texts::kDcsPolarity);
  Fill(Control<CDropComboBox>(kSqlRelease), Numbered(8, 40, " msecs", 3));
  Fill(Control<CDropComboBox>(kSqlAttack), Numbered(16, 5, " msecs", 3));
  Fill(Control<CDropComboBox>(kSqlHysteresis), Numbered(16, 1, "", 2));
  Fill(Control<CDropComboBox>(kRxSaveOff), texts::kReceiveSaveOff);
  Fill(Control<CDropComboBox>(kCtcssRelease), texts::kCtcssRelease);
  Fill(Control<CDropComboBox>(kTemperature), texts::kTemperatureTable);
}

void CHardwareDlg::ShowValues() {
  Select(Control<CDropComboBox>(kModel), Hw().model);
  Select(Control<CDropComboBox>(kBand), static_cast<int>(Hw().band));
  Select(Control<CDropComboBox>(kRange), PositionOf(RangeValues(Hw().band), Hw().adjustmentRange));
  Select(Control<CDropComboBox>(kSpacing), PositionOf(SpacingValues(Hw().band), Hw().spacing));
  Select(Control<CDropComboBox>(kInjection), Hw().injectionSide);
  Select(Control<CDropComboBox>(kDcsRx), Hw().dcsReceivePolarity);
  Select(Control<CDropComboBox>(kDcsTx), Hw().dcsTransmitPolarity);
  Select(Control<CDropComboBox>(kSqlRelease), Hw().squelchReleaseTime);
  Select(Control<CDropComboBox>(kSqlAttack), Hw().squelchAttackTime);
  Select(Control<CDropComboBox>(kSqlHysteresis), Hw().squelchHysteresis);
  Select(Control<CDropComboBox>(kRxSaveOff), Hw().receiveSaveOffTime);
  Select(Control<CDropComboBox>(kCtcssRelease), Hw().ctcssReleaseTime);
  Select(Control<CDropComboBox>(kTemperature), Hw().temperatureTable);
  Control<CFilterEdit>(kCrystal)->setText(
      QString::fromStdString(FormatMhz(Hw().ReferenceCrystal())));
  Control<CFilterEdit>(kFirstIf)->setText(QString::fromStdString(FormatMhz(Hw().firstIf)));
}

void CHardwareDlg::OnListChanged(int id, int position) {
  if (position < 0) return;
  switch (id) {
    case kModel:
      Hw().model = position;
      modelChanged_ = true;
      break;
    case kBand:
      OnBandChanged(position);
      return;
    case kRange: {
      const auto values = RangeValues(Hw().band);
      if (position >= static_cast<int>(values.size())) return;
      if (Hw().adjustmentRange == 6) refit_ = true;
      Hw().adjustmentRange = values[static_cast<std::size_t>(position)];
      otherChanged_ = true;
      break;
    }
    case kInjection:
      Hw().injectionSide = position;
      otherChanged_ = true;
      break;
    case kSpacing: {
      const auto values = SpacingValues(Hw().band);
      if (position >= static_cast<int>(values.size())) return;
      // The crystal is limited again to what the new step's dividers hold.
      Hw().SetSpacing(values[static_cast<std::size_t>(position)]);
      otherChanged_ = true;
      ShowValues();
      break;
    }
    case kDcsRx:
      Hw().dcsReceivePolarity = position;
      break;
    case kDcsTx:
      Hw().dcsTransmitPolarity = position;
      break;
    case kSqlRelease:
      Hw().squelchReleaseTime = position;
      break;
    case kSqlAttack:
      Hw().squelchAttackTime = position;
      break;
    case kSqlHysteresis:
      Hw().squelchHysteresis = position;
      break;
    case kRxSaveOff:
      Hw().receiveSaveOffTime = position;
      break;
    case kCtcssRelease:
      Hw().ctcssReleaseTime = position;
      break;
    case kTemperature:
      Hw().temperatureTable = position;
      break;
    default:
      return;
  }
  MarkModified();
}

void CHardwareDlg::OnBandChanged(int position) {
  const bool yes = context_.prompter != nullptr &&
                   context_.prompter->AskYesNo(sid::kBandChangeQuestion, std::string());
  if (!yes) {
    Select(Control<CDropComboBox>(kBand), static_cast<int>(Hw().band));
    return;
  }
  bandChanged_ = true;
  MarkModified();
  const Band band = position == 1 ? Band::Uhf : Band::Vhf;
  Hw().ApplyBandDefaults(band, split_, context_.doc.EditCameFromRadio());
  FillLists();
  ShowValues();
  context_.doc.EditChannels().ResetForBand(band);
}

// The widest refresh wins: a band change outranks a model change or refit, and those outrank the
// header.
int CHardwareDlg::RefreshCode() const {
  if (bandChanged_) return kRefreshBand;
  if (modelChanged_ || refit_) return kRefreshAll;
  if (otherChanged_) return kRefreshHeader;
  return kRefreshNone;
}

void CHardwareDlg::OnOK() {
  if (refit_ && !bandChanged_) {
    for (ChannelEntry& e : context_.doc.EditChannels().channels) {
      Hw().SnapFrequency(e.rx);
      Hw().SnapFrequency(e.tx);
    }
  }
  context_.doc.SetDefaultSplit(split_);
  context_.doc.Packed();
  QDialog::accept();
}

void CHardwareDlg::OnCancel() {
  context_.doc.RereadGroups();
  // A cancelled band change keeps the radio origin of the data.
  context_.doc.SetCameFromRadio(cameFromRadio_);
  bandChanged_ = modelChanged_ = refit_ = otherChanged_ = false;
  QDialog::reject();
}

}  // namespace rp58
