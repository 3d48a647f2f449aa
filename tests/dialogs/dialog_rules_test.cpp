/*
 * Checks the rules behind the dialogs as plain functions, with no widget or application needed.
 * They cover the path of a value through a field: text to number, limiting, the shown format and
 * the padded text stored on commit. The later tests cover lists whose positions differ from the
 * stored values, and which key functions are still free to offer.
 */
#include "dialogs/dialog_rules.h"

#include <gtest/gtest.h>

#include "image/option_texts.h"

namespace rp58 {
namespace {

// The longest number at the front counts and the rest is ignored: "1.2.3" gives 1.2 and "7 8"
// gives 7. Leading blanks are skipped, and text without a number gives 0 and no error.
TEST(DialogRules, TextToDoubleFollowsTheCLibraryRule) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"123", 123.0}, {" 14.6", 14.6}, {"14.60MHz", 14.6}, {"-150", -150.0}, {"+5.5", 5.5},
               {"", 0.0},      {"abc", 0.0},    {".", 0.0},         {"1.2.3", 1.2},   {"--1", 0.0},
               {"7 8", 7.0},   {".5", 0.5},     {"-.25", -0.25},    {"+-1", 0.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;
}

TEST(DialogRules, ShownFormats) {
  EXPECT_EQ(FormatMhz(14.6), "14.60MHz");
  EXPECT_EQ(FormatMhz(99.99), "99.99MHz");
  // Right-aligned in five columns with two decimals, hence the leading blank. The split below is
  // left-aligned in six columns instead, with one decimal.
  EXPECT_EQ(FormatMhz(4.0), " 4.00MHz");
  EXPECT_EQ(FormatMhz(44.25), "44.25MHz");
  EXPECT_EQ(FormatSplit(0.0), "0.0   MHz");
  EXPECT_EQ(FormatSplit(-99.9), "-99.9 MHz");
  EXPECT_EQ(FormatSplit(1.25), "1.2   MHz");  // 1.25 is just below in binary
  EXPECT_EQ(FormatSplit(1.26), "1.3   MHz");
}

TEST(DialogRules, Limits) {
  EXPECT_DOUBLE_EQ(LimitSplit(-150.0), -99.9);
  EXPECT_DOUBLE_EQ(LimitSplit(150.0), 99.9);
  EXPECT_DOUBLE_EQ(LimitSplit(-5.5), -5.5);
  EXPECT_DOUBLE_EQ(LimitFirstIf(70.0), 65.53);
  EXPECT_DOUBLE_EQ(LimitFirstIf(44.25), 44.25);
  EXPECT_DOUBLE_EQ(LimitFirstIf(0.0), 0.0);
}

TEST(DialogRules, CommitTexts) {
  // Tags are filled with blanks or cut to exactly eight characters.
  EXPECT_EQ(CommitTag("AB"), "AB      ");
  EXPECT_EQ(CommitTag(""), "        ");
  EXPECT_EQ(CommitTag("ABCDEFGHIJ"), "ABCDEFGH");
  EXPECT_EQ(CommitProductionNumber("12"), "1200");
  EXPECT_EQ(CommitProductionNumber(""), "0000");
  EXPECT_EQ(CommitProductionNumber("1234"), "1234");
  // Missing characters come from the pattern 0C000000 by position, so "3" takes its C from the
  // second place and zeros for the rest.
  EXPECT_EQ(CommitSerialNumber("3"), "3C000000");
  EXPECT_EQ(CommitSerialNumber(""), "0C000000");
  EXPECT_EQ(CommitSerialNumber("2d"), "2D000000");
  EXPECT_EQ(CommitSerialNumber("1C010001"), "1C010001");
  EXPECT_EQ(CommitAniCode("abc#"), "ABC#");
  // Only the first line of pasted text counts, and the next case is cut at 15 characters.
  EXPECT_EQ(CommitAniCode("123\n456"), "123");
  EXPECT_EQ(CommitAniCode("1234567890ABCD*#1"), "1234567890ABCD*");
}

// Value 2 has an entry of its own only while it is the current one. The list then has four items
// and positions equal values. Otherwise it has three, and position 2 stands for value 3, which is
// why SelectSquelchTail needs the old value as well as the position.
TEST(DialogRules, SquelchTailValueTwoLastsUntilAnotherChoice) {
  EXPECT_EQ(ShowSquelchTail(2).items, 4);
  EXPECT_EQ(ShowSquelchTail(2).position, 2);
  EXPECT_EQ(ShowSquelchTail(3).items, 3);
  EXPECT_EQ(ShowSquelchTail(3).position, 2);
  EXPECT_EQ(ShowSquelchTail(1).position, 1);
  EXPECT_EQ(SelectSquelchTail(2, 2), 2);
  EXPECT_EQ(SelectSquelchTail(2, 1), 1);
  EXPECT_EQ(SelectSquelchTail(2, 3), 3);
  EXPECT_EQ(SelectSquelchTail(1, 2), 3);
  EXPECT_EQ(SelectSquelchTail(3, 0), 0);
}

TEST(DialogRules, KeyListsWithholdUsedAndModelFunctions) {
  KeyFunctionSettings keys;
  keys.side = 1;
  keys.a = keys.b = keys.c = 0;
  // The marks are derived from the four assignments, so this has to follow them.
  keys.MarkUsed();
  // KR-416 SIDE: no Lock, Lamp, Channel UP/Down, Follow-Me DW, Add/Del.
  for (int f : {3, 4, 5, 6, 10, 12}) EXPECT_FALSE(KeyOffers(keys, 0, f, 0)) << f;
  // Function 0 is on offer although three keys hold it: it may be shared. Function 1 is offered
  // because this key itself holds it.
  for (int f : {0, 1, 2, 7, 8, 9, 11, 13, 14, 15}) EXPECT_TRUE(KeyOffers(keys, 0, f, 0)) << f;
  // KR-418 SIDE: only Follow-Me DW is withheld.
  EXPECT_FALSE(KeyOffers(keys, 0, 10, 1));
  EXPECT_TRUE(KeyOffers(keys, 0, 3, 1));
  // Monitor belongs to SIDE: the A key does not offer it, SIDE itself does.
  EXPECT_FALSE(KeyOffers(keys, 1, 1, 1));
  EXPECT_TRUE(KeyOffers(keys, 1, 10, 1));
  EXPECT_TRUE(KeyOffers(keys, 1, 0, 1));
  // Assigning also renews the marks: function 1 becomes free for the A key without another
  // MarkUsed.
  AssignKeyFunction(keys, 0, 0);
  EXPECT_EQ(keys.side, 0);
  EXPECT_TRUE(KeyOffers(keys, 1, 1, 1));
  AssignKeyFunction(keys, 2, 7);
  EXPECT_FALSE(KeyOffers(keys, 3, 7, 1));
  EXPECT_TRUE(keys.usedMarks[7]);
}

TEST(DialogRules, BandListMappings) {
  EXPECT_EQ(RangeValues(Band::Vhf)[2], 6);
  EXPECT_EQ(PositionOf(RangeValues(Band::Vhf), 6), 2);
  EXPECT_EQ(PositionOf(RangeValues(Band::Uhf), 4), 2);
  // A value that the band's list lacks gives -1, which callers must not take for a position.
  EXPECT_EQ(PositionOf(RangeValues(Band::Uhf), 6), -1);
  EXPECT_EQ(SpacingValues(Band::Uhf)[1], 3);
  EXPECT_EQ(PositionOf(SpacingValues(Band::Vhf), 2), -1);
}

}  // namespace
}  // namespace rp58
