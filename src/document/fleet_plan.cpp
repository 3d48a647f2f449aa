/*
 * Turns a plan's CSV text into rows of per-radio values and puts one row's values into a document.
 * Loading resolves the header first, then tests each row on its own copy of the document,
 * gathering refusals as it goes; the rows are kept only when there are none. Channel values are
 * checked and applied the same way: the document's channels are exported as CSV, the cells
 * replaced, and the result imported again, so the import's rules decide in both places. A caller
 * loads once, then finds and applies a row for each radio.
 */
#include "document/fleet_plan.h"
#include "base/text.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "base/string_table.h"
#include "document/csv_records.h"
#include "image/codecs.h"
#include "image/signalling_settings.h"

namespace rp58 {

namespace {

constexpr long long kMaxPosition = 1000000;
constexpr std::size_t kMaxAniDigits = layout::kAniCodeMaxDigits;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The channel CSV's column names, from its own header.
std::vector<std::string> ChannelColumns(const DocumentData& doc) {
  const CsvParse parsed = ParseCsv(ExportChannelsCsv(doc));
  return parsed.records.empty() ? std::vector<std::string>{} : parsed.records[0].fields;
}

// "Receive (MHz)" answers to "receive (mhz)" and "receive".
std::optional<std::string> MatchColumn(const std::vector<std::string>& columns,
                                       const std::string& name) {
  const std::string want = Lower(Trim(name, " \t"));
  for (std::size_t c = 1; c < columns.size(); ++c) {  // not "Channel"
    const std::string full = Lower(columns[c]);
    // A name without a unit has no " (", so find gives npos and the bare name equals the full one.
    const std::string bare = Trim(full.substr(0, full.find(" (")), " \t");
    if (want == full || want == bare) return columns[c];
  }
  return std::nullopt;
}

// '0' is let through by itself because a nibble of 0 is otherwise taken to mean that the character
// is not on the keypad.
bool KeypadCode(const std::string& code) {
  if (code.empty() || code.size() > kMaxAniDigits) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return c == '0' || KeypadCharToNibble(c) != 0;
  });
}

// The length and digit checks come before stoll, so it can neither throw nor overflow. Leading
// zeros pass within 7 characters: "0000012" gives 12, while "0" and "1000001" fail the range
// check.
std::optional<long long> PositionOf(const std::string& text) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const long long n = std::stoll(text);
  if (n < 1 || n > kMaxPosition) return std::nullopt;
  return n;
}

enum class Column { kSerial, kPosition, kAni, kLabel, kChannel };

// The channel and channelColumn members are filled only for kChannel; name keeps the plan's own
// spelling for messages.
struct HeaderColumn {
  Column kind;
  std::string name;
  int channel = 0;
  std::string channelColumn;
};

// The channel CSV as export writes it for `doc`, with `fields` put in.
std::string WithFields(const DocumentData& doc, const std::vector<FleetPlanField>& fields) {
  CsvParse parsed = ParseCsv(ExportChannelsCsv(doc));
  std::vector<CsvRecord>& records = parsed.records;
  const std::vector<std::string>& header = records[0].fields;
  for (const FleetPlanField& f : fields) {
    const auto at = std::find(header.begin(), header.end(), f.column);
    // Record 0 is the header, so a channel's number is also its record index: channel 3 is
    // records[3]. A field whose column or channel the export lacks is passed over without a
    // message.
    if (at == header.end() || f.channel < 1 || f.channel >= static_cast<int>(records.size()))
      continue;
    records[static_cast<std::size_t>(f.channel)].fields[static_cast<std::size_t>(at - header.begin())] =
        f.value;
  }
  std::string out;
  for (const CsvRecord& r : records) {
    if (r.fields.size() > 1 || (!r.fields.empty() && !r.fields[0].empty())) AppendCsvRecord(out, r.fields);
  }
  return out;
}

}  // namespace

std::string FleetPlanCheck::Message() const {
  CsvImportResult r;
  r.refusals = problems;
  return r.Message();
}

