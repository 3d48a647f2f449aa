/*
 * Writes the channel table as CSV and reads it back, with both directions driven by one rule
 * table, kRules, which pairs a header name with a function that exports a value and one that
 * checks and applies a changed text. Import builds one draft per channel from the stored entry and
 * applies the fields that differ from what export would write. It then checks rules that join
 * several fields of a row and, after the last row, the roles shared between channels. Refusals are
 * collected along the way, and the document's table is replaced only when there are none.
 */
#include "document/channel_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/string_table.h"
#include "document/csv_records.h"
#include "image/tone_text.h"

namespace rp58 {

namespace {

// Half a hertz, so two different whole-Hz values (at least 1e-6 MHz apart) cannot pass as equal.
// SameAsExported applies it to the other numeric columns too.
constexpr double kFreqTolerance = 5e-7;  // MHz; frequencies are whole Hz
constexpr std::size_t kMessageLines = 20;
// Counted in characters as Utf8Characters splits them, not in bytes.
constexpr std::size_t kTagCharacters = 8;

// ---------------------------------------------------------------------------
// Field texts and their values

std::string Trimmed(std::string_view s) {
  std::size_t a = 0, b = s.size();
  // Spelled out as space and codes 9 to 13, so the result depends neither on the locale nor on the
  // sign of char.
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (a < b && blank(s[a])) ++a;
  while (b > a && blank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

// A plain decimal number ("150", "150.0", ".5", "-2"), as a text editor or a
// spreadsheet writes it; no exponent, no grouping.
std::optional<double> NumberOf(std::string_view text) {
  const std::string t = Trimmed(text);
  const std::size_t sign = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  // The text is screened by hand first because from_chars would also accept forms such as "1e5",
  // "inf" and "nan".
  bool digit = false, point = false;
  for (std::size_t k = sign; k < t.size(); ++k) {
    if (t[k] >= '0' && t[k] <= '9') {
      digit = true;
    } else if (t[k] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses "", "-" and "."; past this line t has at least one character, which the t[0] below
  // relies on.
  if (!digit) return std::nullopt;
  const std::size_t from = t[0] == '+' ? 1 : 0;  // from_chars takes '-' but not '+'
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data() + from, t.data() + t.size(), v);
  // A digit string too large for a double fails here through ec, so no infinite value reaches the
  // range checks.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Accepts any spelling of a whole value, so "3.0" gives 3 while "3.5" gives nothing. The range is
// tested before the cast because casting a double that does not fit an int is undefined.
std::optional<int> WholeNumber(std::string_view text, int lo, int hi) {
  const auto v = NumberOf(text);
  if (!v || *v != std::floor(*v) || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

std::string Mhz(double f) {
  std::string s = Format("%.6f", f);
  while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

// Drops the zeros after the point and then a bare point: 6250 Hz gives "6.250", then "6.25"; 10000
// Hz gives "10.000", then "10". The loop stops at the point, so zeros of the whole part survive.
std::string StepKhz(int family, int spacing) {
  std::string s = Format("%.3f", StepHz(family, spacing) / 1000.0);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Stored tone bytes that no list names travel as "#<byte>".
bool IsListedTone(const Tone& t) {
  if (t.kind == ToneKind::Ctcss) return IsKnownCtcss(t.ctcss);
  if (t.kind == ToneKind::Dcs) return t.dcs >= 0 && t.dcs < kDcsCount;
  return true;
}

// The "#" form carries the encoded byte itself, and ParseTone reads it back, so a channel with an
// unlisted tone can still be exported and imported.
std::string ToneField(const Tone& t) {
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
  // A lower-case start fails as well, which costs only an apostrophe that import strips.
  if (tag[0] < 'A' || tag[0] > 'Z') return false;
  for (char c : tag)
    if (c >= '0' && c <= '9') return false;
  return true;
}

// The UTF-8 characters of a text; a byte that starts no valid sequence is a
// character of its own.
std::vector<std::string> Utf8Characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The length comes from the lead bits: 110 means 2 bytes, 1110 means 3, 11110 means 4. ASCII,
    // stray continuation bytes and anything else count as 1.
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text falls back to single bytes, which also keeps the
    // loop below inside s.
    if (i + n > s.size()) n = 1;
    // One wrong continuation byte resets n to 1, which also ends the loop. Since n is at least 1,
    // the outer loop moves on each time.
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
    out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// ---------------------------------------------------------------------------
// The column rules

// A channel as export sees it.
struct ChannelView {
  // Refers to the entry and its table without copying them, so a view must not outlive the table.
  const ChannelEntry& e;
  int n;
  const ChannelTable& table;
  int spacing;
};

// A row being imported: the stored channel, changed by the fields that differ.
struct Draft {
  // The two roles sit beside the entry because the table stores each as a single channel number;
  // Run turns the flags back into those numbers.
  ChannelEntry e;
  bool priority = false;
  bool dialScan = false;
};

// Why a changed field is refused; reason 0 accepts it.
struct Verdict {
  // The reason is a string-table id, so it serves both as the error code and as the text that
  // Message looks up; arg fills its "%1".
  int reason = 0;
  std::string arg;
};

// kText compares the texts without trailing blanks; kNumber compares values, so the spelling of a
// number does not count as a change.
enum class Compare { kText, kNumber };

// One column of the file. apply is null for the channel number, which ImportRow reads itself
// before it loops over the remaining columns.
struct ColumnRule {
  const char* name;
  Compare compare;
  std::string (*exported)(const ChannelView&);
  // Checks the text of a changed field and puts its value into the draft.
  Verdict (*apply)(std::string_view text, Draft&, const HardwareSettings&);
};

std::string Flag(bool v) { return v ? "1" : "0"; }

// The member is a template argument, so each flag gets its own plain function that fits the
// pointers in ColumnRule without a capture.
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

template <int Bit>
std::string ScanText(const ChannelView& v) {
  return Flag(v.e.scanCode & Bit);
}
// Bit is a mask, and the other bits stay as they are: with scanCode 3, a "0" for mask 1 leaves 2,
// and a "1" afterwards restores 3.
template <int Bit>
Verdict SetScan(std::string_view text, Draft& d, const HardwareSettings&) {
  const auto v = WholeNumber(text, 0, 1);
  if (!v) return {sid::kCsvFlag, {}};
  d.e.scanCode = *v ? d.e.scanCode | Bit : d.e.scanCode & ~Bit;
  return {};
}

// Records only what this row claims. Whether two channels claim the same role can be told only
// after all rows are read, in CheckRole.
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
// Hi is both the upper limit and the range quoted in the refusal, such as "0-15", so the two
// cannot drift apart.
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
  // Splitting into characters first makes a multi-byte character count once towards the length and
  // lets the refusal quote it whole.
  const std::vector<std::string> chars = Utf8Characters(text);
  if (chars.size() > kTagCharacters) return {sid::kCsvTagLength, {}};
  std::string tag;
  for (const std::string& c : chars) {
    // Lower-case ASCII is raised before the lookup, so "ab" is accepted wherever "AB" is.
    const char u = c.size() == 1 && c[0] >= 'a' && c[0] <= 'z' ? static_cast<char>(c[0] - 32)
                                                               : c[0];
    if (c.size() != 1 || kTagCharset.find(u) == std::string_view::npos) {
      // Control bytes and stray bytes above ASCII would be unreadable in a message, so they are
      // shown as an escape such as "\x07".
      const bool printable = c.size() > 1 || (c[0] >= 0x20 && c[0] < 0x7F);
      return {sid::kCsvTagChar,
              printable ? c : Format("\\x%02X", static_cast<unsigned char>(c[0]))};
    }
    tag += u;
  }
  // Set only after the last character has passed; a refused tag leaves the draft's tag as it was.
  d.e.tag = tag;
  return {};
}

// Checks the number and the band only; whether the radio can store it depends on the step as well,
// which CheckFrequency tests once both columns are read. The tolerance lets the band edges
// themselves through.
Verdict SetFrequency(std::string_view text, double& f, const HardwareSettings& hw) {
  const auto v = NumberOf(text);
  if (!v) return {sid::kCsvNotFrequency, {}};
  const int li = hw.LimitIndex();
  if (*v < kLowerLimit[li] - kFreqTolerance || *v > kUpperLimit[li] + kFreqTolerance)
    return {sid::kCsvOutsideBand, Format("%.1f-%.1f", kLowerLimit[li], kUpperLimit[li])};
  f = *v;
  return {};
}
// Only the two steps of the current spacing are accepted, compared in Hz. Text that is no number
// ends in the same refusal, which lists both allowed values.
Verdict SetStep(std::string_view text, int& family, const HardwareSettings& hw) {
  const auto v = NumberOf(text);
  for (int f : {0, 1}) {
    if (v && std::abs(*v * 1000.0 - StepHz(f, hw.spacing)) < 1e-6) {
      family = f;
      return {};
    }
  }
  return {sid::kCsvStep, StepKhz(0, hw.spacing) + " / " + StepKhz(1, hw.spacing)};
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

// The "#" form is accepted only for bytes that decode to an unlisted tone; a byte that has a name
// must be given by that name. This mirrors ToneField, so what it writes in this form reads back.
Verdict ParseTone(std::string_view field, Tone& t) {
  const std::string text = Trimmed(field);
  if (!text.empty() && text[0] == '#') {
    const auto byte = WholeNumber(std::string_view(text).substr(1), 0, 255);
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
  // Returns on a refusal, before t is used, and also when the text is just another spelling of the
  // stored tone.
  if (v.reason || t == Tone{d.e.*Kind, d.e.*Ctcss, d.e.*Dcs}) return v;
  d.e.*Kind = t.kind;
  if (t.kind == ToneKind::Ctcss) d.e.*Ctcss = t.ctcss;
  if (t.kind == ToneKind::Dcs) d.e.*Dcs = t.dcs;
  return v;
}

// The roles are derived from the table's two channel numbers. Zero stands for no holder, since
// channels count from 1, and then each row shows "0".
std::string PriorityText(const ChannelView& v) { return Flag(v.table.priorityChannel == v.n); }
std::string DialScanText(const ChannelView& v) { return Flag(v.table.dialScanChannel == v.n); }

// Positions in the file and indexes into kRules, so this order must match the order of the rules;
// a column added to one needs its place in the other.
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
  // Trailing blanks are ignored on both sides, so a padded field does not count as a change.
  if (rule.compare == Compare::kText)
    return WithoutTrailingBlanks(std::string(text)) == WithoutTrailingBlanks(exported);
  const auto a = NumberOf(text), b = NumberOf(exported);
  // A field that is no number counts as different, so it goes on to the rule's apply function,
  // which refuses it with a proper reason.
  return a && b && std::abs(*a - *b) <= kFreqTolerance;
}

// The field without the apostrophe that keeps a spreadsheet off it.
std::string_view Unguarded(std::string_view field) {
  // Removes one apostrophe at most. Import does this for header names and all fields, not just
  // tags, so a guard added to another column is accepted too.
  if (!field.empty() && field[0] == '\'') field.remove_prefix(1);
  return field;
}

// ---------------------------------------------------------------------------
// Import

class Importer {
 public:
  // Keeps a reference to the document, which must outlive the importer, and a copy of its channels
  // as the stored state to compare with. Meant for a single Run, which moves the collected
  // refusals out.
  explicit Importer(const DocumentData& doc) : doc_(doc), table_(doc.channels) {}

  // The refusals, or none and the new table in `out`.
  CsvImportResult Run(std::string_view csv, ChannelTable& out);

 private:
  // Quotes the field as the file has it, including any leading apostrophe, and takes the column's
  // name from kRules.
  void Refuse(const CsvRecord& rec, int channel, int col, Verdict v) {
    const std::string text = col >= 0 && col < static_cast<int>(rec.fields.size())
                                 ? rec.fields[static_cast<std::size_t>(col)]
                                 : std::string();
    refusals_.push_back(
        {rec.row, channel, col >= 0 ? kRules[col].name : "", text, v.reason, std::move(v.arg)});
  }
  // Leaves the channel at 0, and the column empty unless one is given; Message chooses its wording
  // by these two.
  void RefuseFile(int row, int reason, std::string arg = {}, std::string column = {},
                  std::string text = {}) {
    refusals_.push_back({row, 0, std::move(column), std::move(text), reason, std::move(arg)});
  }
  bool CheckShape(std::vector<CsvRecord>& rows);
  void ImportRow(const CsvRecord& rec);
  void CheckFrequency(const CsvRecord& rec, int n, Draft& d, const std::array<bool, kColumns>& changed,
                      const std::array<bool, kColumns>& refused, bool transmit);
  void CheckRole(bool Draft::*role, int col, int taken);

  const DocumentData& doc_;
  ChannelTable table_;
  // Indexed by channel number, with slot 0 unused. An empty slot means no row for that channel has
  // been taken yet, which is how a repeated channel is noticed.
  std::array<std::optional<Draft>, ChannelTable::kChannels + 1> drafts_{};
  std::array<int, ChannelTable::kChannels + 1> rowOf_{};  // record of each channel
  // Kept beyond the row because CheckRole must tell a role held as stored from one newly claimed.
  std::array<std::array<bool, kColumns>, ChannelTable::kChannels + 1> changed_{};
  std::vector<CsvRecord> records_;
  std::vector<CsvRefusal> refusals_;
};

bool Importer::CheckShape(std::vector<CsvRecord>& rows) {
  // Blank lines at the end of the file parse as records with one blank field; they are dropped so
  // that they do not upset the row count.
  while (!rows.empty() && rows.back().fields.size() == 1 && Trimmed(rows.back().fields[0]).empty())
    rows.pop_back();
  if (rows.empty()) {
    RefuseFile(1, sid::kCsvEmpty);
    return false;
  }
  const auto& header = rows[0].fields;
  // Stops at the first column that does not match, since one missing column shifts the rest and
  // would only produce further mismatches.
  for (int c = 0; c < kColumns; ++c) {
    if (static_cast<int>(header.size()) <= c || Trimmed(Unguarded(header[c])) != kRules[c].name) {
      RefuseFile(1, sid::kCsvHeader, {}, kRules[c].name,
                 static_cast<int>(header.size()) > c ? header[c] : "");
      return false;
    }
  }
  // This exact count, together with ImportRow's refusal of repeated and out-of-range numbers,
  // ensures that each channel has a draft when nothing was refused. Run depends on that.
  if (rows.size() != 1 + ChannelTable::kChannels) {
    RefuseFile(rows.back().row, sid::kCsvRowCount, std::to_string(rows.size() - 1));
    return false;
  }
  return true;
}

void Importer::ImportRow(const CsvRecord& rec) {
  // Must come first: the code below indexes fields by column without checking the size.
  if (rec.fields.size() != kColumns) {
    RefuseFile(rec.row, sid::kCsvFieldCount, std::to_string(rec.fields.size()));
    return;
  }
  const auto n = WholeNumber(Unguarded(rec.fields[kChannel]), 1, ChannelTable::kChannels);
  if (!n) return Refuse(rec, 0, kChannel, {sid::kCsvChannelNumber, {}});
  // The first row for a channel stands; a second one is refused as a whole and its other fields
  // are not looked at.
  if (drafts_[*n]) return Refuse(rec, 0, kChannel, {sid::kCsvChannelTwice, {}});
  const ChannelView stored{table_.Entry(*n), *n, table_, doc_.hardware.spacing};
  Draft d{stored.e, table_.priorityChannel == *n, table_.dialScanChannel == *n};
  std::array<bool, kColumns>& changed = changed_[*n];
  std::array<bool, kColumns> refused{};
  for (int c = kChannel + 1; c < kColumns; ++c) {
    const ColumnRule& rule = kRules[c];
    const std::string_view text = Unguarded(rec.fields[c]);
    // The comparison is with the stored channel, not with the draft. A field left alone is never
    // checked, so a stored value that the rules would refuse today survives the import.
    if (SameAsExported(rule, text, rule.exported(stored))) continue;
    changed[c] = true;
    Verdict v = rule.apply(text, d, doc_.hardware);
    if (v.reason) {
      refused[c] = true;
      Refuse(rec, *n, c, std::move(v));
    }
  }
  // Receive goes first because decoding a transmit code takes the draft's receive frequency, which
  // this call may replace with its decoded value.
  CheckFrequency(rec, *n, d, changed, refused, false);
  CheckFrequency(rec, *n, d, changed, refused, true);
  // VEXO without DCS on both sides is refused when the changes make it so;
  // a channel the radio already holds that way may keep it.
  auto vexoWithoutDcs = [](const ChannelEntry& e) {
    return e.vexo && !(e.decodeKind == ToneKind::Dcs && e.encodeKind == ToneKind::Dcs);
  };
  const bool toneChanged = changed[kDecode] || changed[kEncode];
  // Skipped when one of the three fields was refused, because the draft still holds its old value
  // there. Example: VEXO stored on with DCS on both sides, encode tone changed to CTCSS:
  // toneChanged is true and the stored state was fine, so the row is refused at the encode column.
  if ((changed[kVexo] || (toneChanged && !vexoWithoutDcs(stored.e))) && !refused[kVexo] &&
      !refused[kDecode] && !refused[kEncode] && vexoWithoutDcs(d.e)) {
    Refuse(rec, *n, changed[kVexo] ? kVexo : changed[kDecode] ? kDecode : kEncode,
           {sid::kCsvVexo, {}});
  }
  // Stored even if some fields were refused, so that a repeated channel is still caught and
  // CheckRole sees this row's claims.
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
  // Nothing to test if neither value changed; if either was refused, the draft lacks the intended
  // value and a second refusal would mislead.
  if (!(changed[col] || changed[stepCol]) || refused[col] || refused[stepCol]) return;
  const HardwareSettings& hw = doc_.hardware;
  // A scratch record, so the trial encoding does not touch the document's data.
  std::uint8_t raw[12] = {};
  ChannelRecord code(raw);
  double back = 0;
  bool inhibit = false;
  if (transmit) {
    EncodeTxFrequency(code, d.e.tx, d.e.txFamily, hw.spacing, hw.band);
    back = DecodeTxFrequency(code, d.e.txFamily, hw.spacing, hw.band, d.e.rx, hw.LimitIndex(),
                             inhibit);
  } else {
    EncodeRxFrequency(code, d.e.rx, d.e.rxFamily, hw.spacing, hw.band, hw.firstIf,
                      hw.UpperInjection());
    back = DecodeRxFrequency(code, d.e.rxFamily, hw.spacing, hw.band, hw.firstIf,
                             hw.UpperInjection());
  }
  double& f = transmit ? d.e.tx : d.e.rx;
  // If 150.0012 came back as 150.0, the gap of 0.0012 would exceed the tolerance and the refusal
  // would quote "150.0" as the storable value. A transmit code whose decoding sets inhibit is
  // refused even when the frequency matches.
  if (std::abs(back - f) > kFreqTolerance || inhibit)
    return Refuse(rec, n, changed[col] ? col : stepCol, {sid::kCsvNotStorable, Mhz(back)});
  f = back;
}

// At most one channel holds a role. A channel that keeps it as stored holds
// it against the others; otherwise the first in the file does.
void Importer::CheckRole(bool Draft::*role, int col, int taken) {
  // Zero means no holder yet. Example: channel 3 holds the role as stored and its row still says
  // so, while channels 2 and 5 now claim it: the first loop finds 3, and both others are refused
  // with "3" as the argument.
  int holder = 0;
  for (int n = 1; n <= ChannelTable::kChannels; ++n)
    if (drafts_[n] && (*drafts_[n]).*role && !changed_[n][col]) holder = n;
  for (int n = 1; n <= ChannelTable::kChannels && !holder; ++n)
    if (drafts_[n] && (*drafts_[n]).*role) holder = n;
  for (const CsvRecord& rec : records_) {
    for (int n = 1; n <= ChannelTable::kChannels; ++n) {
      // rowOf_ leads from a draft back to its record, whose text the refusal quotes.
      if (rowOf_[n] != rec.row || n == holder || !drafts_[n] || !((*drafts_[n]).*role)) continue;
      Refuse(rec, n, col, {taken, std::to_string(holder)});
    }
  }
}

CsvImportResult Importer::Run(std::string_view csv, ChannelTable& out) {
  CsvImportResult r;
  CsvParse parsed = ParseCsv(csv);
  if (!parsed.ok) {
    RefuseFile(parsed.unclosedRow, sid::kCsvQuoteOpen);
  } else if (CheckShape(parsed.records)) {
    records_.assign(parsed.records.begin() + 1, parsed.records.end());
    // Rows after a refused one are still read, so one import reports the problems of the whole
    // file. The role checks need all drafts and therefore follow.
    for (const CsvRecord& rec : records_) ImportRow(rec);
    CheckRole(&Draft::priority, kPriority, sid::kCsvPriorityTaken);
    CheckRole(&Draft::dialScan, kDialScan, sid::kCsvDialScanTaken);
  }
  // CheckRole adds its refusals after those of all rows; sorting by row puts them back in place,
  // and a stable sort keeps the order found within a row.
  std::stable_sort(refusals_.begin(), refusals_.end(),
                   [](const CsvRefusal& a, const CsvRefusal& b) { return a.row < b.row; });
  r.refusals = std::move(refusals_);
  if (!r.refusals.empty()) return r;

  ChannelTable table = table_;
  // Cleared first so that a role nobody claims any more ends at 0. CheckRole has left at most one
  // claimant for each.
  table.priorityChannel = table.dialScanChannel = 0;
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    // Dereferenced without a test: with no refusals, CheckShape and ImportRow have ensured a draft
    // for each channel.
    table.Entry(n) = drafts_[n]->e;
    if (drafts_[n]->priority) table.priorityChannel = n;
    if (drafts_[n]->dialScan) table.dialScanChannel = n;
  }
  r.ok = true;
  r.changed = !(table.channels == table_.channels) ||
              table.priorityChannel != table_.priorityChannel ||
              table.dialScanChannel != table_.dialScanChannel;
  out = table;
  return r;
}

// "%1" to "%9" replaced in one pass, so argument text is not scanned again.
std::string Substitute(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character below '1' gives a negative difference that turns into a huge size_t, so the
    // single test against args.size() rejects it too. With two arguments "%2" gives 1 and is
    // replaced; "%3" gives 2 and is copied as it stands. The 99 covers a "%" at the very end.
    const std::size_t k = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 99;
    if (text[i] == '%' && k < args.size()) {
      out += args.begin()[k];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string ExportChannelsCsv(const DocumentData& doc) {
  std::string out;
  std::vector<std::string> fields;
  for (const ColumnRule& rule : kRules) fields.emplace_back(rule.name);
  AppendCsvRecord(out, fields);
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelView v{doc.channels.Entry(n), n, doc.channels, doc.hardware.spacing};
    // fields still has the kColumns strings made for the header; each row overwrites them in
    // place.
    for (int c = 0; c < kColumns; ++c) {
      fields[c] = kRules[c].exported(v);
      if (c == kTag && !SpreadsheetKeeps(fields[c])) fields[c].insert(0, "'");
    }
    AppendCsvRecord(out, fields);
  }
  return out;
}

std::string CsvImportResult::Message(const TextOf& textOf) const {
  auto text = [&](int id) { return textOf ? textOf(id) : std::string(StringText(id)); };
  std::string out;
  for (std::size_t i = 0; i < refusals.size() && i < kMessageLines; ++i) {
    const CsvRefusal& f = refusals[i];
    const std::string row = std::to_string(f.row);
    // A refusal with channel 0 names only the row, because no channel number was accepted for it.
    const std::string where = f.channel ? Substitute(text(sid::kCsvAtChannelRow),
                                                     {row, std::to_string(f.channel)})
                                        : Substitute(text(sid::kCsvAtRow), {row});
    const std::string reason = Substitute(text(f.reason), {f.arg});
    if (i) out += "\r\n";
    out += f.column.empty()
               ? Substitute(text(sid::kCsvRowRefused), {where, reason})
               : Substitute(text(sid::kCsvFieldRefused), {where, f.column, f.text, reason});
  }
  // With 23 refusals, 20 lines are shown and this one reports 3 more.
  if (refusals.size() > kMessageLines)
    out += "\r\n" + Substitute(text(sid::kCsvMoreRefusals),
                               {std::to_string(refusals.size() - kMessageLines)});
  return out;
}

CsvImportResult ImportChannelsCsv(std::string_view csv, DocumentData& doc) {
  // Import fills a separate table because the importer reads the document while it works; on
  // failure the document keeps its channels.
  ChannelTable table;
  CsvImportResult r = Importer(doc).Run(csv, table);
  if (r.ok) doc.channels = table;
  return r;
}

}  // namespace rp58
