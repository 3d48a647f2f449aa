/*
 * Edits the table of tone pairs, each with a system list and two tone fields. InitDialog unpacks
 * pairs_ and turns its tones into picker positions in positions_; the system list and the picker
 * then change only the controls and positions_. OnOK compares these with pairs_, marks changes,
 * removes switched-off pairs from the channels and packs the table into the image. In the custom
 * format, stored tones are codes and have to be converted in both directions; in the standard
 * format they are the positions themselves.
 */
#include "dialogs/two_tone_table_dlg.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/translation.h"
#include "pickers/tone_picker_dlg.h"
#include "image/option_texts.h"
#include "image/two_tone_tables.h"

namespace rp58 {

namespace {
// The picker with F1 opening its own topic, as it does from the grid.
std::optional<TonePick> RunTonePicker(QWidget* parent, int system, int which, int pair,
                                      int position, const std::function<void(int)>& openHelp) {
  // The picker takes its input through public members, so they are set before exec and the choice
  // is read from them afterwards. Leaving it without OK returns no pick.
  CTonePickerDlg picker(parent);
  picker.SetHelpHandler(openHelp);
  picker.system = system;
  picker.secondTone = which == 1;
  picker.pair = pair;
  picker.position = position;
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return TonePick{picker.position, QString::fromStdString(picker.text)};
}

QString ToneName(int system, int position) {
  return ToQString(system == CTwoToneTableDlg::kCustomSystem ? CustomToneName(position)
                                                             : TwoToneSlotName(system, position));
}
}  // namespace

CTwoToneTableDlg::CTwoToneTableDlg(DialogContext& context, QWidget* parent, PickToneFn pickTone,
                                   ToneNameFn toneName)
    : CSettingsDialog(kId, QT_TRANSLATE_NOOP("RP58Win", "双重2音码参数表"), context, parent),
      pickTone_(
          pickTone
              ? std::move(pickTone)
              : PickToneFn([this](QWidget* parent, int system, int which, int pair, int position) {
                  // The callback holds this dialog and reads the help handler only when a picker
                  // is opened. A caller can pass its own picker and name functions instead.
                  return RunTonePicker(parent, system, which, pair, position, context_.openHelp);
                })),
      toneName_(toneName ? std::move(toneName) : ToneNameFn(&ToneName)) {
  SetResourceSize(220, 196);
  AddLabel(3531, Verbatim("Pair#"), 8, 6, 25);
  AddLabel(3532, QStringLiteral("1st"), 104, 6, 50);
  AddLabel(3533, QStringLiteral("2nd"), 160, 6, 50);
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    // Rows are 15 units apart: pair 1 is at y 19 and pair 10 at y 154, above the buttons at 175.
    const int y = 19 + 15 * (n - 1);
    auto* label = AddLabel(
        3533 + n, n < 10 ? QStringLiteral(" &%1").arg(n) : QStringLiteral(" 1&0"), 8, y + 2, 25);
    auto* list = AddList(SystemListId(n), 35, y, 62);
    label->setBuddy(list);
    AddColorEdit(ToneFieldId(n, 0), 102, y, 52);
    AddColorEdit(ToneFieldId(n, 1), 158, y, 52);
  }
  AddOkCancel(175);
  InitDialog();
}

void CTwoToneTableDlg::InitDialog() {
  CSettingsDialog::InitDialog();
  pairs_ = SignallingSettings::UnpackPairs(context_.doc.RawImage(), context_.doc.EditToneFormat());
  QStringList systems;
  if (Custom()) {
    // The custom list has two entries, so its position 1 stands for kCustomSystem. In the standard
    // list, positions 0 to 4 are the system numbers.
    systems << ToQString(texts::kPairFormat[0]) << ToQString(texts::kPairFormat[5]);
  } else {
    for (int s = 0; s <= 4; ++s)
      systems << ToQString(texts::kPairFormat[static_cast<std::size_t>(s)]);
  }
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    const TwoTonePair& pair = pairs_[n - 1];
    auto* list = Control<CDropComboBox>(SystemListId(n));
    Fill(list, systems);
    Select(list, Custom() ? (pair.system != 0 ? 1 : 0) : pair.system);
    connect(list, &CDropComboBox::SelChange, this,
            [this, n](int position) { OnSystemChanged(n, position); });
    positions_[n - 1] = {0, 0};
    for (int which = 0; which < 2; ++which) {
      auto* field = Control<CColorEdit>(ToneFieldId(n, which));
      field->clear();
      // Lets eventFilter see Enter and double-click on the field, which open the picker.
      field->installEventFilter(this);
    }
    const bool on = pair.system != 0;
    if (on) {
      if (Custom()) {
        // A code that names no tone has no position: the picker opens
        // without a selection and OK keeps the code.
        positions_[n - 1] = {CodeToCustomPosition(pair.first), CodeToCustomPosition(pair.second)};
      } else {
        positions_[n - 1] = {pair.first, pair.second};
      }
    }
    // Comes after the list selection and positions_, since ShowPairOn reads both to find the tone
    // names.
    ShowPairOn(n, on);
  }
}

