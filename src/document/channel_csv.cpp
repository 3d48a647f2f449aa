/*
 * Turns the channel table into CSV text and back through one table of column rules, where a rule
 * pairs a function that writes a field with one that checks it and stores it. Export runs the
 * rules over each channel. Import finds the columns by header name, compares each field with what
 * export would write for the stored value, and applies the fields that differ to a draft of that
 * channel. Checks that span several fields or channels follow once the single fields are in.
 * Refusals are gathered along the way, and a new table is handed out only when there are none.
 */
#include "document/channel_csv.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/string_table.h"
#include "document/chirp_csv.h"
#include "document/csv_fields.h"
#include "document/csv_records.h"
#include "image/tone_text.h"

namespace rp58 {

namespace {

using csv::kFreqTolerance;
using csv::Mhz;
using csv::NumberOf;
using csv::StepKhz;
using csv::Substitute;
using csv::WholeNumber;

// Message spells out this many refusals and gives the rest as a number: 23 refusals make 20 lines
// and a last one for the other 3.
constexpr std::size_t kMessageLines = 20;

// ---------------------------------------------------------------------------
// Field texts and their values

// Stored tone bytes that no list names travel as "#<byte>".
bool IsListedTone(const Tone& t) {
  if (t.kind == ToneKind::Ctcss) return IsKnownCtcss(t.ctcss);
  if (t.kind == ToneKind::Dcs) return t.dcs >= 0 && t.dcs < kDcsCount;
  // A kind other than CTCSS and DCS has no index to look up here, so it counts as listed.
  return true;
}

std::string ToneField(const Tone& t) {
  // EncodeTone takes the DCS index before the CTCSS index, the reverse of the order in which a
  // Tone is initialised. ParseTone decodes the same byte on the way back.
  if (!IsListedTone(t)) return Format("#%d", EncodeTone(t.kind, t.dcs, t.ctcss));
  std::string s = ToneText(t);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The radio pads tags with blanks; the list shows them without.
std::string WithoutTrailingBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A tag a spreadsheet keeps as text: it starts with a letter and has no
// digit (so it cannot be a number, a date such as "MAR 5", a time or a
// formula). Every other non-empty tag gets the apostrophe.
bool SpreadsheetKeeps(std::string_view tag) {
  if (tag.empty()) return true;
  // Only A to Z pass, so a tag that starts with a blank, a sign or a digit is guarded. "BASE"
  // stays bare, while "MAR 5" passes here and is caught by the digit test below.
  if (tag[0] < 'A' || tag[0] > 'Z') return false;
  for (char c : tag)
    if (c >= '0' && c <= '9') return false;
  return true;
}

// ---------------------------------------------------------------------------
// The column rules

// A channel as export sees it.
struct ChannelView {
  // A reference into a channel table, so a view must not outlive the table it was made from.
  const ChannelEntry& e;
  int n;
  const ChannelTable& table;
  int spacing;
};

// A row being imported: the stored channel, changed by the fields that differ.
struct Draft {
  ChannelEntry e;
  // The table holds each role as one channel number. A draft holds it as a flag instead, because
  // two rows may both claim it until CheckRole has compared them.
  bool priority = false;
  bool dialScan = false;
};

// Why a changed field is refused; reason 0 accepts it.
struct Verdict {
  int reason = 0;
  std::string arg;
};

// kText compares characters apart from trailing blanks; kNumber compares values. Only kNumber
// fields have a decimal comma turned into a point, so a comma in a text field stays.
enum class Compare { kText, kNumber };

// The text from `exported` serves twice: it is written to the file, and on import it decides
// whether a field has changed. `apply` is null for the Channel column, which ImportRow reads
// itself before it loops over the others.
struct ColumnRule {
  const char* name;
  Compare compare;
  std::string (*exported)(const ChannelView&);
  // Checks the text of a changed field and puts its value into the draft.
  Verdict (*apply)(std::string_view text, Draft&, const HardwareSettings&);
};

std::string Flag(bool v) { return v ? "1" : "0"; }

// The member is a template argument, so each instance is a plain function that fits the pointers
// in ColumnRule.
template <bool ChannelEntry::*M>
std::string FlagText(const ChannelView& v) {
  return Flag(v.e.*M);
}
template <bool ChannelEntry::*M>
Verdict SetFlag(std::string_view text, Draft& d, const HardwareSettings&) {
  const auto v = WholeNumber(text, 0, 1);
  if (!v) return {sid::kCsvFlag, {}};
  d.e.*M = *v != 0;
  return {};
}

// Bit is a mask and not a bit number: Scan A uses 1 and Scan B uses 2 of the same scanCode.
template <int Bit>
std::string ScanText(const ChannelView& v) {
  return Flag(v.e.scanCode & Bit);
}
template <int Bit>
Verdict SetScan(std::string_view text, Draft& d, const HardwareSettings&) {
  const auto v = WholeNumber(text, 0, 1);
  if (!v) return {sid::kCsvFlag, {}};
  // Touches its own bit alone, so the two scan columns do not undo each other. With scanCode 3, a
  // 0 under Scan A gives 3 & ~1 = 2 and Scan B stays on.
  d.e.scanCode = *v ? d.e.scanCode | Bit : d.e.scanCode & ~Bit;
  return {};
}

// Records just the claim of this row. Whether another channel holds the role is known only after
// the last row, in CheckRole.
template <bool Draft::*M>
Verdict SetRole(std::string_view text, Draft& d, const HardwareSettings&) {
  const auto v = WholeNumber(text, 0, 1);
  if (!v) return {sid::kCsvFlag, {}};
  d.*M = *v != 0;
  return {};
}

template <int ChannelEntry::*M>
std::string NumberText(const ChannelView& v) {
  return std::to_string(v.e.*M);
}
// The range runs from 0 to Hi inclusive, and the refusal shows it, for example as "0-15".
template <int ChannelEntry::*M, int Hi>
Verdict SetNumber(std::string_view text, Draft& d, const HardwareSettings&) {
  const auto v = WholeNumber(text, 0, Hi);
  if (!v) return {sid::kCsvWholeNumber, Format("0-%d", Hi)};
  d.e.*M = *v;
  return {};
}

std::string ChannelText(const ChannelView& v) { return std::to_string(v.n); }

std::string TagText(const ChannelView& v) { return WithoutTrailingBlanks(v.e.tag); }
Verdict SetTag(std::string_view text, Draft& d, const HardwareSettings&) {
  // Split into UTF-8 characters, so the length is not counted in bytes and a refused character can
  // be shown whole.
  const std::vector<std::string> chars = csv::Utf8Characters(text);
  if (chars.size() > csv::kTagCharacters) return {sid::kCsvTagLength, {}};
  std::string tag;
  for (const std::string& c : chars) {
    const char u = csv::TagCharacter(c);
    if (!u) return {sid::kCsvTagChar, csv::Shown(c)};
    tag += u;
  }
  // The tag is built aside and stored last, so a refused tag leaves the draft as it was.
  d.e.tag = tag;
  return {};
}

Verdict SetFrequency(std::string_view text, double& f, const HardwareSettings& hw) {
  const auto v = NumberOf(text);
  if (!v) return {sid::kCsvNotFrequency, {}};
  const int li = hw.LimitIndex();
  // The band is widened by the tolerance at both ends, so rounding cannot push a value equal to a
  // limit outside it.
  if (*v < kLowerLimit[li] - kFreqTolerance || *v > kUpperLimit[li] + kFreqTolerance)
    return {sid::kCsvOutsideBand, Format("%.1f-%.1f", kLowerLimit[li], kUpperLimit[li])};
  // This is still the value as typed; CheckFrequency later replaces it with the one the radio's
  // code stands for.
  f = *v;
  return {};
}
Verdict SetStep(std::string_view text, int& family, const HardwareSettings& hw) {
  const auto v = NumberOf(text);
  for (int f : {0, 1}) {
    // The field is in kHz and StepHz in Hz, so "12.5" is compared as 12500. The small margin
    // absorbs rounding in the multiplication. Text that is no number matches neither family and
    // gets the same refusal as a wrong step.
    if (v && std::abs(*v * 1000.0 - StepHz(f, hw.spacing)) < 1e-6) {
      family = f;
      return {};
    }
  }
  return {sid::kCsvStep, csv::BothStepsKhz(hw.spacing)};
}

std::string RxText(const ChannelView& v) { return Mhz(v.e.rx); }
std::string TxText(const ChannelView& v) { return Mhz(v.e.tx); }
std::string RxStepText(const ChannelView& v) { return StepKhz(v.e.rxFamily, v.spacing); }
std::string TxStepText(const ChannelView& v) { return StepKhz(v.e.txFamily, v.spacing); }
Verdict SetRx(std::string_view t, Draft& d, const HardwareSettings& hw) {
  return SetFrequency(t, d.e.rx, hw);
}
Verdict SetTx(std::string_view t, Draft& d, const HardwareSettings& hw) {
  return SetFrequency(t, d.e.tx, hw);
}
Verdict SetRxStep(std::string_view t, Draft& d, const HardwareSettings& hw) {
  return SetStep(t, d.e.rxFamily, hw);
}
Verdict SetTxStep(std::string_view t, Draft& d, const HardwareSettings& hw) {
  return SetStep(t, d.e.txFamily, hw);
}

Verdict ParseTone(std::string_view field, Tone& t) {
  const std::string text = Trim(field);
  if (!text.empty() && text[0] == '#') {
    const auto byte = WholeNumber(std::string_view(text).substr(1), 0, 255);
    // A "#" code is accepted only for a byte that no list names. A byte with a listed tone must be
    // written as that tone, just as ToneField writes it.
    if (byte && !IsListedTone(DecodeTone(static_cast<std::uint8_t>(*byte)))) {
      t = DecodeTone(static_cast<std::uint8_t>(*byte));
      return {};
    }
    return {sid::kCsvStoredCode, {}};
  }
  if (!ParseToneText(text, t)) return {sid::kCsvNotTone, {}};
  return {};
}
// A tone column: the kind and the two indexes of one side of the channel.
// Only the index of the new kind changes, so the other stays as stored.
template <ToneKind ChannelEntry::*Kind, int ChannelEntry::*Ctcss, int ChannelEntry::*Dcs>
std::string ToneColumnText(const ChannelView& v) {
  return ToneField({v.e.*Kind, v.e.*Ctcss, v.e.*Dcs});
}
template <ToneKind ChannelEntry::*Kind, int ChannelEntry::*Ctcss, int ChannelEntry::*Dcs>
Verdict SetToneColumn(std::string_view text, Draft& d, const HardwareSettings&) {
  Tone t;
  Verdict v = ParseTone(text, t);
  // Returns for a refusal, and also for a tone equal to the stored one; in the second case v has
  // reason 0 and counts as accepted.
  if (v.reason || t == Tone{d.e.*Kind, d.e.*Ctcss, d.e.*Dcs}) return v;
  d.e.*Kind = t.kind;
  if (t.kind == ToneKind::Ctcss) d.e.*Ctcss = t.ctcss;
  if (t.kind == ToneKind::Dcs) d.e.*Dcs = t.dcs;
  return v;
}

// Channels are numbered from 1, so a stored 0, meaning no channel has the role, gives 0 in every
// row.
std::string PriorityText(const ChannelView& v) { return Flag(v.table.priorityChannel == v.n); }
std::string DialScanText(const ChannelView& v) { return Flag(v.table.dialScanChannel == v.n); }

// These values index kRules, position_ and the changed flags, so their order must be that of
// kRules. A column inserted in only one of the two places would pair the later names with the
// wrong meaning.
enum Col {
  kChannel,
  kInUse,
  kTag,
  kRx,
  kRxStep,
  kTx,
  kTxStep,
  kTxInhibit,
  kNarrow,
  kDecode,
  kEncode,
  kRxSave,
  kTxSave,
  kLowPower,
  kScanA,
  kScanB,
  kTot,
  kSquelch,
  kAni,
  kBusyLockout,
  kVexo,
  kPriority,
  kDialScan,
  kPair,
  kTwoToneS,
  kCarried,
  kColumns
};

using E = ChannelEntry;
constexpr auto N = Compare::kNumber;
constexpr auto T = Compare::kText;

// In file order; the names are the header.
constexpr std::array<ColumnRule, kColumns> kRules = {{
    {"Channel", N, ChannelText, nullptr},
    {"In use", N, FlagText<&E::inUse>, SetFlag<&E::inUse>},
    {"Tag", T, TagText, SetTag},
    {"Receive (MHz)", N, RxText, SetRx},
    {"Receive step (kHz)", N, RxStepText, SetRxStep},
    {"Transmit (MHz)", N, TxText, SetTx},
    {"Transmit step (kHz)", N, TxStepText, SetTxStep},
    {"Transmit inhibit", N, FlagText<&E::txInhibit>, SetFlag<&E::txInhibit>},
    {"Narrow", N, FlagText<&E::narrow>, SetFlag<&E::narrow>},
    {"Decode tone", T, ToneColumnText<&E::decodeKind, &E::decodeCtcss, &E::decodeDcs>,
     SetToneColumn<&E::decodeKind, &E::decodeCtcss, &E::decodeDcs>},
    {"Encode tone", T, ToneColumnText<&E::encodeKind, &E::encodeCtcss, &E::encodeDcs>,
     SetToneColumn<&E::encodeKind, &E::encodeCtcss, &E::encodeDcs>},
    {"RX power save", N, FlagText<&E::rxPowerSave>, SetFlag<&E::rxPowerSave>},
    {"TX power save", N, FlagText<&E::txPowerSave>, SetFlag<&E::txPowerSave>},
    {"Low power", N, FlagText<&E::lowPower>, SetFlag<&E::lowPower>},
    {"Scan A", N, ScanText<1>, SetScan<1>},
    {"Scan B", N, ScanText<2>, SetScan<2>},
    {"Time-out timer", N, FlagText<&E::txTimeout>, SetFlag<&E::txTimeout>},
    {"Squelch (0-15)", N, NumberText<&E::squelchLevel>, SetNumber<&E::squelchLevel, 15>},
    {"ANI", N, FlagText<&E::ani>, SetFlag<&E::ani>},
    {"Busy lockout (0 none/1 BCLO/2 BTLO)", N, NumberText<&E::busyLockout>,
     SetNumber<&E::busyLockout, 2>},
    {"VEXO", N, FlagText<&E::vexo>, SetFlag<&E::vexo>},
    {"Priority channel", N, PriorityText, SetRole<&Draft::priority>},
    {"Dial-scan channel", N, DialScanText, SetRole<&Draft::dialScan>},
    {"2-tone pair (0 none/1-16)", N, NumberText<&E::primaryPair>, SetNumber<&E::primaryPair, 16>},
    {"2-tone secondary", N, FlagText<&E::twoToneSecondary>, SetFlag<&E::twoToneSecondary>},
    {"Carried value (0-15)", N, NumberText<&E::carriedValue>, SetNumber<&E::carriedValue, 15>},
}};

// Whether a field says what export writes for the stored value.
bool SameAsExported(const ColumnRule& rule, std::string_view text, const std::string& exported) {
  if (rule.compare == Compare::kText)
    return WithoutTrailingBlanks(std::string(text)) == WithoutTrailingBlanks(exported);
  const auto a = NumberOf(text), b = NumberOf(exported);
  // Both texts must be numbers. A field that is none counts as changed and goes on to its rule,
  // which then reports it.
  return a && b && std::abs(*a - *b) <= kFreqTolerance;
}

// The field without the apostrophe that keeps a spreadsheet off it.
std::string_view Unguarded(std::string_view field) {
  // Applied to header names, channel numbers and all other fields, not just tags. The result
  // points into the caller's string, so with a temporary it must be used up within the same
  // expression.
  if (!field.empty() && field[0] == '\'') field.remove_prefix(1);
  return field;
}

// ---------------------------------------------------------------------------
// Import

class Importer {
 public:
  // table_ is a copy that stays as stored for the whole import: rows are compared with it, and the
  // final result is measured against it.
  explicit Importer(const DocumentData& doc) : doc_(doc), table_(doc.Channels()) {}

  // The refusals, or none and the new table in `out`.
  CsvImportResult Run(std::string_view csv, ChannelTable& out);

 private:
  // The field of rule `col` in `rec`, as the file has it.
  std::string FieldOf(const CsvRecord& rec, int col) const {
    // A column the header lacks, or a row that is too short, gives an empty text instead of an
    // access out of range.
    const int at = col >= 0 ? position_[col] : -1;
    return at >= 0 && at < static_cast<int>(rec.fields.size())
               ? rec.fields[static_cast<std::size_t>(at)]
               : std::string();
  }
  void Refuse(const CsvRecord& rec, int channel, int col, Verdict v) {
    // Takes the field afresh from the record, so the message shows it with its apostrophe and
    // decimal comma, as the user has it in the file.
    refusals_.push_back({rec.row, channel, col >= 0 ? kRules[col].name : "", FieldOf(rec, col),
                         v.reason, std::move(v.arg)});
  }
  void RefuseFile(int row, int reason, std::string arg = {}, std::string column = {},
                  std::string text = {}) {
    // Channel 0 makes Message name the row alone.
    refusals_.push_back({row, 0, std::move(column), std::move(text), reason, std::move(arg)});
  }
  bool ReadHeader(const CsvRecord& header);
  bool CheckShape(std::vector<CsvRecord>& rows);
  void ImportRow(const CsvRecord& rec);
  void CheckFrequency(const CsvRecord& rec, int n, Draft& d, const std::array<bool, kColumns>& changed,
                      const std::array<bool, kColumns>& refused, bool transmit);
  void CheckRole(bool Draft::*role, int col, int taken);
  bool Has(int col) const { return position_[col] >= 0; }

  const DocumentData& doc_;
  ChannelTable table_;
  bool decimalComma_ = false;
  std::size_t headerFields_ = 0;
  std::array<int, kColumns> position_{};  // field of each rule in a row, -1 when absent
  // Indexed by channel number, like the two arrays below; element 0 is not used.
  std::array<std::optional<Draft>, ChannelTable::kChannels + 1> drafts_{};
  // 0 means that no row was accepted for the channel; records count from 1, so it cannot be
  // mistaken for a row.
  std::array<int, ChannelTable::kChannels + 1> rowOf_{};  // record of each channel
  // Kept beyond the row because CheckRole must tell a role held as stored from one newly claimed.
  std::array<std::array<bool, kColumns>, ChannelTable::kChannels + 1> changed_{};
  std::vector<CsvRecord> records_;
  std::vector<CsvRefusal> refusals_;
};

// Columns by name in any order; a header field left empty (a spreadsheet's
// trailing separator) names no column.
bool Importer::ReadHeader(const CsvRecord& header) {
  // -1 marks an absent column, since 0 is the position of the first field.
  position_.fill(-1);
  headerFields_ = header.fields.size();
  bool ok = true;
  for (std::size_t k = 0; k < header.fields.size(); ++k) {
    const std::string name = Trim(Unguarded(header.fields[k]));
    if (name.empty()) continue;
    const auto rule = std::find_if(kRules.begin(), kRules.end(),
                                   [&](const ColumnRule& r) { return name == r.name; });
    if (rule == kRules.end()) {
      // The loop goes on after a bad name, so one run reports every unknown or repeated column.
      RefuseFile(header.row, sid::kCsvUnknownColumn, csv::Excerpt(name));
      ok = false;
    } else if (position_[rule - kRules.begin()] >= 0) {
      RefuseFile(header.row, sid::kCsvColumnTwice, name);
      ok = false;
    } else {
      position_[rule - kRules.begin()] = static_cast<int>(k);
    }
  }
  // Asked only of an otherwise good header. A misspelt "Channel" would else be reported twice, as
  // unknown and as missing.
  if (ok && !Has(kChannel)) {
    RefuseFile(header.row, sid::kCsvNoChannelColumn, kRules[kChannel].name);
    ok = false;
  }
  return ok;
}

bool Importer::CheckShape(std::vector<CsvRecord>& rows) {
  // Blank lines at the end come through as records with a single blank field. They go first, or
  // they would count as rows and fail the field count.
  while (!rows.empty() && rows.back().fields.size() == 1 && Trim(rows.back().fields[0]).empty())
    rows.pop_back();
  if (rows.empty()) {
    RefuseFile(1, sid::kCsvEmpty);
    return false;
  }
  if (!ReadHeader(rows[0])) return false;
  if (rows.size() == 1) {
    RefuseFile(rows[0].row, sid::kCsvNoRows);
    return false;
  }
  // The header is one of the records: with 16 channels, 18 records are refused and the message
  // says 17.
  if (rows.size() > 1 + ChannelTable::kChannels) {
    RefuseFile(rows.back().row, sid::kCsvRowCount, std::to_string(rows.size() - 1));
    return false;
  }
  return true;
}

void Importer::ImportRow(const CsvRecord& rec) {
  // With a field too many or too few, the positions from the header no longer fit, so nothing in
  // the row is read. Header fields without a name count too, as the rows carry the same trailing
  // separator.
  if (rec.fields.size() != headerFields_) {
    RefuseFile(rec.row, sid::kCsvFieldCount,
               std::to_string(rec.fields.size()) + " / " + std::to_string(headerFields_));
    return;
  }
  const auto n = WholeNumber(Unguarded(FieldOf(rec, kChannel)), 1, ChannelTable::kChannels);
  if (!n) return Refuse(rec, 0, kChannel, {sid::kCsvChannelNumber, {}});
  // rowOf_ is set at the end of an accepted row, so the first row keeps the channel and later ones
  // with the same number are refused.
  if (rowOf_[*n]) return Refuse(rec, 0, kChannel, {sid::kCsvChannelTwice, {}});
  const ChannelView stored{table_.Entry(*n), *n, table_, doc_.Hardware().spacing};
  // The draft starts as the stored channel with its roles, so columns the file lacks keep their
  // values.
  Draft d{stored.e, table_.priorityChannel == *n, table_.dialScanChannel == *n};
  std::array<bool, kColumns>& changed = changed_[*n];
  std::array<bool, kColumns> refused{};
  for (int c = kChannel + 1; c < kColumns; ++c) {
    if (!Has(c)) continue;
    const ColumnRule& rule = kRules[c];
    std::string text(Unguarded(FieldOf(rec, c)));
    // In a file separated by semicolons or tabs "145,5" becomes "145.5". This must come before the
    // comparison, or each such number would look changed.
    if (decimalComma_ && rule.compare == Compare::kNumber) std::replace(text.begin(), text.end(), ',', '.');
    // Skipping the rule keeps the stored value even where the rule would refuse it, such as a
    // frequency outside the band.
    if (SameAsExported(rule, text, rule.exported(stored))) continue;
    changed[c] = true;
    Verdict v = rule.apply(text, d, doc_.Hardware());
    if (v.reason) {
      refused[c] = true;
      Refuse(rec, *n, c, std::move(v));
    }
  }
  // Receive comes first: the transmit check is given d.e.rx, which this call may have just
  // replaced by its decoded value.
  CheckFrequency(rec, *n, d, changed, refused, false);
  CheckFrequency(rec, *n, d, changed, refused, true);
  // VEXO without DCS on both sides is refused when the changes make it so;
  // a channel the radio already holds that way may keep it.
  auto vexoWithoutDcs = [](const ChannelEntry& e) {
    return e.vexo && !(e.decodeKind == ToneKind::Dcs && e.encodeKind == ToneKind::Dcs);
  };
  const bool toneChanged = changed[kDecode] || changed[kEncode];
  // A VEXO or tone field that was refused already has its own entry, so the test is left out then.
  // When only tones changed, the stored channel must have met the rule before: VEXO with DCS on
  // both sides and a decode tone changed to CTCSS is refused, while a channel that lacked DCS
  // already is let through.
  if ((changed[kVexo] || (toneChanged && !vexoWithoutDcs(stored.e))) && !refused[kVexo] &&
      !refused[kDecode] && !refused[kEncode] && vexoWithoutDcs(d.e)) {
    Refuse(rec, *n, changed[kVexo] ? kVexo : changed[kDecode] ? kDecode : kEncode,
           {sid::kCsvVexo, {}});
  }
  // Stored even when fields were refused, so that CheckRole still counts this row's roles and
  // reports clashes in the same run.
  drafts_[*n] = std::move(d);
  rowOf_[*n] = rec.row;
}

// A changed frequency or step must be one the radio stores with that step;
// the draft then holds the value as the stored code decodes, as a loaded
// file would (the derived offsets depend on its last bits).
void Importer::CheckFrequency(const CsvRecord& rec, int n, Draft& d,
                              const std::array<bool, kColumns>& changed,
                              const std::array<bool, kColumns>& refused, bool transmit) {
  const int col = transmit ? kTx : kRx, stepCol = transmit ? kTxStep : kRxStep;
  // A new step alone also needs the check, as the old frequency may not fit it. If either field
  // was refused, the pair makes no sense and already has an entry.
  if (!(changed[col] || changed[stepCol]) || refused[col] || refused[stepCol]) return;
  double& f = transmit ? d.e.tx : d.e.rx;
  double nearest = 0;
  const auto stored = csv::StoredFrequency(f, transmit ? d.e.txFamily : d.e.rxFamily,
                                           doc_.Hardware(), transmit, d.e.rx, &nearest);
  if (!stored)
    return Refuse(rec, n, changed[col] ? col : stepCol, {sid::kCsvNotStorable, Mhz(nearest)});
  f = *stored;
}

// At most one channel holds a role. A channel that keeps it as stored holds
// it against the others; otherwise the first in the file does.
void Importer::CheckRole(bool Draft::*role, int col, int taken) {
  // Channels without a row have no changed flags, so a stored holder outside the file keeps its
  // role. If channel 3 is the priority channel and the file has just channel 5 with a 1, row 5 is
  // refused and names 3. Moving the role needs a row for channel 3 with a 0.
  int holder = 0;
  for (int n = 1; n <= ChannelTable::kChannels; ++n)
    if (drafts_[n] && (*drafts_[n]).*role && !changed_[n][col]) holder = n;
  // Goes by record and not by channel number, so the first claim in file order wins. A channel
  // without a row has rowOf_ 0 and matches no record, so the draft read here exists.
  for (const CsvRecord& rec : records_) {
    for (int n = 1; n <= ChannelTable::kChannels && !holder; ++n)
      if (rowOf_[n] == rec.row && (*drafts_[n]).*role) holder = n;
  }
  for (const CsvRecord& rec : records_) {
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
      if (rowOf_[n] != rec.row || n == holder || !drafts_[n] || !((*drafts_[n]).*role)) continue;
      Refuse(rec, n, col, {taken, std::to_string(holder)});
    }
  }
}

CsvImportResult Importer::Run(std::string_view csv, ChannelTable& out) {
  CsvImportResult r;
  const char separator = DetectCsvSeparator(CsvHeaderLine(csv));
  decimalComma_ = separator != ',';
  CsvParse parsed = ParseCsv(csv, separator);
  if (!parsed.ok) {
    RefuseFile(parsed.unclosedRow, sid::kCsvQuoteOpen);
  } else if (CheckShape(parsed.records)) {
    // Kept without the header; CheckRole goes through these records again for the file order and
    // the field texts.
    records_.assign(parsed.records.begin() + 1, parsed.records.end());
    for (const CsvRecord& rec : records_) ImportRow(rec);
    // A channel without a row stays as it is, roles included.
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
      // Must come before CheckRole, which has to see the roles of channels the file leaves out.
      if (!drafts_[n] && !rowOf_[n])
        drafts_[n] = Draft{table_.Entry(n), table_.priorityChannel == n, table_.dialScanChannel == n};
    }
    CheckRole(&Draft::priority, kPriority, sid::kCsvPriorityTaken);
    CheckRole(&Draft::dialScan, kDialScan, sid::kCsvDialScanTaken);
  }
  // Role clashes are found last but belong with their rows. The stable sort moves them there and
  // keeps the order of refusals within a row.
  std::stable_sort(refusals_.begin(), refusals_.end(),
                   [](const CsvRefusal& a, const CsvRefusal& b) { return a.row < b.row; });
  r.refusals = std::move(refusals_);
  // Leaves before `out` is written, so the caller's table is untouched after a refusal.
  if (!r.refusals.empty()) return r;

