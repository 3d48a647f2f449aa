// Fleet plans: the header, each row's key and values, checked whole, and
// what a row gives a radio.
#include "document/fleet_plan.h"

#include <gtest/gtest.h>

#include "base/string_table.h"
#include "image/signalling_settings.h"

namespace rp58 {
namespace {

// Returned by value, so a test can apply rows to its own copies and still compare them with the
// untouched original.
DocumentData Fresh() {
  DocumentData doc;
  SetDocumentDefaults(doc);
  doc.RereadGroups();
  return doc;
}

TEST(FleetPlan, RefusesEveryRowThatWouldNotFitNamingRowColumnAndReason) {
  // A plan with one fault and the first problem it must report. Rows are counted from 1 with the
  // header included: a repeated position in the second data row is row 3, and header faults are
  // row 1. The column is spelled as in the header, and is empty when the fault concerns the row or
  // file as a whole.
  struct Case {
    const char* name;
    std::string csv;
    int row;             // of the first problem
    std::string column;  // as the plan names it
    int reason;
  };
  // Column names match without regard to case or unit: 3.Tag and 3.tag clash, as do 5.Receive and
  // 5.Receive (MHz), and the second one is reported. The length cases use a 16-digit ANI and a
  // 9-character tag.
  const std::vector<Case> cases = {
      {"no key column", "ANI,Label\n0001,x\n", 1, "", sid::kPlanNoKeyColumn},
      {"unknown column", "Position,Colour\n1,red\n", 1, "Colour", sid::kPlanUnknownColumn},
      {"channel out of range", "Position,17.Tag\n1,A\n", 1, "17.Tag", sid::kPlanUnknownColumn},
      {"no such channel column", "Position,3.Hue\n1,A\n", 1, "3.Hue", sid::kPlanUnknownColumn},
      {"column twice", "Position,3.Tag,3.tag\n1,A,B\n", 1, "3.tag", sid::kPlanColumnTwice},
      {"unit and bare name are one column", "Position,5.Receive,5.Receive (MHz)\n1,150,150\n", 1,
       "5.Receive (MHz)", sid::kPlanColumnTwice},
      {"neither key", "Serial,Position,ANI\n,,0001\n", 2, "", sid::kPlanNeedsKey},
      {"both keys", "Serial,Position\n1C010001,1\n", 2, "", sid::kPlanNeedsKey},
      {"position zero", "Position\n0\n", 2, "Position", sid::kPlanPosition},
      {"position not a number", "Position\nfirst\n", 2, "Position", sid::kPlanPosition},
      {"position twice", "Position\n1\n1\n", 3, "Position", sid::kPlanRowTwice},
      {"serial twice", "Serial\nA1\nA1\n", 3, "Serial", sid::kPlanRowTwice},
      {"ANI not keypad", "Position,ANI\n1,12X\n", 2, "ANI", sid::kPlanAniCode},
      {"ANI too long", "Position,ANI\n1,1234567890123456\n", 2, "ANI", sid::kPlanAniCode},
      {"short row", "Position,ANI\n1\n", 2, "", sid::kCsvFieldCount},
      {"frequency outside the band", "Position,4.Receive\n1,999\n", 2, "4.Receive",
       sid::kCsvOutsideBand},
      {"tag character", "Position,3.Tag\n1,a~b\n", 2, "3.Tag", sid::kCsvTagChar},
      {"tag too long", "Position,3.Tag\n1,ABCDEFGHI\n", 2, "3.Tag", sid::kCsvTagLength},
      {"open quote", "Position,3.Tag\n1,\"AB\n", 2, "", sid::kCsvQuoteOpen},
      {"empty", "", 1, "", sid::kCsvEmpty},
  };
  const DocumentData doc = Fresh();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FleetPlan plan;
    const FleetPlanCheck check = plan.Load(c.csv, doc);
    EXPECT_FALSE(check.ok);
    // Stops the test here when the list is empty, since the checks below index its first entry.
    ASSERT_FALSE(check.problems.empty());
    EXPECT_EQ(check.problems[0].row, c.row);
    EXPECT_EQ(check.problems[0].column, c.column);
    EXPECT_EQ(check.problems[0].reason, c.reason);
    // A refused plan keeps no rows, so nothing from a faulty file can be applied.
    EXPECT_TRUE(plan.Empty());
    EXPECT_FALSE(check.Message().empty());
  }
}

TEST(FleetPlan, EveryBadRowIsNamedNotOnlyTheFirst) {
  FleetPlan plan;
  const FleetPlanCheck check =
      plan.Load("Position,ANI,3.Tag\n1,12X,OK\n2,0002,GOOD\n3,0003,a~\n", Fresh());
  // Row 2 fails on its ANI and row 4 on its tag. The good row 3 between them is not listed, and
  // the check does not stop at the first fault.
  ASSERT_EQ(check.problems.size(), 2u);
  EXPECT_EQ(check.problems[0].row, 2);
  EXPECT_EQ(check.problems[1].row, 4);
  EXPECT_EQ(check.problems[1].column, "3.Tag");
}

TEST(FleetPlan, RowsAreFoundBySerialFirstAndApplyTheirValues) {
  const DocumentData doc = Fresh();
  FleetPlan plan;
  // The text begins with a UTF-8 byte order mark and ends its lines with CR LF, as spreadsheets
  // often export it; neither may end up in a column name or value. One row has a serial number as
  // its key, the other two a position.
  const FleetPlanCheck check = plan.Load(
      "\xEF\xBB\xBFSerial,Position,ANI,Label,3.Tag,5.Receive (MHz),2.narrow\r\n"
      "1C010007,,0701,Van 7,VAN7,,\r\n"
      ",2,,Spare,,151.5,1\r\n"
      ",3,,,,,\r\n",
      doc);
  ASSERT_TRUE(check.ok) << check.Message();
  ASSERT_EQ(plan.Rows().size(), 3u);
  // A serial row wins over the position's row; neither: no row.
  EXPECT_EQ(plan.Find("1C010007", 2)->label, "Van 7");
  // This serial number has no row, so the lookup falls back to position 2. The next check has a
  // match for neither and gets a null pointer.
  EXPECT_EQ(plan.Find("1C010001", 2)->label, "Spare");
  EXPECT_EQ(plan.Find("1C010001", 4), nullptr);

  DocumentData a = doc;
  ASSERT_TRUE(FleetPlan::Apply(*plan.Find("1C010007", 1), a));
  EXPECT_EQ(a.Channels().Entry(3).tag, "VAN7");
  EXPECT_EQ(SignallingSettings::UnpackAni(a.RawImage()).code, "0701");
  // The receive cell of this row is empty, which means leave the channel alone, not clear it.
  EXPECT_EQ(a.Channels().Entry(5).rx, doc.Channels().Entry(5).rx);
  // Only filled cells are described, under the names the header gives them; the label is not
  // included.
  EXPECT_EQ(FleetPlan::Describe(*plan.Find("1C010007", 1)), "ANI=0701; 3.Tag=VAN7");

  DocumentData b = doc;
  ASSERT_TRUE(FleetPlan::Apply(*plan.Find("", 2), b));
  EXPECT_DOUBLE_EQ(b.Channels().Entry(5).rx, 151.5);
  EXPECT_TRUE(b.Channels().Entry(2).narrow);
  // The ANI cell is empty in this row, so the code must still be the one from the defaults.
  EXPECT_EQ(SignallingSettings::UnpackAni(b.RawImage()).code,
            SignallingSettings::UnpackAni(doc.RawImage()).code);
  EXPECT_EQ(FleetPlan::Describe(*plan.Find("", 2)), "5.Receive (MHz)=151.5; 2.narrow=1");

  DocumentData c = doc;  // an empty row changes nothing
  ASSERT_TRUE(FleetPlan::Apply(*plan.Find("", 3), c));
  // Both copies are packed before the comparison, so bytes that packing alone changes do not count
  // as a difference.
  c.Packed();
  DocumentData packed = doc;
  packed.Packed();
  EXPECT_EQ(c.RawImage().bytes, packed.RawImage().bytes);
}

}  // namespace
}  // namespace rp58
