/*
 * Tests the pickers' contents without opening a dialog: the items, the row to start on, the title,
 * and the value that a chosen row stands for. Items are built from fixed tables, except the pair
 * choices, which depend on the pairs switched on in the radio image. Row and value are therefore
 * checked in both directions.
 */
#include "pickers/picker_lists.h"

#include <gtest/gtest.h>

#include "image/image_layout.h"

namespace rp58 {
namespace {

// Builds an image with just the listed pairs on. Pair n starts 2 * (n - 1) bytes into the pair
// table, so pair 5 takes bytes 8 and 9. All pairs are first set to 0xFF, the off state, so the
// result does not depend on what a new image holds.
RadioImage ImageWithPairs(std::initializer_list<int> on) {
  RadioImage image;
  for (int n = 1; n <= kTwoTonePairs; ++n) {
    const std::size_t at = layout::kTwoTonePairsOffset + 2 * static_cast<std::size_t>(n - 1);
    image[at] = 0xFF;
    image[at + 1] = 0xFF;
  }
  for (int n : on) {
    const std::size_t at = layout::kTwoTonePairsOffset + 2 * static_cast<std::size_t>(n - 1);
    image[at] = 3;
    image[at + 1] = 4;
  }
  return image;
}

TEST(PickerLists, ToneListsAndTitle) {
  EXPECT_EQ(TonePickerItems(1).size(), 84u);
  EXPECT_EQ(TonePickerItems(1)[30], "  NONE   ");
  EXPECT_EQ(TonePickerItems(2).size(), 31u);
  EXPECT_EQ(TonePickerItems(2).back(), "DIA 742.5");
  const std::vector<std::string> custom = TonePickerItems(5);
  ASSERT_EQ(custom.size(), 221u);
  EXPECT_EQ(custom[84], " A- 682.5");
  EXPECT_EQ(custom[115], "    282.2");
  EXPECT_EQ(TonePickerTitle(2, true, 3), "Pair#3 2nd Tone GE/99 GRP ");
  EXPECT_EQ(TonePickerTitle(5, false, 10), "Pair#10 1st Tone   Custom  ");
}

TEST(PickerLists, SquelchChoices) {
  RadioImage image;
  TwoToneFormat format = TwoToneFormat::Standard;
  ChoiceItems c = ChoicePickerItems(kSquelchChoice, 12, image, format);
  ASSERT_EQ(c.items.size(), 13u);
  EXPECT_EQ(c.items.front(), "0");
  EXPECT_EQ(c.items.back(), "12");
  EXPECT_EQ(c.initial, 12);
  // Level 13 is one past the last item, so no row is preselected.
  EXPECT_EQ(ChoicePickerItems(kSquelchChoice, 13, image, format).initial, -1);
  EXPECT_EQ(ChoicePickerResult(kSquelchChoice, c.items, 7), 7);
  // With no row selected the result falls back to 0.
  EXPECT_EQ(ChoicePickerResult(kSquelchChoice, c.items, -1), 0);
  EXPECT_STREQ(ChoicePickerTitle(kSquelchChoice), "Squelch Level");
}

TEST(PickerLists, PairChoices) {
  TwoToneFormat format = TwoToneFormat::Standard;
  const RadioImage image = ImageWithPairs({2, 5, 10});
  ChoiceItems c = ChoicePickerItems(kPairChoice, 5, image, format);
  EXPECT_EQ(c.items, (std::vector<std::string>{"Disable", "Pair #2", "Pair #5", "Pair #10"}));
  EXPECT_EQ(c.initial, 2);
  // A pair that is off starts on the nearest enabled pair below it: 4 lands on Pair #2 in row 1,
  // while 1 has none below and lands on Disable.
  EXPECT_EQ(ChoicePickerItems(kPairChoice, 4, image, format).initial, 1);  // pair 4 off
  EXPECT_EQ(ChoicePickerItems(kPairChoice, 1, image, format).initial, 0);
  EXPECT_EQ(ChoicePickerItems(kPairChoice, 0, image, format).initial, 0);
  EXPECT_EQ(ChoicePickerResult(kPairChoice, c.items, 0), 0);
  // Row 2 reads "Pair #5", so the result is 5, not the row number. Row 4 is past the end and gives
  // 0.
  EXPECT_EQ(ChoicePickerResult(kPairChoice, c.items, 2), 5);
  EXPECT_EQ(ChoicePickerResult(kPairChoice, c.items, 3), 10);
  EXPECT_EQ(ChoicePickerResult(kPairChoice, c.items, 4), 0);
  EXPECT_STREQ(ChoicePickerTitle(kPairChoice), "Primary Pair Position");
}

TEST(PickerLists, CodeLists) {
  const std::vector<std::string> ctcss = CodePickerItems(1);
  ASSERT_EQ(ctcss.size(), 50u);
  EXPECT_EQ(ctcss[0], " 67.0");
  const std::vector<std::string> dcs = CodePickerItems(2);
  ASSERT_EQ(dcs.size(), 106u);
  EXPECT_EQ(dcs.front(), "023");
  EXPECT_EQ(dcs.back(), "754");
  EXPECT_EQ(CodePickerItems(0).size(), 106u);
  EXPECT_STREQ(CodePickerTitle(1), "CTCSS Frequency");
  EXPECT_STREQ(CodePickerTitle(2), "DCS Frequency");
}

}  // namespace
}  // namespace rp58
