// The 2-tone tone lists: the tone names of the four 2-tone systems, the
// numbering of tones (slot within a system, TwoToneCode across all four) and
// the Custom list of every tone.
//
// A slot holds a 9-character tone name, "  NONE   ", or nothing ("", an
// empty slot). The systems are numbered 1 MOTOROLA, 2 GE/99 GRP,
// 3 PLECTRON, 4 REACH GRP; their names are texts::kPairFormat.
#pragma once

#include <array>
#include <string_view>

#include "image/option_texts.h"

namespace rp58 {

inline constexpr int kTwoToneSlotSystems = 4;
// Slots per system 1..4, and the first TwoToneCode of each.
inline constexpr std::array<int, kTwoToneSlotSystems> kTwoToneSlotCounts = {84, 47, 59, 50};
inline constexpr std::array<int, kTwoToneSlotSystems> kTwoToneCodeBases = {0, 84, 131, 190};
// Codes 0..239 name a slot; 240..255 name none.
inline constexpr int kTwoToneCodeCount = 240;
// The Custom list: the four lists in system order, empty slots left out.
inline constexpr int kCustomToneCount = 221;

// All slots of system 1..4 (empty slots included); an empty list for any
// other system.
texts::List TwoToneSlots(int system);
// The name in slot `slot` of system 1..4; "" for an empty slot or a slot or
// system outside the lists.
std::string_view TwoToneSlotName(int system, int slot);
// The non-empty slots of system 1..4 as the tone picker lists them (84, 31,
// 56 and 50 items); an empty list for any other system.
texts::List TwoTonePickerSlots(int system);

// The name of TwoToneCode `code`; "" for an empty slot or a code above 239.
std::string_view TwoToneCodeName(int code);

// Custom list position 0..220 to its code; -1 outside the list.
int CustomPositionToCode(int position);
// Code to its Custom list position; -1 for a code that names no tone (an
// empty slot, or above 239), which has no position in the list.
int CodeToCustomPosition(int code);
// The name at Custom list position 0..220; "" outside the list.
std::string_view CustomToneName(int position);

}  // namespace rp58
