#include "document/channel_csv.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "image/tone_text.h"

namespace rp58 {

namespace {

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

constexpr std::array<const char*, kColumns> kHeader = {"Channel",
                                                       "In use",
                                                       "Tag",
                                                       "Receive (MHz)",
                                                       "Receive step (kHz)",
                                                       "Transmit (MHz)",
                                                       "Transmit step (kHz)",
                                                       "Transmit inhibit",
                                                       "Narrow",
                                                       "Decode tone",
                                                       "Encode tone",
                                                       "RX power save",
                                                       "TX power save",
                                                       "Low power",
                                                       "Scan A",
                                                       "Scan B",
                                                       "Time-out timer",
                                                       "Squelch (0-15)",
                                                       "ANI",
                                                       "Busy lockout (0 none/1 BCLO/2 BTLO)",
                                                       "VEXO",
                                                       "Priority channel",
                                                       "Dial-scan channel",
                                                       "2-tone pair (0 none/1-16)",
                                                       "2-tone secondary",
                                                       "Carried value (0-15)"};

constexpr double kFreqTolerance = 5e-7;  // MHz; frequencies are whole Hz

std::string Quote(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos && !field.empty() &&
      field.front() != ' ' && field.back() != ' ')
    return field;
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

template <class Fields>
void AppendRecord(std::string& out, const Fields& fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    first = false;
    out += Quote(f);
  }
  out += "\r\n";
}

std::string Mhz(double f) {
  std::string s = Format("%.6f", f);
  while (s.size() > 1 && s.back() == '0' && s[s.size() - 2] != '.') s.pop_back();
  return s;
}

std::string StepKhz(int family, int spacing) {
  const int hz = StepHz(family, spacing);
  std::string s = Format("%.3f", hz / 1000.0);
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

std::string ToneField(const Tone& t) {
  if (!IsListedTone(t)) return Format("#%d", EncodeTone(t.kind, t.dcs, t.ctcss));
  std::string s = ToneText(t);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Flag(bool v) { return v ? "1" : "0"; }

std::string Trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

bool ParseInt(const std::string& text, int lo, int hi, int& out) {
  const std::string t = Trimmed(text);
  int v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || t.empty() || v < lo || v > hi)
    return false;
  out = v;
  return true;
}

bool ParseDouble(const std::string& text, double& out) {
  const std::string t = Trimmed(text);
  if (t.empty()) return false;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
  char* end = nullptr;
  out = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(out);
}

// The radio pads tags with blanks; the list shows them without.
std::string TrimTag(std::string tag) {
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  return tag;
}

std::string PadTag(std::string tag) {
  tag.resize(8, ' ');
  return tag;
}

}  // namespace

bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& records) {
  records.clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // BOM from spreadsheets
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, fieldStarted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"' && field.empty()) {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
      fieldStarted = true;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      record.push_back(std::move(field));
      field.clear();
      records.push_back(std::move(record));
      record.clear();
      fieldStarted = false;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) return false;
  if (fieldStarted || !field.empty() || !record.empty()) {
    record.push_back(std::move(field));
    records.push_back(std::move(record));
  }
  return true;
}

std::string ExportChannelsCsv(const DocumentData& doc) {
  std::string out;
  AppendRecord(out, std::vector<std::string>(kHeader.begin(), kHeader.end()));
  const int sp = doc.hardware.spacing;
  for (int n = 1; n <= ChannelTable::kChannels; ++n) {
    const ChannelEntry& e = doc.channels.Entry(n);
    const std::array<std::string, kColumns> f = {std::to_string(n),
                                                 Flag(e.inUse),
                                                 TrimTag(e.tag),
                                                 Mhz(e.rx),
                                                 StepKhz(e.rxFamily, sp),
                                                 Mhz(e.tx),
                                                 StepKhz(e.txFamily, sp),
                                                 Flag(e.txInhibit),
                                                 Flag(e.narrow),
                                                 ToneField(e.DecodeTone()),
                                                 ToneField(e.EncodeTone()),
                                                 Flag(e.rxPowerSave),
                                                 Flag(e.txPowerSave),
                                                 Flag(e.lowPower),
                                                 Flag(e.scanCode & 1),
                                                 Flag(e.scanCode & 2),
                                                 Flag(e.txTimeout),
                                                 std::to_string(e.squelchLevel),
                                                 Flag(e.ani),
                                                 std::to_string(e.busyLockout),
                                                 Flag(e.vexo),
                                                 Flag(doc.channels.priorityChannel == n),
                                                 Flag(doc.channels.dialScanChannel == n),
                                                 std::to_string(e.primaryPair),
                                                 Flag(e.twoToneSecondary),
                                                 std::to_string(e.carriedValue)};
    AppendRecord(out, f);
  }
  return out;
}

std::string CsvImportResult::Message() const {
  if (ok) return {};
  const std::string where =
      channel ? Format("Row %d (channel %d)", row, channel) : Format("Row %d", row);
  if (column.empty()) return where + ": " + reason;
  return Format("%s, column \"%s\": \"%s\" - %s", where.c_str(), column.c_str(), text.c_str(),
                reason.c_str());
}

