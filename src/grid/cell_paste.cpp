/*
 * Turns a pasted text into a change of one channel. PasteIntoCell checks the channel number and
 * the in-use flag, then switches to the rule of the column, which tests the whole text before it
 * writes a field, so a refusal leaves the channel's fields as they were. A number pasted into the
 * "Chn" column takes another path: after a yes to the question, CopyChannel hands the source entry
 * and its roles to CopyChannelFields, which writes one column group at a time. The EditResult that
 * comes back names the cells or rows to redraw, or asks for a beep.
 */
#include "grid/cell_paste.h"

#include <algorithm>

#include "base/string_table.h"
#include "grid/edit_rules.h"
#include "grid/input_filters.h"

namespace rp58::grid {
namespace {

constexpr std::string_view kInhibitedText = "---.-----";
constexpr std::string_view kNoToneText = "-------";
constexpr int kMaxSquelch = 12;

EditResult Refused() {
  EditResult r;
  r.beep = true;
  return r;
}

EditResult Stored(int channel, int column) {
  EditResult r;
  r.accepted = true;
  r.modified = true;
  r.cells.push_back({channel, column});
  return r;
}

// "-"/"v" and the like: the index of `text` in `texts`, or -1.
int Choice(std::string_view text, std::initializer_list<std::string_view> texts) {
  int i = 0;
  for (std::string_view t : texts) {
    if (t == text) return i;
    ++i;
  }
  return -1;
}

std::string_view TrimTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

template <typename List>
int IndexIn(const List& list, std::string_view text) {
  const auto it = std::find(list.begin(), list.end(), text);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The role is given to or taken from `channel` by "D"/"P" or "-".
EditResult PasteRole(int& holder, int channel, int column, std::string_view text,
                     std::string_view take) {
  if (text == take) {
    EditResult r = Stored(channel, column);
    // This must run before `holder` is overwritten, as the old holder's cell is read from it.
    if (holder != 0 && holder != channel) r.cells.insert(r.cells.begin(), {holder, column});
    holder = channel;
    return r;
  }
  if (text == "-") {
    if (holder == channel) holder = 0;
    return Stored(channel, column);
  }
  return Refused();
}

EditResult PasteTone(DocumentData& doc, ChannelEntry& e, int channel, int column,
                     std::string_view text) {
  // substr(2) below throws on a text shorter than two characters, so such a text is refused first.
  if (text.size() < 2) return Refused();
  // The references pick the decode or the encode half of the entry, so that one body serves both
  // columns.
  const bool decode = column == col::kDecode;
  ToneKind& kind = decode ? e.decodeKind : e.encodeKind;
  int& ctcss = decode ? e.decodeCtcss : e.encodeCtcss;
  int& dcs = decode ? e.decodeDcs : e.encodeDcs;
  const std::string_view prefix = text.substr(0, 2);
  const std::string_view rest = TrimTrailingBlanks(text.substr(2));
  if (prefix == "C-") {
    // The list index is what gets stored, and it is looked up before `kind` changes, so an unknown
    // tone leaves the old one whole.
    const int i = IndexIn(kCtcssTexts, rest);
    if (i < 0) return Refused();
    kind = ToneKind::Ctcss;
    ctcss = i;
  } else if (prefix == "D-") {
    const int i = IndexIn(kDcsTexts, rest);
    if (i < 0) return Refused();
    kind = ToneKind::Dcs;
    dcs = i;
  } else if (text == kNoToneText) {
    kind = ToneKind::None;
    ctcss = 0;
  } else {
    return Refused();
  }
  // The transmit offsets are derived anew after each accepted tone, with the new kind already in
  // the entry.
  ChannelTable::DeriveTransmitOffsets(e, doc.Hardware());
  return Stored(channel, column);
}

// `texts` holds the text for false first and the one for true second: with {"W", "N"}, "N" has
// index 1 and sets the flag.
EditResult PasteFlag(bool& flag, int channel, int column, std::string_view text,
                     std::initializer_list<std::string_view> texts) {
  const int i = Choice(text, texts);
  if (i < 0) return Refused();
  flag = i == 1;
  return Stored(channel, column);
}

EditResult PasteChannelCopy(DocumentData& doc, int channel, std::string_view text,
                            const PasteContext& context) {
  const int n = NumberOfText(text);
  // A number below 1 names no channel either.
  if (n < 1 || text.find('.') != std::string_view::npos || n > ChannelTable::kChannels ||
      n == channel)
    return Refused();
  EditResult r;
  // Set before the question is asked, so a No still returns an accepted, modified result, only
  // without rows to redraw. An empty askYesNo counts as No.
  r.accepted = true;
  r.modified = true;
  const std::string question = CopyChannelQuestion(text, context.chnCellText);
  if (context.askYesNo && context.askYesNo(sid::kCopyChannelQuestion, question)) {
    CopyChannel(doc, n, channel, context.visibility);
    r.rows = {n, channel};
  }
  return r;
}

// `pair` counts from 1 and is used as an index without a check, so the caller must test its range
// first.
bool PairIsOn(const DocumentData& doc, int pair) {
  TwoToneFormat format = doc.ToneFormat();
  const TwoTonePairTable pairs = SignallingSettings::UnpackPairs(doc.RawImage(), format);
  return pairs[static_cast<std::size_t>(pair - 1)].system != 0;
}

}  // namespace

std::string CopyChannelQuestion(std::string_view pasted, std::string_view chnCell) {
  // One pass, so that a "%2" inside the pasted text stays as it is.
  const std::string_view text = StringText(sid::kCopyChannelQuestion);
  std::string q;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      // The ++i steps onto the digit and the loop's own step passes it, so both characters of the
      // placeholder are consumed and the inserted text is never scanned.
      q.append(text[++i] == '1' ? pasted : chnCell);
    } else {
      q.push_back(text[i]);
    }
  }
  return q;
}