// Shows both tone names of a pair, or empties and disables its fields when the pair is off.
void CTwoToneTableDlg::ShowPairOn(int n, bool on) {
  const int system =
      Custom() ? kCustomSystem : Control<CDropComboBox>(SystemListId(n))->currentIndex();
  for (int which = 0; which < 2; ++which) {
    auto* field = Control<CColorEdit>(ToneFieldId(n, which));
    if (on) {
      field->ToDisplay();
      field->SetColors(Qt::black, Qt::white);
      field->setText(toneName_(system, positions_[n - 1][which]));
    } else {
      field->clear();
      field->ToDisabled();
    }
  }
}

void CTwoToneTableDlg::OnSystemChanged(int n, int position) {
  if (position < 0) return;
  // A system chosen anew starts both tones at its first tone.
  positions_[n - 1] = {0, 0};
  // Position 0 is off in both formats, so a position above it turns the pair on.
  ShowPairOn(n, position > 0);
}

void CTwoToneTableDlg::OpenPicker(int n, int which) {
  const int system =
      Custom() ? kCustomSystem : Control<CDropComboBox>(SystemListId(n))->currentIndex();
  // In the standard format this covers a pair that is off (0) and a list without a selection (-1).
  if (system <= 0) return;
  const std::optional<TonePick> pick = pickTone_(this, system, which, n, positions_[n - 1][which]);
  // Without a pick, the position and the text stay as they were.
  if (!pick) return;
  positions_[n - 1][which] = pick->position;
  Control<CColorEdit>(ToneFieldId(n, which))->setText(pick->text);
}

bool CTwoToneTableDlg::eventFilter(QObject* watched, QEvent* event) {
  const bool enter = event->type() == QEvent::KeyPress &&
                     (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  const bool doubleClick = event->type() == QEvent::MouseButtonDblClick &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (enter || doubleClick) {
    for (int n = 1; n <= kTwoTonePairs; ++n) {
      for (int which = 0; which < 2; ++which) {
        if (watched != Control<CColorEdit>(ToneFieldId(n, which))) continue;
        OpenPicker(n, which);
        // Consumes the key or click even if the picker was cancelled, so Enter on a tone field
        // does not go on to the dialog's own handling.
        return true;
      }
    }
  }
  return CSettingsDialog::eventFilter(watched, event);
}

// Removes a pair from the document's channels and from the channel records in the image, so that
// no channel goes on naming a pair that is switched off.
void CTwoToneTableDlg::ForgetPair(int n) {
  context_.doc.EditChannels().ForgetPair(n);
  // The channel records in the image lose the pair at once as well.
  for (int ch = 1; ch <= layout::kChannelCount; ++ch) {
    ChannelRecord record = RecordOf(context_.doc.RawImage(), ch);
    // The record holds the pair number less one: pair 3 is stored as 2. The present flag is tested
    // first, because a stored 0 would otherwise pass for pair 1.
    if (record.PrimaryPairPresent() && record.PrimaryPairMinus1() + 1 == n) {
      record.SetPrimaryPairPresent(false);
      record.SetPrimaryPairMinus1(0);
    }
  }
}

void CTwoToneTableDlg::OnOK() {
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    TwoTonePair& pair = pairs_[n - 1];
    // A list without a selection (-1) counts as off.
    const int p = std::max(0, Control<CDropComboBox>(SystemListId(n))->currentIndex());
    const auto& pos = positions_[n - 1];
    // Zeroes the tones and takes the pair out of the channels. It leaves the system and the
    // modified flag to the code around it.
    auto clear = [&] {
      pair.first = pair.second = pair.spare = 0;
      ForgetPair(n);
    };
    if (!Custom()) {
      if (p != pair.system) {
        pair.system = p;
        MarkModified();
      }
      if (p != 0) {
        // Both tones are compared before the assignments below, which would hide the change.
        if (pos[0] != pair.first) MarkModified();
        if (pos[1] != pair.second) MarkModified();
        pair.first = pos[0];
        pair.second = pos[1];
        pair.spare = 0;
      } else {
        // Runs for each pair that is off, even if it was off before, so leftover tones and channel
        // references go too.
        clear();
      }
      continue;
    }
    // Must be read before pair.system is overwritten below, as the later steps depend on the old
    // state.
    const bool wasOn = pair.system != 0;
    if (wasOn && p == 0) {
      MarkModified();
      clear();
    }
    if (!wasOn && p == 1) MarkModified();
    // Turns the two-entry list position back into a system number: 1 becomes kCustomSystem and 0
    // stays 0.
    pair.system = p != 0 ? kCustomSystem : 0;
    if (p != 0) {
      // A position of -1 marks a code that names no tone, so the stored code is kept; position 0
      // or above is converted back to a code.
      const int first = pos[0] >= 0 ? CustomPositionToCode(pos[0]) : pair.first;
      const int second = pos[1] >= 0 ? CustomPositionToCode(pos[1]) : pair.second;
      if (first != pair.first || second != pair.second) MarkModified();
      pair.first = first;
      pair.second = second;
    } else if (!wasOn) {
      // The pair was off already. A pair just switched off was cleared above, so each path clears
      // once.
      clear();
    }
  }
  // Runs after the loop because the whole table is packed in one go. ApplyTo is not overridden, so
  // this is where the pairs reach the image.
  SignallingSettings::PackPairs(pairs_, context_.doc.ToneFormat(), context_.doc.EditRawImage());
  QDialog::accept();
}

}  // namespace rp58
