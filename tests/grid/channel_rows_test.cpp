/*
 * Tests the text form in which whole channels travel between documents: FormatChannelRows writes a
 * range, ParseChannelRows turns the text back into rows or returns nothing, and PasteChannelRows
 * applies them from a given channel on. The fixture fills channels 3 to 5 with values that are
 * easily lost on the way. A paste either applies completely, roles included, or returns a refusal
 * and leaves the channels as they were.
 */
#include "grid/channel_rows.h"

#include "base/string_table.h"
#include "grid_fixture.h"

namespace rp58::grid {
namespace {

class ChannelRowsTest : public GridDocTest {
 protected:
  // Channels 3..5 with what the grid's texts cannot carry: a KR-416's stored
  // tag, an inhibited transmit frequency, tones kept under a kind of none,
  // a channel out of use, and both roles.
  void SetUp() override {
    // The base document comes first, as the lines below change only selected fields of it.
    GridDocTest::SetUp();
    doc.EditHardware().model = kModelKr416;
    Ch(3).tag = "HIDDEN3 ";
    Ch(3).rx = 145.5;
    Ch(3).tx = 146.1;
    Ch(3).txInhibit = true;
    Ch(3).decodeCtcss = 7;  // kind none: the stored tone stays
    Ch(3).encodeKind = ToneKind::Dcs;
    Ch(3).encodeDcs = 12;
    Ch(4).squelchLevel = 11;
    Ch(4).primaryPair = 3;
    Ch(4).busyLockout = 2;
    Ch(4).scanCode = 2;
    Ch(5).inUse = false;
    Ch(5).narrow = true;
    doc.EditChannels().priorityChannel = 4;
    doc.EditChannels().dialScanChannel = 5;
  }

  // The fields a row carries (the factory offsets and the step families
  // belong to the destination).
  static ChannelEntry Carried(ChannelEntry e) {
    e.rxFamily = e.txFamily = 0;
    e.rxSensitivityOffset = e.highPowerOffset = e.lowPowerOffset = e.maxDeviationOffset = 0;
    e.carriedValue = 0;
    return e;
  }
};

TEST_F(ChannelRowsTest, RowsRoundTripEveryFieldAndTheRoles) {
  const auto rows = ParseChannelRows(FormatChannelRows(doc, 3, 5));
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->band, Band::Vhf);
  EXPECT_EQ(rows->model, kModelKr416);
  ASSERT_EQ(rows->channels.size(), 3u);

  DocumentData other;
  SetDocumentDefaults(other);
  UnpackAll(other);
  // Channel 12 lies outside the pasted range 9 to 11 and still loses the role, because the pasted
  // priority row claims it. The entry itself must not change.
  other.EditChannels().priorityChannel = 12;  // gives way to the pasted priority
  other.EditChannels().dialScanChannel = 9;
  const ChannelEntry twelve = other.Channels().Entry(12);
  const RowsPasteResult r = PasteChannelRows(other, 9, *rows);
  ASSERT_TRUE(r.applied);
  EXPECT_EQ(r.firstChannel, 9);
  EXPECT_EQ(r.lastChannel, 11);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Carried(other.Channels().Entry(9 + i)), Carried(Ch(3 + i)));
  }
  // Rows keep their order from the target on: source channel 4 is the second row, so priority
  // lands on 9 + 1 = 10, and dial scan from channel 5 on 11.
  EXPECT_EQ(other.Channels().priorityChannel, 10);
  EXPECT_EQ(other.Channels().dialScanChannel, 11);
  EXPECT_EQ(other.Channels().Entry(12), twelve);
}

TEST_F(ChannelRowsTest, ChannelOneStaysInUseAndRolesNotCarriedLeave) {
  // This row says out of use, which channel 1 never takes over; its narrow flag shows that the
  // rest was pasted.
  const auto rows = ParseChannelRows(FormatChannelRows(doc, 5, 5));  // out of use, dial scan
  ASSERT_TRUE(rows);
  doc.EditChannels().priorityChannel = 1;
  ASSERT_TRUE(PasteChannelRows(doc, 1, *rows).applied);
  EXPECT_TRUE(Ch(1).inUse);
  EXPECT_TRUE(Ch(1).narrow);
  EXPECT_EQ(doc.Channels().priorityChannel, 0);  // the row was not the priority channel
  EXPECT_EQ(doc.Channels().dialScanChannel, 1);
}