EditResult PasteIntoCell(DocumentData& doc, int channel, int column, std::string_view text,
                         const PasteContext& context) {
  if (channel < 1 || channel > ChannelTable::kChannels) return Refused();
  ChannelTable& t = doc.EditChannels();
  ChannelEntry& e = t.Entry(channel);
  // An unused channel takes a paste in two columns only: "Chn", where a copy can bring it into
  // use, and "Dial Scan". The priority role is refused there.
  if (!e.inUse && column != col::kChn && column != col::kDialScan) return Refused();
  switch (column) {
    case col::kChn:
      return PasteChannelCopy(doc, channel, text, context);
    case col::kPri:
      return PasteRole(t.priorityChannel, channel, column, text, "P");
    case col::kNarrow:
      return PasteFlag(e.narrow, channel, column, text, {"W", "N"});
    case col::kTag:
      // Tags need a model that has them and at most nine characters.
      if (!ModelHasTags(doc.Hardware()) || text.size() > 9 || !TagTextAccepted(text))
        return Refused();
      StoreTag(e, text);
      return Stored(channel, column);
    case col::kReceive:
      // At most nine characters, enough for three digits, the point and five decimals, as in
      // "146.52000".
      if (text.size() >= 10 || !NumericTextAccepted(text)) return Refused();
      StoreReceive(doc, e, ReadDecimal(text));
      return Stored(channel, column);
    case col::kTransmit:
      // Tested before the numeric rule, and the stored frequency is left untouched, so inhibiting
      // does not lose it.
      if (text == kInhibitedText) {
        e.txInhibit = true;
        return Stored(channel, column);
      }
      // A refused text leaves the inhibit flag as it was.
      if (text.size() >= 10 || !NumericTextAccepted(text)) return Refused();
      e.txInhibit = false;
      StoreTransmit(doc, e, ReadDecimal(text));
      return Stored(channel, column);
    case col::kDecode:
    case col::kEncode:
      return PasteTone(doc, e, channel, column, text);
    case col::kRxSave:
      return PasteFlag(e.rxPowerSave, channel, column, text, {"-", "v"});
    case col::kTxSave:
      return PasteFlag(e.txPowerSave, channel, column, text, {"-", "v"});
    case col::kTimeout:
      return PasteFlag(e.txTimeout, channel, column, text, {"-", "v"});
    case col::kAni:
      return PasteFlag(e.ani, channel, column, text, {"-", "v"});
    case col::kSecondary:
      return PasteFlag(e.twoToneSecondary, channel, column, text, {"-", "v"});
    case col::kPower:
      return PasteFlag(e.lowPower, channel, column, text, {"H", "L"});
    case col::kScan: {
      const int i = Choice(text, {"-", "v"});
      if (i < 0) return Refused();
      e.scanCode = i;
      return Stored(channel, column);
    }
    case col::kSquelch: {
      const int n = NumberOfText(text);
      // A result of 0 counts only for "0" or " 0"; any other text that NumberOfText turns into 0
      // is refused. The accepted levels are 0 to 12.
      if (n > kMaxSquelch || n < 0 || (n == 0 && text != " 0" && text != "0")) return Refused();
      e.squelchLevel = n;
      return Stored(channel, column);
    }
    case col::kLockout: {
      const int i = Choice(text, {"--", "BC", "BT"});
      if (i < 0) return Refused();
      e.busyLockout = i;
      return Stored(channel, column);
    }
    case col::kVexo:
      // Both tones must be DCS before this flag can be changed, even to "-".
      if (e.decodeKind != ToneKind::Dcs || e.encodeKind != ToneKind::Dcs) return Refused();
      return PasteFlag(e.vexo, channel, column, text, {"-", "v"});
    case col::kDialScan:
      return PasteRole(t.dialScanChannel, channel, column, text, "D");
    case col::kPair: {
      // "-", the cell's text for no pair, clears it, so whole rows copied
      // from the grid paste back.
      if (text == "-") {
        e.primaryPair = 0;
        return Stored(channel, column);
      }
      const int n = NumberOfText(text);
      // The range test stands before PairIsOn, which indexes the table with n - 1. A pair that is
      // switched off is refused too.
      if (n < 1 || n > kTwoTonePairs || !PairIsOn(doc, n)) return Refused();
      e.primaryPair = n;
      return Stored(channel, column);
    }
    default:
      return Refused();
  }
}

