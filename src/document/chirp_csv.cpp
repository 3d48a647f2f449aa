/*
 * Turns the document's channels into CHIRP's CSV and such a file back into a ChannelTable. Export
 * walks the channels in use, writes one record for each and collects those whose stored tone could
 * not be expressed. Import goes through ChirpImporter: Run parses the text, ReadHeader maps the
 * columns, and ImportRow builds a draft from the stored channel or from defaults. Problems gather
 * in refusals_, and the output table is written only when that list is empty. The header must be
 * mapped before fields are read, and the power and location passes must come before the rows.
 */
#include "document/chirp_csv.h"
#include "base/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/string_table.h"
#include "document/csv_fields.h"
#include "document/csv_records.h"
#include "image/dcs_complement.h"

namespace rp58 {

namespace {

using csv::NumberOf;
using csv::Substitute;

// ---------------------------------------------------------------------------
// Export

// CHIRP's "%i.%06i": MHz and the Hz after them.
std::string ChirpFrequency(double mhz) {
  // Rounding to whole Hz first keeps binary fractions out of the text, so 146.52 gives 146520000
  // and then "146.520000". The sign is printed separately because -0.6 MHz has a whole part of 0,
  // which would lose it.
  const long long hz = std::llround(mhz * 1e6), size = hz < 0 ? -hz : hz;
  return Format("%s%lld.%06lld", hz < 0 ? "-" : "", size / 1000000, size % 1000000);
}

std::string TagWithoutPadding(std::string tag) {
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  return tag;
}

// A tone as CHIRP can say it: stored codes without a tone are none.
Tone ListedOrNone(const Tone& t, bool& leftOut) {
  const bool listed = t.kind == ToneKind::None ||
                      (t.kind == ToneKind::Ctcss && IsKnownCtcss(t.ctcss)) ||
                      (t.kind == ToneKind::Dcs && t.dcs >= 0 && t.dcs < kDcsCount);
  if (listed) return t;
  // The flag is only ever set here, not cleared, so one variable can gather the result of both
  // sides of a channel.
  leftOut = true;
  return {};
}

const char* CrossSide(ToneKind k) {
  return k == ToneKind::Ctcss ? "Tone" : k == ToneKind::Dcs ? "DTCS" : "";
}

std::string StepText(int family, int spacing) {
  const double khz = StepHz(family, spacing) / 1000.0;
  const std::string two = Format("%.2f", khz);
  // Two decimals are used unless they change the value: 12.5 kHz gives "12.50", while 3.125 kHz
  // needs the third decimal.
  return std::abs(std::stod(two) - khz) < 1e-9 ? two : Format("%.3f", khz);
}

// A side's tone column: its own tone, else the other side's (so a reader
// without CrossMode and RxDtcsCode still finds the one code of the row),
// else CHIRP's default.
std::string CtcssField(const Tone& own, const Tone& other) {
  if (own.kind == ToneKind::Ctcss) return Trim(CtcssText(own.ctcss));
  if (other.kind == ToneKind::Ctcss) return Trim(CtcssText(other.ctcss));
  return "88.5";
}
std::string DcsField(const Tone& own, const Tone& other) {
  if (own.kind == ToneKind::Dcs) return std::string(DcsText(own.dcs));
  if (other.kind == ToneKind::Dcs) return std::string(DcsText(other.dcs));
  return "023";
}

}  // namespace

ChirpExport ExportChirpCsv(const DocumentData& doc) {
  ChirpExport out;
  std::vector<std::string> header;
  // Splits the header constant into fields so that it goes through the same record writer as the
  // rows. At the last name find returns npos, min turns that into the end of the text, and from
  // moves past the end, which stops the loop.
  for (std::size_t from = 0; from <= kChirpHeader.size();) {
    const std::size_t comma = std::min(kChirpHeader.find(',', from), kChirpHeader.size());
    header.emplace_back(kChirpHeader.substr(from, comma - from));
    from = comma + 1;
  }
  AppendCsvRecord(out.csv, header, CsvQuoting::kMinimal);
  const HardwareSettings& hw = doc.Hardware();
  // The first letter is the transmit side, the second the receive side; TakeTones reads them back
  // in that order.
  const std::string polarity =
      std::string(hw.dcsTransmitPolarity ? "R" : "N") + (hw.dcsReceivePolarity ? "R" : "N");
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelEntry& e = doc.Channels().Entry(n);
    if (!e.inUse) continue;
    bool leftOut = false;
    const Tone enc = ListedOrNone(e.EncodeTone(), leftOut);
    const Tone dec = ListedOrNone(e.DecodeTone(), leftOut);
    if (leftOut) out.toneLeftOut.push_back(n);
    std::string tone;
    // The simple modes cover no tone, a CTCSS tone on transmit alone, and the same tone on both
    // sides. Whatever is left becomes Cross, for example a receive tone alone, written as
    // "->Tone", or DCS on transmit alone, written as "DTCS->".
    if (enc.kind == ToneKind::None && dec.kind == ToneKind::None) {
      tone = "";
    } else if (enc.kind == ToneKind::Ctcss && dec.kind == ToneKind::None) {
      tone = "Tone";
    } else if (enc.kind == ToneKind::Ctcss && dec == enc) {
      tone = "TSQL";
    } else if (enc.kind == ToneKind::Dcs && dec == enc) {
      tone = "DTCS";
    } else {
      tone = "Cross";
    }
    const bool simplex = !e.txInhibit && std::abs(e.tx - e.rx) < csv::kFreqTolerance;
    // The values must stay in the order of kChirpHeader, 20 in all; the five empty ones at the end
    // are Comment to DVCODE. For "split" the Offset column holds the transmit frequency itself,
    // not a difference. An inhibited or simplex channel gets 0 there.
    std::vector<std::string> row = {
        std::to_string(n),
        TagWithoutPadding(e.tag),
        ChirpFrequency(e.rx),
        e.txInhibit ? "off"
        : simplex   ? ""
                    : "split",
        e.txInhibit || simplex ? ChirpFrequency(0) : ChirpFrequency(e.tx),
        tone,
        CtcssField(enc, dec),
        CtcssField(dec, enc),
        DcsField(enc, dec),
        polarity,
        DcsField(dec, enc),
        tone == "Cross" ? std::string(CrossSide(enc.kind)) + "->" + CrossSide(dec.kind)
                        : "Tone->Tone",
        e.narrow ? "NFM" : "FM",
        StepText(e.rxFamily, hw.spacing),
        e.scanCode == 0 ? "S" : "",
        "",
        "",
        "",
        "",
        ""};
    AppendCsvRecord(out.csv, row, CsvQuoting::kMinimal);
  }
  return out;
}

