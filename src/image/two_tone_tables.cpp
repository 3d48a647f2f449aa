/*
 * Turns 2-tone codes, system and slot numbers, and positions in one joined custom list into
 * display names. A code is the base of its system plus the slot, so the place of a name in its
 * table fixes its code. Lookups by slot end in texts::At, which makes a bad system or slot an
 * empty name. The custom list leaves out codes without a name, and the two position functions
 * carry the size of those gaps as constants.
 */
#include "image/two_tone_tables.h"

namespace rp58 {
namespace {

// "  NONE   " is a text, not an empty slot: slots 30, 31, 62 and 63 are offered in the picker and
// have custom positions. Removing one would shift the codes of the slots after it.
const std::array<std::string_view, 84> kMotorolaSlots = {
    " 1- 330.5", " 1- 349.0", " 1- 368.5", " 1- 389.0", " 1- 410.8", " 1- 433.7", " 1- 457.9",
    " 1- 483.5", " 1- 510.5", " 1- 539.0", " 2- 569.1", " 2- 600.9", " 2- 634.5", " 2- 669.9",
    " 2- 707.3", " 2- 746.8", " 2- 788.5", " 2- 832.5", " 2- 879.0", " 2- 928.1", " 3- 288.5",
    " 3- 296.5", " 3- 304.7", " 3- 313.0", " 3- 953.7", " 3- 979.9", " 3-1006.9", " 3-1034.7",
    " 3-1063.2", " 3-1092.4", "  NONE   ", "  NONE   ", " 4- 321.7", " 4- 339.6", " 4- 358.6",
    " 4- 378.6", " 4- 399.8", " 4- 422.1", " 4- 445.7", " 4- 470.5", " 4- 496.8", " 4- 524.6",
    " 5- 553.9", " 5- 584.8", " 5- 617.4", " 5- 651.9", " 5- 688.3", " 5- 726.8", " 5- 767.4",
    " 5- 810.2", " 5- 855.5", " 5- 903.2", " 6-1122.5", " 6-1153.4", " 6-1185.2", " 6-1217.8",
    " 6-1251.4", " 6-1285.8", " 6-1321.2", " 6-1357.6", " 6-1395.0", " 6-1433.4", "  NONE   ",
    "  NONE   ", "10-1472.9", "10-1513.5", "10-1555.2", "10-1598.0", "10-1642.0", "10-1687.2",
    "10-1733.7", "10-1781.5", "10-1830.5", "10-1881.0", "11-1930.2", "11-1989.0", "11-2043.8",
    "11-2094.5", "11-2155.6", "11-2212.2", "11-2271.7", "11-2334.6", "11-2401.0", "11-2468.2",
};
// 31 names and 16 empty slots fill the 47 codes 84..130.
const std::array<std::string_view, 47> kGeSlots = {
    " A- 682.5", " A- 592.5", " A- 757.5", " A- 802.5", " A- 847.5", " A- 892.5", " A- 937.5",
    " A- 547.5", " A- 727.5", " A- 637.5", " B- 652.5", " B- 607.5", " B- 787.5", " B- 832.5",
    " B- 877.5", " B- 922.5", " B- 967.5", " B- 517.5", " B- 562.5", " B- 697.5", " C- 667.5",
    " C- 712.5", " C- 772.5", " C- 817.5", " C- 862.5", " C- 907.5", " C- 952.5", " C- 532.5",
    " C- 577.5", " C- 622.5", "DIA 742.5", "",          "",          "",          "",
    "",          "",          "",          "",          "",          "",          "",
    "",          "",          "",          "",          "",
};
// 56 names and 3 empty slots fill the 59 codes 131..189.
const std::array<std::string_view, 59> kPlectronSlots = {
    "    282.2", "    294.7", "    307.8", "    321.4", "    335.6", "    350.5", "    366.0",
    "    382.3", "    399.2", "    416.9", "    435.3", "    454.6", "    474.8", "    495.8",
    "    517.8", "    540.7", "    564.7", "    589.7", "    615.8", "    643.0", "    672.0",
    "    701.0", "    732.0", "    765.0", "    799.0", "    834.0", "    871.0", "    910.0",
    "    950.0", "    992.0", "   1036.0", "   1082.0", "   1130.0", "   1180.0", "   1232.0",
    "   1287.0", "   1344.0", "   1403.0", "   1465.0", "   1530.0", "   1598.0", "   1669.0",
    "   1743.0", "   1820.0", "   1901.0", "   1985.0", "   2073.0", "   2164.0", "   2260.0",
    "   2361.0", "   2465.0", "   2575.0", "   2688.0", "   2807.0", "   2932.0", "   3062.0",
    "",          "",          "",
};
// Some frequencies occur twice, such as 1553.0 in slots 16 and 21, so a frequency alone does not
// identify a slot.
const std::array<std::string_view, 50> kReachSlots = {
    " A-2704.0", " A-2612.0", " A-2523.0", " A-2437.0", " A-2354.0", " A-2274.0", " A-2196.0",
    " A-2121.0", " A-2049.0", " A-1980.0", " B-1912.0", " B-1847.0", " B-1784.0", " B-1723.0",
    " B-1664.0", " B-1606.0", " B-1553.0", " B-1500.0", " B-1449.0", " B-1400.0", " C-1608.0",
    " C-1553.0", " C-1500.0", " C-1449.0", " C-1400.0", " C-1352.0", " C-1306.0", " C-1261.0",
    " C-1219.0", " C-1177.0", " D-1137.0", " D-1093.0", " D-1061.0", " D-1025.0", " D- 990.0",
    " D- 956.0", " D- 923.0", " D- 892.0", " D- 862.0", " D- 832.0", " E- 804.0", " E- 776.0",
    " E- 750.0", " E- 725.0", " E- 700.0", " E- 676.0", " E- 653.0", " E- 631.0", " E- 609.0",
    " E- 588.0",
};

// Non-empty slots lead each list; these many of them.
constexpr std::array<int, kTwoToneSlotSystems> kPickerCounts = {84, 31, 56, 50};

}  // namespace

// The lists view arrays that live as long as the program; an unknown system gives an empty list.
texts::List TwoToneSlots(int system) {
  switch (system) {
    case 1:
      return kMotorolaSlots;
    case 2:
      return kGeSlots;
    case 3:
      return kPlectronSlots;
    case 4:
      return kReachSlots;
    default:
      return {};
  }
}

std::string_view TwoToneSlotName(int system, int slot) {
  return texts::At(TwoToneSlots(system), slot);
}

texts::List TwoTonePickerSlots(int system) {
  // Guards the index into kPickerCounts, which has no entry for system 0.
  if (system < 1 || system > kTwoToneSlotSystems) return {};
  // The count must not exceed the table's size, as first() requires; system 2 yields 31 of its 47
  // slots.
  return TwoToneSlots(system).first(static_cast<std::size_t>(kPickerCounts[system - 1]));
}

std::string_view TwoToneCodeName(int code) {
  // Going down from the highest base, the first one not above the code is its system; this needs
  // ascending bases. Code 135 with base 131 is slot 4, "    335.6".
  for (int s = kTwoToneSlotSystems; s >= 1; --s) {
    if (code >= kTwoToneCodeBases[s - 1])
      return TwoToneSlotName(s, code - kTwoToneCodeBases[s - 1]);
  }
  return {};
}

int CustomPositionToCode(int position) {
  if (position < 0 || position >= kCustomToneCount) return -1;
  // The first two systems have 84 + 31 = 115 names, so up to here position and code agree.
  if (position < 115) return position;
  // Skips the 16 empty slots of system 2: position 115 is code 131. Position 171 is past the 56
  // names of system 3 and also skips its 3 empty slots, giving 171 + 19 = 190. Filling or adding a
  // slot means changing these limits, CodeToCustomPosition and kPickerCounts together.
  if (position < 171) return position + 16;
  return position + 19;
}

int CodeToCustomPosition(int code) {
  // Unnamed codes must go first: code 120 would otherwise return position 120, which belongs to
  // code 136.
  if (TwoToneCodeName(code).empty()) return -1;
  if (code < 131) return code;
  if (code < 190) return code - 16;
  return code - 19;
}

// A position outside the list becomes -1, which is below the codes of the four systems and so has
// no name.
std::string_view CustomToneName(int position) {
  return TwoToneCodeName(CustomPositionToCode(position));
}

}  // namespace rp58