TEST_F(ChannelRowsTest, RefusalsNameTheReasonAndChangeNothing) {
  DocumentData uhf;
  SetDocumentDefaults(uhf);
  UnpackAll(uhf);
  uhf.EditHardware().ApplyBandDefaults(Band::Uhf);
  uhf.EditChannels().ResetForBand(Band::Uhf);
  const ChannelRows three = *ParseChannelRows(FormatChannelRows(doc, 3, 5));
  struct Case {
    const char* name;
    DocumentData* target;
    int at;
    ChannelRows rows;
    RowsRefusal refusal;
  };
  const Case cases[] = {
      {"do not fit", &doc, 15, three, {sid::kRowsDoNotFit, {"15", "3"}}},
      {"fit exactly", &doc, 14, three, {}},
      {"VHF onto UHF",
       &uhf,
       2,
       three,
       {sid::kRowsOutsideBand, {"3", "145.50000", "400.0-512.0", "VHF"}}},
      {"no rows", &doc, 2, ChannelRows{}, {sid::kNoChannelRows, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, since the "fit exactly" case really changes doc. The rows were
    // parsed beforehand and are not affected.
    const DocumentData before = *c.target;
    const RowsPasteResult r = PasteChannelRows(*c.target, c.at, c.rows);
    // An id of 0 marks a case that must be applied.
    if (c.refusal.id == 0) {
      EXPECT_TRUE(r.applied);
      EXPECT_FALSE(r.refusal);
      continue;
    }
    EXPECT_FALSE(r.applied);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->id, c.refusal.id);
    EXPECT_EQ(r.refusal->args, c.refusal.args);
    EXPECT_EQ(c.target->Channels().channels, before.Channels().channels);
  }
}

// What another program may put under the tool's own type is read strictly.
TEST_F(ChannelRowsTest, DamagedRowsAreNotRows) {
  Ch(4).tag = "AB";
  const std::string good = FormatChannelRows(doc, 4, 4);
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string s = good;
    const std::size_t at = s.find(from);
    // A field name that is not found would leave the text undamaged, and the case would test
    // nothing.
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  // The undamaged text has to parse, or the refusals below would prove nothing.
  ASSERT_TRUE(ParseChannelRows(good));
  std::string seventeen = FormatChannelRows(doc, 1, 16);
  // Appends one more valid row, without its header line, so only the number of rows is wrong.
  seventeen += good.substr(good.find("\r\n") + 2);
  // Each case damages one thing. The tag is written in hex, two digits per character: "AB" is
  // 4142, 414 is half a character short, 4109 contains a tab, and eighteen digits make nine
  // characters, one over the limit.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cell text", "  4\tP\tW"},
      {"other version", replaced("rows 1", "rows 2")},
      {"unknown band", replaced("band=VHF", "band=HF")},
      {"header only", good.substr(0, good.find("\r\n") + 2)},
      {"squelch out of range", replaced("squelch=11", "squelch=16")},
      {"channel 0", replaced("channel=4", "channel=0")},
      {"tone kind 3", replaced("decodeKind=0", "decodeKind=3")},
      {"not a number", replaced("squelch=11", "squelch=1x")},
      {"missing field", replaced("\tani=0", "")},
      {"repeated field", replaced("\tani=0", "\tani=0\tani=1")},
      {"unknown field", replaced("\tani=0", "\tani=0\tcolour=1")},
      {"odd tag hex", replaced("\ttag=4142", "\ttag=414")},
      {"control character in tag", replaced("\ttag=4142", "\ttag=4109")},
      {"tag of nine", replaced("\ttag=4142", "\ttag=414141414141414141")},
      {"frequency not a number", replaced("\trx=", "\trx=x")},
      {"seventeen rows", seventeen},
      {"huge", good + std::string(100000, 'x')},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ParseChannelRows(text));
  }
}

}  // namespace
}  // namespace rp58::grid