std::string ChirpExport::Note(const TextOf& textOf) const {
  // Without a text source the note falls back to LocalText, which is why the parameter may be left
  // empty.
  auto text = [&](int id) { return textOf ? textOf(id) : std::string(LocalText(id)); };
  std::string out = text(sid::kChirpLeftOut);
  if (!toneLeftOut.empty()) {
    std::string list;
    for (int n : toneLeftOut) list += (list.empty() ? "" : ", ") + std::to_string(n);
    out += "\r\n" + Substitute(text(sid::kChirpToneLeftOut), {list});
  }
  return out;
}

// ---------------------------------------------------------------------------
// Import

namespace {

// The values index kNames and position_, so a new column goes in the same place in both lists,
// before kColumns.
enum Col {
  kLocation,
  kName,
  kFrequency,
  kDuplex,
  kOffset,
  kTone,
  kRTone,
  kCTone,
  kDtcs,
  kPolarity,
  kRxDtcs,
  kCrossMode,
  kMode,
  kTStep,
  kSkip,
  kPower,
  kColumns
};

constexpr std::array<std::string_view, kColumns> kNames = {
    "Location",  "Name",      "Frequency", "Duplex",       "Offset",     "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode",
    "Mode",      "TStep",     "Skip",      "Power"};

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  // Changes A to Z alone, whatever the locale; bytes of UTF-8 characters pass through untouched.
  return s;
}

