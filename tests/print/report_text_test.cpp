/*
 * Checks the printed radio report as exact text, one string per line, so columns, padding and
 * rounding are pinned along with the values. A test edits the document or its raw image, then
 * calls a helper that takes a fresh snapshot and formats it. Two-tone pairs and the settings
 * groups written with Store reach the report through the image. Hardware and channel edits are
 * made on the document's own groups and show up with no Store step. Expected lines are found by
 * fixed index, so adding or removing a report line shifts many of these checks.
 */
#include "print/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rp58 {
namespace {

// Width of the left column. The right part of a line starts at this index, counted from zero.
constexpr std::size_t kLeft = 55;
// Index of the first channel line, so a page with 16 channels has 50 + 16 = 66 lines.
constexpr int kFirstChannelRow = 50;

// A document from the defaults, packed and unpacked once so that the range
// names are filled as for any loaded file.
class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDocumentDefaults(doc);
    PackAll(doc);
    UnpackAll(doc);
  }

  // The snapshot is taken from the image, as when printing begins.
  std::vector<std::string> Lines(std::string_view fileName = "/tmp/a/RADIO.P58") {
    // Take receives the document's editable tone format, so building the lines can change the
    // document. The mixed-pair test depends on this.
    const ReportSnapshot snap = ReportSnapshot::Take(doc.RawImage(), doc.EditToneFormat());
    return ReportLines(snap, doc, fileName);
  }
  template <typename Group>
  void Store(const Group& g) {
    // Writes the group back into the image, because the snapshot is read from there. Callers
    // unpack the group first so that the fields they don't set keep their stored values.
    g.Pack(doc.EditRawImage());
  }
  // The part after the 55-character left part.
  static std::string Right(const std::string& line) {
    return line.size() > kLeft ? line.substr(kLeft) : std::string();
  }
  std::vector<std::string> ChannelRows() {
    const auto lines = Lines();
    // Needs at least 50 lines, since a shorter report would put the start iterator past the end.
    // Element 0 of the result is the first printed channel, not necessarily channel 1.
    return {lines.begin() + kFirstChannelRow, lines.end()};
  }

  // Each test gets a new fixture and so a new document, but edits made in a loop inside one test
  // carry over to its next pass.
  DocumentData doc;
};

TEST_F(ReportTest, FileNameIsShownWithoutItsDirectory) {
  struct Case {
    std::string_view path, shown;
  } cases[] = {
      {"/home/dealer/radios/FLEET 1.P58", "FLEET 1.P58"},
      {"RP58vhf1.p58", "RP58vhf1.p58"},
      {"<none>", "<none>"},
  };
  for (const Case& c : cases) {
    const std::string line = Lines(c.path)[2];
    // The label takes 23 characters and the name is padded to 32, which makes 55. A name in the
    // table longer than 32 would wrap the unsigned subtraction.
    EXPECT_EQ(line, "           File Name:  " + std::string(c.shown) +
                        std::string(32 - c.shown.size(), ' ') + "Miscellaneous Parameters")
        << c.path;
  }
}

TEST_F(ReportTest, HeaderBlockTakesLiveDocumentValues) {
  doc.SetDefaultSplit(-5.5);
  doc.EditMarketing().serialNumber = "2Q125634";
  const auto lines = Lines();
  EXPECT_EQ(lines[0],
            "                  **********  Torvane KR-416/-418 Portable Transceiver  **********");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[3], "           Serial No:  2Q125634" + std::string(24, ' ') +
                          "   Default Split:       -5.5  MHz");
  // 12.25 is exact in binary, so one decimal place is a true tie. The expected text takes the even
  // digit, 12.2 rather than 12.3.
  doc.SetDefaultSplit(12.25);
  EXPECT_EQ(Right(Lines()[3]), "   Default Split:       12.2  MHz");
}

