/*
 * Writes channels as lines of text and reads them back, then puts the rows onto a document.
 * IntFields is the shared table of whole-number fields: FormatChannelRows walks it to write and
 * ParseRow walks it to read and check ranges, while rx, tx and tag are handled apart. Parsing is
 * strict and yields either a complete ChannelRows or nothing. PasteChannelRows then checks place
 * and band for the whole set before CopyChannelFields changes the first channel.
 */
#include "grid/channel_rows.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "base/string_table.h"
#include "grid/cell_paste.h"
#include "image/codecs.h"
#include "image/image_layout.h"

namespace rp58::grid {
namespace {

constexpr std::string_view kHeader = "RP58Win channel rows 1";
constexpr std::size_t kMaxText = 64 * 1024;  // sixteen rows take about 6 KiB
// Half a hertz, so that rounding in a binary fraction cannot push a frequency lying on a band
// limit outside it.
constexpr double kFreqTolerance = 5e-7;      // MHz; frequencies are whole Hz
constexpr int kChannels = ChannelTable::kChannels;

// One whole-number field of a row: its key, its range and how it is read
// and set.
struct IntField {
  const char* key;
  long min, max;
  std::function<long(const CopiedChannel&)> get;
  std::function<void(CopiedChannel&, long)> set;
};

template <typename T>
IntField Flag(const char* key, T ChannelEntry::*member) {
  return {key, 0, 1,
          [member](const CopiedChannel& c) { return static_cast<long>(c.entry.*member); },
          [member](CopiedChannel& c, long v) { c.entry.*member = v != 0; }};
}

IntField Number(const char* key, int ChannelEntry::*member, long min, long max) {
  return {key, min, max,
          [member](const CopiedChannel& c) { return static_cast<long>(c.entry.*member); },
          [member](CopiedChannel& c, long v) { c.entry.*member = static_cast<int>(v); }};
}

// The range must cover the ToneKind values, because `set` casts the number straight to the enum.
IntField Kind(const char* key, ToneKind ChannelEntry::*member) {
  return {key, 0, 2,
          [member](const CopiedChannel& c) { return static_cast<long>(c.entry.*member); },
          [member](CopiedChannel& c, long v) { c.entry.*member = static_cast<ToneKind>(v); }};
}

// The ranges are what a channel record can hold (a stored tone code without
// a list entry included), so that every channel of a document survives.
const std::vector<IntField>& IntFields() {
  static const std::vector<IntField> fields = {
      {"channel", 1, kChannels, [](const CopiedChannel& c) { return long{c.channel}; },
       [](CopiedChannel& c, long v) { c.channel = static_cast<int>(v); }},
      Flag("inUse", &ChannelEntry::inUse),
      Flag("txInhibit", &ChannelEntry::txInhibit),
      Flag("narrow", &ChannelEntry::narrow),
      Flag("rxPowerSave", &ChannelEntry::rxPowerSave),
      Flag("txPowerSave", &ChannelEntry::txPowerSave),
      Kind("decodeKind", &ChannelEntry::decodeKind),
      Number("decodeCtcss", &ChannelEntry::decodeCtcss, 0, 126),
      Number("decodeDcs", &ChannelEntry::decodeDcs, 0, 126),
      Kind("encodeKind", &ChannelEntry::encodeKind),
      Number("encodeCtcss", &ChannelEntry::encodeCtcss, 0, 126),
      Number("encodeDcs", &ChannelEntry::encodeDcs, 0, 126),
      Flag("vexo", &ChannelEntry::vexo),
      Flag("lowPower", &ChannelEntry::lowPower),
      Number("scanCode", &ChannelEntry::scanCode, 0, 3),
      Flag("txTimeout", &ChannelEntry::txTimeout),
      Number("squelch", &ChannelEntry::squelchLevel, 0, 15),
      Flag("ani", &ChannelEntry::ani),
      Number("busyLockout", &ChannelEntry::busyLockout, 0, 3),
      Number("primaryPair", &ChannelEntry::primaryPair, 0, 16),
      Flag("twoToneSecondary", &ChannelEntry::twoToneSecondary),
      {"priority", 0, 1, [](const CopiedChannel& c) { return long{c.priority}; },
       [](CopiedChannel& c, long v) { c.priority = v != 0; }},
      {"dialScan", 0, 1, [](const CopiedChannel& c) { return long{c.dialScan}; },
       [](CopiedChannel& c, long v) { c.dialScan = v != 0; }},
  };
  return fields;
}

// Locale-free, to the Hz.
std::string Mhz(double f, int decimals = 6) {
  std::array<char, 64> buf{};
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), f, std::chars_format::fixed, decimals);
  return std::string(buf.data(), r.ptr);
}