CsvImportResult ImportChannelsCsv(std::string_view csv, DocumentData& doc) {
  CsvImportResult r;
  std::vector<std::vector<std::string>> rows;
  if (!ParseCsv(csv, rows)) {
    r.reason = "a quoted field is not closed";
    return r;
  }
  while (!rows.empty() && rows.back().size() == 1 && Trimmed(rows.back()[0]).empty())
    rows.pop_back();
  if (rows.empty()) {
    r.row = 1;
    r.reason = "the file is empty";
    return r;
  }
  for (int c = 0; c < kColumns; ++c) {
    if (static_cast<int>(rows[0].size()) <= c || Trimmed(rows[0][c]) != kHeader[c]) {
      r.row = 1;
      r.column = kHeader[c];
      r.text = static_cast<int>(rows[0].size()) > c ? rows[0][c] : "";
      r.reason = "the header does not match; export a channel list to see the expected columns";
      return r;
    }
  }
  if (rows.size() != 1 + ChannelTable::kChannels) {
    r.row = static_cast<int>(rows.size());
    r.reason = Format("expected 16 channel rows, found %d", static_cast<int>(rows.size()) - 1);
    return r;
  }

  const HardwareSettings& hw = doc.hardware;
  const int li = hw.LimitIndex();
  ChannelTable table = doc.channels;
  int priority = 0, dialScan = 0;
  std::array<bool, ChannelTable::kChannels + 1> seen{};

  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const int line = static_cast<int>(i) + 1;
    // Records the refused field; returns false so checks read "if (!ok) return r".
    auto refuse = [&](int col, std::string why) {
      r.row = line;
      r.column = kHeader[col];
      r.text = col < static_cast<int>(row.size()) ? row[col] : "";
      r.reason = std::move(why);
      return false;
    };
    if (row.size() != kColumns) {
      r.row = line;
      r.reason = Format("expected %d fields, found %d", kColumns, static_cast<int>(row.size()));
      return r;
    }
    int n = 0;
    if (!ParseInt(row[kChannel], 1, 16, n)) {
      refuse(kChannel, "not a channel number 1 to 16");
      return r;
    }
    if (seen[n]) {
      refuse(kChannel, "this channel appears twice");
      return r;
    }
    seen[n] = true;
    r.channel = n;
    ChannelEntry e = table.Entry(n);

    int v = 0;
    auto flag = [&](int col, bool& out) {
      if (!ParseInt(row[col], 0, 1, v)) return false;
      out = v != 0;
      return true;
    };
    bool inUse, txInhibit, narrow, rxSave, txSave, lowPower, scanA, scanB, tot, ani, vexo, pri,
        dial, twoS;
    const std::pair<int, bool*> flags[] = {
        {kInUse, &inUse},   {kTxInhibit, &txInhibit}, {kNarrow, &narrow},
        {kRxSave, &rxSave}, {kTxSave, &txSave},       {kLowPower, &lowPower},
        {kScanA, &scanA},   {kScanB, &scanB},         {kTot, &tot},
        {kAni, &ani},       {kVexo, &vexo},           {kPriority, &pri},
        {kDialScan, &dial}, {kTwoToneS, &twoS}};
    for (const auto& [col, out] : flags)
      if (!flag(col, *out)) {
        refuse(col, "must be 0 or 1");
        return r;
      }

    std::string tag = row[kTag];
    if (tag.size() > 8) {
      refuse(kTag, "a tag has at most 8 characters");
      return r;
    }
    for (char& c : tag) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (kTagCharset.find(c) == std::string_view::npos) {
        refuse(kTag, "only 0-9, A-Z, blank and ()+-=*/[\\]:_ are allowed in a tag");
        return r;
      }
    }

    auto frequency = [&](int col, int stepCol, double& f, int& family) -> bool {
      if (!ParseDouble(row[col], f)) return refuse(col, "not a frequency in MHz");
      if (f < kLowerLimit[li] - kFreqTolerance || f > kUpperLimit[li] + kFreqTolerance) {
        return refuse(col, Format("outside the band's limits %.1f to %.1f MHz", kLowerLimit[li],
                                  kUpperLimit[li]));
      }
      const std::string step = Trimmed(row[stepCol]);
      if (step == StepKhz(0, hw.spacing)) {
        family = 0;
      } else if (step == StepKhz(1, hw.spacing)) {
        family = 1;
      } else {
        return refuse(stepCol,
                      Format("the step must be %s or %s kHz for this radio's channel spacing",
                             StepKhz(0, hw.spacing).c_str(), StepKhz(1, hw.spacing).c_str()));
      }
      return true;
    };
    double rx = 0, tx = 0;
    int rxFamily = 0, txFamily = 0;
    if (!frequency(kRx, kRxStep, rx, rxFamily)) return r;
    if (!frequency(kTx, kTxStep, tx, txFamily)) return r;
    {
      std::uint8_t raw[12] = {};
      ChannelRecord rec(raw);
      EncodeRxFrequency(rec, rx, rxFamily, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
      const double back =
          DecodeRxFrequency(rec, rxFamily, hw.spacing, hw.band, hw.firstIf, hw.UpperInjection());
      if (std::abs(back - rx) > kFreqTolerance) {
        refuse(kRx, Format("the radio cannot store this frequency with a %s kHz step (nearest: %s)",
                           StepKhz(rxFamily, hw.spacing).c_str(), Mhz(back).c_str()));
        return r;
      }
      // Hold the value as the radio's code decodes, as a loaded file would:
      // the derived offsets depend on its last bits.
      rx = back;
      EncodeTxFrequency(rec, tx, txFamily, hw.spacing, hw.band);
      bool inhibit = false;
      const double txBack = DecodeTxFrequency(rec, txFamily, hw.spacing, hw.band, rx, li, inhibit);
      if (std::abs(txBack - tx) > kFreqTolerance || inhibit) {
        refuse(kTx, Format("the radio cannot store this frequency with a %s kHz step (nearest: %s)",
                           StepKhz(txFamily, hw.spacing).c_str(), Mhz(txBack).c_str()));
        return r;
      }
      tx = txBack;
    }

    auto tone = [&](int col, Tone& t) -> bool {
      const std::string text = Trimmed(row[col]);
      if (!text.empty() && text[0] == '#') {
        int byte = 0;
        if (ParseInt(text.substr(1), 0, 255, byte) &&
            !IsListedTone(DecodeTone(static_cast<std::uint8_t>(byte)))) {
          t = DecodeTone(static_cast<std::uint8_t>(byte));
          return true;
        }
        return refuse(col, "a stored code \"#n\" is only kept for codes no tone list names");
      }
      if (!ParseToneText(text, t))
        return refuse(col, "not a tone: use \"-------\", \"C- 67.0\" (CTCSS) or \"D-023\" (DCS)");
      return true;
    };
    Tone dec, enc;
    if (!tone(kDecode, dec) || !tone(kEncode, enc)) return r;
    if (vexo && !(dec.kind == ToneKind::Dcs && enc.kind == ToneKind::Dcs)) {
      refuse(kVexo, "VEXO needs DCS on both decode and encode");
      return r;
    }

    int squelch = 0, lockout = 0, pair = 0, carried = 0;
    if (!ParseInt(row[kSquelch], 0, 15, squelch)) {
      refuse(kSquelch, "must be a number 0 to 15");
      return r;
    }
    if (!ParseInt(row[kBusyLockout], 0, 2, lockout)) {
      refuse(kBusyLockout, "must be 0, 1 or 2");
      return r;
    }
    if (!ParseInt(row[kPair], 0, 16, pair)) {
      refuse(kPair, "must be a number 0 to 16");
      return r;
    }
    if (!ParseInt(row[kCarried], 0, 15, carried)) {
      refuse(kCarried, "must be a number 0 to 15");
      return r;
    }
    if (pri) {
      if (priority) {
        refuse(kPriority, Format("channel %d is already the priority channel", priority).c_str());
        return r;
      }
      priority = n;
    }
    if (dial) {
      if (dialScan) {
        refuse(kDialScan, "only one channel can be the dial-scan channel");
        return r;
      }
      dialScan = n;
    }

    e.inUse = inUse;
    if (PadTag(e.tag) != PadTag(tag)) e.tag = tag;
    // Keep the held value when the text names the same frequency, so an
    // unchanged list leaves the document unmodified.
    if (std::abs(e.rx - rx) > kFreqTolerance) e.rx = rx;
    if (std::abs(e.tx - tx) > kFreqTolerance) e.tx = tx;
    e.rxFamily = rxFamily;
    e.txFamily = txFamily;
    e.txInhibit = txInhibit;
    e.narrow = narrow;
    if (!(e.DecodeTone() == dec)) {
      e.decodeKind = dec.kind;
      if (dec.kind == ToneKind::Ctcss) e.decodeCtcss = dec.ctcss;
      if (dec.kind == ToneKind::Dcs) e.decodeDcs = dec.dcs;
    }
    if (!(e.EncodeTone() == enc)) {
      e.encodeKind = enc.kind;
      if (enc.kind == ToneKind::Ctcss) e.encodeCtcss = enc.ctcss;
      if (enc.kind == ToneKind::Dcs) e.encodeDcs = enc.dcs;
    }
    e.rxPowerSave = rxSave;
    e.txPowerSave = txSave;
    e.lowPower = lowPower;
    e.scanCode = (scanB ? 2 : 0) | (scanA ? 1 : 0);
    e.txTimeout = tot;
    e.squelchLevel = squelch;
    e.ani = ani;
    e.busyLockout = lockout;
    e.vexo = vexo;
    e.primaryPair = pair;
    e.twoToneSecondary = twoS;
    e.carriedValue = carried;
    table.Entry(n) = e;
  }
  table.priorityChannel = priority;
  table.dialScanChannel = dialScan;

  r.ok = true;
  r.changed = !(table.channels == doc.channels.channels) ||
              table.priorityChannel != doc.channels.priorityChannel ||
              table.dialScanChannel != doc.channels.dialScanChannel;
  doc.channels = table;
  return r;
}

}  // namespace rp58