TEST_F(ReportTest, EveryLeftPartIsFiftyFiveWide) {
  // Lines 2..42 put their right part at column 55, whatever the values.
  for (int v = 0; v < 8; ++v) {
    MiscSettings misc;
    misc.Unpack(doc.RawImage());
    misc.transmitTimer = v;
    // Only the transmit timer and the two resume times run through 0 to 7. The remainder keeps
    // these timers, and the spacing below, within 0 to 3.
    misc.penaltyTimer = v % 4;
    misc.releaseTimer = v % 4;
    Store(misc);
    ScanSettings scan;
    scan.Unpack(doc.RawImage());
    scan.resumeTime1 = v;
    scan.resumeTime2 = v;
    Store(scan);
    doc.EditHardware().SetSpacing(v % 4);
    const auto lines = Lines();
    // Searching backwards from position 0 matches only at the start. A left part one character too
    // long or too short would move the label and fail the check.
    EXPECT_EQ(Right(lines[11]).rfind("   Key Holding Time:", 0), 0u) << v;
    EXPECT_EQ(Right(lines[15]).rfind("   DTMF Delay:", 0), 0u) << v;
    EXPECT_EQ(Right(lines[16]).rfind("   DTMF Speed:", 0), 0u) << v;
    EXPECT_EQ(Right(lines[17]).rfind("   DTMF Code:", 0), 0u) << v;
    EXPECT_EQ(Right(lines[22]).rfind("   Primary GRP Call:", 0), 0u) << v;
    EXPECT_EQ(Right(lines[23]).rfind("   Secondary GRP Call:", 0), 0u) << v;
  }
  const auto lines = Lines();
  for (int i : {4, 12, 20, 28, 34, 42})
    EXPECT_EQ(lines[i].substr(0, kLeft), std::string(kLeft, ' '));
  // Compares the whole line, so the trailing spaces must be kept even where there is no right
  // part.
  EXPECT_EQ(lines[12], std::string(kLeft, ' '));
  EXPECT_EQ(lines[29], "           Key Function" + std::string(kLeft - 23, ' '));
}

TEST_F(ReportTest, TransmitTimer) {
  struct Case {
    int stored;
    const char* left;
  } cases[] = {
      {0, "              Transmit Timer:      0.5 mins            "},
      {1, "              Transmit Timer:      1 mins              "},
      {7, "              Transmit Timer:      7 mins              "},
  };
  // Code 0 prints as half a minute, while 1 and 7 print as that number of minutes.
  for (const Case& c : cases) {
    MiscSettings misc;
    misc.Unpack(doc.RawImage());
    misc.transmitTimer = c.stored;
    Store(misc);
    const std::string line = Lines()[15];
    EXPECT_EQ(line.substr(0, kLeft), std::string(c.left).substr(0, kLeft)) << c.stored;
  }
}

TEST_F(ReportTest, ScanResumeOneKeepsTheQuarterSecond) {
  struct Case {
    int stored;
    const char* left;
  } cases[] = {
      {0, "              Scan Resume Tinme 1: 0.25 secs"},
      {1, "              Scan Resume Tinme 1: 0.5 secs"},
      {7, "              Scan Resume Tinme 1: 10  secs"},
  };
  for (const Case& c : cases) {
    ScanSettings scan;
    scan.Unpack(doc.RawImage());
    scan.resumeTime1 = c.stored;
    Store(scan);
    const std::string line = Lines()[22];
    // Values differ in length, so the padding is worked out for each case to fill the 55 columns.
    EXPECT_EQ(line.substr(0, kLeft), c.left + std::string(kLeft - std::string(c.left).size(), ' '))
        << c.stored;
  }
  const auto lines = Lines();
  EXPECT_EQ(lines[16].substr(0, kLeft),
            "              Penalty Timer:       0   secs" + std::string(12, ' '));
}

TEST_F(ReportTest, ChannelSpacingFollowsTheSpacingCode) {
  struct Case {
    Band band;
    int spacing;
    const char* text;
  } cases[] = {
      {Band::Vhf, 0, "2.5,6.25kHz"},
      {Band::Vhf, 1, "5,6.25kHz  "},
      {Band::Uhf, 2, "5,6.25kHz  "},
      {Band::Uhf, 3, "10,12.5kHz "},
  };
  for (const Case& c : cases) {
    doc.EditHardware().band = c.band;
    doc.EditHardware().SetSpacing(c.spacing);
    // The text depends on band and code together: code 1 on VHF and code 2 on UHF give the same
    // spacing. Shorter texts are padded to 11 characters.
    EXPECT_EQ(Lines()[11].substr(0, kLeft),
              "              Channel Spacing:     " + std::string(c.text) + std::string(9, ' '))
        << c.spacing;
  }
}

