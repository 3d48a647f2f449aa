/*
 * Checks export to and import from CHIRP's CSV layout. Export is compared with literal rows;
 * import takes handwritten lists, either through CheckChirpCsv, which fills a channel table, or
 * through ImportChannelsCsv, which recognises the CHIRP header by itself and updates the document.
 * A round trip over generated documents shows what survives. The final test has CHIRP's own reader
 * read the exports through a helper script and compares the frequencies and tones it understood
 * with the document. The helpers at the top turn tone values into table indexes, which is how a
 * channel stores them.
 */
#include "document/chirp_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "base/string_table.h"
#include "base/text.h"
#include "document/csv_records.h"
#include "image/dcs_complement.h"
#include "image/tone_text.h"
#include "support/csv_test_documents.h"
#include "support/test_support.h"

namespace rp58 {
namespace {

using test::EditedDocument;
using test::FreshDocument;

// Looks the frequency up with a tolerance, since the table holds floating-point values. A value
// that is not in the table fails the test and gives index 0, so a wrong tone in a test shows up as
// its own failure.
int CtcssIndex(double hz) {
  for (int i = 0; i < kCtcssCount; ++i)
    if (std::abs(kCtcssTones[static_cast<std::size_t>(i)] - hz) < 0.01) return i;
  ADD_FAILURE() << hz;
  return 0;
}
int DcsIndex(std::string_view code) {
  for (int i = 0; i < kDcsCount; ++i)
    if (kDcsTexts[static_cast<std::size_t>(i)] == code) return i;
  ADD_FAILURE() << code;
  return 0;
}
Tone Ctcss(double hz) { return {ToneKind::Ctcss, CtcssIndex(hz), 0}; }
Tone Dcs(std::string_view code) { return {ToneKind::Dcs, 0, DcsIndex(code)}; }

void SetTones(ChannelEntry& e, Tone enc, Tone dec) {
  e.encodeKind = enc.kind, e.encodeCtcss = enc.ctcss, e.encodeDcs = enc.dcs;
  e.decodeKind = dec.kind, e.decodeCtcss = dec.ctcss, e.decodeDcs = dec.dcs;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// Every tone combination, the three transmit sides, both modes, a skipped
// channel; DCS transmit polarity inverted.
DocumentData EveryKindOfChannel() {
  DocumentData doc = FreshDocument(Band::Vhf);
  doc.EditHardware().dcsTransmitPolarity = 1;
  struct Row {
    double rx, tx;
    bool inhibit, narrow;
    Tone enc, dec;
    int scan;
    const char* tag;
  };
  // One row per channel from 1 to 12. Scan code 0 is the skipped channel; the tones cover the
  // pairs that have a CHIRP mode of their own and those that need Cross.
  const Row rows[] = {
      {146.52, 146.52, false, false, {}, {}, 1, "SIMPLEX"},
      {146.94, 146.34, false, false, Ctcss(100.0), {}, 1, "RPT"},
      {147.0, 147.6, false, true, Ctcss(103.5), Ctcss(103.5), 0, "TSQL"},
      {146.0, 150.0, false, false, Dcs("023"), Dcs("023"), 2, "D023"},
      {162.55, 162.55, true, false, {}, {}, 3, "WX"},
      {146.52, 146.52, false, false, Ctcss(123.0), Dcs("754"), 1, "CROSS"},
      {146.52, 146.52, false, false, {}, Ctcss(67.0), 1, ""},
      {146.52, 146.52, false, false, Dcs("411"), {}, 1, "A(1)"},
      {146.52, 146.52, false, false, {}, Dcs("026"), 1, "B-2"},
      {146.52, 146.52, false, false, Dcs("025"), Ctcss(254.1), 1, "C=3"},
      {146.52, 146.52, false, false, Dcs("025"), Dcs("026"), 1, "D/4"},
      {146.52, 146.52, false, false, Ctcss(71.9), Ctcss(74.4), 1, "E[5]"},
  };
  int n = 1;
  for (const Row& r : rows) {
    ChannelEntry& e = doc.EditChannels().Entry(n++);
    e.rx = r.rx, e.tx = r.tx, e.txInhibit = r.inhibit, e.narrow = r.narrow, e.scanCode = r.scan;
    SetTones(e, r.enc, r.dec);
    e.tag = r.tag;
  }
  doc.EditChannels().Entry(13).inUse = false;
  doc.Packed();
  doc.RereadGroups();
  return doc;
}

TEST(ChirpCsv, ExportWritesChirpsRows) {
  const std::vector<std::string> lines = Lines(ExportChirpCsv(EveryKindOfChannel()).csv);
  ASSERT_EQ(lines.size(), 1u + 15u);
  EXPECT_EQ(lines[0], kChirpHeader);
  const std::string tail = ",,,,,";  // Comment, URCALL, RPT1CALL, RPT2CALL, DVCODE
  // A differing transmit frequency is written as "split" with the frequency itself, not a
  // difference: channel 2 gets 146.34 in Offset. Equal CTCSS on both sides is TSQL, equal DCS is
  // DTCS, and unequal codes need Cross. Without a CTCSS tone the tone columns hold 88.5, and
  // without a DCS code the code columns hold 023; a tone on one side fills both columns. Scan code
  // 0 gives the S. Channel 13 is not in use and has no row; channels 15 and 16 are only counted.
  const std::string expected[] = {
      "1,SIMPLEX,146.520000,,0.000000,,88.5,88.5,023,RN,023,Tone->Tone,FM,2.50,",
      "2,RPT,146.940000,split,146.340000,Tone,100.0,100.0,023,RN,023,Tone->Tone,FM,2.50,",
      "3,TSQL,147.000000,split,147.600000,TSQL,103.5,103.5,023,RN,023,Tone->Tone,NFM,2.50,S",
      "4,D023,146.000000,split,150.000000,DTCS,88.5,88.5,023,RN,023,Tone->Tone,FM,2.50,",
      "5,WX,162.550000,off,0.000000,,88.5,88.5,023,RN,023,Tone->Tone,FM,2.50,",
      "6,CROSS,146.520000,,0.000000,Cross,123.0,123.0,754,RN,754,Tone->DTCS,FM,2.50,",
      "7,,146.520000,,0.000000,Cross,67.0,67.0,023,RN,023,->Tone,FM,2.50,",
      "8,A(1),146.520000,,0.000000,Cross,88.5,88.5,411,RN,411,DTCS->,FM,2.50,",
      "9,B-2,146.520000,,0.000000,Cross,88.5,88.5,026,RN,026,->DTCS,FM,2.50,",
      "10,C=3,146.520000,,0.000000,Cross,254.1,254.1,025,RN,025,DTCS->Tone,FM,2.50,",
      "11,D/4,146.520000,,0.000000,Cross,88.5,88.5,025,RN,026,DTCS->DTCS,FM,2.50,",
      "12,E[5],146.520000,,0.000000,Cross,71.9,74.4,023,RN,023,Tone->Tone,FM,2.50,",
      "14,--CH14--,150.000000,,0.000000,,88.5,88.5,023,RN,023,Tone->Tone,FM,2.50,",
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(lines[i + 1], expected[i] + tail);
}

// The import of a CHIRP list into a document whose channels are all in use.
struct Expected {
  int channel;
  double rx, tx;
  bool inhibit, narrow;
  Tone enc, dec;
  bool skipped;
  const char* tag;
};

void ExpectChannels(const ChannelTable& t, std::initializer_list<Expected> rows,
                    const std::string& what) {
  for (const Expected& x : rows) {
    const ChannelEntry& e = t.Entry(x.channel);
    SCOPED_TRACE(what + ", channel " + std::to_string(x.channel));
    EXPECT_TRUE(e.inUse);
    EXPECT_NEAR(e.rx, x.rx, 1e-7);
    EXPECT_EQ(e.txInhibit, x.inhibit);
    // An inhibited channel's transmit frequency is compared with itself, because Duplex "off"
    // gives none to expect.
    EXPECT_NEAR(e.tx, x.inhibit ? e.tx : x.tx, 1e-7);
    EXPECT_EQ(e.narrow, x.narrow);
    // Comparing the texts ignores the index of the kind that is not in use, which may be left over
    // from before.
    EXPECT_EQ(ToneText(e.EncodeTone()), ToneText(x.enc));
    EXPECT_EQ(ToneText(e.DecodeTone()), ToneText(x.dec));
    EXPECT_EQ(e.scanCode == 0, x.skipped);
    EXPECT_EQ(e.tag, x.tag);
  }
}

TEST(ChirpCsv, HandWrittenListsImportToTheChannelsTheyDescribe) {
  // CHIRP's stock-list columns (no RxDtcsCode, CrossMode, Power), CRLF, a
  // stray Offset on simplex rows, a comment line.
  const std::string stock =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\r\n"
      "# a comment\r\n"
      "1,Simplex,146.520000,,5.000000,,88.5,88.5,023,NN,FM,5.00,,,,,\r\n"
      "2,Rpt Minus,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,FM,5.00,,,,,\r\n"
      "3,Rpt Plus,147.000000,+,0.600000,TSQL,88.5,103.5,023,NN,NFM,5.00,S,,,,\r\n"
      "4,SPLIT,146.000000,split,150.000000,DTCS,88.5,88.5,23,NN,FM,5.00,,,,,\r\n"
      "5,RX ONLY,162.550000,Off,0.000000,,88.5,88.5,023,NN,FM,5.00,,,,,\r\n"
      "6,Mountain Top,146.52 MHz,,,Cross,71.9,88.5,023,NN,FM,5.00,,,,,\r\n";
  DocumentData doc = FreshDocument(Band::Vhf);
  ChannelTable t;
  CsvImportResult r = CheckChirpCsv(stock, doc, t);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_EQ(r.format, CsvFormat::kChirp);
  // Offsets worked out: 146.94 - 0.6 = 146.34 and 147.0 + 0.6 = 147.6. With an empty Duplex the 5
  // MHz Offset on channel 1 has no effect. DtcsCode "23" is taken as 023, and without an
  // RxDtcsCode column it serves both sides.
  ExpectChannels(t,
                 {{1, 146.52, 146.52, false, false, {}, {}, false, "SIMPLEX"},
                  {2, 146.94, 146.34, false, false, Ctcss(100.0), {}, false, "RPT MINU"},
                  {3, 147.0, 147.6, false, true, Ctcss(103.5), Ctcss(103.5), true, "RPT PLUS"},
                  {4, 146.0, 150.0, false, false, Dcs("023"), Dcs("023"), false, "SPLIT"},
                  {5, 162.55, 0, true, false, {}, {}, false, "RX ONLY"},
                  // Cross without CrossMode is CHIRP's Tone->Tone.
                  {6, 146.52, 146.52, false, false, Ctcss(71.9), Ctcss(88.5), false, "MOUNTAIN"}},
                 "stock");
  for (int n = 7; n <= 16; ++n) EXPECT_FALSE(t.Entry(n).inUse) << n;
  // Names are cut to eight characters and put in capitals, both reported as changes: "Rpt Minus"
  // has nine and loses its last. SPLIT and RX ONLY fit as they are and are not listed.
  EXPECT_EQ(r.nameChanges, (std::vector<CsvNameChange>{{1, "Simplex", "SIMPLEX"},
                                                       {2, "Rpt Minus", "RPT MINU"},
                                                       {3, "Rpt Plus", "RPT PLUS"},
                                                       {6, "Mountain Top", "MOUNTAIN"}}));
  const std::string notes = r.Notes();
  EXPECT_NE(notes.find("7-16"), std::string::npos) << notes;
  EXPECT_NE(notes.find("“Rpt Minus”改为“RPT MINU”"), std::string::npos) << notes;

  // The whole header, quoted, counted from 0; Cross modes, reversed
  // polarity letters against the radio's normal ones, power levels.
  const std::string full =
      "\"Location\",\"Name\",\"Frequency\",\"Duplex\",\"Offset\",\"Tone\",\"rToneFreq\","
      "\"cToneFreq\","
      "\"DtcsCode\",\"DtcsPolarity\",\"RxDtcsCode\",\"CrossMode\",\"Mode\",\"TStep\",\"Skip\","
      "\"Power\","
      "\"Comment\"\n"
      "0,a,146.52,,0,Cross,123.0,88.5,023,NN,754,Tone->DTCS,FM,5,,5.0W,\n"
      "1,b,146.52,,0,Cross,88.5,88.5,023,NR,411,->DTCS,FM,5,P,5.0W,\n"
      "2,c,146.52,,0,DTCS,88.5,88.5,23,RN,023,,NFM,5,,1.0W,\n"
      "3,d,146.52,,0,Cross,88.5,67.0,025,NN,023,DTCS->Tone,FM,5,,50W,\n"
      "4,e,500 kHz,split,146.52,,88.5,88.5,023,NN,023,,FM,5,,50W,\n";
  // Frequencies are read with their unit: 500 kHz is 0.5 MHz and outside the band, while the
  // 146520 kHz put in below is 146.52 MHz. A single refusal shows that the other four rows and the
  // split transmit value pass.
  r = CheckChirpCsv(full, doc, t);
  ASSERT_EQ(r.refusals.size(), 1u) << r.Message();
  EXPECT_EQ(r.refusals[0].reason, sid::kCsvOutsideBand);  // 500 kHz, the only refusal
  EXPECT_EQ(r.refusals[0].column, "Frequency");
  std::string fixed = full;
  fixed.replace(fixed.find("500 kHz"), 7, "146520 kHz");
  r = CheckChirpCsv(fixed, doc, t);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_TRUE(r.zeroBased);
  // A polarity letter R asks for an inverted code, but the document's polarity is normal, so the
  // code is replaced by its complement, whose index DcsPairIndex gives: 023 inverted is stored as
  // 047.
  const Tone d411 = {ToneKind::Dcs, 0, DcsPairIndex(DcsIndex("411"))};
  const Tone d023r = {ToneKind::Dcs, 0, DcsPairIndex(DcsIndex("023"))};
  ExpectChannels(t,
                 {{1, 146.52, 146.52, false, false, Ctcss(123.0), Dcs("754"), false, "A"},
                  {2, 146.52, 146.52, false, false, {}, d411, false, "B"},
                  {3, 146.52, 146.52, false, true, d023r, Dcs("023"), false, "C"},
                  {4, 146.52, 146.52, false, false, Dcs("025"), Ctcss(67.0), false, "D"},
                  {5, 146.52, 146.52, false, false, {}, {}, false, "E"}},
                 "full");
  EXPECT_EQ(DcsText(d023r.dcs), "047");
  // Locations count from 0 here, so the P in the row with Location 1 makes channel 2 the priority.
  // The 5.0W and 1.0W rows come in as low power, the 50W rows as high.
  EXPECT_EQ(t.priorityChannel, 2);
  for (int n : {1, 2, 3}) EXPECT_TRUE(t.Entry(n).lowPower) << n;
  for (int n : {4, 5}) EXPECT_FALSE(t.Entry(n).lowPower) << n;
}

// A row of a CHIRP list with one field changed, refused for that field.
TEST(ChirpCsv, RefusedFieldsNameRowColumnTextAndReason) {
  const std::string header =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power\r\n";
  // A valid row for channel 1, so that each case's single refusal belongs to the row under test.
  // The comparison of the channels at the end shows that this row is not applied on its own
  // either.
  const std::string good =
      "1,OK,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5W\r\n";
  // 146.521 is 1 kHz above a 2.5 kHz point. With an offset of 0.0001 the frequency itself fits, so
  // Offset is blamed. 435 and 250 pass as codes, but their inverted forms have no counterpart in
  // the table, so the R letter cannot be honoured and the code column is named. Location 1 is
  // already used by the row above, and 20 is past the last channel.
  struct Case {
    std::string row;  // row 3 of the file, channel 2
    const char* column;
    const char* text;
    int reason;
  } cases[] = {
      {"2,X,180.0,,0,,88.5,88.5,023,NN,023,,FM,5,,", "Frequency", "180.0", sid::kCsvOutsideBand},
      {"2,X,146.521,,0,,88.5,88.5,023,NN,023,,FM,5,,", "Frequency", "146.521",
       sid::kChirpOffRaster},
      {"2,X,146.52,+,0.0001,,88.5,88.5,023,NN,023,,FM,5,,", "Offset", "0.0001",
       sid::kChirpOffRaster},
      {"2,X,146.52,split,abc,,88.5,88.5,023,NN,023,,FM,5,,", "Offset", "abc",
       sid::kCsvNotFrequency},
      {"2,X,146.52,x,0,,88.5,88.5,023,NN,023,,FM,5,,", "Duplex", "x", sid::kChirpDuplex},
      {"2,X,146.52,,0,TSQL-R,88.5,88.5,023,NN,023,,FM,5,,", "Tone", "TSQL-R", sid::kChirpReverse},
      {"2,X,146.52,,0,DTCS-R,88.5,88.5,023,NN,023,,FM,5,,", "Tone", "DTCS-R", sid::kChirpReverse},
      {"2,X,146.52,,0,Sql,88.5,88.5,023,NN,023,,FM,5,,", "Tone", "Sql", sid::kChirpToneMode},
      {"2,X,146.52,,0,Cross,88.5,88.5,023,NN,023,Tone=>DTCS,FM,5,,", "CrossMode", "Tone=>DTCS",
       sid::kChirpCrossMode},
      {"2,X,146.52,,0,Tone,69.4,88.5,023,NN,023,,FM,5,,", "rToneFreq", "69.4", sid::kChirpCtcss},
      {"2,X,146.52,,0,DTCS,88.5,88.5,024,NN,023,,FM,5,,", "DtcsCode", "024", sid::kChirpDcs},
      {"2,X,146.52,,0,DTCS,88.5,88.5,023,NX,023,,FM,5,,", "DtcsPolarity", "NX",
       sid::kChirpPolarity},
      {"2,X,146.52,,0,DTCS,88.5,88.5,435,RN,023,,FM,5,,", "DtcsCode", "435", sid::kChirpNoPair},
      {"2,X,146.52,,0,Cross,88.5,88.5,023,NR,250,->DTCS,FM,5,,", "RxDtcsCode", "250",
       sid::kChirpNoPair},
      {"2,X,146.52,,0,,88.5,88.5,023,NN,023,,AM,5,,", "Mode", "AM", sid::kChirpMode},
      {"2,X,146.52,,0,,88.5,88.5,023,NN,023,,FM,5,X,", "Skip", "X", sid::kChirpSkip},
      {"2,X,146.52,,0,,88.5,88.5,023,NN,023,,FM,5,,lots", "Power", "lots", sid::kChirpPower},
      {"2,A~B,146.52,,0,,88.5,88.5,023,NN,023,,FM,5,,", "Name", "A~B", sid::kCsvTagChar},
      {"20,X,146.52,,0,,88.5,88.5,023,NN,023,,FM,5,,", "Location", "20", sid::kChirpLocation},
      {"1,X,146.52,,0,,88.5,88.5,023,NN,023,,FM,5,,", "Location", "1", sid::kCsvChannelTwice},
  };
  const DocumentData doc = FreshDocument(Band::Vhf);
  for (const Case& c : cases) {
    DocumentData target = doc;
    const CsvImportResult r = ImportChannelsCsv(header + good + c.row + "\r\n", target);
    ASSERT_EQ(r.refusals.size(), 1u) << c.row << "\n" << r.Message();
    const CsvRefusal& f = r.refusals[0];
    EXPECT_EQ(f.row, 3) << c.row;
    EXPECT_EQ(f.column, c.column) << c.row;
    EXPECT_EQ(f.text, c.text) << c.row;
    EXPECT_EQ(f.reason, c.reason) << c.row;
    EXPECT_EQ(target.Channels().channels, doc.Channels().channels) << c.row;
  }
}

TEST(ChirpCsv, SeventeenRowsAndMissingColumnsAreRefusedWhole) {
  std::string csv = "Location,Frequency\r\n";
  for (int n = 1; n <= 17; ++n) csv += std::to_string(n) + ",146.52\r\n";
  DocumentData doc = FreshDocument(Band::Uhf);
  const DocumentData before = doc;
  CsvImportResult r = ImportChannelsCsv(csv, doc);
  ASSERT_EQ(r.refusals.size(), 1u);
  EXPECT_EQ(r.refusals[0].reason, sid::kCsvRowCount);
  EXPECT_EQ(r.refusals[0].arg, "17");
  EXPECT_EQ(doc.Channels().channels, before.Channels().channels);
  r = ImportChannelsCsv("Location,Name\r\n1,A\r\n", doc);
  ASSERT_EQ(r.refusals.size(), 1u);
  EXPECT_EQ(r.refusals[0].reason, sid::kChirpMissingColumn);
  EXPECT_EQ(r.refusals[0].arg, "Frequency");
  // Location and Frequency alone: the channels in use keep what CHIRP does
  // not say, a new channel takes the defaults.
  doc.EditChannels().Entry(2).inUse = false;
  doc.EditChannels().Entry(1).squelchLevel = 9;
  doc.EditChannels().Entry(1).tag = "KEEP";
  r = ImportChannelsCsv("Location,Frequency\r\n1,460.0\r\n2,460.0125\r\n", doc);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_EQ(doc.Channels().Entry(1).squelchLevel, 9);
  EXPECT_EQ(doc.Channels().Entry(1).tag, "KEEP");
  EXPECT_EQ(doc.Channels().Entry(2).tag, "--CH02--");
  EXPECT_NEAR(doc.Channels().Entry(2).tx, 460.0125, 1e-7);
  EXPECT_FALSE(doc.Channels().Entry(3).inUse);
}

// What CHIRP has no column for is the document's again after a round trip
// through a CHIRP file; what it has comes back as it was.
TEST(ChirpCsv, ExportThenImportKeepsEveryChannel) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    DocumentData doc = EditedDocument(seed % 2 ? Band::Vhf : Band::Uhf, seed);
    // The conditions on the seed have periods 2, 4 and 3, so every mix of band and polarities
    // occurs within 12 seeds.
    doc.EditHardware().dcsTransmitPolarity = seed % 4 >= 2;
    doc.EditHardware().dcsReceivePolarity = seed % 3 == 0;
    DocumentData target = doc;
    const CsvImportResult r = ImportChannelsCsv(ExportChirpCsv(doc).csv, target);
    ASSERT_TRUE(r.ok) << r.Message();
    EXPECT_TRUE(r.nameChanges.empty());
    for (int n = 1; n <= 16; ++n) {
      ChannelEntry want = doc.Channels().Entry(n);
      ChannelEntry got = target.Channels().Entry(n);
      if (want.inUse && want.txInhibit) got.tx = want.tx;  // "off" has no frequency
      EXPECT_EQ(got, want) << "seed " << seed << ", channel " << n;
    }
    // The priority survives if its channel is in use. A channel not in use has no row in the list,
    // and a priority that points to it comes back as 0.
    EXPECT_EQ(
        target.Channels().priorityChannel,
        doc.Channels().priorityChannel && doc.Channels().IsInUse(doc.Channels().priorityChannel)
            ? doc.Channels().priorityChannel
            : 0);
  }
}

// --- CHIRP's own reader as the judge -------------------------------------

// What goes on air on one side: a CTCSS tone in Hz, or a DCS code with its
// polarity.
struct Air {
  ToneKind kind = ToneKind::None;
  double hz = 0;
  int code = 0;
  char polarity = 'N';
  // Fields that do not belong to the kind are ignored: two sides without a tone are equal whatever
  // their other fields hold. The 0.05 Hz tolerance is far below the spacing of CTCSS tones.
  bool operator==(const Air& o) const {
    return kind == o.kind && (kind != ToneKind::Ctcss || std::abs(hz - o.hz) < 0.05) &&
           (kind != ToneKind::Dcs || (code == o.code && polarity == o.polarity));
  }
};
std::ostream& operator<<(std::ostream& os, const Air& a) {
  return os << static_cast<int>(a.kind) << "/" << a.hz << "/" << a.code << a.polarity;
}

// A stored index with no known tone becomes "no tone", which is what the export is then expected
// to carry. stoi reads base 10, so "023" is 23, not octal; the reader's column is parsed the same
// way.
Air AirOf(const Tone& t, int polarity) {
  if (t.kind == ToneKind::Ctcss && IsKnownCtcss(t.ctcss))
    return {ToneKind::Ctcss, kCtcssTones[static_cast<std::size_t>(t.ctcss)], 0, 'N'};
  if (t.kind == ToneKind::Dcs && t.dcs >= 0 && t.dcs < kDcsCount)
    return {ToneKind::Dcs, 0, std::stoi(std::string(DcsText(t.dcs))), polarity ? 'R' : 'N'};
  return {};
}

// The python that has CHIRP, or nothing.
std::string ChirpPython() {
  // Tries the system's python before the one on the path and takes the first that can import
  // CHIRP's CSV driver. An empty result makes the test skip itself.
  for (const char* python : {"/usr/bin/python3", "python3"}) {
    const std::string probe =
        std::string(python) + " -c 'import chirp.drivers.generic_csv' >/dev/null 2>&1";
    if (std::system(probe.c_str()) == 0) return python;
  }
  return {};
}

TEST(ChirpCsvJudge, ChirpsReaderReadsEveryExportAsTheDocumentHoldsIt) {
  const std::string python = ChirpPython();
  if (python.empty()) GTEST_SKIP() << "CHIRP is not installed";
  test::TempDir dir;
  const std::string in = dir / "in";
  std::filesystem::create_directories(in);
  std::vector<DocumentData> docs = {EveryKindOfChannel()};
  std::mt19937 rng(27);
  for (int i = 0; i < 20; ++i) docs.push_back(test::FromRandomImage(rng));
  for (unsigned seed = 1; seed <= 20; ++seed) {
    docs.push_back(EditedDocument(seed % 2 ? Band::Vhf : Band::Uhf, seed));
    docs.back().EditHardware().dcsTransmitPolarity = seed % 4 >= 2;
    docs.back().EditHardware().dcsReceivePolarity = seed % 3 == 0;
  }
  for (std::size_t i = 0; i < docs.size(); ++i)
    std::ofstream(in + "/" + Format("d%02zu.csv", i), std::ios::binary)
        << ExportChirpCsv(docs[i]).csv;
  const std::string out = dir / "read.txt";
  // RP58_SOURCE_DIR is a string macro joined to its neighbours by the compiler, so the build has
  // to define it. The script gets the directory, and its output is read below as one tab-separated
  // line for each memory.
  const std::string command =
      python + " " RP58_SOURCE_DIR "/tests/document/chirp_read.py '" + in + "' > '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream file(out);
  std::map<std::string, std::map<int, std::vector<std::string>>>
      read;  // file -> Location -> fields
  for (std::string line; std::getline(file, line);) {
    std::vector<std::string> f;
    std::size_t from = 0;
    // Splits by hand so that empty fields are kept, the last one too: the skip field is the 15th
    // and may be empty, and the size check below depends on it.
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      f.push_back(line.substr(from, tab - from));
    f.push_back(line.substr(from));
    ASSERT_NE(f[0], "error") << line;
    ASSERT_EQ(f.size(), 15u) << line;
    read[f[0]][std::stoi(f[1])] = f;
  }
  int rows = 0, untunable = 0;
  for (std::size_t i = 0; i < docs.size(); ++i) {
    const DocumentData& doc = docs[i];
    const std::string name = Format("d%02zu.csv", i);
    const auto& memories = read[name];
    int inUse = 0;
    for (int n = 1; n <= 16; ++n) {
      const ChannelEntry& e = doc.Channels().Entry(n);
      if (!e.inUse) continue;
      ++inUse;
      SCOPED_TRACE(name + ", channel " + std::to_string(n));
      // Must stop here when the row is absent, because at() below would throw.
      ASSERT_EQ(memories.count(n), 1u);
      const std::vector<std::string>& m = memories.at(n);
      ++rows;
      // name freq duplex offset tmode rtone ctone dtcs rx_dtcs polarity cross mode skip
      std::string tag = e.tag;
      while (!tag.empty() && tag.back() == ' ') tag.pop_back();
      EXPECT_EQ(m[2], tag);
      const long long rx = std::stoll(m[3]), offset = std::stoll(m[5]);
      // CHIRP has no negative frequencies; a random image may decode to one.
      const bool tunable = e.rx >= 0 && e.tx >= 0;
      if (tunable) {
        // Both sides are whole hertz: 146.52 MHz becomes 146520000. Rounding is needed because the
        // floating-point product can fall just short of the whole number.
        EXPECT_EQ(rx, std::llround(e.rx * 1e6));
      }
      const std::string& duplex = m[4];
      if (!tunable) {
        ++untunable;
      } else if (e.txInhibit) {
        EXPECT_EQ(duplex, "off");
      } else {
        // Rebuilds the transmit frequency from CHIRP's pair: "split" has the frequency itself in
        // the offset, + and - have a difference, and an empty Duplex means transmit equals
        // receive. A receive frequency of 146.94 with "-" and 0.6 gives 146.34.
        const long long tx = duplex == "split" ? offset
                             : duplex == "+"   ? rx + offset
                             : duplex == "-"   ? rx - offset
                                               : rx;
        EXPECT_EQ(tx, std::llround(e.tx * 1e6)) << duplex;
      }
      EXPECT_EQ(m[13], e.narrow ? "NFM" : "FM");
      EXPECT_EQ(m[14], e.scanCode == 0 ? "S" : "");
      // The tones as CHIRP means them.
      const std::string& tmode = m[6];
      const std::string& pol = m[11];
      auto ctcss = [&](const std::string& hz) {
        return Air{ToneKind::Ctcss, std::stod(hz), 0, 'N'};
      };
      auto dcs = [&](const std::string& code, char p) {
        return Air{ToneKind::Dcs, 0, std::stoi(code), p};
      };
      // Both start as "no tone", so a side the mode does not mention stays that way. In Tone mode,
      // for example, only transmit is set.
      Air tx, rxTone;
      if (tmode == "Tone") {
        tx = ctcss(m[7]);
      } else if (tmode == "TSQL") {
        tx = rxTone = ctcss(m[8]);
      } else if (tmode == "DTCS") {
        // One code for both directions, but a polarity letter for each: the first is transmit, the
        // second receive.
        tx = dcs(m[9], pol[0]);
        rxTone = dcs(m[9], pol[1]);
      } else if (tmode == "Cross") {
        const std::string& cross = m[12];
        // "Tone->DTCS" splits into "Tone" and "DTCS". In "->Tone" the first part is empty, matches
        // neither test and leaves transmit without a tone.
        const std::string a = cross.substr(0, cross.find("->")),
                          b = cross.substr(cross.find("->") + 2);
        if (a == "Tone") tx = ctcss(m[7]);
        if (a == "DTCS") tx = dcs(m[9], pol[0]);
        if (b == "Tone") rxTone = ctcss(m[8]);
        if (b == "DTCS") rxTone = dcs(m[10], pol[1]);
      } else {
        EXPECT_EQ(tmode, "");
      }
      EXPECT_EQ(tx, AirOf(e.EncodeTone(), doc.Hardware().dcsTransmitPolarity));
      EXPECT_EQ(rxTone, AirOf(e.DecodeTone(), doc.Hardware().dcsReceivePolarity));
    }
    // Together with the check that each channel in use has its row, equal counts mean that no row
    // was written for an unused channel.
    EXPECT_EQ(static_cast<int>(memories.size()), inUse) << name;
  }
  RecordProperty("chirpRows", rows);
  RecordProperty("negativeFrequencyRows", untunable);
  // Rows with a negative frequency skip the frequency checks, so their share is held under a
  // tenth; more would leave the comparison with too little to say.
  EXPECT_LT(untunable, rows / 10);
}

}  // namespace
}  // namespace rp58