std::optional<double> ParseMhz(std::string_view s) {
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
  // The whole text must be consumed, so "146.5 MHz" fails, and so does "1e2", as the fixed format
  // stops at the "e". Values outside 0 to 10000 are refused.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v) || v < 0 ||
      v > 10000)
    return std::nullopt;
  return v;
}

std::optional<long> ParseLong(std::string_view s) {
  long v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Trailing characters, an empty text and a number too large for a long all give nullopt.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// The tag as hex bytes: any character it holds survives the tabs and lines.
std::string TagHex(const std::string& tag) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (const char c : tag) {
    // Without the cast a char above 0x7F could be negative, and the shift would give a negative
    // index. "A1" comes out as "4131".
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

std::optional<std::string> TagOfHex(std::string_view hex) {
  // Two digits make one character, so an odd length cannot be a tag. An empty text gives an empty
  // tag.
  if (hex.size() % 2 != 0 || hex.size() > 2 * layout::kTagLength) return std::nullopt;
  std::string tag;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned v = 0;
    const auto r = std::from_chars(hex.data() + i, hex.data() + i + 2, v, 16);
    // The pointer test catches a pair such as "4G", where from_chars succeeds after one digit.
    if (r.ec != std::errc() || r.ptr != hex.data() + i + 2) return std::nullopt;
    // Printable ASCII, as the tag filter and the radio's tag set take.
    if (v < 0x20 || v > 0x7E) return std::nullopt;
    tag.push_back(static_cast<char>(v));
  }
  return tag;
}

const char* BandName(Band band) { return band == Band::Uhf ? "UHF" : "VHF"; }
const char* ModelName(int model) { return model == kModelKr416 ? "KR-416" : "KR-418"; }

// "key=value" fields of one tab-separated line; nullopt on a repeated key or
// a field without "=".
std::optional<std::map<std::string, std::string, std::less<>>> Fields(std::string_view line) {
  // std::less<> lets find and count take a char pointer or a view without building a string.
  std::map<std::string, std::string, std::less<>> fields;
  while (true) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    // The first "=" splits the field, so a value may hold further ones.
    const std::size_t eq = field.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    if (!fields.emplace(std::string(field.substr(0, eq)), std::string(field.substr(eq + 1))).second)
      return std::nullopt;
    // Tested after the field is stored, so the last one is kept. A tab at the end of the line
    // leaves an empty field, which has no "=" and fails the whole line.
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

// The views point into `text`, which must outlive them. A final line end adds no line, but an
// empty line in the middle is kept and later fails in Fields.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    // CR LF counts as one line end; taking a single character there would add an empty line
    // between rows.
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  return lines;
}

// Each key is erased once read, so what remains at the end is unknown and refuses the row. The
// order of the keys is free, but none may be missing.
std::optional<CopiedChannel> ParseRow(std::string_view line) {
  auto fields = Fields(line);
  if (!fields) return std::nullopt;
  CopiedChannel c;
  for (const IntField& f : IntFields()) {
    const auto it = fields->find(f.key);
    if (it == fields->end()) return std::nullopt;
    const auto v = ParseLong(it->second);
    if (!v || *v < f.min || *v > f.max) return std::nullopt;
    f.set(c, *v);
    fields->erase(it);
  }
  const auto take = [&fields](const char* key) -> std::optional<std::string> {
    const auto it = fields->find(key);
    if (it == fields->end()) return std::nullopt;
    std::string v = it->second;
    fields->erase(it);
    return v;
  };
  const auto rx = take("rx"), tx = take("tx"), tag = take("tag");
  if (!rx || !tx || !tag || !fields->empty()) return std::nullopt;
  const auto rxMhz = ParseMhz(*rx), txMhz = ParseMhz(*tx);
  const auto tagText = TagOfHex(*tag);
  if (!rxMhz || !txMhz || !tagText) return std::nullopt;
  c.entry.rx = *rxMhz;
  c.entry.tx = *txMhz;
  c.entry.tag = *tagText;
  return c;
}

bool InBand(double f, int limitIndex) {
  return f >= kLowerLimit[limitIndex] - kFreqTolerance &&
         f <= kUpperLimit[limitIndex] + kFreqTolerance;
}

}  // namespace