// Clearing the rows first means that each early return leaves an empty plan rather than the
// previous one.
FleetPlanCheck FleetPlan::Load(std::string_view csv, const DocumentData& doc) {
  rows_.clear();
  FleetPlanCheck check;
  auto refuse = [&check](int row, const std::string& column, const std::string& text, int reason,
                         std::string arg = {}) {
    check.problems.push_back(CsvRefusal{row, 0, column, text, reason, std::move(arg)});
  };
  const CsvParse parsed = ParseCsv(csv);
  if (!parsed.ok) {
    refuse(parsed.unclosedRow, {}, {}, sid::kCsvQuoteOpen);
    return check;
  }
  std::vector<CsvRecord> records = parsed.records;
  // Only blank records at the end are dropped. One between rows stays and is refused, for its
  // field count or for its lack of a key.
  while (!records.empty() && records.back().fields.size() == 1 && Trim(records.back().fields[0], " \t").empty())
    records.pop_back();
  if (records.empty()) {
    refuse(1, {}, {}, sid::kCsvEmpty);
    return check;
  }

  const std::vector<std::string> channelColumns = ChannelColumns(doc);
  std::vector<HeaderColumn> header;
  bool keyed = false;
  for (const std::string& raw : records[0].fields) {
    const std::string name = Trim(raw, " \t");
    const std::string lower = Lower(name);
    HeaderColumn h{Column::kChannel, name, 0, {}};
    if (lower == "serial") {
      h.kind = Column::kSerial;
    } else if (lower == "position") {
      h.kind = Column::kPosition;
    } else if (lower == "ani") {
      h.kind = Column::kAni;
    } else if (lower == "label") {
      h.kind = Column::kLabel;
    } else {
      const std::size_t dot = name.find('.');
      // PositionOf already rules out 0, signs and other text, so only the upper bound is left to
      // check. "3.Tag" splits at the first dot into channel 3 and column "Tag".
      const std::optional<long long> channel =
          dot == std::string::npos ? std::nullopt : PositionOf(name.substr(0, dot));
      const std::optional<std::string> column =
          dot == std::string::npos ? std::nullopt : MatchColumn(channelColumns, name.substr(dot + 1));
      if (!channel || *channel > ChannelTable::kChannels || !column) {
        refuse(1, name, name, sid::kPlanUnknownColumn);
        // The skipped column leaves header shorter than the records, which does no harm because
        // any header problem ends Load before the rows are read.
        continue;
      }
      h.channel = static_cast<int>(*channel);
      h.channelColumn = *column;
    }
    // Comparing the resolved channel and column as well catches the same field under two
    // spellings, such as "5.Receive" and "05.receive (mhz)".
    for (const HeaderColumn& other : header) {
      if (Lower(other.name) == lower || (h.kind == Column::kChannel && other.kind == Column::kChannel &&
                                          other.channel == h.channel &&
                                          other.channelColumn == h.channelColumn))
        refuse(1, name, name, sid::kPlanColumnTwice);
    }
    keyed = keyed || h.kind == Column::kSerial || h.kind == Column::kPosition;
    header.push_back(std::move(h));
  }
  if (!keyed) refuse(1, {}, {}, sid::kPlanNoKeyColumn);
  if (!check.problems.empty()) return check;

  std::map<std::string, int> serialRows;
  std::map<long long, int> positionRows;
  std::vector<FleetPlanRow> rows;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const CsvRecord& rec = records[i];
    if (rec.fields.size() != header.size()) {
      refuse(rec.row, {}, {}, sid::kCsvFieldCount, std::to_string(rec.fields.size()));
      continue;
    }
    FleetPlanRow row;
    row.row = rec.row;
    // The plan may have both key columns, but each row must fill exactly one of them.
    bool keyGiven = false, keyTwice = false;
    for (std::size_t c = 0; c < header.size(); ++c) {
      const HeaderColumn& h = header[c];
      const std::string text = Trim(rec.fields[c], " \t");
      switch (h.kind) {
        case Column::kSerial:
          if (text.empty()) break;
          keyTwice = keyTwice || keyGiven;
          keyGiven = true;
          row.serial = text;
          if (const auto seen = serialRows.find(text); seen != serialRows.end())
            refuse(rec.row, h.name, text, sid::kPlanRowTwice, std::to_string(seen->second));
          else
            serialRows[text] = rec.row;
          break;
        case Column::kPosition: {
          if (text.empty()) break;
          keyTwice = keyTwice || keyGiven;
          // Set before the value is checked, so a malformed position is reported as such and not
          // also as a missing key.
          keyGiven = true;
          const std::optional<long long> p = PositionOf(text);
          if (!p) {
            refuse(rec.row, h.name, text, sid::kPlanPosition);
            break;
          }
          row.position = *p;
          if (const auto seen = positionRows.find(*p); seen != positionRows.end())
            refuse(rec.row, h.name, text, sid::kPlanRowTwice, std::to_string(seen->second));
          else
            positionRows[*p] = rec.row;
          break;
        }
        // An empty cell leaves ani unset, and Apply then keeps the document's own code.
        case Column::kAni:
          if (text.empty()) break;
          if (!KeypadCode(text)) refuse(rec.row, h.name, text, sid::kPlanAniCode);
          row.ani = text;
          break;
        case Column::kLabel:
          row.label = text;
          break;
        // Trimming serves only the test for emptiness; the cell goes to the import as it was
        // written.
        case Column::kChannel:
          // An empty cell leaves the channel's field as the document has it.
          if (!text.empty()) row.fields.push_back({h.channel, h.channelColumn, h.name, rec.fields[c]});
          break;
      }
    }
    if (!keyGiven || keyTwice) refuse(rec.row, {}, {}, sid::kPlanNeedsKey);
    // Each row starts from a fresh copy of the document, so no row's values affect the check of
    // another. The trial itself is thrown away; only the refusals matter.
    DocumentData trial = doc;
    const CsvImportResult result = ImportChannelsCsv(WithFields(doc, row.fields), trial);
    for (const CsvRefusal& f : result.refusals) {
      const auto field = std::find_if(row.fields.begin(), row.fields.end(), [&f](const FleetPlanField& p) {
        return p.channel == f.channel && p.column == f.column;
      });
      // A refusal of the channel as a whole (VEXO against the tones) names
      // the first plan field of that channel.
      const auto named = field != row.fields.end()
                             ? field
                             : std::find_if(row.fields.begin(), row.fields.end(),
                                            [&f](const FleetPlanField& p) { return p.channel == f.channel; });
      // The import's row number refers to the rebuilt channel CSV, so the plan's record number is
      // given instead. The import's column name is used only when the row has no field for that
      // channel.
      refuse(rec.row, named != row.fields.end() ? named->name : f.column, f.text, f.reason, f.arg);
    }
    rows.push_back(std::move(row));
  }
  if (!check.problems.empty()) return check;
  rows_ = std::move(rows);
  check.ok = true;
  return check;
}