// "146.52", "146", "146.52 MHz", "500 kHz", "146520000 Hz": MHz.
std::optional<double> ChirpMhz(std::string_view field, bool decimalComma) {
  std::string t = Lower(Trim(field));
  double scale = 1.0;
  // "hz" has to come last because the other two units end in it. For "500 kHz" the unit is cut,
  // NumberOf trims the blank that remains, and 500 * 1e-3 gives 0.5 MHz. A field holding just a
  // unit is not cut and then fails as a number.
  for (const auto& [unit, s] :
       {std::pair<std::string_view, double>{"mhz", 1.0}, {"khz", 1e-3}, {"hz", 1e-6}}) {
    if (t.size() > unit.size() && t.compare(t.size() - unit.size(), unit.size(), unit) == 0) {
      t.resize(t.size() - unit.size());
      scale = s;
      break;
    }
  }
  const auto v = NumberOf(t, decimalComma);
  // A negative value is refused, for offsets too: the direction comes from the Duplex column.
  if (!v || *v < 0) return std::nullopt;
  return *v * scale;
}

// "5.0W", "50W", "0.5 W", "5": watts.
std::optional<double> Watts(std::string_view field, bool decimalComma) {
  std::string t = Lower(Trim(field));
  if (!t.empty() && t.back() == 'w') t.pop_back();
  const auto v = NumberOf(t, decimalComma);
  if (!v || *v < 0) return std::nullopt;
  return v;
}

constexpr int kDefaultCtcssIndex = 8;  // 88.5 Hz, CHIRP's default
// Stops the build if the tone table is reordered, since the index above would then name another
// tone.
static_assert(kCtcssTones[kDefaultCtcssIndex] == 88.5);

struct Side {
  ToneKind kind = ToneKind::None;
  int ctcss = 0;
  int dcs = 0;
};

// Holds the state of one import. The refusals, drafts and row numbers are not reset between runs,
// so each import needs a new object, and the document must outlive it because it is held by
// reference.
class ChirpImporter {
 public:
  explicit ChirpImporter(const DocumentData& doc) : doc_(doc), hw_(doc.Hardware()) {}
  CsvImportResult Run(std::string_view csv, ChannelTable& out);

 private:
  bool Has(int col) const { return position_[col] >= 0; }
  // A missing column and a record too short to reach it both read as empty text. Callers use Has
  // where a missing column means something other than an empty field.
  std::string Field(const CsvRecord& rec, int col) const {
    const int at = position_[col];
    return at >= 0 && at < static_cast<int>(rec.fields.size())
               ? rec.fields[static_cast<std::size_t>(at)]
               : std::string();
  }
  // Records the problem with the field's text and returns, so the caller can go on and report more
  // in the same file. A negative col gives a refusal without column or text, and channel 0 stands
  // for a row whose channel is not settled.
  void Refuse(const CsvRecord& rec, int channel, int col, int reason, std::string arg = {}) {
    refusals_.push_back({rec.row, channel, col >= 0 ? std::string(kNames[col]) : std::string(),
                         col >= 0 ? Field(rec, col) : std::string(), reason, std::move(arg)});
  }
  bool ReadHeader(const CsvRecord& header);
  void ImportRow(const CsvRecord& rec, int n, std::optional<double> maxPower);
  bool TakeFrequency(const CsvRecord& rec, int n, int col, double f, bool transmit, int prefer,
                     double rx, double& to, int& family);
  bool TakeTones(const CsvRecord& rec, int n, ChannelEntry& e);
  std::optional<int> Ctcss(const CsvRecord& rec, int n, int col);
  std::optional<int> Dcs(const CsvRecord& rec, int n, int col, char letter, int radioPolarity);

  const DocumentData& doc_;
  const HardwareSettings& hw_;
  bool decimalComma_ = false;
  // For each Col, its index in the file's header, or -1 when absent. Valid once ReadHeader has
  // run.
  std::array<int, kColumns> position_{};
  // Indexed by channel number, so element 0 stays unused. A draft is present only when its row
  // passed all of ImportRow.
  std::array<std::optional<ChannelEntry>, ChannelTable::kChannels + 1> drafts_{};
  // The file row that claimed each channel, 0 for none. It finds duplicates and later tells which
  // channels stay in use.
  std::array<int, ChannelTable::kChannels + 1> rowOf_{};
  int priorityRow_ = 0;
  // The channel marked P, 0 while there is none.
  int priority_ = 0;
  std::vector<CsvRefusal> refusals_;
  CsvImportResult result_;
};