std::string FormatChannelRows(const DocumentData& doc, int first, int last) {
  std::string text(kHeader);
  text += "\tband=";
  text += BandName(doc.Hardware().band);
  text += "\tmodel=";
  text += ModelName(doc.Hardware().model);
  text += "\r\n";
  const ChannelTable& t = doc.Channels();
  // The range is clipped to 1..16; if nothing is left, the text is the header alone, which
  // ParseChannelRows refuses.
  for (int n = std::max(first, 1); n <= std::min(last, kChannels); ++n) {
    const CopiedChannel c{n, t.Entry(n), t.priorityChannel == n, t.dialScanChannel == n};
    for (const IntField& f : IntFields())
      text += std::string(f.key) + "=" + std::to_string(f.get(c)) + "\t";
    // The tag comes last, without a tab after it, since Fields does not accept an empty last
    // field.
    text += "rx=" + Mhz(c.entry.rx) + "\ttx=" + Mhz(c.entry.tx) + "\ttag=" + TagHex(c.entry.tag);
    text += "\r\n";
  }
  return text;
}

std::optional<ChannelRows> ParseChannelRows(std::string_view text) {
  if (text.size() > kMaxText) return std::nullopt;
  const std::vector<std::string_view> lines = Lines(text);
  // A header and one to sixteen rows, so a parsed result is never empty.
  if (lines.size() < 2 || lines.size() > kChannels + 1) return std::nullopt;
  std::string_view head = lines[0];
  // The tab must follow the header text directly; otherwise a text starting "RP58Win channel rows
  // 12" would pass as format 1.
  if (head.substr(0, kHeader.size()) != kHeader || head.substr(kHeader.size(), 1) != "\t")
    return std::nullopt;
  const auto header = Fields(head.substr(kHeader.size() + 1));
  if (!header || header->size() != 2 || !header->count("band") || !header->count("model"))
    return std::nullopt;
  ChannelRows rows;
  const std::string& band = header->at("band");
  const std::string& model = header->at("model");
  if (band != "VHF" && band != "UHF") return std::nullopt;
  if (model != "KR-416" && model != "KR-418") return std::nullopt;
  rows.band = band == "UHF" ? Band::Uhf : Band::Vhf;
  rows.model = model == "KR-416" ? kModelKr416 : kModelKr418;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    auto row = ParseRow(lines[i]);
    if (!row) return std::nullopt;
    rows.channels.push_back(std::move(*row));
  }
  return rows;
}

RowsPasteResult PasteChannelRows(DocumentData& doc, int at, const ChannelRows& rows) {
  RowsPasteResult result;
  const int count = static_cast<int>(rows.channels.size());
  // Tested first: with no rows the fit test below would compute a last channel of at - 1 and could
  // let the paste through.
  if (count == 0) {
    result.refusal = RowsRefusal{sid::kNoChannelRows, {}};
    return result;
  }
  // Two rows at 15 end at 16 and fit; three would end at 17 and are refused.
  if (at < 1 || at + count - 1 > kChannels) {
    result.refusal = RowsRefusal{sid::kRowsDoNotFit, {std::to_string(at), std::to_string(count)}};
    return result;
  }
  // The limits are those of the receiving document. The band stored with the rows serves only as
  // an argument of the refusal.
  const int li = doc.Hardware().LimitIndex();
  for (const CopiedChannel& c : rows.channels) {
    // The transmit frequency is checked even when the row has transmit inhibited, because it is
    // stored all the same.
    for (const double f : {c.entry.rx, c.entry.tx}) {
      if (InBand(f, li)) continue;
      result.refusal = RowsRefusal{
          sid::kRowsOutsideBand,
          {std::to_string(c.channel), Mhz(f, 5),
           Mhz(kLowerLimit[li], 1) + "-" + Mhz(kUpperLimit[li], 1), BandName(rows.band)}};
      return result;
    }
  }
  ColumnVisibility all;
  all.fill(1);
  for (int i = 0; i < count; ++i) {
    const CopiedChannel& c = rows.channels[static_cast<std::size_t>(i)];
    // Rows are applied in order and each may move a role, so if several rows claim the same role
    // the last one keeps it.
    CopyChannelFields(doc, c.entry, c.priority, c.dialScan, at + i, all);
  }
  result.applied = true;
  result.firstChannel = at;
  result.lastChannel = at + count - 1;
  return result;
}

}  // namespace rp58::grid
