#include <gtest/gtest.h>

#include <random>

#include "document/channel_csv.h"
#include "image/document_data.h"

namespace rp58 {
namespace {

DocumentData Fresh(Band band) {
  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.hardware.ApplyBandDefaults(band);
  doc.channels.ResetForBand(band);
  PackAll(doc);
  UnpackAll(doc);
  return doc;
}

// A document changed the way the grid changes it: snapped frequencies,
// listed tones, VEXO only with DCS on both sides, one priority and one
// dial-scan channel.
DocumentData Edited(Band band, unsigned seed) {
  DocumentData doc = Fresh(band);
  std::mt19937 rng(seed);
  const int li = doc.hardware.LimitIndex();
  std::uniform_real_distribution<double> freq(kLowerLimit[li], kUpperLimit[li]);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto tone = [&]() {
    switch (pick(3)) {
      case 1:
        return Tone{ToneKind::Ctcss, pick(kCtcssCount), 0};
      case 2:
        return Tone{ToneKind::Dcs, 0, pick(kDcsCount)};
      default:
        return Tone{};
    }
  };
  for (int n = 1; n <= 16; ++n) {
    ChannelEntry& e = doc.channels.Entry(n);
    e.rx = freq(rng);
    e.rxFamily = doc.hardware.SnapFrequency(e.rx);
    e.tx = freq(rng);
    e.txFamily = doc.hardware.SnapFrequency(e.tx);
    const Tone d = tone(), c = tone();
    e.decodeKind = d.kind, e.decodeCtcss = d.ctcss, e.decodeDcs = d.dcs;
    e.encodeKind = c.kind, e.encodeCtcss = c.ctcss, e.encodeDcs = c.dcs;
    e.vexo = d.kind == ToneKind::Dcs && c.kind == ToneKind::Dcs && pick(2);
    e.tag = std::string("AB(1)") + static_cast<char>('A' + n);
    e.txInhibit = pick(2), e.narrow = pick(2), e.rxPowerSave = pick(2), e.txPowerSave = pick(2);
    e.lowPower = pick(2), e.scanCode = pick(4), e.txTimeout = pick(2), e.squelchLevel = pick(16);
    e.ani = pick(2), e.busyLockout = pick(3), e.primaryPair = pick(11),
    e.twoToneSecondary = pick(2);
    e.inUse = pick(4) != 0;
    e.carriedValue = pick(16);
  }
  doc.channels.priorityChannel = pick(17);
  doc.channels.dialScanChannel = pick(17);
  PackAll(doc);
  UnpackAll(doc);
  return doc;
}

void ExpectExactRoundTrip(DocumentData doc) {
  PackAll(doc);
  const RadioImage before = doc.image;
  const std::string csv = ExportChannelsCsv(doc);
  DocumentData target = doc;
  SetDocumentDefaults(target);  // another document of the same radio
  target.hardware = doc.hardware;
  target.image = doc.image;
  target.channels.SetDefaults();
  const CsvImportResult r = ImportChannelsCsv(csv, target);
  ASSERT_TRUE(r.ok) << r.Message();
  PackAll(target);
  for (std::size_t i = 0; i < kImageSize; ++i)
    ASSERT_EQ(target.image[i], before[i]) << "byte " << i;
  // Importing the same list again changes nothing.
  const CsvImportResult again = ImportChannelsCsv(csv, target);
  ASSERT_TRUE(again.ok);
  EXPECT_FALSE(again.changed);
}

TEST(ChannelCsv, RoundTripIsExact) {
  ExpectExactRoundTrip(Fresh(Band::Vhf));
  ExpectExactRoundTrip(Fresh(Band::Uhf));
  for (unsigned seed = 1; seed <= 60; ++seed) {
    ExpectExactRoundTrip(Edited(Band::Vhf, seed));
    ExpectExactRoundTrip(Edited(Band::Uhf, seed));
  }
}

TEST(ChannelCsv, ExportShowsAllDigitsStepsAndTones) {
  DocumentData doc = Fresh(Band::Vhf);
  ChannelEntry& e = doc.channels.Entry(1);
  e.rx = 146.003125;
  e.rxFamily = 1;
  e.decodeKind = ToneKind::Ctcss;
  e.decodeCtcss = 0;
  e.encodeKind = ToneKind::Dcs;
  e.encodeDcs = 0;
  e.tag = "A,\"B\"";
  doc.channels.priorityChannel = 1;
  const std::string csv = ExportChannelsCsv(doc);
  const std::string row1 = csv.substr(
      csv.find("\r\n") + 2, csv.find("\r\n", csv.find("\r\n") + 2) - csv.find("\r\n") - 2);
  EXPECT_EQ(row1,
            "1,1,\"A,\"\"B\"\"\",146.003125,3.125,150.0,2.5,0,0,C- "
            "67.0,D-023,0,0,0,1,0,0,4,0,0,0,1,0,0,0,0");
}

TEST(ChannelCsv, RefusedFieldsChangeNothing) {
  const DocumentData doc = Fresh(Band::Vhf);
  const std::string good = ExportChannelsCsv(doc);
  struct Case {
    const char* column;
    const char* text;
    const char* reasonPart;
  } cases[] = {
      {"Receive (MHz)", "180", "outside the band's limits"},
      {"Receive (MHz)", "146.001", "cannot store"},
      {"Receive (MHz)", "abc", "not a frequency"},
      {"Receive step (kHz)", "12.5", "step must be 2.5 or 3.125"},
      {"Decode tone", "C- 68.0", "not a tone"},
      {"Encode tone", "#27", "only kept"},
      {"Squelch (0-15)", "16", "0 to 15"},
      {"Narrow", "2", "0 or 1"},
      {"Tag", "ABCDEFGHI", "at most 8"},
      {"Tag", "A!", "allowed in a tag"},
      {"VEXO", "1", "needs DCS"},
      {"Busy lockout (0 none/1 BCLO/2 BTLO)", "3", "0, 1 or 2"},
  };
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(ParseCsv(good, rows));
  for (const auto& c : cases) {
    auto edited = rows;
    int col = 0;
    while (edited[0][col] != c.column) ++col;
    edited[3][col] = c.text;  // channel 3
    std::string csv;
    for (const auto& r : edited) {
      for (std::size_t i = 0; i < r.size(); ++i)
        csv += (i ? "," : "") + std::string("\"") + r[i] + "\"";
      csv += "\n";
    }
    DocumentData target = doc;
    target.channels.Entry(1).squelchLevel = 9;  // a field the file would change
    const ChannelTable before = target.channels;
    const CsvImportResult r = ImportChannelsCsv(csv, target);
    EXPECT_FALSE(r.ok) << c.column << " " << c.text;
    EXPECT_EQ(r.row, 4) << c.column;
    EXPECT_EQ(r.column, c.column);
    EXPECT_EQ(r.text, c.text);
    EXPECT_NE(r.reason.find(c.reasonPart), std::string::npos) << r.reason;
    EXPECT_EQ(target.channels.channels, before.channels) << c.column;
  }
}

TEST(ChannelCsv, RolesAreUniqueAndShapeIsChecked) {
  const DocumentData doc = Fresh(Band::Uhf);
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(ParseCsv(ExportChannelsCsv(doc), rows));
  auto join = [](const std::vector<std::vector<std::string>>& rs) {
    std::string s;
    for (const auto& r : rs) {
      for (std::size_t i = 0; i < r.size(); ++i) s += (i ? "," : "") + r[i];
      s += "\r\n";
    }
    return s;
  };
  auto two = rows;
  two[2][21] = "1";
  two[5][21] = "1";
  DocumentData t = doc;
  CsvImportResult r = ImportChannelsCsv(join(two), t);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.row, 6);
  EXPECT_NE(r.reason.find("already the priority"), std::string::npos);

  auto shortList = rows;
  shortList.pop_back();
  EXPECT_NE(ImportChannelsCsv(join(shortList), t).reason.find("expected 16"), std::string::npos);
  auto header = rows;
  header[0][3] = "RX";
  EXPECT_EQ(ImportChannelsCsv(join(header), t).column, "Receive (MHz)");
  EXPECT_FALSE(ImportChannelsCsv("\"unterminated", t).ok);

  auto moved = rows;
  moved[4][22] = "1";  // channel 4 becomes the dial-scan channel
  r = ImportChannelsCsv("\xEF\xBB\xBF" + join(moved), t);
  ASSERT_TRUE(r.ok) << r.Message();
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(t.channels.dialScanChannel, 4);
}

TEST(Csv, Rfc4180Records) {
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(ParseCsv("a,\"b,c\",\"d\"\"e\"\r\n,\"x\ny\",\n", rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b,c", "d\"e"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"", "x\ny", ""}));
}

}  // namespace
}  // namespace rp58