void CopyChannel(DocumentData& doc, int source, int destination, const ColumnVisibility& visibility) {
  if (source < 1 || source > ChannelTable::kChannels || destination < 1 ||
      destination > ChannelTable::kChannels || source == destination)
    return;
  const ChannelTable& t = doc.Channels();
  // The entry goes by value and the two role tests are evaluated before the call, so writing the
  // destination cannot disturb what is read from the source.
  CopyChannelFields(doc, t.Entry(source), t.priorityChannel == source, t.dialScanChannel == source,
                    destination, visibility);
}

void CopyChannelFields(DocumentData& doc, ChannelEntry s, bool sourceIsPriority,
                       bool sourceIsDialScan, int destination, const ColumnVisibility& visibility) {
  if (destination < 1 || destination > ChannelTable::kChannels) return;
  ChannelTable& t = doc.EditChannels();
  ChannelEntry& d = t.Entry(destination);
  // A group is copied when its flag is exactly 1; any other value leaves the destination's fields
  // alone.
  const auto shown = [&](int flag) { return visibility[static_cast<std::size_t>(flag)] == 1; };
  // A role has one holder, so copying it moves it. With priority on channel 2, copying 2 onto 5
  // leaves it on 5, while copying a channel without the role onto 2 sets the holder to 0.
  const auto copyRole = [&](int& holder, bool sourceHolds) {
    if (sourceHolds)
      holder = destination;
    else if (holder == destination)
      holder = 0;
  };
  // Not tied to a column group: the in-use flag is copied even when every group is hidden. Channel
  // 1 keeps its own.
  if (destination != 1) d.inUse = s.inUse;
  if (shown(0)) copyRole(t.priorityChannel, sourceIsPriority);
  if (shown(1)) d.narrow = s.narrow;
  if (shown(2)) d.tag = s.tag;
  if (shown(3)) {
    d.rx = s.rx;
    d.tx = s.tx;
    d.txInhibit = s.txInhibit;
    // The families are worked out from the copied frequencies with this document's hardware, not
    // taken from the source, which may come from another radio. The offsets follow once
    // frequencies and families are in place.
    d.rxFamily = doc.Hardware().SnapFrequency(d.rx);
    d.txFamily = doc.Hardware().SnapFrequency(d.tx);
    ChannelTable::DeriveReceiveOffsets(d, doc.Hardware());
    ChannelTable::DeriveTransmitOffsets(d, doc.Hardware());
  }
  if (shown(4)) {
    d.decodeKind = s.decodeKind;
    d.encodeKind = s.encodeKind;
    ChannelTable::DeriveTransmitOffsets(d, doc.Hardware());
    d.decodeCtcss = s.decodeCtcss;
    d.encodeCtcss = s.encodeCtcss;
    d.decodeDcs = s.decodeDcs;
    d.encodeDcs = s.encodeDcs;
  }
  if (shown(5)) {
    d.rxPowerSave = s.rxPowerSave;
    d.txPowerSave = s.txPowerSave;
  }
  if (shown(6)) d.lowPower = s.lowPower;
  if (shown(7)) d.scanCode = s.scanCode;
  if (shown(8)) d.txTimeout = s.txTimeout;
  if (shown(9)) d.squelchLevel = s.squelchLevel;
  if (shown(10)) d.ani = s.ani;
  if (shown(11)) d.busyLockout = s.busyLockout;
  if (shown(12)) d.vexo = s.vexo;
  if (shown(13)) copyRole(t.dialScanChannel, sourceIsDialScan);
  if (shown(14)) {
    d.primaryPair = s.primaryPair;
    d.twoToneSecondary = s.twoToneSecondary;
  }
}

}  // namespace rp58::grid