bool ChirpImporter::ReadHeader(const CsvRecord& header) {
  position_.fill(-1);
  for (std::size_t k = 0; k < header.fields.size(); ++k) {
    const std::string name = Trim(header.fields[k]);
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    // When a name occurs twice the first column wins. Unknown names are passed over, and the
    // comparison is case-sensitive.
    if (it != kNames.end() && position_[it - kNames.begin()] < 0)
      position_[it - kNames.begin()] = static_cast<int>(k);
  }
  // No row can be placed or tuned without these two. The other columns have a fallback where they
  // are read.
  for (int col : {kLocation, kFrequency}) {
    if (!Has(col)) {
      refusals_.push_back(
          {header.row, 0, {}, {}, sid::kChirpMissingColumn, std::string(kNames[col])});
      return false;
    }
  }
  return true;
}

// Prefers the step family `prefer`, then the other one.
bool ChirpImporter::TakeFrequency(const CsvRecord& rec, int n, int col, double f, bool transmit,
                                  int prefer, double rx, double& to, int& family) {
  const int li = hw_.LimitIndex();
  // The tolerance lets a value on the band edge pass despite rounding.
  if (f < kLowerLimit[li] - csv::kFreqTolerance || f > kUpperLimit[li] + csv::kFreqTolerance) {
    Refuse(rec, n, col, sid::kCsvOutsideBand,
           Format("%.1f-%.1f", kLowerLimit[li], kUpperLimit[li]));
    return false;
  }
  // There are two families, 0 and 1, so 1 - prefer is the other one. The caller receives the
  // frequency as the radio would decode it, not the one typed, along with the family that fitted.
  // On failure neither output is changed.
  for (int fam : {prefer, 1 - prefer}) {
    if (const auto stored = csv::StoredFrequency(f, fam, hw_, transmit, rx)) {
      to = *stored;
      family = fam;
      return true;
    }
  }
  Refuse(rec, n, col, sid::kChirpOffRaster, csv::BothStepsKhz(hw_.spacing));
  return false;
}

std::optional<int> ChirpImporter::Ctcss(const CsvRecord& rec, int n, int col) {
  // CHIRP takes the one tone column a file has for both.
  if (!Has(col)) col = col == kRTone ? kCTone : kRTone;
  if (!Has(col)) return kDefaultCtcssIndex;
  const auto hz = NumberOf(Field(rec, col), decimalComma_);
  // An unreadable number skips the loop and ends in the same refusal as an unlisted tone. Matching
  // within 0.05 Hz takes "88.5" and "88.50" alike.
  for (int i = 0; hz && i < kCtcssCount; ++i)
    if (std::abs(kCtcssTones[static_cast<std::size_t>(i)] - *hz) < 0.05) return i;
  Refuse(rec, n, col, sid::kChirpCtcss);
  return std::nullopt;
}

// The DCS index of the code in `col` (023 when the file has no such
// column), as this radio must hold it to put on air what the file's
// polarity letter says.
std::optional<int> ChirpImporter::Dcs(const CsvRecord& rec, int n, int col, char letter,
                                      int radioPolarity) {
  int index = 0;  // 023
  if (Has(col)) {
    const auto code = csv::WholeNumber(Field(rec, col), 0, 777);
    // Padding to three digits lets "23" match the table's "023". An unreadable code gives an empty
    // text, which is refused like an unknown one.
    const std::string text = code ? Format("%03d", *code) : std::string();
    const auto it = std::find(kDcsTexts.begin(), kDcsTexts.end(), text);
    if (it == kDcsTexts.end()) {
      Refuse(rec, n, col, sid::kChirpDcs);
      return std::nullopt;
    }
    index = static_cast<int>(it - kDcsTexts.begin());
  }
  // The radio has one polarity setting per direction, not one per channel, so a row that disagrees
  // is stored as the complement code. With the setting at 0 and letter R, 023 is held as 047,
  // which is the same signal inverted. When letter and setting agree the code is kept.
  if ((letter == 'R') != (radioPolarity != 0)) {
    const int pair = DcsPairIndex(index);
    if (pair < 0) {
      // Without a code column the refusal points at the polarity column, which is then the one
      // that caused it.
      Refuse(rec, n, Has(col) ? col : kPolarity, sid::kChirpNoPair,
             std::string(kDcsTexts[static_cast<std::size_t>(index)]));
      return std::nullopt;
    }
    index = pair;
  }
  return index;
}

