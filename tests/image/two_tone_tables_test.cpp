/*
 * Pins down the slot lists of the four two-tone systems and the numberings laid over them. A slot
 * belongs to one system, a code runs through the slots of the four lists in turn, and a custom
 * position counts named slots only. The cases sit at the edges where a named run ends, since that
 * is where codes and positions drift apart.
 */
#include "image/two_tone_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace rp58 {
namespace {

TEST(TwoToneTables, SlotCountsAndNameShapes) {
  for (int s = 1; s <= 4; ++s) {
    ASSERT_EQ(TwoToneSlots(s).size(), static_cast<std::size_t>(kTwoToneSlotCounts[s - 1]));
    for (std::string_view name : TwoToneSlots(s)) {
      // Names are padded to nine characters so that they line up in a list; an empty name marks a
      // slot without a tone.
      EXPECT_TRUE(name.empty() || name.size() == 9) << s << " '" << name << "'";
    }
  }
  EXPECT_TRUE(TwoToneSlots(0).empty());
  EXPECT_TRUE(TwoToneSlots(5).empty());
  EXPECT_EQ(kTwoToneCodeBases[3] + kTwoToneSlotCounts[3], kTwoToneCodeCount);
}

TEST(TwoToneTables, NamesOfNamedSlots) {
  struct Case {
    int system, slot;
    std::string_view name;
  };
  const Case cases[] = {
      {1, 0, " 1- 330.5"},  {1, 30, "  NONE   "}, {1, 31, "  NONE   "}, {1, 62, "  NONE   "},
      {1, 64, "10-1472.9"}, {1, 83, "11-2468.2"}, {2, 0, " A- 682.5"},  {2, 30, "DIA 742.5"},
      {2, 31, ""},          {2, 46, ""},          {3, 0, "    282.2"},  {3, 55, "   3062.0"},
      {3, 56, ""},          {4, 0, " A-2704.0"},  {4, 49, " E- 588.0"}, {4, 50, ""},
      {1, -1, ""},          {0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TwoToneSlotName(c.system, c.slot), c.name) << c.system << "/" << c.slot;
  }
}

TEST(TwoToneTables, PickerListsLeaveOutEmptySlots) {
  // The NONE slots carry text, so they count as named and stay among the 84.
  EXPECT_EQ(TwoTonePickerSlots(1).size(), 84u);
  EXPECT_EQ(TwoTonePickerSlots(2).size(), 31u);
  EXPECT_EQ(TwoTonePickerSlots(2).back(), "DIA 742.5");
  EXPECT_EQ(TwoTonePickerSlots(3).size(), 56u);
  EXPECT_EQ(TwoTonePickerSlots(4).size(), 50u);
  for (int s = 1; s <= 4; ++s) {
    for (std::string_view name : TwoTonePickerSlots(s)) EXPECT_FALSE(name.empty());
  }
  EXPECT_TRUE(TwoTonePickerSlots(5).empty());
}

TEST(TwoToneTables, CustomListAndCodes) {
  // Every position names a tone and maps back to itself.
  for (int p = 0; p < kCustomToneCount; ++p) {
    const int code = CustomPositionToCode(p);
    ASSERT_FALSE(TwoToneCodeName(code).empty()) << p;
    EXPECT_EQ(CodeToCustomPosition(code), p);
  }
  EXPECT_EQ(CustomToneName(84), " A- 682.5");
  EXPECT_EQ(CustomPositionToCode(84), 84);
  EXPECT_EQ(CustomToneName(115), "    282.2");
  // List 2 names codes 84 to 114 and leaves 115 to 130 empty. Those 16 codes take no position, so
  // position 115 is code 131. Three more empty codes, 187 to 189, put position 171 at code 190.
  EXPECT_EQ(CustomPositionToCode(115), 131);
  EXPECT_EQ(CustomToneName(171), " A-2704.0");
  EXPECT_EQ(CustomPositionToCode(171), 190);
  EXPECT_EQ(CustomPositionToCode(-1), -1);
  EXPECT_EQ(CustomPositionToCode(kCustomToneCount), -1);
  // Codes of empty slots and beyond the lists have no position.
  for (int code : {115, 130, 187, 189, 240, 254, 255, -1}) {
    EXPECT_EQ(CodeToCustomPosition(code), -1) << code;
  }
  EXPECT_EQ(TwoToneCodeName(114), "DIA 742.5");
  EXPECT_EQ(TwoToneCodeName(239), " E- 588.0");
}

}  // namespace
}  // namespace rp58
