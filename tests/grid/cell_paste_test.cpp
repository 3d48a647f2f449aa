/*
 * Checks what a single pasted text does to a channel document, through PasteIntoCell and
 * CopyChannel. A paste goes through the fixture's Paste helper, which supplies the document and
 * one shared context: all column groups visible, the current channel's text, and a callback that
 * records each question and returns a preset answer. The tests compare the returned EditResult
 * with the entry that was edited, so a result that disagrees with the data fails. Where a loop
 * calls SetUp again its cases are independent; elsewhere later expectations build on earlier
 * pastes.
 */
#include "base/string_table.h"
#include "base/text.h"
#include "grid/cell_paste.h"

#include <functional>

#include "grid_fixture.h"

namespace rp58::grid {
namespace {

using Cells = std::vector<CellRef>;

class PasteTest : public GridDocTest {
 protected:
  EditResult Paste(int channel, int column, std::string_view text) {
    return PasteIntoCell(doc, channel, column, text, context);
  }
  // The third argument stands in for the user's yes or no. It captures this and touches asked and
  // answer only when a paste asks, so it may be set up before those two members are constructed.
  PasteContext context{ColumnVisibility{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "  2",
                       [this](int id, const std::string& text) {
                         asked.push_back({id, text});
                         return answer;
                       }};
  std::vector<std::pair<int, std::string>> asked;
  bool answer = true;
};

// Accepted and refused texts of every single-value column.
TEST_F(PasteTest, EveryColumnsRule) {
  using Get = std::function<int(const ChannelEntry&)>;
  struct Case {
    int column;
    const char* text;
    bool accepted;
    // Reads the one field that the column edits, widened to int so that flags and numbers share a
    // table.
    Get value;
    int expected;  // the value after the paste (unchanged when refused)
  };
  const Get narrow = [](const ChannelEntry& e) { return int(e.narrow); };
  const Get rxSave = [](const ChannelEntry& e) { return int(e.rxPowerSave); };
  const Get txSave = [](const ChannelEntry& e) { return int(e.txPowerSave); };
  const Get power = [](const ChannelEntry& e) { return int(e.lowPower); };
  const Get scan = [](const ChannelEntry& e) { return e.scanCode; };
  const Get tot = [](const ChannelEntry& e) { return int(e.txTimeout); };
  const Get sq = [](const ChannelEntry& e) { return e.squelchLevel; };
  const Get ani = [](const ChannelEntry& e) { return int(e.ani); };
  const Get lock = [](const ChannelEntry& e) { return e.busyLockout; };
  const Get sec = [](const ChannelEntry& e) { return int(e.twoToneSecondary); };
  const Get pair = [](const ChannelEntry& e) { return e.primaryPair; };
  // Refused rows carry the value the field starts with, such as squelch 4 and scan code 1.
  // Accepted rows may repeat the starting value: "W" leaves narrow at 0 and still counts as a
  // modification.
  const Case cases[] = {
      {col::kNarrow, "N", true, narrow, 1},  {col::kNarrow, "W", true, narrow, 0},
      {col::kNarrow, "n", false, narrow, 0}, {col::kNarrow, "N ", false, narrow, 0},
      {col::kRxSave, "v", true, rxSave, 1},  {col::kRxSave, "V", false, rxSave, 0},
      {col::kTxSave, "v", true, txSave, 1},  {col::kTimeout, "v", true, tot, 1},
      {col::kAni, "v", true, ani, 1},        {col::kSecondary, "v", true, sec, 1},
      {col::kSecondary, "", false, sec, 0},  {col::kPower, "L", true, power, 1},
      {col::kPower, "v", false, power, 0},   {col::kScan, "-", true, scan, 0},
      {col::kScan, "v", true, scan, 1},      {col::kScan, "2", false, scan, 1},
      {col::kSquelch, "12", true, sq, 12},   {col::kSquelch, "13", false, sq, 4},
      {col::kSquelch, "abc", false, sq, 4},  {col::kSquelch, " 0", true, sq, 0},
      {col::kSquelch, "0", true, sq, 0},     {col::kSquelch, "00", false, sq, 4},
      {col::kSquelch, "-1", false, sq, 4},   {col::kSquelch, " 7", true, sq, 7},
      {col::kLockout, "BC", true, lock, 1},  {col::kLockout, "BT", true, lock, 2},
      {col::kLockout, "--", true, lock, 0},  {col::kLockout, "bc", false, lock, 0},
      {col::kPair, " 3", true, pair, 3},     {col::kPair, "4", false, pair, 0},  // pair 4 off
      {col::kPair, "-", true, pair, 0},      {col::kPair, "11", false, pair, 0},
      {col::kPair, "0", false, pair, 0},
  };
  for (const Case& c : cases) {
    // Run again for each case so that an accepted paste cannot leak into the next one's starting
    // value.
    SetUp();
    // Pair 3 has to be on for the " 3" case; a pair number is accepted only if that pair is on,
    // which is why "4" is refused although it is in range.
    SetPairOn(3);
    const ChannelEntry before = Ch(2);
    const EditResult r = Paste(2, c.column, c.text);
    EXPECT_EQ(r.accepted, c.accepted) << c.column << " '" << c.text << "'";
    EXPECT_EQ(r.beep, !c.accepted);
    EXPECT_EQ(r.modified, c.accepted);
    EXPECT_EQ(c.value(Ch(2)), c.expected) << c.column << " '" << c.text << "'";
    if (c.accepted) {
      EXPECT_EQ(r.cells, (Cells{{2, c.column}}));
    } else {
      // The whole entry is compared, not just the column's field, so a refused paste that altered
      // a neighbouring field would fail here.
      EXPECT_TRUE(Ch(2) == before && r.cells.empty()) << c.column << " '" << c.text << "'";
    }
  }
}

TEST_F(PasteTest, TonesFromCellTexts) {
  struct Case {
    const char* text;
    bool accepted;
    ToneKind kind;
    int ctcss, dcs;
  };
  // The text must keep the cell's own layout. "C- 67.0" has a space before the two-digit frequency
  // and is accepted, while "C-67.0" is refused; trailing spaces do no harm. The numbers are table
  // indexes, not tones: 67.0 is index 0 and 254.1 is index 49.
  const Case cases[] = {
      {"C- 67.0", true, ToneKind::Ctcss, 0, 0},   {"C-254.1", true, ToneKind::Ctcss, 49, 0},
      {"C- 67.0  ", true, ToneKind::Ctcss, 0, 0}, {"C-67.0", false, ToneKind::None, 0, 0},
      {"D-023  ", true, ToneKind::Dcs, 0, 0},     {"D-754", true, ToneKind::Dcs, 0, 105},
      {"D-024", false, ToneKind::None, 0, 0},     {"C-?????", false, ToneKind::None, 0, 0},
      {"-------", true, ToneKind::None, 0, 0},    {"------", false, ToneKind::None, 0, 0},
      {"C", false, ToneKind::None, 0, 0},         {"c- 67.0", false, ToneKind::None, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    // Both columns are pasted into the same document, because decode and encode are held in
    // separate fields and must follow the same rule.
    for (int column : {col::kDecode, col::kEncode}) {
      EXPECT_EQ(Paste(2, column, c.text).accepted, c.accepted) << c.text;
      const Tone t = column == col::kDecode ? Ch(2).DecodeTone() : Ch(2).EncodeTone();
      EXPECT_EQ(t.kind, c.kind) << c.text;
      // An index is compared only for the kind that uses it; a tone of kind None has no index to
      // check.
      if (c.kind == ToneKind::Ctcss) {
        EXPECT_EQ(t.ctcss, c.ctcss) << c.text;
      }
      if (c.kind == ToneKind::Dcs) {
        EXPECT_EQ(t.dcs, c.dcs) << c.text;
      }
    }
  }
  // "-------" resets the column's CTCSS index and keeps VEXO.
  Ch(3).encodeKind = ToneKind::Ctcss;
  // Any index but 0 would do here, since the paste below must visibly bring it back to 0.
  Ch(3).encodeCtcss = 7;
  Ch(3).vexo = true;
  Paste(3, col::kEncode, "-------");
  EXPECT_EQ(Ch(3).encodeKind, ToneKind::None);
  EXPECT_EQ(Ch(3).encodeCtcss, 0);
  EXPECT_TRUE(Ch(3).vexo);
}

TEST_F(PasteTest, VexoNeedsBothDcs) {
  // With CTCSS on the decode side, DCS on the encode side alone is not enough and the paste beeps.
  Ch(2).decodeKind = ToneKind::Ctcss;
  Ch(2).encodeKind = ToneKind::Dcs;
  EXPECT_TRUE(Paste(2, col::kVexo, "v").beep);
  Ch(2).decodeKind = ToneKind::Dcs;
  EXPECT_TRUE(Paste(2, col::kVexo, "v").accepted);
  EXPECT_TRUE(Ch(2).vexo);
  EXPECT_TRUE(Paste(2, col::kVexo, "-").accepted);
  EXPECT_FALSE(Ch(2).vexo);
}

TEST_F(PasteTest, TagAndFrequencies) {
  // Tags are stored eight characters wide. Shorter texts are padded with spaces, nine characters
  // are cut to eight, and ten are refused.
  EXPECT_TRUE(Paste(2, col::kTag, "").accepted);  // an empty clipboard
  EXPECT_EQ(Ch(2).tag, "        ");
  EXPECT_TRUE(Paste(2, col::kTag, "BASE 1").accepted);
  EXPECT_EQ(Ch(2).tag, "BASE 1  ");
  EXPECT_TRUE(Paste(2, col::kTag, "ABCDEFGHI").accepted);
  EXPECT_EQ(Ch(2).tag, "ABCDEFGH");
  EXPECT_FALSE(Paste(2, col::kTag, "ABCDEFGHIJ").accepted);
  EXPECT_FALSE(Paste(2, col::kTag, "A.B").accepted);
  // With model 0 even a valid tag is refused, and the tag stored before stays. The frequency
  // pastes below still work under this model.
  doc.EditHardware().model = 0;
  EXPECT_FALSE(Paste(2, col::kTag, "AB").accepted);
  EXPECT_EQ(Ch(2).tag, "ABCDEFGH");

  // A pasted receive frequency also moves transmit by the default split: 146.52 - 0.6 = 145.92.
  // The results are compared as formatted text because these decimals have no exact binary form.
  doc.SetDefaultSplit(-0.6);
  EXPECT_TRUE(Paste(2, col::kReceive, "146.52000").accepted);
  EXPECT_EQ(Format("%9.5f", Ch(2).rx), "146.52000");
  EXPECT_EQ(Format("%9.5f", Ch(2).tx), "145.92000");
  EXPECT_FALSE(Paste(2, col::kReceive, "146.520000").accepted);  // 10 characters
  EXPECT_FALSE(Paste(2, col::kReceive, "146,52").accepted);
  EXPECT_FALSE(Paste(2, col::kReceive, "---.-----").accepted);

  // The dashes are a value for transmit but not for receive. They set the inhibit flag and leave
  // the stored 145.92 alone; a later valid number clears the flag again.
  EXPECT_TRUE(Paste(2, col::kTransmit, "---.-----").accepted);
  EXPECT_TRUE(Ch(2).txInhibit);
  EXPECT_EQ(Format("%9.5f", Ch(2).tx), "145.92000");
  // A refused number leaves the inhibit flag as it was.
  EXPECT_FALSE(Paste(2, col::kTransmit, "14x").accepted);
  EXPECT_TRUE(Ch(2).txInhibit);
  const EditResult r = Paste(2, col::kTransmit, "147.00000");
  EXPECT_TRUE(r.accepted);
  EXPECT_FALSE(Ch(2).txInhibit);
  EXPECT_EQ(Format("%9.5f", Ch(2).tx), "147.00000");
  EXPECT_EQ(r.cells, (Cells{{2, col::kTransmit}}));
}

TEST_F(PasteTest, RolesAndChannelsNotInUse) {
  for (int column : {col::kPri, col::kDialScan}) {
    SetUp();
    // A role is one channel number in the table, with 0 for nobody, so giving it to a channel
    // takes it from the previous holder. The reference lets the same steps run for both roles.
    int& holder = column == col::kPri ? doc.EditChannels().priorityChannel
                                      : doc.EditChannels().dialScanChannel;
    const char* take = column == col::kPri ? "P" : "D";
    EditResult r = Paste(4, column, take);
    EXPECT_EQ(holder, 4);
    EXPECT_EQ(r.cells, (Cells{{4, column}}));  // no previous holder to redraw
    r = Paste(6, column, take);
    EXPECT_EQ(holder, 6);
    // The previous holder's cell comes back as well, since it has to be redrawn without the mark.
    EXPECT_EQ(r.cells, (Cells{{4, column}, {6, column}}));
    EXPECT_TRUE(Paste(4, column, "-").accepted);  // not the holder: nothing changes
    EXPECT_EQ(holder, 6);
    EXPECT_TRUE(Paste(6, column, "-").accepted);
    EXPECT_EQ(holder, 0);
    EXPECT_FALSE(Paste(6, column, "v").accepted);
    EXPECT_FALSE(Paste(6, column, "p").accepted);
  }
  EXPECT_FALSE(Paste(6, col::kPri, "D").accepted);
  EXPECT_FALSE(Paste(6, col::kDialScan, "P").accepted);

  // A channel out of use still takes the dial scan role and refuses everything else. "v" is valid
  // in several of these columns for a channel in use, so the beep comes from the channel's state
  // there.
  Ch(5).inUse = false;
  EXPECT_TRUE(Paste(5, col::kDialScan, "D").accepted);
  EXPECT_EQ(doc.Channels().dialScanChannel, 5);
  for (int column = 1; column < col::kCount; ++column)
    if (column != col::kDialScan) {
      EXPECT_TRUE(Paste(5, column, "v").beep) << column;
    }
}

TEST_F(PasteTest, ChannelCopyAsksAndRefuses) {
  struct Case {
    const char* text;
    bool asks;
  };
  // The source must be a whole number from 1 to 16 and differ from the destination, channel 2. The
  // accepted text has to come last: asked is cleared before every case, and the checks after the
  // loop read the question it leaves.
  for (const Case& c : {Case{"17", false}, Case{"2", false}, Case{"0", false}, Case{"abc", false},
                        Case{"5.0", false}, Case{"-3", false}, Case{"  5", true}}) {
    asked.clear();
    const EditResult r = Paste(2, col::kChn, c.text);
    EXPECT_EQ(r.accepted, c.asks) << c.text;
    EXPECT_EQ(r.beep, !c.asks) << c.text;
    EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.text;
  }
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, sid::kCopyChannelQuestion);
  EXPECT_EQ(asked[0].second, "Do you copy Ch  5 data to Ch   2?\n(Only visible columns)");

  Ch(5).rx = 160.0;
  answer = false;
  EditResult r = Paste(2, col::kChn, "5");
  // Answering no still reports the paste as accepted and modified. Only the empty rows list and
  // the unchanged frequency show that nothing was copied.
  EXPECT_TRUE(r.accepted && r.modified);
  EXPECT_TRUE(r.rows.empty());
  EXPECT_DOUBLE_EQ(Ch(2).rx, 150.0);
  answer = true;
  r = Paste(2, col::kChn, "5");
  EXPECT_EQ(r.rows, (std::vector<int>{5, 2}));
  EXPECT_DOUBLE_EQ(Ch(2).rx, 160.0);
  // The source text is itself a placeholder. It must come out unchanged, which fails if the second
  // argument is substituted into text already inserted by the first.
  EXPECT_EQ(CopyChannelQuestion("%2", "  9"),
            "Do you copy Ch%2 data to Ch   9?\n(Only visible columns)");
}

TEST_F(PasteTest, ChannelCopyTakesOnlyVisibleGroups) {
  ChannelEntry& s = Ch(5);
  s.inUse = false;
  s.rx = 160.0125;
  s.tx = 155.0;
  s.txInhibit = true;
  s.tag = "SOURCE  ";
  s.decodeKind = ToneKind::Dcs;
  s.decodeDcs = 3;
  s.narrow = true;
  s.squelchLevel = 9;
  s.primaryPair = 2;
  s.twoToneSecondary = true;
  doc.EditChannels().priorityChannel = 5;
  doc.EditChannels().dialScanChannel = 2;
  const ChannelEntry before = Ch(2);

  ColumnVisibility onlyFrequency{};
  // Entry 3 is the frequency group and covers receive, transmit and the inhibit flag. With the
  // other entries at 0, the rest of the entry and both roles must stay put.
  onlyFrequency[3] = 1;
  CopyChannel(doc, 5, 2, onlyFrequency);
  const ChannelEntry& d = Ch(2);
  EXPECT_FALSE(d.inUse);  // always copied
  EXPECT_DOUBLE_EQ(d.rx, 160.0125);
  EXPECT_EQ(d.rxFamily, 1);
  EXPECT_DOUBLE_EQ(d.tx, 155.0);
  EXPECT_TRUE(d.txInhibit);
  EXPECT_EQ(d.tag, before.tag);
  EXPECT_EQ(d.decodeKind, before.decodeKind);
  EXPECT_EQ(d.narrow, before.narrow);
  EXPECT_EQ(d.squelchLevel, before.squelchLevel);
  EXPECT_EQ(d.primaryPair, before.primaryPair);
  EXPECT_EQ(doc.Channels().priorityChannel, 5);
  EXPECT_EQ(doc.Channels().dialScanChannel, 2);

  // Roles: the source's role moves, the destination's own role is dropped.
  ColumnVisibility roles{};
  // Entries 0 and 13 let the two roles take part. Channel 5 holds priority, so it moves to 2;
  // channel 5 does not hold dial scan, so channel 2 loses it and the holder becomes 0.
  roles[0] = roles[13] = 1;
  CopyChannel(doc, 5, 2, roles);
  EXPECT_EQ(doc.Channels().priorityChannel, 2);
  EXPECT_EQ(doc.Channels().dialScanChannel, 0);

  ColumnVisibility all;
  all.fill(1);
  CopyChannel(doc, 5, 3, all);
  ChannelEntry expected = s;
  // These fields are read from channel 3 itself, which leaves them out of the comparison below;
  // every other field must equal the source's.
  expected.rxSensitivityOffset = Ch(3).rxSensitivityOffset;
  expected.highPowerOffset = Ch(3).highPowerOffset;
  expected.lowPowerOffset = Ch(3).lowPowerOffset;
  expected.maxDeviationOffset = Ch(3).maxDeviationOffset;
  expected.carriedValue = Ch(3).carriedValue;
  expected.txFamily = Ch(3).txFamily;
  expected.rxFamily = Ch(3).rxFamily;
  EXPECT_TRUE(Ch(3) == expected);

  // Channel 1 stays in use.
  CopyChannel(doc, 5, 1, all);
  // The source is out of use and that flag is otherwise copied regardless of visibility, so
  // channel 1 needs its own exception.
  EXPECT_TRUE(Ch(1).inUse);
}

}  // namespace
}  // namespace rp58::grid
