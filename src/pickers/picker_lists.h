// What the three picker dialogs list, their titles and how a chosen item
// becomes the result. The dialogs only show these lists.
#pragma once

#include <string>
#include <vector>

#include "image/radio_image.h"
#include "image/signalling_settings.h"

namespace rp58 {

// CChoicePickerDlg modes.
inline constexpr int kSquelchChoice = 13;
inline constexpr int kPairChoice = 18;

// CTonePickerDlg: system 1..4 lists its non-empty slots (MOTOROLA keeps its
// "  NONE   " slots), 5 the Custom list of 221 tones.
std::vector<std::string> TonePickerItems(int system);
// "Pair#%d", " 1st Tone " or " 2nd Tone ", and the system's name (1..4, 5
// for the Custom list).
std::string TonePickerTitle(int system, bool secondTone, int pair);

struct ChoiceItems {
  std::vector<std::string> items;
  int initial = 0;  // the item selected at the start
};

// Mode 13: "0".."12", the current level selected (outside: none, -1).
// Mode 18: "Disable" and "Pair #n" for each pair of the image's pair table
// that is on; the current pair's item, or the last item listed before it,
// selected. Decoding the table may switch `format` to Custom.
ChoiceItems ChoicePickerItems(int mode, int current, const RadioImage& image,
                              TwoToneFormat& format);
const char* ChoicePickerTitle(int mode);
// The result of OK on `position` (-1 when nothing is selected gives 0):
// mode 13 the position, mode 18 0 for "Disable" or the pair number in the
// item's characters 6 and 7.
int ChoicePickerResult(int mode, const std::vector<std::string>& items, int position);

// CCodePickerDlg: kind 1 the 50 CTCSS tone texts, any other kind the 106
// DCS codes, in the tool's order.
std::vector<std::string> CodePickerItems(int kind);
const char* CodePickerTitle(int kind);

}  // namespace rp58