// Works out both sides before it writes to the entry, so a refused row leaves the entry's tones
// alone. Empty mode means no tone on either side.
bool ChirpImporter::TakeTones(const CsvRecord& rec, int n, ChannelEntry& e) {
  const std::string mode = Lower(Trim(Field(rec, kTone)));
  std::string polarity = "NN";
  if (Has(kPolarity)) {
    polarity = Trim(Field(rec, kPolarity));
    for (char& c : polarity) c = c == 'n' ? 'N' : c == 'r' ? 'R' : c;
    // A polarity column that is present must hold exactly two letters, even in a row without DCS;
    // an empty field is refused. "NN" applies only when the column is missing.
    if (polarity.size() != 2 || polarity.find_first_not_of("NR") != std::string::npos) {
      Refuse(rec, n, kPolarity, sid::kChirpPolarity);
      return false;
    }
  }
  // These words select a column in the lambda below: "tone" reads rToneFreq, "tsql" and "ctone"
  // read cToneFreq, "dtcs" reads DtcsCode and "rxdtcs" reads RxDtcsCode. An empty word means no
  // tone.
  std::string tx, rx;  // "Tone", "DTCS" or "" per side
  if (mode.empty()) {
  } else if (mode == "tone") {
    tx = "tone";
  } else if (mode == "tsql") {
    tx = rx = "tsql";
  } else if (mode == "dtcs") {
    // Both sides share DtcsCode, yet may end with different stored indexes, since each applies its
    // own polarity letter.
    tx = rx = "dtcs";
  } else if (mode == "cross") {
    const std::string cross = Has(kCrossMode) ? Lower(Trim(Field(rec, kCrossMode))) : "tone->tone";
    const std::size_t arrow = cross.find("->");
    // "tone->dtcs" has its arrow at 4, so the sides are "tone" and "dtcs". "->tone" gives an empty
    // transmit side, which is allowed. Without an arrow both become "?", which the check below
    // refuses.
    tx = arrow == std::string::npos ? "?" : cross.substr(0, arrow);
    rx = arrow == std::string::npos ? "?" : cross.substr(arrow + 2);
    auto ok = [](const std::string& s) { return s.empty() || s == "tone" || s == "dtcs"; };
    if (!ok(tx) || !ok(rx)) {
      Refuse(rec, n, kCrossMode, sid::kChirpCrossMode);
      return false;
    }
    // Renamed after the check, because the receive side of Cross has its own code and tone
    // columns.
    if (rx == "dtcs") rx = "rxdtcs";
    if (rx == "tone") rx = "ctone";
  } else if (mode == "tsql-r" || mode == "dtcs-r") {
    Refuse(rec, n, kTone, sid::kChirpReverse);
    return false;
  } else {
    Refuse(rec, n, kTone, sid::kChirpToneMode);
    return false;
  }
  // Which column each side's tone comes from.
  auto side = [&](const std::string& how, bool transmit) -> std::optional<Side> {
    const char letter = polarity[transmit ? 0 : 1];
    const int radio = transmit ? hw_.dcsTransmitPolarity : hw_.dcsReceivePolarity;
    Side s;
    if (how.empty()) return s;
    if (how == "tone" || how == "tsql" || how == "ctone") {
      const auto i = Ctcss(rec, n, how == "tone" ? kRTone : kCTone);
      if (!i) return std::nullopt;
      s.kind = ToneKind::Ctcss;
      s.ctcss = *i;
    } else {
      const auto i = Dcs(rec, n, how == "rxdtcs" ? kRxDtcs : kDtcs, letter, radio);
      if (!i) return std::nullopt;
      s.kind = ToneKind::Dcs;
      s.dcs = *i;
    }
    return s;
  };
  const auto enc = side(tx, true);
  if (!enc) return false;
  const auto dec = side(rx, false);
  if (!dec) return false;
  e.encodeKind = enc->kind;
  // Only the index of the kind in use is overwritten; the other one keeps its earlier value.
  if (enc->kind == ToneKind::Ctcss) e.encodeCtcss = enc->ctcss;
  if (enc->kind == ToneKind::Dcs) e.encodeDcs = enc->dcs;
  e.decodeKind = dec->kind;
  if (dec->kind == ToneKind::Ctcss) e.decodeCtcss = dec->ctcss;
  if (dec->kind == ToneKind::Dcs) e.decodeDcs = dec->dcs;
  return true;
}