TEST_F(ReportTest, ChannelRowColumns) {
  // Entries count from 1 and rows from 0, so channel 3 is rows[2] while no earlier channel is left
  // out.
  ChannelEntry& e = doc.EditChannels().Entry(3);
  e.tag = "BASE";
  e.rx = 146.5125;
  e.tx = 146.00625;
  e.narrow = true;
  e.decodeKind = ToneKind::Ctcss;
  e.decodeCtcss = 0;  // 67.0
  e.encodeKind = ToneKind::Dcs;
  e.encodeDcs = 0;  // 023
  e.rxPowerSave = true;
  e.lowPower = true;
  e.scanCode = 2;  // flag B only: not the scan flag
  e.txTimeout = true;
  e.squelchLevel = 12;
  e.busyLockout = 2;
  e.vexo = true;
  e.primaryPair = 10;
  e.twoToneSecondary = true;
  doc.EditChannels().priorityChannel = 3;
  doc.EditChannels().dialScanChannel = 3;
  const auto rows = ChannelRows();
  // Stops the test here if the count differs, before the rows are indexed.
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[2],
            "           3  P N     BASE 146.51250 146.00625  C- 67.0 D-023   X  -  L - X 12 - "
            "BTLO X D 10 X  ");
  // An untouched channel shows the defaults beside the edited one. Its scan column holds X, where
  // channel 3 with scan code 2 has a dash.
  EXPECT_EQ(rows[0],
            "           1  - W --CH01-- 150.00000 150.00000  ------- ------- -  -  H X -  4 - "
            "---- - - -- -  ");
}

TEST_F(ReportTest, TagsOnlyOnTheKr418AndInhibitedTransmit) {
  doc.EditChannels().Entry(1).txInhibit = true;
  doc.EditHardware().model = 0;
  // With model 0 the eight tag columns are dashes, although the channels still hold their default
  // tags, as the check under model 1 shows.
  for (const std::string& row : ChannelRows()) EXPECT_EQ(row.substr(18, 9), "-------- ") << row;
  EXPECT_EQ(ChannelRows()[0].substr(37, 11), "---.-----  ");
  doc.EditHardware().model = 1;
  EXPECT_EQ(ChannelRows()[1].substr(18, 9), "--CH02-- ");
}

TEST_F(ReportTest, ChannelsWithoutFrequenciesOrNotInUseGetNoRow) {
  doc.EditChannels().Entry(2).rx = doc.EditChannels().Entry(2).tx = 0.0;
  doc.EditChannels().Entry(4).inUse = false;
  doc.EditChannels().Entry(5).rx = 0.0;  // transmit alone still makes a row
  doc.EditChannels().Entry(6).tx = 0.0;
  doc.EditChannels().Entry(6).txInhibit = true;
  // Channels 2 and 4 drop out, leaving 14 rows. The later ones move up, so channel 3 is rows[1], 5
  // is rows[2] and 6 is rows[3].
  const auto rows = ChannelRows();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[1].substr(10, 2), " 3");
  EXPECT_EQ(rows[2].substr(10, 2), " 5");
  EXPECT_EQ(rows[2].substr(27, 10), "  0.00000 ");
  EXPECT_EQ(rows[3].substr(10, 2), " 6");
}