  ChannelTable table = table_;
  // Cleared first, because the drafts alone now decide. If channel 3 held the role and its row
  // says 0, with no other claim, the result is 0.
  table.priorityChannel = table.dialScanChannel = 0;
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    // Every draft is set by now: a channel either has an accepted row or was filled in from the
    // stored table.
    table.Entry(n) = drafts_[n]->e;
    if (drafts_[n]->priority) table.priorityChannel = n;
    if (drafts_[n]->dialScan) table.dialScanChannel = n;
    if (rowOf_[n]) r.channelsInFile.push_back(n);
  }
  for (int c = 0; c < kColumns; ++c)
    if (!Has(c)) r.missingColumns.emplace_back(kRules[c].name);
  r.ok = true;
  r.changed = !(table.channels == table_.channels) ||
              table.priorityChannel != table_.priorityChannel ||
              table.dialScanChannel != table_.dialScanChannel;
  out = table;
  return r;
}

// "1-3, 5, 9-16"
std::string ChannelRanges(const std::vector<int>& channels) {
  // Expects ascending numbers. j runs to the end of each unbroken run: for 1, 2, 3, 5 it stops at
  // index 2 and gives "1-3", then i moves to index 3 and gives "5".
  std::string out;
  for (std::size_t i = 0; i < channels.size();) {
    std::size_t j = i;
    while (j + 1 < channels.size() && channels[j + 1] == channels[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(channels[i]);
    if (j > i) out += "-" + std::to_string(channels[j]);
    i = j + 1;
  }
  return out;
}

bool IsChirpHeader(std::string_view header) {
  // Cuts at whichever separator comes first, as the format is decided before the separator is
  // detected. A line without one is taken whole.
  std::string first(header.substr(0, header.find_first_of(",;\t")));
  first = Trim(first);
  // The length test keeps a lone quote mark from being taken as both the opening and the closing
  // one.
  if (first.size() >= 2 && first.front() == '"' && first.back() == '"')
    first = first.substr(1, first.size() - 2);
  return first == "Location";
}

}  // namespace

std::string ExportChannelsCsv(const DocumentData& doc) {
  std::string out;
  // Holds the header names first and is then overwritten for each channel; it already has one
  // element per column, so fields[c] is in range.
  std::vector<std::string> fields;
  for (const ColumnRule& rule : kRules) fields.emplace_back(rule.name);
  AppendCsvRecord(out, fields);
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelView v{doc.Channels().Entry(n), n, doc.Channels(), doc.Hardware().spacing};
    for (int c = 0; c < kColumns; ++c) {
      fields[c] = kRules[c].exported(v);
      // Added here and not in TagText, whose result import compares with a field that has lost its
      // apostrophe. A guard there would make unchanged tags look changed.
      if (c == kTag && !SpreadsheetKeeps(fields[c])) fields[c].insert(0, "'");
    }
    AppendCsvRecord(out, fields);
  }
  return out;
}

