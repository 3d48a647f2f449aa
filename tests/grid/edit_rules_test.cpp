/*
 * Checks the rules of grid editing directly on a document, with no view involved. ApplyAction
 * carries out a key or double-click on one cell and returns an EditResult: whether it was
 * accepted, whether the document counts as modified, whether to beep, which cells to redraw and
 * what to open next. Where an editor or picker follows, EditorFor decides whether and with what
 * text it starts, and the Store functions write back what the user entered. The tests of the DCS
 * complement table, character filters and number readers need no document.
 */
#include "base/text.h"
#include "grid/edit_rules.h"

#include <functional>

#include "image/dcs_complement.h"
#include "grid/input_filters.h"
#include "grid_fixture.h"

namespace rp58::grid {
namespace {

using Cells = std::vector<CellRef>;

// Space (and double-click where it acts the same) per column: the value
// before and after, and the cells redrawn.
TEST_F(GridDocTest, SpaceTogglesAndCyclesEveryColumn) {
  struct Case {
    // The value is read through a function returning int so that flags, enums and plain numbers
    // fit one table.
    int column;
    std::function<int(const ChannelEntry&)> value;
    std::vector<int> sequence;  // values after successive presses, starting with the initial
  };
  // Each sequence ends on the value it began with, so the wrap-around is covered too. The scan
  // code starts at 1, not 0, and needs four presses to come back: 1, 2, 3, 0, 1.
  const Case cases[] = {
      {col::kNarrow, [](const ChannelEntry& e) { return int(e.narrow); }, {0, 1, 0}},
      {col::kTransmit, [](const ChannelEntry& e) { return int(e.txInhibit); }, {0, 1, 0}},
      {col::kRxSave, [](const ChannelEntry& e) { return int(e.rxPowerSave); }, {0, 1, 0}},
      {col::kTxSave, [](const ChannelEntry& e) { return int(e.txPowerSave); }, {0, 1, 0}},
      {col::kPower, [](const ChannelEntry& e) { return int(e.lowPower); }, {0, 1, 0}},
      {col::kScan, [](const ChannelEntry& e) { return e.scanCode; }, {1, 2, 3, 0, 1}},
      {col::kTimeout, [](const ChannelEntry& e) { return int(e.txTimeout); }, {0, 1, 0}},
      {col::kAni, [](const ChannelEntry& e) { return int(e.ani); }, {0, 1, 0}},
      {col::kLockout, [](const ChannelEntry& e) { return e.busyLockout; }, {0, 1, 2, 0}},
      {col::kSecondary, [](const ChannelEntry& e) { return int(e.twoToneSecondary); }, {0, 1, 0}},
      {col::kDecode, [](const ChannelEntry& e) { return int(e.decodeKind); }, {0, 1, 2, 0}},
      {col::kEncode, [](const ChannelEntry& e) { return int(e.encodeKind); }, {0, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    // Runs the fixture's setup again for each column. The double-click at the end of a pass leaves
    // its column changed, and the next pass expects starting values.
    SetUp();
    EXPECT_EQ(c.value(Ch(3)), c.sequence[0]) << c.column;
    // Element 0 is the value before any press, so press i must produce element i.
    for (std::size_t i = 1; i < c.sequence.size(); ++i) {
      const EditResult r = ApplyAction(doc, 3, c.column, GridAction::Space);
      EXPECT_TRUE(r.accepted && r.modified && !r.beep) << c.column;
      EXPECT_EQ(r.follow, Follow::None);
      EXPECT_EQ(r.cells, (Cells{{3, c.column}})) << c.column;
      EXPECT_EQ(c.value(Ch(3)), c.sequence[i]) << c.column << " press " << i;
    }
    // The same columns toggle on a double-click, except those that open
    // the editor or a picker.
    if (c.column != col::kTransmit && c.column != col::kDecode && c.column != col::kEncode) {
      // The presses above have brought the column back to its starting value, so a single
      // double-click must move it away again.
      const int before = c.value(Ch(3));
      ApplyAction(doc, 3, c.column, GridAction::DoubleClick);
      EXPECT_NE(c.value(Ch(3)), before) << c.column;
    }
  }
}

// Space on channel 1 leaves it in use, yet still reports a modification and a cell to redraw.
TEST_F(GridDocTest, InUseToggleKeepsChannelOneInUse) {
  EditResult r = ApplyAction(doc, 1, col::kChn, GridAction::Space);
  EXPECT_TRUE(Ch(1).inUse);
  EXPECT_TRUE(r.modified);
  EXPECT_EQ(r.cells, (Cells{{1, col::kChn}}));
  Ch(1).inUse = false;  // as a file may hold it
  // Starting from false, the same key switches channel 1 on, so it ends in use whatever the stored
  // flag was. Channel 2 below toggles both ways.
  ApplyAction(doc, 1, col::kChn, GridAction::Space);
  EXPECT_TRUE(Ch(1).inUse);

  ApplyAction(doc, 2, col::kChn, GridAction::Space);
  EXPECT_FALSE(Ch(2).inUse);
  ApplyAction(doc, 2, col::kChn, GridAction::DoubleClick);
  EXPECT_TRUE(Ch(2).inUse);
}

// Each role is one channel number in the table, with 0 for nobody, so two channels can't hold it
// at once. Giving it to a new channel takes it from the old one, whose cell must then be redrawn
// as well.
TEST_F(GridDocTest, RolesStayUniqueAndRedrawThePreviousHolder) {
  struct Case {
    int column;
    // A pointer to member lets the same steps run against both role fields.
    int ChannelTable::*holder;
  };
  for (const Case& c : {Case{col::kPri, &ChannelTable::priorityChannel},
                        Case{col::kDialScan, &ChannelTable::dialScanChannel}}) {
    doc.EditChannels().*c.holder = 7;
    EditResult r = ApplyAction(doc, 3, c.column, GridAction::Space);
    EXPECT_EQ(doc.Channels().*c.holder, 3);
    // The order matters to this comparison: the previous holder's cell comes first, then the new
    // one's.
    EXPECT_EQ(r.cells, (Cells{{7, c.column}, {3, c.column}}));
    EXPECT_TRUE(r.modified);
    // Acting on the channel that already holds the role gives it up. The holder becomes 0 and just
    // that one cell is redrawn.
    r = ApplyAction(doc, 3, c.column, GridAction::DoubleClick);
    EXPECT_EQ(doc.Channels().*c.holder, 0);
    EXPECT_EQ(r.cells, (Cells{{3, c.column}}));
    r = ApplyAction(doc, 4, c.column, GridAction::Space);
    EXPECT_EQ(doc.Channels().*c.holder, 4);
    EXPECT_EQ(r.cells, (Cells{{4, c.column}}));  // no previous holder
  }
}

// Refusals on a channel out of use are silent: not accepted, not modified, and no beep either.
TEST_F(GridDocTest, ChannelNotInUseTakesOnlyInUseAndDialScan) {
  Ch(5).inUse = false;
  for (int column = 1; column < col::kCount; ++column) {
    if (column == col::kDialScan) continue;
    for (GridAction a :
         {GridAction::Space, GridAction::DoubleClick, GridAction::Enter, GridAction::F3}) {
      // A copy of the whole entry is compared afterwards, so a change to a field other than the
      // column's own would also be noticed.
      const ChannelEntry before = Ch(5);
      const EditResult r = ApplyAction(doc, 5, column, a);
      EXPECT_FALSE(r.accepted || r.modified || r.beep) << column;
      EXPECT_EQ(r.follow, Follow::None) << column;
      EXPECT_TRUE(Ch(5) == before) << column;
    }
  }
  EXPECT_FALSE(EditorFor(doc, 5, col::kReceive, "150.00000").has_value());
  // Dial scan can be assigned while the channel is out of use, and Space on the in-use column is
  // the way to bring the channel back.
  EditResult r = ApplyAction(doc, 5, col::kDialScan, GridAction::Space);
  EXPECT_EQ(doc.Channels().dialScanChannel, 5);
  EXPECT_TRUE(r.modified);
  ApplyAction(doc, 5, col::kChn, GridAction::Space);
  EXPECT_TRUE(Ch(5).inUse);
}

// What Space, double-click and Enter hand on to the view, and whether that
// already marks the document modified.
TEST_F(GridDocTest, FollowUpsAndModifiedFlag) {
  // Decode gets a tone kind while encode stays at none, so Enter opens the picker on one and beeps
  // on the other. A double-click on encode opens the picker even without a kind.
  Ch(3).decodeKind = ToneKind::Ctcss;
  struct Case {
    int column;
    GridAction action;
    Follow follow;
    bool modified;
    bool beep;
  };
  // Space on Receive reports no follow-up because the editor opens by another path: the blank goes
  // on as a typed character, which EditorFor accepts. The document is marked modified before that.
  const Case cases[] = {
      {col::kTag, GridAction::Space, Follow::None, true, false},
      {col::kReceive, GridAction::Space, Follow::None, true, false},
      {col::kTag, GridAction::DoubleClick, Follow::OpenEditor, false, false},
      {col::kTag, GridAction::Enter, Follow::OpenEditor, false, false},
      {col::kReceive, GridAction::Enter, Follow::OpenEditor, false, false},
      {col::kTransmit, GridAction::DoubleClick, Follow::OpenEditor, false, false},
      {col::kTransmit, GridAction::Enter, Follow::OpenEditor, false, false},
      {col::kDecode, GridAction::Enter, Follow::TonePicker, false, false},
      {col::kDecode, GridAction::DoubleClick, Follow::TonePicker, false, false},
      {col::kEncode, GridAction::Enter, Follow::None, false, true},  // kind none
      {col::kEncode, GridAction::DoubleClick, Follow::TonePicker, false, false},
      {col::kSquelch, GridAction::Space, Follow::SquelchPicker, true, false},
      {col::kSquelch, GridAction::DoubleClick, Follow::SquelchPicker, true, false},
      {col::kPair, GridAction::Space, Follow::PairPicker, true, false},
      {col::kSquelch, GridAction::Enter, Follow::None, false, false},
      {col::kNarrow, GridAction::Enter, Follow::None, false, false},
      {col::kNarrow, GridAction::F3, Follow::None, false, false},
      {col::kVexo, GridAction::Space, Follow::None, false, true},  // not both DCS
  };
  // The rows run in turn on one document with no new setup between them, so a row added here sees
  // the effects of those above it.
  for (const Case& c : cases) {
    const EditResult r = ApplyAction(doc, 3, c.column, c.action);
    EXPECT_EQ(r.follow, c.follow) << c.column << " " << int(c.action);
    EXPECT_EQ(r.modified, c.modified) << c.column << " " << int(c.action);
    EXPECT_EQ(r.beep, c.beep) << c.column << " " << int(c.action);
  }
  doc.EditHardware().model = 0;  // KR-416 has no tags
  EXPECT_EQ(ApplyAction(doc, 3, col::kTag, GridAction::Enter).follow, Follow::None);
  EXPECT_EQ(ApplyAction(doc, 3, col::kTag, GridAction::DoubleClick).follow, Follow::None);
  // Without tags the editor is withheld, but Space on the tag column still marks the document
  // modified.
  EXPECT_TRUE(ApplyAction(doc, 3, col::kTag, GridAction::Space).modified);
}

TEST_F(GridDocTest, VexoTogglesOnlyWithBothDcsAndEncodeCyclingClearsIt) {
  Ch(2).decodeKind = ToneKind::Dcs;
  Ch(2).encodeKind = ToneKind::Ctcss;
  EXPECT_TRUE(ApplyAction(doc, 2, col::kVexo, GridAction::Space).beep);
  EXPECT_FALSE(Ch(2).vexo);
  ApplyAction(doc, 2, col::kEncode, GridAction::Space);  // CTCSS -> DCS
  EXPECT_EQ(Ch(2).encodeKind, ToneKind::Dcs);
  EXPECT_TRUE(ApplyAction(doc, 2, col::kVexo, GridAction::Space).modified);
  EXPECT_TRUE(Ch(2).vexo);
  // Cycling the decode kind leaves the flag; cycling the encode kind clears
  // it unless both end DCS.
  ApplyAction(doc, 2, col::kDecode, GridAction::Space);
  EXPECT_EQ(Ch(2).decodeKind, ToneKind::None);
  EXPECT_TRUE(Ch(2).vexo);
  // Encode goes from DCS to none here while decode is already none, so the pair no longer
  // qualifies and the flag drops.
  ApplyAction(doc, 2, col::kEncode, GridAction::Space);
  EXPECT_FALSE(Ch(2).vexo);
}

TEST_F(GridDocTest, ToneCyclingKeepsIndexesAndDerivesTransmitOffsets) {
  Ch(4).decodeCtcss = 12;
  Ch(4).decodeDcs = 30;
  // The hardware values must be in place before the expected entry is built, because the offsets
  // are derived from the hardware and both calculations have to see the same data.
  doc.EditHardware().SetAlignmentByte(269, 200);
  doc.EditHardware().SetAlignmentByte(256, 10);
  doc.EditHardware().rangeLower[doc.Hardware().adjustmentRange] = 136.0;
  doc.EditHardware().rangeUpper[doc.Hardware().adjustmentRange] = 174.0;
  Ch(4).highPowerOffset = 0;
  // The expected entry is made by hand: a copy with the kind moved one step on and the offsets
  // derived again. Comparing whole entries then shows that the key changed nothing else.
  ChannelEntry expected = Ch(4);
  expected.decodeKind = ToneKind::Ctcss;
  ChannelTable::DeriveTransmitOffsets(expected, doc.Hardware());
  ApplyAction(doc, 4, col::kDecode, GridAction::Space);
  EXPECT_TRUE(Ch(4) == expected);
  // Three more presses go through DCS and none back to CTCSS. Both stored indexes must survive the
  // full round, so returning to a kind brings back its earlier code.
  ApplyAction(doc, 4, col::kDecode, GridAction::Space);
  ApplyAction(doc, 4, col::kDecode, GridAction::Space);
  ApplyAction(doc, 4, col::kDecode, GridAction::Space);
  EXPECT_EQ(Ch(4).decodeKind, ToneKind::Ctcss);
  EXPECT_EQ(Ch(4).decodeCtcss, 12);
  EXPECT_EQ(Ch(4).decodeDcs, 30);
}

TEST(DcsComplement, TableFollowsListAndPairs) {
  EXPECT_TRUE(DcsComplementTableMatchesList());
  // Looks a code up by its text and gives -1 when the list doesn't hold it, so the checks below
  // can be written with codes instead of indexes.
  const auto index = [](std::string_view code) {
    for (int i = 0; i < kDcsCount; ++i)
      if (kDcsTexts[static_cast<std::size_t>(i)] == code) return i;
    return -1;
  };
  const auto comp = [&](std::string_view code) {
    return std::string(DcsText(DcsComplementIndex(index(code))));
  };
  EXPECT_EQ(comp("023"), "047");
  EXPECT_EQ(comp("047"), "023");
  // 435 leads to 243, but 243 belongs with 351, so the way back never reaches 435. 250 is its own
  // complement.
  EXPECT_EQ(comp("435"), "243");
  EXPECT_EQ(comp("243"), "351");
  EXPECT_EQ(comp("351"), "243");
  EXPECT_EQ(comp("250"), "250");
  EXPECT_EQ(comp("754"), "116");
  // Mutual everywhere but 435 and 250.
  for (int i = 0; i < kDcsCount; ++i) {
    const int c = DcsComplementIndex(i);
    // An assertion rather than an expectation, since c is itself looked up further down.
    ASSERT_GE(c, 0) << i;
    const std::string_view code = kDcsTexts[static_cast<std::size_t>(i)];
    const bool unpaired = code == "435" || code == "250";
    // DcsPairIndex answers only for mutual pairs. It gives -1 for 435 and 250 even though both
    // have a complement.
    EXPECT_EQ(DcsPairIndex(i), unpaired ? -1 : c) << code;
    if (!unpaired) {
      EXPECT_EQ(DcsComplementIndex(c), i) << code;
    }
  }
  // Indexes outside the list, on either side, give -1.
  EXPECT_EQ(DcsComplementIndex(106), -1);
  EXPECT_EQ(DcsComplementIndex(-1), -1);
  EXPECT_EQ(DcsPairIndex(106), -1);
}

TEST_F(GridDocTest, F3ComplementsOnlyADcsCode) {
  Ch(2).decodeKind = ToneKind::Dcs;
  Ch(2).decodeDcs = 0;  // 023
  EditResult r = ApplyAction(doc, 2, col::kDecode, GridAction::F3);
  EXPECT_EQ(DcsText(Ch(2).decodeDcs), "047");
  EXPECT_TRUE(r.modified);
  EXPECT_EQ(r.cells, (Cells{{2, col::kDecode}}));
  // 023 and 047 are a mutual pair, so a second press restores the first code.
  ApplyAction(doc, 2, col::kDecode, GridAction::F3);
  EXPECT_EQ(DcsText(Ch(2).decodeDcs), "023");
  Ch(2).encodeKind = ToneKind::Dcs;
  Ch(2).encodeDcs = 71;  // 435
  // Confirms that index 71 is the code the following steps rely on.
  ASSERT_EQ(DcsText(71), "435");
  ApplyAction(doc, 2, col::kEncode, GridAction::F3);
  EXPECT_EQ(DcsText(Ch(2).encodeDcs), "243");
  // F3 doesn't undo itself here: after 435 became 243, the next press goes on to 351.
  ApplyAction(doc, 2, col::kEncode, GridAction::F3);
  EXPECT_EQ(DcsText(Ch(2).encodeDcs), "351");
  // CTCSS, and an unknown stored DCS code, are left alone.
  Ch(2).encodeKind = ToneKind::Ctcss;
  EXPECT_FALSE(ApplyAction(doc, 2, col::kEncode, GridAction::F3).modified);
  // The decode kind is still DCS, so this refusal comes from the index alone.
  Ch(2).decodeDcs = 110;
  EXPECT_FALSE(ApplyAction(doc, 2, col::kDecode, GridAction::F3).modified);
  EXPECT_EQ(Ch(2).decodeDcs, 110);
}

TEST(InputFilters, NumericAndTagCharacters) {
  using S = std::u32string_view;
  // Blank and backspace pass along with digits and the point, but signs don't, although
  // ReadDecimal itself understands them.
  for (char32_t c : S(U"0123456789. \b")) EXPECT_TRUE(NumericFilterAccepts(c)) << int(c);
  for (char32_t c : S(U"-+aZ,e")) EXPECT_FALSE(NumericFilterAccepts(c)) << int(c);
  // Lower-case letters pass this filter; turning them into capitals is a separate step, seen where
  // EditorFor makes "A" of a typed a.
  for (char32_t c : S(U"AZaz09 ()+-=*/[\\]:_$'\"<>?@^`{|}\b"))
    EXPECT_TRUE(TagFilterAccepts(c)) << int(c);
  for (char32_t c : S(U"!#%&.;~\t\x7f\u00e9\u4e2d")) EXPECT_FALSE(TagFilterAccepts(c)) << int(c);
}

TEST(InputFilters, NumberReaders) {
  struct D {
    const char* text;
    double value;
  };
  // Leading blanks are skipped and reading stops at the first character that can't continue the
  // number: "145.3.2" gives 145.3 and "1 2" gives 1. Text without a number gives 0 instead of an
  // error.
  for (const D& d : {D{"145.3", 145.3}, D{"  145.3", 145.3}, D{"145.3.2", 145.3}, D{"", 0.0},
                     D{".", 0.0}, D{"1 2", 1.0}, D{".5", 0.5}, D{"150.", 150.0}, D{"-3.5", -3.5},
                     D{"abc", 0.0}, D{"+7", 7.0}})
    EXPECT_DOUBLE_EQ(ReadDecimal(d.text), d.value) << d.text;
  struct N {
    const char* text;
    int value;
  };
  // Values too large for an int stop at its limits instead of wrapping. The lowest one is written
  // as a subtraction because 2147483648 doesn't fit an int literal.
  for (const N& n :
       {N{"  5", 5}, N{"12", 12}, N{"-3", -3}, N{"+4x", 4}, N{"abc", 0}, N{"", 0}, N{" 0", 0},
        N{"5.5", 5}, N{"99999999999999", 2147483647}, N{"-99999999999999", -2147483647 - 1}})
    EXPECT_EQ(NumberOfText(n.text), n.value) << n.text;
}

TEST_F(GridDocTest, EditorStartsOnlyWhereItMay) {
  struct Case {
    int column;
    // Empty when the editor is opened without typing, as by Enter; it then starts with the cell's
    // text instead of the character.
    std::optional<char32_t> typed;
    bool opens;
    const char* text;
    EditorMode mode;
    int limit;
  };
  // Backspace passes the numeric filter yet must not open an editor. In rows that don't open, the
  // text, mode and limit are placeholders that are never compared.
  const Case cases[] = {
      {col::kReceive, U'1', true, "1", EditorMode::Numeric, 9},
      {col::kReceive, U'-', false, "", EditorMode::Numeric, 9},
      {col::kReceive, U'a', false, "", EditorMode::Numeric, 9},
      {col::kReceive, U' ', true, " ", EditorMode::Numeric, 9},
      {col::kReceive, U'\b', false, "", EditorMode::Numeric, 9},
      {col::kReceive, std::nullopt, true, "150.00000", EditorMode::Numeric, 9},
      {col::kTransmit, U'4', true, "4", EditorMode::Numeric, 9},
      {col::kTag, U'a', true, "A", EditorMode::Tag, 8},
      {col::kTag, U'!', false, "", EditorMode::Tag, 8},
      {col::kTag, std::nullopt, true, "150.00000", EditorMode::Tag, 8},
      {col::kNarrow, U'1', false, "", EditorMode::Numeric, 9},
      {col::kDecode, std::nullopt, false, "", EditorMode::Numeric, 9},
  };
  for (const Case& c : cases) {
    const auto s = EditorFor(doc, 2, c.column, "150.00000", c.typed);
    ASSERT_EQ(s.has_value(), c.opens) << c.column;
    if (!s) continue;
    EXPECT_EQ(s->text, c.text) << c.column;
    EXPECT_EQ(s->mode, c.mode);
    EXPECT_EQ(s->limit, c.limit);
    EXPECT_EQ(s->typed, c.typed.has_value());
  }
  // An inhibited transmit opens with its stored frequency.
  Ch(2).txInhibit = true;
  Ch(2).tx = 146.5;
  // The cell shows dashes, so the text has to come from the stored frequency, formatted anew.
  EXPECT_EQ(EditorFor(doc, 2, col::kTransmit, "---.-----")->text, "146.50000");
  doc.EditHardware().model = 0;
  EXPECT_FALSE(EditorFor(doc, 2, col::kTag, "--------").has_value());
  EXPECT_FALSE(EditorFor(doc, 2, col::kTag, "--------", U'A').has_value());
}

TEST_F(GridDocTest, StoringEditedTexts) {
  // With a split of 0.6, storing 145.3 as receive also sets transmit to 145.3 + 0.6 = 145.9. The
  // result still names only the Receive cell.
  doc.SetDefaultSplit(0.6);
  EditResult r = StoreEditorText(doc, 2, col::kReceive, "145.3");
  EXPECT_TRUE(r.modified);
  EXPECT_EQ(r.cells, (Cells{{2, col::kReceive}}));
  EXPECT_EQ(Format("%9.5f", Ch(2).rx), "145.30000");
  EXPECT_EQ(Format("%9.5f", Ch(2).tx), "145.90000");

  // Outside the limits and off the raster: snapped, with the step family.
  StoreEditorText(doc, 2, col::kReceive, "200");
  EXPECT_DOUBLE_EQ(Ch(2).rx, 174.0);
  // With no split, transmit follows receive exactly, so its step family can be checked from the
  // same edits.
  doc.SetDefaultSplit(0.0);
  // 146.00625 MHz is 23361 steps of 6.25 kHz but no whole number of 2.5 kHz steps, and gives
  // family 1. 146.0025 MHz is 58401 steps of 2.5 kHz and gives family 0.
  StoreEditorText(doc, 2, col::kReceive, "146.00625");
  EXPECT_EQ(Format("%9.5f", Ch(2).rx), "146.00625");
  EXPECT_EQ(Ch(2).rxFamily, 1);
  StoreEditorText(doc, 2, col::kReceive, "146.0025");
  EXPECT_EQ(Format("%9.5f", Ch(2).rx), "146.00250");
  EXPECT_EQ(Ch(2).rxFamily, 0);
  EXPECT_EQ(Ch(2).txFamily, 0);
  StoreEditorText(doc, 2, col::kReceive, "");
  EXPECT_DOUBLE_EQ(Ch(2).rx, 134.0);

  // Transmit: the number, or the stored value again for the inhibited text;
  // the inhibit flag is never touched.
  Ch(2).txInhibit = true;
  StoreEditorText(doc, 2, col::kTransmit, "150.00625");
  EXPECT_EQ(Format("%9.5f", Ch(2).tx), "150.00625");
  EXPECT_EQ(Ch(2).txFamily, 1);
  EXPECT_TRUE(Ch(2).txInhibit);
  // The dashes can come back as the text to store, because Escape ends an edit by storing the
  // cell's old text. The frequency must survive that.
  r = StoreEditorText(doc, 2, col::kTransmit, "---.-----");
  EXPECT_EQ(Format("%9.5f", Ch(2).tx), "150.00625");
  EXPECT_EQ(r.cells, (Cells{{2, col::kTransmit}}));

  // Tags are held at exactly eight characters: shorter ones are filled with blanks, longer ones
  // cut.
  StoreEditorText(doc, 2, col::kTag, "AB");
  EXPECT_EQ(Ch(2).tag, "AB      ");
  StoreEditorText(doc, 2, col::kTag, "ABCDEFGHIJ");
  EXPECT_EQ(Ch(2).tag, "ABCDEFGH");
}

TEST_F(GridDocTest, PickerResults) {
  Ch(2).encodeKind = ToneKind::Dcs;
  EXPECT_EQ(ToneKindOfColumn(Ch(2), col::kEncode), ToneKind::Dcs);
  Ch(2).encodeDcs = 5;
  EXPECT_EQ(ToneIndexOfColumn(Ch(2), col::kEncode), 5);
  // The channel's current kind decides which index is written. With encode on DCS the 9 goes to
  // the DCS index and the CTCSS index stays 0.
  EditResult r = StoreToneIndex(doc, 2, col::kEncode, 9);
  EXPECT_EQ(Ch(2).encodeDcs, 9);
  EXPECT_EQ(Ch(2).encodeCtcss, 0);
  EXPECT_TRUE(r.modified);
  Ch(2).decodeKind = ToneKind::Ctcss;
  // 49 is the highest CTCSS index taken; 50 is refused.
  StoreToneIndex(doc, 2, col::kDecode, 49);
  EXPECT_EQ(Ch(2).decodeCtcss, 49);
  EXPECT_FALSE(StoreToneIndex(doc, 2, col::kDecode, 50).accepted);
  r = StoreSquelchLevel(doc, 2, 12);
  EXPECT_EQ(Ch(2).squelchLevel, 12);
  EXPECT_EQ(r.cells, (Cells{{2, col::kSquelch}}));
  r = StorePrimaryPair(doc, 2, 7);
  EXPECT_EQ(Ch(2).primaryPair, 7);
  EXPECT_EQ(r.cells, (Cells{{2, col::kPair}}));
}

}  // namespace
}  // namespace rp58::grid