// Builds a draft of channel n and goes on after a refused field, so that one pass reports the
// problems of the whole row. Each failure clears ok and adds a refusal; Run relies on the two
// going together.
void ChirpImporter::ImportRow(const CsvRecord& rec, int n, std::optional<double> maxPower) {
  const ChannelEntry& stored = doc_.Channels().Entry(n);
  ChannelEntry e;
  // A channel in use starts from its stored values, which is how settings without a column
  // survive. An unused one starts from defaults, so old contents of the slot do not come back.
  if (stored.inUse) {
    e = stored;
  } else {
    e.tag = DefaultTag(n);
    e.rx = e.tx = hw_.band == Band::Uhf ? 450.0 : 150.0;
  }
  e.inUse = true;
  bool ok = true;

  if (Has(kName)) {
    std::string name = Field(rec, kName);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const std::vector<std::string> chars = csv::Utf8Characters(name);
    std::string tag;
    // Characters past the tag length are cut without being checked. "Repeater 1" becomes
    // "REPEATER" and is listed as a name change.
    for (std::size_t i = 0; i < chars.size() && i < csv::kTagCharacters; ++i) {
      const char c = csv::TagCharacter(chars[i]);
      if (!c) {
        Refuse(rec, n, kName, sid::kCsvTagChar, csv::Shown(chars[i]));
        ok = false;
        break;
      }
      tag += c;
    }
    if (ok && tag != name) result_.nameChanges.push_back({n, name, tag});
    // The radio pads tags with blanks; the same text keeps the stored tag.
    if (!stored.inUse || TagWithoutPadding(stored.tag) != tag) e.tag = tag;
  }

  // TStep decides just which family is tried first. A step that matches neither within 1 Hz, or
  // cannot be read, is no error and leaves the channel's own family preferred.
  int preferred = e.rxFamily;
  if (Has(kTStep)) {
    const auto step = NumberOf(Field(rec, kTStep), decimalComma_);
    for (int fam : {0, 1})
      if (step && std::abs(*step * 1000.0 - StepHz(fam, hw_.spacing)) < 1.0) preferred = fam;
  }
  const auto rx = ChirpMhz(Field(rec, kFrequency), decimalComma_);
  bool rxOk = false;
  if (!rx) {
    Refuse(rec, n, kFrequency, sid::kCsvNotFrequency);
  } else {
    rxOk = TakeFrequency(rec, n, kFrequency, *rx, false, preferred, 0, e.rx, e.rxFamily);
  }
  ok = ok && rxOk;

  // Without a Duplex column a channel in use keeps its transmit side, a new
  // one is simplex.
  if (Has(kDuplex) || !stored.inUse) {
    const std::string duplex = Lower(Trim(Field(rec, kDuplex)));
    std::optional<double> tx;
    int col = kOffset;
    if (duplex.empty()) {
      // Simplex starts from the stored receive frequency, but still has to pass the transmit
      // coding, which may need another family. A refusal then points at Frequency, as Offset plays
      // no part.
      tx = e.rx;
      col = kFrequency;
      e.txInhibit = false;
    } else if (duplex == "off") {
      e.txInhibit = true;
      e.tx = e.rx;
    } else if (duplex == "+" || duplex == "-" || duplex == "split") {
      e.txInhibit = false;
      const auto offset = ChirpMhz(Field(rec, kOffset), decimalComma_);
      if (!offset) {
        Refuse(rec, n, kOffset, sid::kCsvNotFrequency);
        ok = false;
      } else {
        // Offset is the transmit frequency for "split" and a distance otherwise: 146.94 with "-"
        // and 0.6 gives 146.34.
        tx = duplex == "split" ? *offset : duplex == "+" ? e.rx + *offset : e.rx - *offset;
      }
    } else {
      Refuse(rec, n, kDuplex, sid::kChirpDuplex);
      ok = false;
    }
    // Skipped when the receive frequency failed, since the transmit one may derive from it and a
    // second message would mislead. The call stands before && ok so that it still runs, and can
    // report, after an earlier failure.
    if (tx && rxOk)
      ok = TakeFrequency(rec, n, col, *tx, true, e.txFamily, e.rx, e.tx, e.txFamily) && ok;
  }

  if (Has(kTone)) ok = TakeTones(rec, n, e) && ok;
  // The flag is kept only while both sides use DCS, so a tone change in the file can clear it.
  if (!(e.encodeKind == ToneKind::Dcs && e.decodeKind == ToneKind::Dcs)) e.vexo = false;

  if (Has(kMode)) {
    const std::string mode = Lower(Trim(Field(rec, kMode)));
    if (mode == "fm" || mode == "nfm") {
      e.narrow = mode == "nfm";
    } else {
      Refuse(rec, n, kMode, sid::kChirpMode);
      ok = false;
    }
  }

  if (Has(kSkip)) {
    const std::string skip = Lower(Trim(Field(rec, kSkip)));
    if (skip == "s") {
      e.scanCode = 0;
    } else if (skip.empty() || skip == "p") {
      // Code 0 is a channel outside both scan lists. The file cannot say which list is meant, so a
      // nonzero code is kept and 0 becomes 1.
      if (e.scanCode == 0) e.scanCode = 1;
      // A file may mark one priority channel; the second is refused with the number of the first.
      if (skip == "p" && priority_) {
        Refuse(rec, n, kSkip, sid::kChirpPriorityTwice, std::to_string(priority_));
        ok = false;
      } else if (skip == "p") {
        priority_ = n;
        priorityRow_ = rec.row;
      }
    } else {
      Refuse(rec, n, kSkip, sid::kChirpSkip);
      ok = false;
    }
  }

  if (Has(kPower) && maxPower && !Trim(Field(rec, kPower)).empty()) {
    const auto w = Watts(Field(rec, kPower), decimalComma_);
    // Strictly below the highest: with 50W and 5W in the file the 5W row is low power, and with 5W
    // throughout no row is. An empty Power field keeps the channel's setting.
    e.lowPower = w && *w < *maxPower;
  }
  if (ok) drafts_[n] = e;
}