TEST_F(ReportTest, TwoToneRowsInBothFormats) {
  // Pair 1 GE/99 GRP tones 1 and 6, pair 2 empty, pair 10 PLECTRON tones 0
  // and 55.
  doc.EditRawImage().Fill(218, 237, 0xFF);
  // Pair n occupies bytes 216 + 2n and the one after it, so pair 1 is at 218 and pair 10 at 236.
  // Tone 1 of this group is stored as 85 and tone 6 as 90. The other group starts at 131, so its
  // tone 55 is 186.
  doc.EditRawImage()[218] = 85;
  doc.EditRawImage()[219] = 90;
  doc.EditRawImage()[236] = 131;
  doc.EditRawImage()[237] = 186;
  auto lines = Lines();
  EXPECT_EQ(doc.ToneFormat(), TwoToneFormat::Standard);
  EXPECT_EQ(Right(lines[33]), "  1:  GE/99 GRP     A- 592.5    A- 937.5 ");
  EXPECT_EQ(Right(lines[34]), "   2:  ----------   ---------   --------- ");
  EXPECT_EQ(Right(lines[42]), "  10:  PLECTRON         282.2      3062.0 ");
  EXPECT_EQ(Right(lines[26]), "   Tone Format:         Standard    ");

  // Under Custom the same bytes print as plain three-digit numbers: pair 10 is untouched, yet now
  // reads 131 and 186.
  doc.SetToneFormat(TwoToneFormat::Custom);
  doc.EditRawImage()[218] = 5;
  doc.EditRawImage()[219] = 12;
  lines = Lines();
  EXPECT_EQ(Right(lines[33]), "  1:    Custom        005        012 ");
  EXPECT_EQ(Right(lines[42]), "  10:    Custom        131        186 ");
  EXPECT_EQ(Right(lines[26]), "   Tone Format:         Custom      ");
}

TEST_F(ReportTest, MixedPairSwitchesTheDocumentToCustom) {
  doc.EditRawImage().Fill(218, 237, 0xFF);
  doc.EditRawImage()[218] = 0x05;
  doc.EditRawImage()[219] = 0x60;
  const auto lines = Lines();
  // Has to follow the Lines call, which is what switches the format. The bytes 0x05 and 0x60 then
  // print as 005 and 096.
  EXPECT_EQ(doc.ToneFormat(), TwoToneFormat::Custom);
  EXPECT_EQ(Right(lines[33]), "  1:    Custom        005        096 ");
}

TEST_F(ReportTest, SignallingValuesComeFromTheSnapshot) {
  AniRecord ani;
  ani.transmitMethod = 1;
  ani.dtmfDelay = 3;
  ani.dtmfSpeed = 0;
  ani.code = "12345";
  SignallingSettings::PackAni(ani, doc.EditRawImage());
  TwoToneParameters p;
  // Stored counting from 0 and printed counting from 1, so 9 appears as pair 10.
  p.secondaryPagePair = 9;
  p.complement = 1;
  p.duty = 1;
  SignallingSettings::PackParameters(p, doc.EditRawImage());
  // Taken by hand because Lines would make a new snapshot and pick up the later change.
  const ReportSnapshot snap = ReportSnapshot::Take(doc.RawImage(), doc.EditToneFormat());
  // Changes after the snapshot do not reach this printout.
  SignallingSettings::PackAni(AniRecord{}, doc.EditRawImage());
  const auto lines = ReportLines(snap, doc, "<none>");
  EXPECT_EQ(Right(lines[14]), "   ANI Transmit:        PTT Released");
  EXPECT_EQ(Right(lines[15]), "   DTMF Delay:          500 msec");
  EXPECT_EQ(Right(lines[16]), "   DTMF Speed:          25 msec");
  EXPECT_EQ(Right(lines[17]), "   DTMF Code:                     12345");
  EXPECT_EQ(Right(lines[25]), "   Secondary Page Pair: Pair# 10");
  EXPECT_EQ(Right(lines[27]), "   CTCSS/DCS Complement:Enabled ");
  EXPECT_EQ(Right(lines[28]), "   Duty:                On-Duty     ");
}

TEST_F(ReportTest, WidestLineOfAFullPage) {
  const auto lines = Lines();
  EXPECT_EQ(lines.size(), 66u);
  // The 55-character left part plus a 42-character two-tone row gives 97, one more than a channel
  // row.
  EXPECT_EQ(WidestReportLine(lines), 97u);
}

}  // namespace
}  // namespace rp58
