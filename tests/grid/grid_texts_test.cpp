// Cell texts, colours and header values of the channel grid.
#include <gtest/gtest.h>

#include "grid/grid_texts.h"
#include "image/tone_text.h"

namespace rp58::grid {
namespace {

// These tests need no window: CellText works out a cell from the channel table, the hardware
// settings, the channel number and the column alone, so setting a field and asking for the text is
// enough.
class GridTextsTest : public ::testing::Test {
 protected:
  ChannelTable table;
  HardwareSettings hw;
  void SetUp() override {
    table.SetDefaults();
    hw.SetDefaults();
  }
  std::string Text(int n, int col) { return CellText(table, hw, n, col); }
};

TEST_F(GridTextsTest, EveryColumnOfOneChannel) {
  hw.model = 1;  // KR-418
  // Priority and dial scan are channel numbers kept in the table, not fields of the entry. Columns
  // 1 and 17 show them by comparing that number with the row's channel.
  table.priorityChannel = 3;
  table.dialScanChannel = 3;
  ChannelEntry& e = table.Entry(3);
  e.tag = "ROAD 3";
  e.rx = 146.52;
  e.tx = 146.0125;
  e.txInhibit = false;
  e.narrow = true;
  e.decodeKind = ToneKind::Ctcss;
  e.decodeCtcss = 0;
  e.encodeKind = ToneKind::Dcs;
  e.encodeDcs = 0;
  e.rxPowerSave = true;
  e.txPowerSave = false;
  e.lowPower = true;
  e.scanCode = 3;
  e.txTimeout = true;
  e.squelchLevel = 12;
  e.ani = true;
  e.busyLockout = 2;
  e.vexo = true;
  e.primaryPair = 7;
  e.twoToneSecondary = true;
  // Indexed by column. Short texts are filled out to a fixed width: the channel number to three
  // places, the tag to eight, the pair to two. Frequencies have five decimals, so 146.0125 reads
  // "146.01250".
  const char* expected[kColumns] = {
      "  3", "P", "N", "ROAD 3  ", "146.52000", "146.01250", "C- 67.0", "D-023  ", "v",  "-",
      "L",   "v", "v", "12",       "v",         "BT",        "v",       "v",       " 7", "v"};
  for (int c = 0; c < kColumns; ++c) EXPECT_EQ(Text(3, c), expected[c]) << "column " << c;
}

TEST_F(GridTextsTest, DefaultsAndOffStates) {
  // The last channel, with its options switched off. The off text depends on the column: one dash
  // for a flag, two for busy lockout and seven for a tone, while power and bandwidth show "H" and
  // "W".
  ChannelEntry& e = table.Entry(16);
  e.decodeKind = e.encodeKind = ToneKind::None;
  e.busyLockout = 0;
  e.primaryPair = 0;
  e.lowPower = false;
  e.squelchLevel = 0;
  e.narrow = false;
  EXPECT_EQ(Text(16, 0), " 16");
  EXPECT_EQ(Text(16, 1), "-");
  EXPECT_EQ(Text(16, 2), "W");
  EXPECT_EQ(Text(16, 6), "-------");
  EXPECT_EQ(Text(16, 7), "-------");
  EXPECT_EQ(Text(16, 10), "H");
  EXPECT_EQ(Text(16, 13), " 0");
  EXPECT_EQ(Text(16, 15), "--");
  EXPECT_EQ(Text(16, 17), "-");
  EXPECT_EQ(Text(16, 18), "-");
  // Busy lockout has three states and not two: 0 is "--", 1 is "BC" and 2 is "BT".
  e.busyLockout = 1;
  EXPECT_EQ(Text(16, 15), "BC");
}

TEST_F(GridTextsTest, Kr416HidesTagsWhateverIsStored) {
  hw.model = 0;
  for (int n = 1; n <= 16; ++n) {
    table.Entry(n).tag = "TAG" + std::to_string(n);
    EXPECT_EQ(Text(n, 3), "--------");
  }
  hw.model = 1;
  EXPECT_EQ(Text(2, 3), "TAG2    ");
  // Eleven characters are stored, but the cell shows only the first eight.
  table.Entry(2).tag = "LONGERTHAN8";
  EXPECT_EQ(Text(2, 3), "LONGERTH");
}

TEST_F(GridTextsTest, InhibitedTransmitKeepsReceive) {
  ChannelEntry& e = table.Entry(1);
  e.rx = 450.0;
  e.txInhibit = true;
  EXPECT_EQ(Text(1, 4), "450.00000");
  EXPECT_EQ(Text(1, 5), "---.-----");
}

TEST_F(GridTextsTest, ScanCodesShowTheirLowBit) {
  // Indexed by scan code: 1 and 3 have the low bit set and show "v", 0 and 2 show a dash.
  const char* expected[] = {"-", "v", "-", "v"};
  for (int code = 0; code < 4; ++code) {
    table.Entry(1).scanCode = code;
    EXPECT_EQ(Text(1, 11), expected[code]) << code;
  }
}

TEST_F(GridTextsTest, ToneTextsKeepTheirBlanks) {  // the forms the grid shows
  EXPECT_EQ(rp58::ToneText({ToneKind::Ctcss, 12, 0}), "C-100.0");
  // Index 60 lies past the end of the tone table. Such a stored value must give question marks in
  // the usual seven-character width and not read outside the table. For DCS, index 105 still has a
  // code and 110 has none.
  EXPECT_EQ(rp58::ToneText({ToneKind::Ctcss, 60, 0}), "C-?????");  // stored code without a tone
  EXPECT_EQ(rp58::ToneText({ToneKind::Dcs, 0, 105}), "D-754  ");
  EXPECT_EQ(rp58::ToneText({ToneKind::Dcs, 0, 110}), "D-???  ");
}

TEST_F(GridTextsTest, OnlyTheDialScanCellOfAnUnusedChannelStaysNormal) {
  table.Entry(5).inUse = false;
  // Column 17 is the single exception for an unused channel. The second loop shows that a channel
  // in use has no greyed cell.
  for (int c = 0; c < kColumns; ++c) EXPECT_EQ(CellGreyed(table, 5, c), c != 17) << c;
  for (int c = 0; c < kColumns; ++c) EXPECT_FALSE(CellGreyed(table, 4, c)) << c;
}

TEST_F(GridTextsTest, ColumnTableAndVisibility) {
  // All flags at zero hide every group. Column 0 belongs to none, so it keeps its 480 twips and
  // there is always something to show.
  std::array<int, 15> none{};
  int shown = 0, total = 0;
  for (int c = 0; c < kColumns; ++c) {
    shown += VisibleWidthTwips(c, none) > 0;
    total += Column(c).widthTwips;
  }
  EXPECT_EQ(shown, 1);  // column 0 only
  EXPECT_EQ(VisibleWidthTwips(0, none), 480);
  EXPECT_EQ(total, 12360);
  EXPECT_STREQ(Column(4).title, "Frequency");
  EXPECT_STREQ(Column(5).title, "Frequency");
  EXPECT_STREQ(Column(15).subtitle, "out");
  // Twenty columns share fifteen flags, so some flags govern several columns, and the last column
  // uses the last flag, 14.
  EXPECT_EQ(Column(5).flag, 3);
  EXPECT_EQ(Column(19).flag, 14);
}

TEST_F(GridTextsTest, HeaderValues) {
  MarketingInfo m;
  m.SetDefaults();
  m.serialNumber = "1C01";
  hw.band = Band::Uhf;
  hw.model = 0;
  struct Case {
    int version;
    const char* text;
  } versions[] = {{5, "0.05"}, {123, "1.23"}, {101, "1.01"}, {0, "0.00"}};
  // The version is stored in hundredths and always shown with two decimals: 123 gives "1.23" and 5
  // gives "0.05". The serial number is filled to eight characters, band and model to thirteen.
  for (const Case& c : versions) {
    m.firmwareVersion = c.version;
    const HeaderValues v = MakeHeaderValues(hw, m, 3, "Office");
    EXPECT_EQ(v.version, c.text);
    EXPECT_EQ(v.serialNumber, "1C01    ");
    EXPECT_EQ(v.band, "UHF          ");
    EXPECT_EQ(v.model, "KR-416       ");
    EXPECT_EQ(v.port, "COM3");
    EXPECT_EQ(v.printer, "Office");
  }
}

}  // namespace
}  // namespace rp58::grid
