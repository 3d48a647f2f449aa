/*
 * Applies grid input to the channel data and reports the outcome as an EditResult, without
 * touching a widget. An action enters through ApplyAction, which checks the channel and its in-use
 * state; the column's rule then either changes the entry at once or names a follow-up, the editor
 * or a picker. EditorFor decides whether the editor opens and with what text, and StoreEditorText
 * and the Store functions for picker values bring the outcome back. Where a frequency or a tone
 * kind is set, the offsets are derived again right after, so entries should be changed through
 * these functions and not field by field.
 */
#include "grid/edit_rules.h"
#include "base/string_table.h"
#include "base/text.h"

#include <cmath>

#include "image/dcs_complement.h"
#include "grid/input_filters.h"
#include "grid/tone_entry.h"

namespace rp58::grid {
namespace {

// Signed copy of the layout's length, because EditorStart::limit is an int.
constexpr int kTagLength = static_cast<int>(layout::kTagLength);
// Caps the length only; whether the text names a tone is settled by ParseToneText when the edit
// ends.
constexpr int kToneTextLimit = 8;

// "174" for 174.0, "6.25" for 6.25.
std::string Short(double v) { return Format("%g", v); }

// Result of a plain one-cell edit. ToggleRole and StoreEditorText add further cells or a note to
// it where the edit shows in more than one place.
EditResult Changed(int channel, int column) {
  EditResult r;
  r.accepted = true;
  r.modified = true;
  r.cells.push_back({channel, column});
  return r;
}

// A refusal the user hears; the functions here return a bare {} where input is ignored quietly.
EditResult Beep() {
  EditResult r;
  r.beep = true;
  return r;
}

// Names no cell to redraw, as the work goes on in the view. `modified` is a parameter because some
// columns count as edited as soon as the picker is asked for, before a value comes back.
EditResult Follows(Follow follow, bool modified) {
  EditResult r;
  r.accepted = true;
  r.modified = modified;
  r.follow = follow;
  return r;
}

// Rule 2: the role moves to `channel`, or leaves it when it held it; a
// previous holder's cell is redrawn first.
EditResult ToggleRole(int& holder, int channel, int column) {
  EditResult r = Changed(channel, column);
  // 0 means that no channel holds the role. With holder 3 and channel 5, cell 3 is put before cell
  // 5 and the holder goes 3, 0, 5. With holder 5 and channel 5 this block is skipped and the
  // holder ends as 0.
  if (holder != 0 && holder != channel) {
    r.cells.insert(r.cells.begin(), {holder, column});
    holder = 0;
  }
  holder = holder == channel ? 0 : channel;
  return r;
}

bool IsToneColumn(int column) { return column == col::kDecode || column == col::kEncode; }

// A column other than kDecode gives the encode kind, so callers make sure of a tone column first.
// The reference lets them write the kind through it.
ToneKind& KindOf(ChannelEntry& e, int column) {
  return column == col::kDecode ? e.decodeKind : e.encodeKind;
}

bool BothDcs(const ChannelEntry& e) {
  return e.decodeKind == ToneKind::Dcs && e.encodeKind == ToneKind::Dcs;
}

EditResult CycleToneKind(DocumentData& doc, ChannelEntry& e, int channel, int column) {
  ToneKind& kind = KindOf(e, column);
  // Steps through the enum's values 0, 1, 2 and back to 0; a further kind would need a larger
  // modulus. The stored tone indexes are left alone, so a column that comes back to a kind finds
  // its earlier tone there.
  kind = static_cast<ToneKind>((static_cast<int>(kind) + 1) % 3);
  // Has to follow the change of kind: the call is handed the entry, not the new kind.
  ChannelTable::DeriveTransmitOffsets(e, doc.Hardware());
  if (column == col::kEncode && !BothDcs(e)) e.vexo = false;
  return Changed(channel, column);
}

// Enter on a column without a tone ends in the beep. The double-click path deals with that case
// before it calls here.
EditResult TonePicker(const ChannelEntry& e, int column) {
  if (ToneKindOfColumn(e, column) == ToneKind::None) return Beep();
  return Follows(Follow::TonePicker, false);
}

// Replaces the column's DCS index by the one DcsComplementIndex names. A negative answer means
// there is none, and as the entry is written only after that test, the old index then stays.
EditResult Complement(ChannelEntry& e, int channel, int column) {
  if (ToneKindOfColumn(e, column) != ToneKind::Dcs) return {};
  int& index = column == col::kDecode ? e.decodeDcs : e.encodeDcs;
  const int complement = DcsComplementIndex(index);
  if (complement < 0) return {};
  index = complement;
  return Changed(channel, column);
}

// Changes nothing yet. The view asks EditorFor for the start, and the text is stored when the edit
// ends.
EditResult OpenEditor(const DocumentData& doc, int column) {
  if (column == col::kTag && !ModelHasTags(doc.Hardware())) return {};
  return Follows(Follow::OpenEditor, false);
}

// Expects a channel that ApplyAction has range-checked. Only the tag, frequency and tone columns
// look at `doubleClick`; the others treat both inputs alike.
EditResult SpaceOrDoubleClick(DocumentData& doc, int channel, int column, bool doubleClick) {
  ChannelTable& t = doc.EditChannels();
  ChannelEntry& e = t.Entry(channel);
  switch (column) {
    case col::kChn:
      // Channel 1 can't be switched off here: the first operand makes the result true for it,
      // while other channels flip.
      e.inUse = channel == 1 || !e.inUse;
      return Changed(channel, column);
    case col::kPri:
      return ToggleRole(t.priorityChannel, channel, column);
    case col::kNarrow:
      e.narrow = !e.narrow;
      return Changed(channel, column);
    case col::kTag:
    case col::kReceive:
      // Space changes nothing here but still counts as an edit.
      if (!doubleClick) return Follows(Follow::None, true);
      return OpenEditor(doc, column);
    case col::kTransmit:
      if (doubleClick) return OpenEditor(doc, column);
      // Only the flag flips; the frequency stays in e.tx, where EditorFor finds it when an
      // inhibited channel is edited.
      e.txInhibit = !e.txInhibit;
      return Changed(channel, column);
    case col::kDecode:
    case col::kEncode:
      // A double-click opens a list even on "-------": the CTCSS tones.
      if (doubleClick && ToneKindOfColumn(e, column) == ToneKind::None)
        return Follows(Follow::TonePicker, false);
      return doubleClick ? TonePicker(e, column) : CycleToneKind(doc, e, channel, column);
    case col::kRxSave:
      e.rxPowerSave = !e.rxPowerSave;
      return Changed(channel, column);
    case col::kTxSave:
      e.txPowerSave = !e.txPowerSave;
      return Changed(channel, column);
    case col::kPower:
      e.lowPower = !e.lowPower;
      return Changed(channel, column);
    case col::kScan:
      // A ring of four codes: 3 is followed by (3 + 1) % 4 = 0.
      e.scanCode = (e.scanCode + 1) % 4;
      return Changed(channel, column);
    case col::kTimeout:
      e.txTimeout = !e.txTimeout;
      return Changed(channel, column);
    case col::kSquelch:
      // Marked modified even when the picker is cancelled.
      return Follows(Follow::SquelchPicker, true);
    case col::kAni:
      e.ani = !e.ani;
      return Changed(channel, column);
    case col::kLockout:
      // Three states rather than a flag: 0, 1, 2 and back to 0.
      e.busyLockout = (e.busyLockout + 1) % 3;
      return Changed(channel, column);
    case col::kVexo:
      // The flag can be toggled only while both directions are DCS, so this column depends on the
      // two tone columns.
      if (!BothDcs(e)) return Beep();
      e.vexo = !e.vexo;
      return Changed(channel, column);
    case col::kDialScan:
      return ToggleRole(t.dialScanChannel, channel, column);
    case col::kPair:
      return Follows(Follow::PairPicker, true);
    case col::kSecondary:
      e.twoToneSecondary = !e.twoToneSecondary;
      return Changed(channel, column);
    default:
      return {};
  }
}

}  // namespace

bool ModelHasTags(const HardwareSettings& hw) { return hw.IsKr418(); }

EditResult ApplyAction(DocumentData& doc, int channel, int column, GridAction action) {
  if (channel < 1 || channel > ChannelTable::kChannels) return {};
  ChannelEntry& e = doc.EditChannels().Entry(channel);
  // Chn has to pass this test, or a channel not in use could never be switched on from the grid.
  if (!e.inUse && column != col::kChn && column != col::kDialScan) return {};
  switch (action) {
    case GridAction::Space:
    case GridAction::DoubleClick:
      return SpaceOrDoubleClick(doc, channel, column, action == GridAction::DoubleClick);
    case GridAction::Enter:
      if (column == col::kTag || column == col::kReceive || column == col::kTransmit)
        return OpenEditor(doc, column);
      if (IsToneColumn(column)) return TonePicker(e, column);
      return {};
    case GridAction::F3:
      return IsToneColumn(column) ? Complement(e, channel, column) : EditResult{};
  }
  return {};
}

// Works in two stages: the column fixes mode and limit or refuses, then the first text is chosen
// from the typed character, the stored frequency of an inhibited channel, or the shown cell. It
// reads through Channels() and leaves the document unchanged.
std::optional<EditorStart> EditorFor(const DocumentData& doc, int channel, int column,
                                     std::string_view cellText, std::optional<char32_t> typed) {
  if (channel < 1 || channel > ChannelTable::kChannels) return std::nullopt;
  const ChannelEntry& e = doc.Channels().Entry(channel);
  if (!e.inUse) return std::nullopt;
  // Receive and transmit set neither mode nor limit below; they keep the defaults, Numeric and 9
  // characters.
  EditorStart start;
  if (column == col::kTag) {
    if (!ModelHasTags(doc.Hardware())) return std::nullopt;
    start.mode = EditorMode::Tag;
    start.limit = kTagLength;
  } else if (IsToneColumn(column)) {
    // Only typing opens it: Enter and double-click keep the picker.
    if (!typed) return std::nullopt;
    const char32_t ch = *typed;
    // A test for the first character alone; it still has to pass ToneFilterAccepts further down.
    const bool starts =
        (ch >= '0' && ch <= '9') || ch == 'C' || ch == 'c' || ch == 'D' || ch == 'd' || ch == '-';
    if (!starts) return std::nullopt;
    start.mode = EditorMode::Tone;
    start.limit = kToneTextLimit;
  } else if (column != col::kReceive && column != col::kTransmit) {
    return std::nullopt;
  }
  if (typed) {
    const char32_t ch = *typed;
    // Tested by itself, so the outcome doesn't hang on what the column filters say about it.
    if (ch == kBackspace) return std::nullopt;
    const bool ok = start.mode == EditorMode::Tag    ? TagFilterAccepts(ch)
                    : start.mode == EditorMode::Tone ? ToneFilterAccepts(ch)
                                                     : NumericFilterAccepts(ch);
    if (!ok) return std::nullopt;
    char c = static_cast<char>(ch);  // ASCII: both filters refuse the rest
    // 'c' becomes 'C' by its distance from 'a'; digits and signs pass unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    start.text.assign(1, c);
    start.typed = true;
  } else if (column == col::kTransmit && e.txInhibit) {
    // Takes the stored number in place of the cell's text. 174 becomes "174.00000", just the nine
    // characters the limit allows.
    start.text = Format("%9.5f", e.tx);
  } else {
    start.text = std::string(cellText);
  }
  return start;
}

void StoreTag(ChannelEntry& entry, std::string_view text) {
  // Position 0 is valid even for empty text, which ends up as a tag of blanks only.
  std::string tag(text.substr(0, kTagLength));
  tag.resize(kTagLength, ' ');
  entry.tag = std::move(tag);
}

// Rebuilds the transmit side from the receive side, so a transmit frequency stored earlier is
// overwritten. To set both, store receive first and transmit second.
void StoreReceive(DocumentData& doc, ChannelEntry& entry, double rx) {
  entry.inUse = true;
  entry.rx = rx;
  entry.rxFamily = doc.Hardware().SnapFrequency(entry.rx);
  ChannelTable::DeriveReceiveOffsets(entry, doc.Hardware());
  // Uses entry.rx and not `rx`, so the split is counted from the snapped frequency.
  StoreTransmit(doc, entry, entry.rx + doc.DefaultSplit());
}

void StoreTransmit(DocumentData& doc, ChannelEntry& entry, double tx) {
  entry.tx = tx;
  // Snapping comes before the offsets are derived, so that they belong to the frequency that is
  // kept.
  entry.txFamily = doc.Hardware().SnapFrequency(entry.tx);
  ChannelTable::DeriveTransmitOffsets(entry, doc.Hardware());
}

std::optional<StatusNote> SnapNote(const HardwareSettings& hw, std::string_view typedText,
                                   double stored, int family) {
  const double typed = ReadDecimal(typedText);
  // The tolerance lies below the five decimals shown: a difference of 0.00001 gives a note,
  // rounding noise in the double does not.
  if (std::abs(typed - stored) < 0.5e-6) return std::nullopt;
  const auto li = static_cast<std::size_t>(hw.LimitIndex());
  StatusNote note{sid::kSnapToStep, {Trim(typedText, " "), Format("%.5f", stored), {}}};
  // The cause is judged by the typed number, not the stored one: above the upper limit, below the
  // lower one, or else off the step.
  if (typed > kUpperLimit[li]) {
    note.id = sid::kSnapToUpper;
    note.args[2] = Short(kUpperLimit[li]);
  } else if (typed < kLowerLimit[li]) {
    note.id = sid::kSnapToLower;
    note.args[2] = Short(kLowerLimit[li]);
  } else {
    // From Hz to kHz: a step of 6250 is shown as "6.25".
    note.args[2] = Short(StepHz(family, hw.spacing) / 1000.0);
  }
  // Text of blanks alone trims to nothing, and the note would otherwise have a gap where the typed
  // value goes.
  if (note.args[0].empty()) note.args[0] = "0";
  return note;
}

namespace {

EditResult StoreTypedTone(DocumentData& doc, ChannelEntry& e, int channel, int column,
                          std::string_view text) {
  const auto tone = ParseToneText(text);
  // Parsed before anything is written, so a text that names no tone leaves the entry as it was.
  if (!tone) {
    EditResult r = Beep();
    r.note = StatusNote{sid::kNoSuchTone, {QuotedText(Trim(text, " "))}};
    return r;
  }
  // Besides the kind, only the index belonging to it is written; the other kind's index keeps its
  // value.
  KindOf(e, column) = tone->kind;
  if (tone->kind == ToneKind::Ctcss)
    (column == col::kDecode ? e.decodeCtcss : e.encodeCtcss) = tone->index;
  else if (tone->kind == ToneKind::Dcs)
    (column == col::kDecode ? e.decodeDcs : e.encodeDcs) = tone->index;
  ChannelTable::DeriveTransmitOffsets(e, doc.Hardware());
  // As cycling the kind does: VEXO only stays with DCS both ways.
  if (!BothDcs(e)) e.vexo = false;
  return Changed(channel, column);
}

}  // namespace

// Doesn't ask for a channel in use, unlike ApplyAction: storing a receive frequency is one way to
// put a channel in use.
EditResult StoreEditorText(DocumentData& doc, int channel, int column, std::string_view text) {
  if (channel < 1 || channel > ChannelTable::kChannels) return {};
  ChannelEntry& e = doc.EditChannels().Entry(channel);
  switch (column) {
    case col::kTag:
      StoreTag(e, text);
      return Changed(channel, column);
    case col::kReceive: {
      // Has to be read before StoreReceive, which sets inUse to true.
      const bool wasInUse = e.inUse;
      StoreReceive(doc, e, ReadDecimal(text));
      EditResult r = Changed(channel, column);
      if (!wasInUse) r.cells.push_back({channel, col::kChn});
      r.note = SnapNote(doc.Hardware(), text, e.rx, e.rxFamily);
      return r;
    }
    case col::kTransmit: {
      // The dashes are no number, so the frequency already held is stored again and no note is
      // made.
      const bool kept = text == "---.-----";
      StoreTransmit(doc, e, kept ? e.tx : ReadDecimal(text));
      EditResult r = Changed(channel, column);
      if (!kept) r.note = SnapNote(doc.Hardware(), text, e.tx, e.txFamily);
      return r;
    }
    case col::kDecode:
    case col::kEncode:
      return StoreTypedTone(doc, e, channel, column, text);
    default:
      return {};
  }
}

ToneKind ToneKindOfColumn(const ChannelEntry& entry, int column) {
  return column == col::kDecode ? entry.decodeKind : entry.encodeKind;
}

// For a column with no tone this gives the CTCSS index, which fits the CTCSS list the picker shows
// then.
int ToneIndexOfColumn(const ChannelEntry& entry, int column) {
  const bool decode = column == col::kDecode;
  if (ToneKindOfColumn(entry, column) == ToneKind::Dcs)
    return decode ? entry.decodeDcs : entry.encodeDcs;
  return decode ? entry.decodeCtcss : entry.encodeCtcss;
}

// The kind held by the entry decides which table `index` counts in, so it must still be the kind
// the picker was opened with.
EditResult StoreToneIndex(DocumentData& doc, int channel, int column, int index) {
  if (channel < 1 || channel > ChannelTable::kChannels || !IsToneColumn(column)) return {};
  ChannelEntry& e = doc.EditChannels().Entry(channel);
  const bool decode = column == col::kDecode;
  switch (ToneKindOfColumn(e, column)) {
    case ToneKind::None:  // the CTCSS list a double-click opened on no tone
      if (index < 0 || index >= kCtcssCount) return {};
      KindOf(e, column) = ToneKind::Ctcss;
      (decode ? e.decodeCtcss : e.encodeCtcss) = index;
      // Only this case changes the kind, so only here are the offsets derived and VEXO checked
      // again.
      ChannelTable::DeriveTransmitOffsets(e, doc.Hardware());
      if (!BothDcs(e)) e.vexo = false;
      return Changed(channel, column);
    case ToneKind::Ctcss:
      if (index < 0 || index >= kCtcssCount) return {};
      (decode ? e.decodeCtcss : e.encodeCtcss) = index;
      return Changed(channel, column);
    case ToneKind::Dcs:
      if (index < 0 || index >= kDcsCount) return {};
      (decode ? e.decodeDcs : e.encodeDcs) = index;
      return Changed(channel, column);
    default:
      return {};
  }
}

EditResult StoreSquelchLevel(DocumentData& doc, int channel, int level) {
  if (channel < 1 || channel > ChannelTable::kChannels || level < 0 || level > 12) return {};
  doc.EditChannels().Entry(channel).squelchLevel = level;
  return Changed(channel, col::kSquelch);
}

EditResult StorePrimaryPair(DocumentData& doc, int channel, int pair) {
  // The upper bound is included: 0 to kTwoTonePairs are valid, one value more than there are
  // pairs.
  if (channel < 1 || channel > ChannelTable::kChannels || pair < 0 || pair > kTwoTonePairs)
    return {};
  doc.EditChannels().Entry(channel).primaryPair = pair;
  return Changed(channel, col::kPair);
}

}  // namespace rp58::grid
