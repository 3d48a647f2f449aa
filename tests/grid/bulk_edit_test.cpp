#include "grid/bulk_edit.h"

#include "base/string_table.h"
#include "grid/grid_texts.h"
#include "grid_fixture.h"

namespace rp58::grid {
namespace {

TEST(TsvTest, ParsesSpreadsheetTextOfAnyShape) {
  struct Case {
    const char* text;
    CellBlock block;
  };
  const Case cases[] = {
      {"", {}},
      {"v", {{"v"}}},
      {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
      {"a\rb\r", {{"a"}, {"b"}}},  // the grid's own carriage returns
      {"a\t\tc\n", {{"a", "", "c"}}},
      {"a\t\n\tb\n", {{"a", ""}, {"", "b"}}},
      {"\"x\ty\"\t\"say \"\"hi\"\"\"\n", {{"x\ty", "say \"hi\""}}},
      {"\"two\nlines\"\tz", {{"two\nlines", "z"}}},
      {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseTsv(c.text), c.block);
    // What the tool writes reads back the same.
    EXPECT_EQ(ParseTsv(FormatTsv(c.block)), c.block);
  }
}

TEST(TsvTest, TheToolsOwnFormatKeepsItsColumn) {
  const CopiedCells copied{4, {{"145.00000", "145.60000"}, {"146.00000", "---.-----"}}};
  const auto back = ParseCopiedCells(FormatCopiedCells(copied));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->firstColumn, 4);
  EXPECT_EQ(back->cells, copied.cells);
  EXPECT_FALSE(ParseCopiedCells("145.00000\t145.60000"));
  EXPECT_FALSE(ParseCopiedCells("RP58Win cells 1\t99\r\nx"));
}

class BulkTest : public GridDocTest {
 protected:
  std::string Text(int n, int column) const {
    return CellText(doc.Channels(), doc.Hardware(), n, column);
  }
};

// Blocks of several sizes land cell by cell with the paste rules; "Chn"
// cells and empty cells take nothing.
TEST_F(BulkTest, BlocksOfAnySizeLandWithThePasteRules) {
  doc.SetDefaultSplit(1.0);
  const auto r = PasteBlock(doc, 5, 0,
                            {{"  1", "-", "N", "ALPHA", "145.00000", "145.60000", "C- 67.0"},
                             {"  2", "-", "W", "BETA", "146.12500", "---.-----", "D-023  "}});
  ASSERT_TRUE(r.applied);
  EXPECT_EQ(r.firstChannel, 5);
  EXPECT_EQ(r.lastChannel, 6);
  EXPECT_EQ(Text(5, col::kChn), "  5");  // the block's "Chn" texts copied nothing
  EXPECT_EQ(Text(5, col::kNarrow), "N");
  EXPECT_EQ(Text(5, col::kTag), "ALPHA   ");
  EXPECT_EQ(Text(5, col::kReceive), "145.00000");
  EXPECT_EQ(Text(5, col::kTransmit), "145.60000");
  EXPECT_EQ(Text(5, col::kDecode), "C- 67.0");
  EXPECT_EQ(Text(6, col::kReceive), "146.12500");
  EXPECT_EQ(Text(6, col::kTransmit), "---.-----");
  EXPECT_EQ(Text(6, col::kDecode), "D-023  ");

  // Rows beyond channel 16 and columns beyond the last are left out.
  const auto edge = PasteBlock(doc, 15, 19, {{"v", "x"}, {"v", "x"}, {"v", "x"}});
  ASSERT_TRUE(edge.applied);
  EXPECT_EQ(edge.lastChannel, 16);
  EXPECT_EQ(Text(16, col::kSecondary), "v");

  // Tones as they are typed.
  ASSERT_TRUE(PasteBlock(doc, 7, col::kDecode, {{"67", "023I"}}).applied);
  EXPECT_EQ(Text(7, col::kDecode), "C- 67.0");
  EXPECT_EQ(Text(7, col::kEncode), "D-047  ");

  // Empty cells leave their cells as they are.
  const std::string tagBefore = Text(8, col::kTag);
  ASSERT_TRUE(PasteBlock(doc, 8, col::kTag, {{"", "147.00000"}}).applied);
  EXPECT_EQ(Text(8, col::kTag), tagBefore);
  EXPECT_EQ(Text(8, col::kReceive), "147.00000");
}

// Whole rows as the grid shows them paste back onto themselves unchanged,
// and onto other channels as copies of what the columns show.
TEST_F(BulkTest, WholeRowsPasteBack) {
  Ch(3).decodeKind = ToneKind::Dcs;
  Ch(3).encodeKind = ToneKind::Dcs;
  Ch(3).vexo = true;
  Ch(3).txInhibit = true;
  Ch(4).narrow = true;
  SetPairOn(2);
  Ch(4).primaryPair = 2;
  doc.EditChannels().priorityChannel = 4;
  doc.EditChannels().dialScanChannel = 3;
  const CellBlock rows = CellTexts(doc, 1, 16, 0, col::kCount - 1);
  const DocumentData before = doc;
  ASSERT_TRUE(PasteBlock(doc, 1, 0, rows).applied);
  EXPECT_EQ(doc.Channels().channels, before.Channels().channels);
  EXPECT_EQ(doc.Channels().priorityChannel, 4);
  EXPECT_EQ(doc.Channels().dialScanChannel, 3);

  ASSERT_TRUE(PasteBlock(doc, 11, 0, CellBlock(rows.begin() + 2, rows.begin() + 3)).applied);
  EXPECT_EQ(CellTexts(doc, 11, 11, 2, 16), CellTexts(doc, 3, 3, 2, 16));
  EXPECT_EQ(doc.Channels().dialScanChannel, 11);  // the role went with the pasted "v"
}

// The first refused cell is reported with its channel, column, text and
// reason, and nothing of the paste is applied.
TEST_F(BulkTest, ARefusedCellAppliesNothing) {
  Ch(9).inUse = false;
  struct Case {
    int channel, column;
    CellBlock block;
    Refusal refusal;
  };
  const Case cases[] = {
      {3, col::kReceive, {{"145.00000"}, {"14x.5"}}, {4, col::kReceive, "14x.5", 4723, ""}},
      {3,
       col::kDecode,
       {{"C- 67.0", "C- 67.0"}, {"C- 68.0", ""}},
       {4, col::kDecode, "C- 68.0", 4724, ""}},
      {2, col::kNarrow, {{"W"}, {"w"}}, {3, col::kNarrow, "w", 4728, "W, N"}},
      {8, col::kNarrow, {{"N"}, {"N"}}, {9, col::kNarrow, "N", 4720, ""}},
      {1, col::kSquelch, {{"13"}}, {1, col::kSquelch, "13", 4725, ""}},
      {1, col::kVexo, {{"v"}}, {1, col::kVexo, "v", 4726, ""}},
      {1, col::kPair, {{"3"}}, {1, col::kPair, "3", 4727, ""}},
      {1, col::kLockout, {{"BC"}, {"BX"}}, {2, col::kLockout, "BX", 4728, "--, BC, BT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal.text);
    const DocumentData before = doc;
    const auto r = PasteBlock(doc, c.channel, c.column, c.block);
    EXPECT_FALSE(r.applied);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->channel, c.refusal.channel);
    EXPECT_EQ(r.refusal->column, c.refusal.column);
    EXPECT_EQ(r.refusal->text, c.refusal.text);
    EXPECT_EQ(r.refusal->reasonId, c.refusal.reasonId);
    EXPECT_EQ(r.refusal->reasonArg, c.refusal.reasonArg);
    EXPECT_EQ(doc.Channels().channels, before.Channels().channels);
  }
  doc.EditHardware().model = 0;  // KR-416
  const auto tag = PasteBlock(doc, 1, col::kTag, {{"ABC"}});
  ASSERT_TRUE(tag.refusal);
  EXPECT_EQ(tag.refusal->reasonId, sid::kNoTags);
}

TEST_F(BulkTest, FillDownCopiesTheFirstRowButNotItsRoles) {
  Ch(2).decodeKind = ToneKind::Ctcss;
  Ch(2).decodeCtcss = 5;
  Ch(2).squelchLevel = 9;
  doc.EditChannels().priorityChannel = 2;
  doc.EditChannels().dialScanChannel = 2;
  const auto r = FillDown(doc, 2, 9, col::kPri, col::kSquelch);
  ASSERT_TRUE(r.applied);
  for (int n = 3; n <= 9; ++n) {
    EXPECT_EQ(Text(n, col::kDecode), Text(2, col::kDecode)) << n;
    EXPECT_EQ(Ch(n).squelchLevel, 9) << n;
    EXPECT_EQ(Ch(n).tag, Ch(2).tag) << n;
  }
  EXPECT_EQ(Ch(10).squelchLevel, 4);
  EXPECT_EQ(doc.Channels().priorityChannel, 2);
  EXPECT_EQ(doc.Channels().dialScanChannel, 2);

  // A row that refuses leaves every row as it was.
  Ch(10).rxPowerSave = true;
  Ch(12).inUse = false;
  const DocumentData before = doc;
  const auto refused = FillDown(doc, 10, 13, col::kRxSave, col::kRxSave);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->channel, 12);
  EXPECT_EQ(doc.Channels().channels, before.Channels().channels);
  EXPECT_FALSE(FillDown(doc, 5, 5, 0, 19).applied);  // one row: nothing below
}

// Insert, delete, move and clear, with the roles following their channel.
TEST_F(BulkTest, ChannelOpsMoveChannelsAndTheirRoles) {
  for (int n = 1; n <= 16; ++n) Ch(n).squelchLevel = n % 13;
  const auto levels = [this] {
    std::vector<int> v;
    for (int n = 1; n <= 16; ++n) v.push_back(Ch(n).inUse ? Ch(n).squelchLevel : -1);
    return v;
  };
  doc.EditChannels().priorityChannel = 5;
  doc.EditChannels().dialScanChannel = 16;

  // Channel 16 in use: an insert would drop it.
  EXPECT_FALSE(InsertChannels(doc, 3, 1));
  DeleteChannels(doc, 4, 5);  // the priority channel goes; 6.. move up
  EXPECT_EQ(levels(), (std::vector<int>{1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3, -1, -1}));
  EXPECT_EQ(doc.Channels().priorityChannel, 0);
  EXPECT_EQ(doc.Channels().dialScanChannel, 14);
  EXPECT_EQ(Ch(16).tag, DefaultTag(16));

  doc.EditChannels().priorityChannel = 4;
  ASSERT_TRUE(InsertChannels(doc, 2, 2));
  EXPECT_EQ(levels(), (std::vector<int>{1, -1, -1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3}));
  EXPECT_EQ(doc.Channels().priorityChannel, 6);
  EXPECT_EQ(doc.Channels().dialScanChannel, 16);

  ASSERT_TRUE(MoveChannels(doc, 4, 5, -1));  // 2 and 3 move up over the unused 3
  EXPECT_EQ(levels(), (std::vector<int>{1, -1, 2, 3, -1, 6, 7, 8, 9, 10, 11, 12, 0, 1, 2, 3}));
  ASSERT_TRUE(MoveChannels(doc, 6, 6, +1));  // the priority channel swaps with 7
  EXPECT_EQ(doc.Channels().priorityChannel, 7);
  EXPECT_EQ(Ch(7).squelchLevel, 6);
  EXPECT_FALSE(MoveChannels(doc, 1, 2, -1));
  EXPECT_FALSE(MoveChannels(doc, 16, 16, +1));

  ClearChannels(doc, 7, 16);  // the roles on them go
  EXPECT_EQ(doc.Channels().priorityChannel, 0);
  EXPECT_EQ(doc.Channels().dialScanChannel, 0);
  for (int n = 7; n <= 16; ++n) EXPECT_FALSE(Ch(n).inUse) << n;

  // Channel 1 stays in use whatever moves into it.
  DeleteChannels(doc, 1, 1);
  EXPECT_TRUE(Ch(1).inUse);
  ClearChannels(doc, 1, 1);
  EXPECT_TRUE(Ch(1).inUse);
}

TEST_F(BulkTest, AnEmptyChannelLiesInTheBand) {
  doc.EditHardware().ApplyBandDefaults(Band::Uhf);
  const ChannelEntry e = EmptyChannel(doc, 7);
  EXPECT_FALSE(e.inUse);
  EXPECT_EQ(e.tag, DefaultTag(7));
  double rx = e.rx;
  doc.Hardware().SnapFrequency(rx);
  EXPECT_EQ(rx, e.rx);
  EXPECT_GE(e.rx, 400.0);
}

}  // namespace
}  // namespace rp58::grid