// Two passes let a serial match win over a position match that stands earlier in the plan. An
// empty serial and position 0 mean "not given" and are skipped, so rows keyed the other way cannot
// match by accident. Serials are compared exactly, case included. The pointer holds until the next
// Load.
const FleetPlanRow* FleetPlan::Find(const std::string& serial, long long position) const {
  for (const FleetPlanRow& r : rows_) {
    if (!serial.empty() && r.serial == serial) return &r;
  }
  for (const FleetPlanRow& r : rows_) {
    if (r.position != 0 && r.position == position) return &r;
  }
  return nullptr;
}

bool FleetPlan::Apply(const FleetPlanRow& row, DocumentData& doc) {
  if (!row.fields.empty()) {
    // The import works on a copy, so a refusal returns before the document is touched. The ANI
    // code follows only after the channels have succeeded, and on success only the channels are
    // taken from the copy.
    DocumentData trial = doc;
    if (!ImportChannelsCsv(WithFields(doc, row.fields), trial).ok) return false;
    doc.EditChannels() = trial.Channels();
  }
  if (row.ani) {
    // The record is unpacked from the image first so that its other members go back unchanged. The
    // code is not checked again here; Load has done that.
    AniRecord code = SignallingSettings::UnpackAni(doc.RawImage());
    code.code = *row.ani;
    SignallingSettings::PackAni(code, doc.EditRawImage());
  }
  return true;
}

// Gives an empty string for a row with neither ANI nor channel values; the label and the key are
// left out.
std::string FleetPlan::Describe(const FleetPlanRow& row) {
  std::string out;
  const auto add = [&out](const std::string& name, const std::string& value) {
    out += (out.empty() ? "" : "; ") + name + "=" + value;
  };
  if (row.ani) add("ANI", *row.ani);
  for (const FleetPlanField& f : row.fields) add(f.name, Trim(f.value, " \t"));
  return out;
}

}  // namespace rp58