std::string CsvImportResult::Message(const TextOf& textOf) const {
  auto text = [&](int id) { return textOf ? textOf(id) : std::string(LocalText(id)); };
  std::string out;
  for (std::size_t i = 0; i < refusals.size() && i < kMessageLines; ++i) {
    const CsvRefusal& f = refusals[i];
    const std::string row = std::to_string(f.row);
    const std::string where = f.channel ? Substitute(text(sid::kCsvAtChannelRow),
                                                     {row, std::to_string(f.channel)})
                                        : Substitute(text(sid::kCsvAtRow), {row});
    const std::string reason = Substitute(text(f.reason), {f.arg});
    // The line break goes before every line but the first, so the text does not end with one.
    if (i) out += "\r\n";
    out += f.column.empty()
               ? Substitute(text(sid::kCsvRowRefused), {where, reason})
               : Substitute(text(sid::kCsvFieldRefused), {where, f.column, QuotedText(f.text), reason});
  }
  if (refusals.size() > kMessageLines)
    out += "\r\n" + Substitute(text(sid::kCsvMoreRefusals),
                               {std::to_string(refusals.size() - kMessageLines)});
  return out;
}

std::string CsvImportResult::Notes(const TextOf& textOf) const {
  auto text = [&](int id) { return textOf ? textOf(id) : std::string(LocalText(id)); };
  std::vector<std::string> lines;
  std::vector<int> others;
  for (int n = 1; n <= ChannelTable::kChannels; ++n)
    if (std::find(channelsInFile.begin(), channelsInFile.end(), n) == channelsInFile.end())
      others.push_back(n);
  if (format == CsvFormat::kChirp) {
    if (zeroBased) lines.push_back(text(sid::kCsvNoteZeroBased));
    if (!others.empty())
      lines.push_back(Substitute(text(sid::kCsvNoteUnused), {ChannelRanges(others)}));
    for (const CsvNameChange& c : nameChanges)
      lines.push_back(Substitute(text(sid::kCsvNoteName), {std::to_string(c.channel), c.name, c.tag}));
  } else {
    // Shown when some channel lacks a row, but it lists the channels that do have one; the CHIRP
    // branch lists those without.
    if (!others.empty())
      lines.push_back(Substitute(text(sid::kCsvNoteOnlyRows), {ChannelRanges(channelsInFile)}));
    if (!missingColumns.empty()) {
      std::string names;
      for (const std::string& c : missingColumns) names += (names.empty() ? "" : ", ") + c;
      lines.push_back(Substitute(text(sid::kCsvNoteMissingColumns), {names}));
    }
  }
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : "\r\n") + l;
  return out;
}

CsvImportResult CheckChannelsCsv(std::string_view csv, const DocumentData& doc, ChannelTable& table) {
  if (IsChirpHeader(CsvHeaderLine(csv))) return CheckChirpCsv(csv, doc, table);
  // An Importer gathers refusals and drafts in its members, so each import gets a fresh one.
  return Importer(doc).Run(csv, table);
}

CsvImportResult ImportChannelsCsv(std::string_view csv, DocumentData& doc) {
  ChannelTable table;
  CsvImportResult r = CheckChannelsCsv(csv, doc, table);
  // The check filled a local table, so the document's channels are replaced in one assignment or
  // not at all.
  if (r.ok) doc.EditChannels() = table;
  return r;
}

}  // namespace rp58
