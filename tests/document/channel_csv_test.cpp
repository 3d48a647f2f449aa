/*
 * Checks the channel table's own CSV format, the record reader beneath it and the separator
 * detection. The usual path is to export a document, split the text into cells with Fields, alter
 * some, rebuild the text with Join and import it into a copy, then compare packed image bytes or
 * the list of refusals. Cell row 0 is the header, so in a full export index n is channel n and is
 * reported as file row n + 1. An import is all or nothing: one refusal leaves the channels as they
 * were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/string_table.h"
#include "document/channel_csv.h"
#include "document/csv_fields.h"
#include "document/csv_records.h"
#include "image/document_data.h"
#include "support/csv_test_documents.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

DocumentData Fresh(Band band) { return test::FreshDocument(band); }
DocumentData Edited(Band band, unsigned seed) { return test::EditedDocument(band, seed); }
using test::FromRandomImage;

// Takes a copy because packing writes into the document; the caller's stays as it was.
RadioImage Packed(DocumentData doc) {
  PackAll(doc);
  return doc.RawImage();
}

void ExpectSameBytes(const RadioImage& a, const RadioImage& b, const std::string& what) {
  for (std::size_t i = 0; i < kImageSize; ++i) ASSERT_EQ(a[i], b[i]) << what << ", byte " << i;
}

// Importing `csv` into `doc` succeeds, changes nothing and packs into the
// bytes the document packed into before.
void ExpectKeptAsStored(const std::string& csv, DocumentData doc, const std::string& what) {
  const RadioImage before = Packed(doc);
  const CsvImportResult r = ImportChannelsCsv(csv, doc);
  ASSERT_TRUE(r.ok) << what << "\n" << r.Message() << "\n" << csv;
  EXPECT_FALSE(r.changed) << what;
  ExpectSameBytes(Packed(doc), before, what);
}

std::vector<std::vector<std::string>> Fields(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  // Binding the loop to the records member keeps the whole temporary parse result alive, so its
  // fields can be moved out instead of copied.
  for (CsvRecord& r : ParseCsv(csv).records) rows.push_back(std::move(r.fields));
  return rows;
}

std::string Join(const std::vector<std::vector<std::string>>& rows) {
  std::string s;
  for (const auto& r : rows) AppendCsvRecord(s, r);
  return s;
}

// Finds a column by its header text so that tests do not depend on its position. An unknown name
// fails the test and yields 0, the Channel column, so the caller can still index a row.
int Column(const std::string& name) {
  const auto header = Fields(ExportChannelsCsv(Fresh(Band::Vhf)))[0];
  for (std::size_t c = 0; c < header.size(); ++c)
    if (header[c] == name) return static_cast<int>(c);
  ADD_FAILURE() << name;
  return 0;
}

TEST(ChannelCsv, EveryDocumentComesBackByteForByte) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 500; ++round) {
    const DocumentData doc = FromRandomImage(rng);
    ExpectKeptAsStored(ExportChannelsCsv(doc), doc, "random image " + std::to_string(round));
  }
  // Into another document of the same radio, every field is checked and taken.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    for (Band band : {Band::Vhf, Band::Uhf}) {
      const DocumentData doc = Edited(band, seed);
      DocumentData other = doc;
      // Resetting the channels makes exported values count as changes, which go through the checks
      // that unchanged cells skip. Edited documents are used here because a random image may hold
      // values that an edit would refuse.
      other.EditChannels().SetDefaults();
      const CsvImportResult r = ImportChannelsCsv(ExportChannelsCsv(doc), other);
      ASSERT_TRUE(r.ok) << r.Message();
      ExpectSameBytes(Packed(other), Packed(doc), "seed " + std::to_string(seed));
    }
  }
}

// What a spreadsheet writes back: numbers without trailing zeros, every
// field quoted, LF lines, a byte-order mark, the apostrophes kept or lost.
TEST(ChannelCsv, SpreadsheetFormsAreTheSameFields) {
  const DocumentData doc = Edited(Band::Vhf, 7);
  const auto rows = Fields(ExportChannelsCsv(doc));
  // Applies change to each cell, the header included, and joins the results with bare commas. It
  // adds no quotes, so change must quote any cell that holds a separator.
  auto reshaped = [&](auto change) {
    std::string s = "\xEF\xBB\xBF";
    for (const auto& r : rows) {
      for (std::size_t c = 0; c < r.size(); ++c) s += (c ? "," : "") + change(r[c]);
      s += "\n";
    }
    return s;
  };
  auto plainNumber = [](std::string f) {
    // Only cells made of digits and a point are shortened: "150.0" becomes "150" and "2.5" stays,
    // while "C- 67.0" is left as text. The point must be there, or the loop would turn "10" into
    // "1".
    if (f.find('.') != std::string::npos && f.find_first_not_of("0123456789.") == f.npos) {
      while (f.back() == '0') f.pop_back();
      if (f.back() == '.') f.pop_back();
    }
    return f;
  };
  ExpectKeptAsStored(reshaped([&](const std::string& f) {
                       return "\"" + plainNumber(f) + "\"";
                     }),
                     doc, "quoted, plain numbers");
  ExpectKeptAsStored(reshaped([&](const std::string& f) {
                       std::string g = f[0] == '\'' ? f.substr(1) : f;
                       return g.find_first_of(" ,") == g.npos ? g : "\"" + g + "\"";
                     }),
                     doc, "apostrophes lost");
}

TEST(ChannelCsv, ExportShowsAllDigitsStepsTonesAndGuardsTags) {
  DocumentData doc = Fresh(Band::Vhf);
  ChannelEntry& e = doc.EditChannels().Entry(1);
  // One 3.125 kHz step above 146.0, so all six decimals are needed; family 1 is what shows up as
  // "3.125" in the step column.
  e.rx = 146.003125;
  e.rxFamily = 1;
  e.decodeKind = ToneKind::Ctcss;
  e.decodeCtcss = 0;
  e.encodeKind = ToneKind::Dcs;
  e.encodeDcs = 0;
  e.tag = "A,\"B\"";
  doc.EditChannels().priorityChannel = 1;
  const auto lines = Fields(ExportChannelsCsv(doc));
  std::string row1;
  AppendCsvRecord(row1, lines[1]);
  EXPECT_EQ(row1,
            "1,1,\"A,\"\"B\"\"\",146.003125,3.125,150.0,2.5,0,0,C- "
            "67.0,D-023,0,0,0,1,0,0,4,0,0,0,1,0,0,0,0\r\n");
  // Tags a spreadsheet would take for a formula, number, date or time.
  struct Case {
    const char* tag;
    const char* field;
  } cases[] = {{"--CH02--", "'--CH02--"}, {"=MZ21", "'=MZ21"}, {"2+", "'2+"},
               {"1E5", "'1E5"},           {"0012", "'0012"},   {"1:30", "'1:30"},
               {"(1)", "'(1)"},           {"MAR 5", "'MAR 5"}, {" AB", "' AB"},
               {"CALL", "CALL"},          {"A+B", "A+B"},      {"", ""}};
  for (const Case& c : cases) {
    doc.EditChannels().Entry(2).tag = c.tag;
    // Row 2, cell 2 is channel 2's tag. The apostrophe is part of the cell's text, not CSV
    // quoting, so it is still there after parsing.
    EXPECT_EQ(Fields(ExportChannelsCsv(doc))[2][2], c.field) << c.tag;
  }
}

struct Refused {
  const char* column;
  const char* text;
  int reason;
  const char* arg;
};

// One changed field on channel 3 (row 4) of a fresh VHF document.
void ExpectRefused(const Refused& c) {
  const DocumentData doc = Fresh(Band::Vhf);
  auto rows = Fields(ExportChannelsCsv(doc));
  rows[3][static_cast<std::size_t>(Column(c.column))] = c.text;
  rows[1][static_cast<std::size_t>(Column("Squelch (0-15)"))] = "9";  // a change that is fine
  DocumentData target = doc;
  const CsvImportResult r = ImportChannelsCsv(Join(rows), target);
  ASSERT_FALSE(r.ok) << c.column << " " << c.text;
  ASSERT_EQ(r.refusals.size(), 1u) << r.Message();
  const CsvRefusal& f = r.refusals[0];
  EXPECT_EQ(f.row, 4);
  // A bad channel number leaves the row without a channel, so 0 is reported in its place.
  EXPECT_EQ(f.channel, std::string(c.column) == "Channel" ? 0 : 3);
  EXPECT_EQ(f.column, c.column);
  EXPECT_EQ(f.text, c.text);
  EXPECT_EQ(f.reason, c.reason) << c.column << " " << c.text;
  EXPECT_EQ(f.arg, c.arg) << c.column << " " << c.text;
  EXPECT_EQ(target.Channels().channels, doc.Channels().channels);
}

TEST(ChannelCsv, ChangedFieldsAreChecked) {
  // For 146.001 the detail is the nearest storable point: 146.0 is 1 kHz away, 146.0025 is 1.5 kHz
  // away. The literal for the two-byte letter is split before "BC" because B and C are hex digits
  // and would be read as part of the escape. Channel "2" clashes with the row above it, and VEXO
  // is refused because a fresh channel does not have DCS on both sides.
  const Refused cases[] = {
      {"Receive (MHz)", "180", sid::kCsvOutsideBand, "134.0-174.0"},
      {"Receive (MHz)", "146.001", sid::kCsvNotStorable, "146.0"},
      {"Receive (MHz)", "abc", sid::kCsvNotFrequency, ""},
      {"Receive step (kHz)", "12.5", sid::kCsvStep, "2.5 / 3.125"},
      {"Transmit (MHz)", "150.001", sid::kCsvNotStorable, "150.0"},
      {"Decode tone", "C- 68.0", sid::kCsvNotTone, ""},
      {"Encode tone", "#27", sid::kCsvStoredCode, ""},
      {"Squelch (0-15)", "16", sid::kCsvWholeNumber, "0-15"},
      {"Squelch (0-15)", "4.5", sid::kCsvWholeNumber, "0-15"},
      {"Narrow", "2", sid::kCsvFlag, ""},
      {"Tag", "ABCDEFGHI", sid::kCsvTagLength, ""},
      {"Tag", "A!", sid::kCsvTagChar, "!"},
      {"Tag", "\xC3\x84" "BC", sid::kCsvTagChar, "\xC3\x84"},
      {"Tag", "A\tB", sid::kCsvTagChar, "\\x09"},
      {"VEXO", "1", sid::kCsvVexo, ""},
      {"Busy lockout (0 none/1 BCLO/2 BTLO)", "3", sid::kCsvWholeNumber, "0-2"},
      {"Channel", "17", sid::kCsvChannelNumber, ""},
      {"Channel", "2", sid::kCsvChannelTwice, ""},
  };
  for (const Refused& c : cases) ExpectRefused(c);
  // A tone change that leaves VEXO without DCS on both sides.
  DocumentData vexo = Fresh(Band::Vhf);
  ChannelEntry& v = vexo.EditChannels().Entry(3);
  v.vexo = true;
  v.decodeKind = v.encodeKind = ToneKind::Dcs;
  auto toneRows = Fields(ExportChannelsCsv(vexo));
  // Decode stays DCS, so VEXO loses its condition through this one cell. The refusal names the
  // column that was edited, not the VEXO column, which still holds its old value.
  toneRows[3][static_cast<std::size_t>(Column("Encode tone"))] = "C- 67.0";
  const CsvImportResult t = ImportChannelsCsv(Join(toneRows), vexo);
  ASSERT_EQ(t.refusals.size(), 1u);
  EXPECT_EQ(t.refusals[0].column, "Encode tone");
  EXPECT_EQ(t.refusals[0].reason, sid::kCsvVexo);
  // A step change alone is checked against the frequency it keeps.
  DocumentData doc = Fresh(Band::Vhf);
  doc.EditChannels().Entry(3).rx = 146.0025;  // a 2.5 kHz point
  auto rows = Fields(ExportChannelsCsv(doc));
  // 146.0025 is one 2.5 kHz step above 146.0, but the 3.125 kHz points near it are 146.0 and
  // 146.003125. The step cell gets the blame because the frequency cell did not change.
  rows[3][static_cast<std::size_t>(Column("Receive step (kHz)"))] = "3.125";
  const CsvImportResult r = ImportChannelsCsv(Join(rows), doc);
  ASSERT_EQ(r.refusals.size(), 1u);
  EXPECT_EQ(r.refusals[0].column, "Receive step (kHz)");
  EXPECT_EQ(r.refusals[0].reason, sid::kCsvNotStorable);
}

// A tag of eight two-byte characters is eight characters long: it is refused
// for its first character, not for its length.
TEST(ChannelCsv, TagLengthCountsCharacters) {
  std::string tag;
  for (int i = 0; i < 8; ++i) tag += "\xC3\xA9";
  ExpectRefused({"Tag", tag.c_str(), sid::kCsvTagChar, "\xC3\xA9"});
  // Lower-case letters are taken as capitals.
  DocumentData doc = Fresh(Band::Vhf);
  auto rows = Fields(ExportChannelsCsv(doc));
  rows[4][2] = "rpt(2)";
  ASSERT_TRUE(ImportChannelsCsv(Join(rows), doc).ok);
  EXPECT_EQ(doc.Channels().Entry(4).tag, "RPT(2)");
}

// What the radio holds is kept even where an edit would be refused; a
// change elsewhere in the row is taken and leaves those values alone.
TEST(ChannelCsv, UnchangedFieldsKeepWhatTheRadioHolds) {
  DocumentData doc = Fresh(Band::Vhf);
  ChannelEntry& e = doc.EditChannels().Entry(2);
  e.rx = 146.001;          // off every step
  e.tx = 180.0;            // outside the band
  e.vexo = true;           // without DCS
  e.decodeKind = ToneKind::Ctcss;
  e.decodeCtcss = 60;      // a stored code without a tone, "#..."
  e.tag = "A";
  const std::string csv = ExportChannelsCsv(doc);
  ExpectKeptAsStored(csv, doc, "odd channel");
  auto rows = Fields(csv);
  rows[2][static_cast<std::size_t>(Column("Squelch (0-15)"))] = "11";
  // Accepted although decode still has no DCS for the VEXO flag: the channel already broke that
  // rule before the edit, unlike the one in ChangedFieldsAreChecked, where the edit breaks it.
  rows[2][static_cast<std::size_t>(Column("Encode tone"))] = "D-023";
  DocumentData target = doc;
  const CsvImportResult r = ImportChannelsCsv(Join(rows), target);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_TRUE(r.changed);
  ChannelEntry expected = e;
  expected.squelchLevel = 11;
  expected.encodeKind = ToneKind::Dcs;
  expected.encodeDcs = 0;
  EXPECT_EQ(target.Channels().Entry(2), expected);
}

TEST(ChannelCsv, EveryRefusalIsReportedUpToAScreenful) {
  const DocumentData doc = Fresh(Band::Uhf);
  auto rows = Fields(ExportChannelsCsv(doc));
  for (std::size_t n = 1; n <= 16; ++n) {
    rows[n][static_cast<std::size_t>(Column("Narrow"))] = "x";
    rows[n][static_cast<std::size_t>(Column("Squelch (0-15)"))] = "99";
  }
  DocumentData target = doc;
  const CsvImportResult r = ImportChannelsCsv(Join(rows), target);
  // Two bad cells on each of 16 rows. They come in file order and, within a row, in column order,
  // so index 1 is still row 2 and index 2 starts row 3.
  ASSERT_EQ(r.refusals.size(), 32u);
  EXPECT_EQ(r.refusals[1].row, 2);
  EXPECT_EQ(r.refusals[2].row, 3);
  const std::string english[] = {"", "Row %1", "Row %1 (channel %2)", "%1, column \"%2\": \"%3\" - %4",
                                 "%1: %2", "… and %1 more"};
  const std::string message = r.Message([&](int id) {
    // The ids from kCsvAtRow to kCsvMoreRefusals are consecutive and map to entries 1 to 5; entry
    // 0 is a filler that this branch cannot return. Other ids are reasons, of which two occur
    // here.
    if (id >= sid::kCsvAtRow && id <= sid::kCsvMoreRefusals)
      return english[id - sid::kCsvAtRow + 1];
    return std::string(id == sid::kCsvFlag ? "must be 0 or 1" : "must be a whole number %1");
  });
  std::vector<std::string> lines;
  std::istringstream in(message);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Twenty refusals are listed and the last line counts the rest: 32 - 20 = 12. Lines are joined
  // with CRLF, so getline leaves a "\r" on each but the last.
  ASSERT_EQ(lines.size(), 21u) << message;
  EXPECT_EQ(lines[0], "Row 2 (channel 1), column \"Narrow\": \"x\" - must be 0 or 1\r");
  EXPECT_EQ(lines[1], "Row 2 (channel 1), column \"Squelch (0-15)\": \"99\" - must be a whole number 0-15\r");
  EXPECT_EQ(lines[20], "… and 12 more");
  // The stored texts are the Chinese ones.
  EXPECT_EQ(r.Message().substr(0, r.Message().find('\r')),
            "第 2 行（信道 1），列“Narrow”的“x”：必须是 0 或 1");
}

TEST(ChannelCsv, OneChannelHoldsEachRole) {
  DocumentData doc = Fresh(Band::Uhf);
  doc.EditChannels().priorityChannel = 3;
  const int pri = Column("Priority channel"), dial = Column("Dial-scan channel");
  auto rows = Fields(ExportChannelsCsv(doc));
  auto two = rows;
  // Channel 3 holds the priority already, so channel 6 is the second claim. For dial scan the
  // earlier row wins, whatever the order of these assignments: channel 2 takes it and channel 9 is
  // refused with "2" as the detail.
  two[6][static_cast<std::size_t>(pri)] = "1";   // channel 6 as well
  two[9][static_cast<std::size_t>(dial)] = "1";
  two[2][static_cast<std::size_t>(dial)] = "1";
  DocumentData t = doc;
  CsvImportResult r = ImportChannelsCsv(Join(two), t);
  ASSERT_EQ(r.refusals.size(), 2u) << r.Message();
  EXPECT_EQ(r.refusals[0].row, 7);
  EXPECT_EQ(r.refusals[0].reason, sid::kCsvPriorityTaken);
  EXPECT_EQ(r.refusals[0].arg, "3");
  EXPECT_EQ(r.refusals[1].row, 10);
  EXPECT_EQ(r.refusals[1].reason, sid::kCsvDialScanTaken);
  EXPECT_EQ(r.refusals[1].arg, "2");

  auto moved = rows;
  moved[3][static_cast<std::size_t>(pri)] = "0";
  moved[6][static_cast<std::size_t>(pri)] = "1";
  // Clearing 3 and setting 6 in the same file moves the role. Reusing t relies on the refused
  // import above having left it unchanged.
  r = ImportChannelsCsv(Join(moved), t);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(t.Channels().priorityChannel, 6);
}

TEST(ChannelCsv, ShapeOfTheFile) {
  const DocumentData doc = Fresh(Band::Uhf);
  const auto rows = Fields(ExportChannelsCsv(doc));
  struct Case {
    std::string csv;
    int row;
    int reason;
    std::string arg;
  };
  auto longList = rows;
  longList.push_back(rows[1]);
  auto unknown = rows;
  unknown[0][3] = "RX";
  auto twice = rows;
  twice[0][4] = twice[0][3];
  auto noChannel = rows;
  for (auto& r : noChannel) r.erase(r.begin());
  auto narrow = rows;
  narrow[8].pop_back();
  std::string unclosed = Join(rows);
  // The searched text is four characters long, so the quote lands right after "4,", at the start
  // of channel 4's second cell. Nothing closes it, and the row that opened it is reported.
  unclosed.insert(unclosed.find("\r\n4,") + 4, "\"");  // row 5 opens a quote
  const Case cases[] = {
      {"", 1, sid::kCsvEmpty, ""},
      {"\r\n\r\n", 1, sid::kCsvEmpty, ""},
      {unclosed, 5, sid::kCsvQuoteOpen, ""},
      {Join({rows[0]}), 1, sid::kCsvNoRows, ""},
      {Join(longList), 18, sid::kCsvRowCount, "17"},
      {Join(unknown), 1, sid::kCsvUnknownColumn, "RX"},
      {Join(twice), 1, sid::kCsvColumnTwice, "Receive (MHz)"},
      {Join(noChannel), 1, sid::kCsvNoChannelColumn, "Channel"},
      {Join(narrow), 9, sid::kCsvFieldCount, "25 / 26"},
  };
  for (const Case& c : cases) {
    DocumentData t = doc;
    const CsvImportResult r = ImportChannelsCsv(c.csv, t);
    // One refusal per file: a fault in the shape ends the import before cells are checked. The
    // 17-row list also repeats channel 1, yet just the row count is reported.
    ASSERT_EQ(r.refusals.size(), 1u) << c.csv << r.Message();
    EXPECT_EQ(r.refusals[0].row, c.row) << c.csv;
    EXPECT_EQ(r.refusals[0].reason, c.reason) << c.csv;
    EXPECT_EQ(r.refusals[0].arg, c.arg) << c.csv;
  }
}

TEST(CsvRecords, Rfc4180Records) {
  // Byte-order mark, quoted comma, doubled quote, line break inside quotes, mixed CRLF and LF, an
  // empty line and no line end at the close. Rows count records, not text lines: "last" is on the
  // fifth line but is row 4.
  const CsvParse p = ParseCsv("\xEF\xBB\xBF" "a,\"b,c\",\"d\"\"e\"\r\n,\"x\ny\",\n\nlast");
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.records.size(), 4u);
  EXPECT_EQ(p.records[0].fields, (std::vector<std::string>{"a", "b,c", "d\"e"}));
  EXPECT_EQ(p.records[1].fields, (std::vector<std::string>{"", "x\ny", ""}));
  EXPECT_EQ(p.records[2].fields, (std::vector<std::string>{""}));
  EXPECT_EQ(p.records[3].row, 4);
  EXPECT_EQ(ParseCsv("a\n\"b\n").unclosedRow, 2);
}

// What a spreadsheet or a hand makes of our list: a column dropped, the
// header reordered, ';' or tab with decimal commas, a few rows of 16.
TEST(ChannelCsv, ForgivingFormsImportAsDescribed) {
  const DocumentData doc = Edited(Band::Vhf, 11);
  const auto rows = Fields(ExportChannelsCsv(doc));
  auto without = [&](const std::string& column) {
    auto r = rows;
    const auto c = static_cast<std::size_t>(Column(column));
    for (auto& row : r) row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
    return r;
  };
  auto reversed = rows;
  // The header is reversed along with the data, so cells still stand under their names; columns
  // must be found by name for this to import.
  for (auto& row : reversed) std::reverse(row.begin(), row.end());
  // Separated by `sep`, numbers with a decimal comma; tags and tones as text.
  auto decimalComma = [&](char sep) {
    std::string s;
    for (const auto& r : rows) {
      for (std::size_t c = 0; c < r.size(); ++c) {
        std::string f = r[c];
        // Only cells that read as numbers change, so "146.52" turns into "146,52" while a tone
        // such as "C- 67.0" keeps its point. Cells need quotes just where they contain the
        // separator in use.
        if (csv::NumberOf(f)) std::replace(f.begin(), f.end(), '.', ',');
        s += (c ? std::string(1, sep) : "") + (f.find(sep) != f.npos ? "\"" + f + "\"" : f);
      }
      s += "\r\n";
    }
    return s;
  };
  // Into a document whose channels are all defaults, every form gives back
  // the exported document byte for byte.
  const std::pair<std::string, std::string> whole[] = {
      {"reordered", Join(reversed)}, {"semicolons", decimalComma(';')}, {"tabs", decimalComma('\t')}};
  for (const auto& [what, csv] : whole) {
    DocumentData other = doc;
    other.EditChannels().SetDefaults();
    const CsvImportResult r = ImportChannelsCsv(csv, other);
    ASSERT_TRUE(r.ok) << what << "\n" << r.Message();
    EXPECT_EQ(r.Notes(), "") << what;
    ExpectSameBytes(Packed(other), Packed(doc), what);
  }
  // A dropped column keeps every channel's stored value, and says so.
  DocumentData other = doc;
  // Gives valid levels from 8 to 15, such as 14 for channel 1 and 15 for channel 8, to make the
  // kept levels stand out from those of the exported document.
  for (int n = 1; n <= 16; ++n) other.EditChannels().Entry(n).squelchLevel = 15 - n % 8;
  const ChannelTable squelched = other.Channels();
  CsvImportResult r = ImportChannelsCsv(Join(without("Squelch (0-15)")), other);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_EQ(r.missingColumns, (std::vector<std::string>{"Squelch (0-15)"}));
  EXPECT_NE(r.Notes().find("Squelch (0-15)"), std::string::npos) << r.Notes();
  for (int n = 1; n <= 16; ++n) {
    ChannelEntry want = doc.Channels().Entry(n);
    want.squelchLevel = squelched.Entry(n).squelchLevel;
    EXPECT_EQ(other.Channels().Entry(n), want) << n;
  }
  // Three rows of 16: only those channels change.
  auto three = std::vector<std::vector<std::string>>{rows[0], rows[2], rows[7], rows[16]};
  const auto narrow = static_cast<std::size_t>(Column("Narrow"));
  for (std::size_t k = 1; k < three.size(); ++k) three[k][narrow] = three[k][narrow] == "1" ? "0" : "1";
  other = doc;
  r = ImportChannelsCsv(Join(three), other);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_EQ(r.channelsInFile, (std::vector<int>{2, 7, 16}));
  EXPECT_EQ(r.Notes(), "文件中只有信道 2, 7, 16 的行；其余信道保持不变。");
  for (int n = 1; n <= 16; ++n) {
    ChannelEntry want = doc.Channels().Entry(n);
    if (n == 2 || n == 7 || n == 16) want.narrow = !want.narrow;
    EXPECT_EQ(other.Channels().Entry(n), want) << n;
  }
  EXPECT_EQ(other.Channels().priorityChannel, doc.Channels().priorityChannel);
  EXPECT_EQ(other.Channels().dialScanChannel, doc.Channels().dialScanChannel);
}

TEST(CsvRecords, SeparatorFromTheHeader) {
  // The separator is judged from the header line alone and outside quotes: the decimal comma in
  // "1,5;2" does not count, nor does the quoted semicolon. One comma against one semicolon gives
  // the comma, as does a header with neither. In the last case the comment line is passed over and
  // "x,y" decides.
  const struct {
    const char* text;
    char separator;
  } cases[] = {{"a,b;c\r\n", ','},       {"a;b;c\r\n1,5;2\r\n", ';'}, {"a\tb\tc", '\t'},
               {"\"a;b\",c\r\n", ','},  {"a", ','},                  {"\xEF\xBB\xBF" "a;b", ';'},
               {"# a;b;c\r\nx,y", ','}};
  for (const auto& c : cases)
    EXPECT_EQ(DetectCsvSeparator(CsvHeaderLine(c.text)), c.separator) << c.text;
  const CsvParse p = ParseCsv("# note\r\nLocation;Name\r\n1;\"a;b\"\r\n", ';', true);
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.records.size(), 2u);
  EXPECT_EQ(p.records[0].row, 2);
  EXPECT_EQ(p.records[1].fields, (std::vector<std::string>{"1", "a;b"}));
  EXPECT_EQ(ParseCsv("#x,y\r\n").records.size(), 1u);  // ours has no comments
}

// Export, open and save in LibreOffice Calc, import: the same bytes. Runs
// when soffice is installed (scripts/setup.sh installs it).
TEST(ChannelCsvSpreadsheet, CalcRoundTripKeepsEveryByte) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice is not installed";
  test::TempDir dir;
  const std::string in = dir / "in", out = dir / "out";
  std::filesystem::create_directories(in);
  std::vector<DocumentData> docs;
  std::mt19937 rng(58);
  for (int i = 0; i < 40; ++i) docs.push_back(FromRandomImage(rng));
  for (unsigned seed = 1; seed <= 10; ++seed) docs.push_back(Edited(seed % 2 ? Band::Vhf : Band::Uhf, seed));
  // Fourteen tags, placed in channels 1 to 14 of the last document; each must come back unaltered
  // from Calc, which could otherwise read many as formulas, numbers or dates.
  const char* nasty[] = {"=MZ21", "2+", "1E5", "0012", "1:30", "(1)", "1/2", "MAR 5",
                         " 12",   "-5", "+5",  "@A",   "5-",   "=0V57UCY"};
  for (std::size_t i = 0; i < std::size(nasty); ++i)
    docs.back().EditChannels().Entry(static_cast<int>(i) + 1).tag = nasty[i];
  for (std::size_t i = 0; i < docs.size(); ++i) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // soffice starts.
    std::ofstream(in + "/d" + std::to_string(i) + ".csv", std::ios::binary) << ExportChannelsCsv(docs[i]);
  }
  // Comma, double quote, UTF-8, from line 1; its own profile, as tests run side by side.
  const std::string command = "cd '" + in + "' && soffice -env:UserInstallation=file://" + dir.path() +
                              "/profile --headless --infilter=CSV:44,34,76,1 --convert-to "
                              "'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir '" + out +
                              "' *.csv >/dev/null 2>&1";
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(std::system(command.c_str()), 0);
  RecordProperty("sofficeMilliseconds",
                 static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count()));
  for (std::size_t i = 0; i < docs.size(); ++i) {
    const std::string name = "d" + std::to_string(i) + ".csv";
    std::ifstream file(out + "/" + name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    std::stringstream saved;
    saved << file.rdbuf();
    ExpectKeptAsStored(saved.str(), docs[i], name);
  }
}

}  // namespace
}  // namespace rp58