// Checks the file from the outside in: quoting, emptiness, header, row count, power levels,
// locations, then single rows. The early stages stop the later ones, because those would misread
// the file. Rows are checked to the end, so their refusals appear together.
CsvImportResult ChirpImporter::Run(std::string_view csv, ChannelTable& out) {
  result_.format = CsvFormat::kChirp;
  const char separator = DetectCsvSeparator(CsvHeaderLine(csv));
  // With a separator other than a comma, the comma is free to be a decimal sign, and NumberOf then
  // accepts it as well as the point.
  decimalComma_ = separator != ',';
  CsvParse parsed = ParseCsv(csv, separator, true);
  std::vector<CsvRecord> rows;
  // Drops blank lines, so they count neither as the header nor as channels. The row numbers were
  // set by the parser and do not shift.
  for (CsvRecord& r : parsed.records)
    if (!(r.fields.size() == 1 && Trim(r.fields[0]).empty())) rows.push_back(std::move(r));
  auto refuseFile = [&](int row, int reason, std::string arg = {}) {
    refusals_.push_back({row, 0, {}, {}, reason, std::move(arg)});
  };
  if (!parsed.ok) {
    refuseFile(parsed.unclosedRow, sid::kCsvQuoteOpen);
  } else if (rows.empty()) {
    refuseFile(1, sid::kCsvEmpty);
  } else if (ReadHeader(rows[0])) {
    const std::vector<CsvRecord> body(rows.begin() + 1, rows.end());
    if (body.empty()) {
      refuseFile(rows[0].row, sid::kCsvNoRows);
    } else if (body.size() > ChannelTable::kChannels) {
      refuseFile(body.back().row, sid::kCsvRowCount, std::to_string(body.size()));
    } else {
      // The power levels first: a row below the file's highest is low power.
      std::optional<double> maxPower;
      // One unreadable power leaves the highest level in doubt, so the rows are then not imported
      // at all and just the power refusals are shown.
      bool powerOk = true;
      for (const CsvRecord& rec : body) {
        if (!Has(kPower) || Trim(Field(rec, kPower)).empty()) continue;
        const auto w = Watts(Field(rec, kPower), decimalComma_);
        if (!w) {
          Refuse(rec, 0, kPower, sid::kChirpPower);
          powerOk = false;
        } else if (!maxPower || *w > *maxPower) {
          maxPower = w;
        }
      }
      // Locations are read ahead because a 0 in any row, even the last, shifts them all: 0, 1, 2
      // become channels 1, 2, 3.
      std::vector<std::optional<int>> locations;
      for (const CsvRecord& rec : body) {
        const std::string text = Field(rec, kLocation);
        locations.push_back(csv::WholeNumber(text, 0, 9999));
        if (locations.back() == 0) result_.zeroBased = true;
      }
      for (std::size_t i = 0; i < body.size() && powerOk; ++i) {
        const CsvRecord& rec = body[i];
        const int n = locations[i] ? *locations[i] + (result_.zeroBased ? 1 : 0) : -1;
        // A row must reach the rightmost column that is known, not the full header width. With
        // Skip at index 14 as the last known one, 15 fields are enough.
        if (rec.fields.size() <
            static_cast<std::size_t>(*std::max_element(position_.begin(), position_.end())) + 1) {
          refuseFile(
              rec.row, sid::kCsvFieldCount,
              std::to_string(rec.fields.size()) + " / " + std::to_string(rows[0].fields.size()));
        } else if (n < 1 || n > ChannelTable::kChannels) {
          Refuse(rec, 0, kLocation, sid::kChirpLocation);
        } else if (rowOf_[n]) {
          Refuse(rec, 0, kLocation, sid::kCsvChannelTwice);
        } else {
          // Claimed before the row is checked, so a duplicate is noticed even when the first row
          // is refused.
          rowOf_[n] = rec.row;
          ImportRow(rec, n, maxPower);
        }
      }
    }
  }
  // The power pass ran before the rows, so refusals are not yet in file order. The stable sort
  // keeps the order of checks within a row.
  std::stable_sort(refusals_.begin(), refusals_.end(),
                   [](const CsvRefusal& a, const CsvRefusal& b) { return a.row < b.row; });
  result_.refusals = std::move(refusals_);
  // Returns before out is assigned, which makes the import all or nothing.
  if (!result_.refusals.empty()) return result_;

  const ChannelTable& before = doc_.Channels();
  ChannelTable table = before;
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    if (rowOf_[n]) {
      // The draft is present here: a row that left none also left a refusal, and Run has returned
      // above.
      table.Entry(n) = *drafts_[n];
      result_.channelsInFile.push_back(n);
    } else {
      // Only the flag is cleared; the slot's other values stay in the table.
      table.Entry(n).inUse = false;
    }
  }
  // A row marked P is the priority channel; without one the priority
  // channel stays where it has a row.
  if (priority_) {
    table.priorityChannel = priority_;
  } else if (table.priorityChannel && !rowOf_[table.priorityChannel]) {
    table.priorityChannel = 0;
  }
  // A scan channel that has no row is now unused, so the reference to it is dropped.
  if (table.dialScanChannel && !rowOf_[table.dialScanChannel]) table.dialScanChannel = 0;
  result_.ok = true;
  result_.changed = !(table.channels == before.channels) ||
                    table.priorityChannel != before.priorityChannel ||
                    table.dialScanChannel != before.dialScanChannel;
  out = table;
  return result_;
}

}  // namespace

CsvImportResult CheckChirpCsv(std::string_view csv, const DocumentData& doc, ChannelTable& table) {
  return ChirpImporter(doc).Run(csv, table);
}

}  // namespace rp58
