// The value rules of the settings dialogs: how typed text becomes a stored
// value and how stored values are shown, independent of any widget.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "image/codecs.h"
#include "image/general_settings.h"

namespace rp58 {

// The C library's text-to-double rule: leading blanks, then the longest
// number; the rest is ignored and text without a number gives 0. Always
// reads '.' as the decimal point, whatever the locale.
double TextToDouble(std::string_view text);

// "%.<decimals>f", locale-independent.
std::string FormatFixed(double value, int decimals);
// "%5.2fMHz", the crystal and first IF fields.
std::string FormatMhz(double mhz);
// "%-5.1f MHz", the default split field.
std::string FormatSplit(double mhz);

inline constexpr double kMaxSplit = 99.9;  // MHz, either sign
double LimitSplit(double mhz);
// 0 .. 65.53 MHz.
double LimitFirstIf(double mhz);

std::string ToUpperAscii(std::string_view text);
// The power-on tag: the first 8 characters, filled up with spaces to 8.
std::string CommitTag(std::string_view text);
// "0" appended up to 4 characters.
std::string CommitProductionNumber(std::string_view text);
// Up to 8 characters: "C" at position 1, "0" at every other missing one.
std::string CommitSerialNumber(std::string_view text);
// The first line, at most 15 characters, in upper case.
std::string CommitAniCode(std::string_view text);

// Squelch tail elimination list: values 2 and 3 share the name
// "Rev. Burst "; the four-item list appears only while the value is 2.
struct SquelchTailView {
  int items;     // 3 or 4
  int position;  // shown item
};
SquelchTailView ShowSquelchTail(int stored);
// The stored value after choosing `position` in the list shown for `stored`.
int SelectSquelchTail(int stored, int position);

// Key-function lists. Keys: 0 SIDE, 1 A, 2 B, 3 C.
inline constexpr int kKeyCount = 4;
int KeyFunctionOf(const KeyFunctionSettings& keys, int key);
// Whether the list of `key` offers `function` on radio `model` (0 KR-416,
// 1 KR-418), given the used marks.
bool KeyOffers(const KeyFunctionSettings& keys, int key, int function, int model);
// Stores a key's new function and moves the used mark.
void AssignKeyFunction(KeyFunctionSettings& keys, int key, int function);

// Hardware lists: the stored value of each list position for a band.
std::span<const int> RangeValues(Band band);
std::span<const int> SpacingValues(Band band);
// Position of `value` in `values`, or -1.
int PositionOf(std::span<const int> values, int value);

}  // namespace rp58
