#include "dialogs/dialog_rules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "image/hardware_settings.h"

namespace rp58 {

// Reads " +12.5MHz" as 12.5: the blank and the sign are skipped here, and from_chars stops at the
// M.
double TextToDouble(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // from_chars takes no sign of its own beyond '-': a second sign is no number.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return 0.0;
  double value = 0.0;
  const char* first = text.data() + i;
  const auto [ptr, ec] =
      std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
  // Covers text that does not start with a number and also a number too large for a double.
  if (ec != std::errc{} || ptr == first) return 0.0;
  return negative ? -value : value;
}

std::string FormatFixed(double value, int decimals) {
  std::array<char, 64> buf{};
  const auto [ptr, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
  // A value whose digits do not fit in the 64 characters gives "0".
  if (ec != std::errc{}) return "0";
  return std::string(buf.data(), ptr);
}

namespace {
std::string PadLeft(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}
std::string PadRight(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}
}  // namespace

// 9.5 becomes "9.50", is filled on the left to five characters and reads " 9.50MHz".
std::string FormatMhz(double mhz) { return PadLeft(FormatFixed(mhz, 2), 5) + "MHz"; }

std::string FormatSplit(double mhz) { return PadRight(FormatFixed(mhz, 1), 5) + " MHz"; }

double LimitSplit(double mhz) {
  // std::clamp would let NaN through, and TextToDouble can return one, since from_chars accepts
  // "nan".
  if (std::isnan(mhz)) return 0.0;
  return std::clamp(mhz, -kMaxSplit, kMaxSplit);
}

double LimitFirstIf(double mhz) {
  // Written as a negated test so that NaN, for which every comparison is false, ends up at 0 too.
  if (!(mhz > 0.0)) return 0.0;
  return std::min(mhz, kMaxFirstIf);
}

std::string ToUpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string CommitTag(std::string_view text) { return PadRight(std::string(text.substr(0, 8)), 8); }

std::string CommitProductionNumber(std::string_view text) {
  std::string out(text.substr(0, 4));
  // "12" becomes "1200"; the substr above keeps the subtraction from going below zero.
  out.append(4 - out.size(), '0');
  return out;
}

std::string CommitSerialNumber(std::string_view text) {
  std::string out = ToUpperAscii(text.substr(0, 8));
  // Empty text gives "0C000000" and "a" gives "AC000000"; a typed second character is kept, so
  // "ab" gives "AB000000".
  for (std::size_t i = out.size(); i < 8; ++i) out.push_back(i == 1 ? 'C' : '0');
  return out;
}

std::string CommitAniCode(std::string_view text) {
  // Without a line break this is npos, and the limit of 15 decides. "ab\ncd" gives "AB".
  const std::size_t end = text.find_first_of("\r\n");
  return ToUpperAscii(text.substr(0, std::min<std::size_t>(end, 15)));
}

SquelchTailView ShowSquelchTail(int stored) {
  if (stored == 2) return {4, 2};
  // In the three-item list value 3 sits at position 2, the place value 2 has in the longer list.
  return {3, stored == 3 ? 2 : stored};
}

int SelectSquelchTail(int stored, int position) {
  if (stored == 2) return position == 2 ? 2 : position;
  // Undoes the mapping of ShowSquelchTail: a stored 3 is shown at position 2, and position 2 gives
  // 3 again. With 2 stored, positions equal values, so position 3 gives 3.
  return position == 2 ? 3 : position;
}

int KeyFunctionOf(const KeyFunctionSettings& keys, int key) {
  switch (key) {
    case 0:
      return keys.side;
    case 1:
      return keys.a;
    case 2:
      return keys.b;
    default:
      return keys.c;
  }
}

bool KeyOffers(const KeyFunctionSettings& keys, int key, int function, int model) {
  if (key == 0) {
    if (model == kModelKr418 && function == 10) return false;
    if (model != kModelKr418) {
      for (int f : {3, 4, 5, 6, 10, 12})
        if (function == f) return false;
    }
  }
  if (function > 0 && function < 16 && keys.usedMarks[static_cast<std::size_t>(function)] &&
      function != KeyFunctionOf(keys, key))
    return false;
  return true;
}

void AssignKeyFunction(KeyFunctionSettings& keys, int key, int function) {
  const int old = KeyFunctionOf(keys, key);
  // Cleared before the new mark is set, so that assigning a key the function it already has leaves
  // the mark on.
  if (old > 0 && old < 16) keys.usedMarks[static_cast<std::size_t>(old)] = false;
  int* slot = key == 0 ? &keys.side : key == 1 ? &keys.a : key == 2 ? &keys.b : &keys.c;
  *slot = function;
  if (function > 0 && function < 16) keys.usedMarks[static_cast<std::size_t>(function)] = true;
}

namespace {
// An element's index is its list position, so the order here must match the order of the list's
// items: VHF value 6 is at position 2.
constexpr std::array<int, 3> kVhfRanges = {0, 1, 6};
constexpr std::array<int, 4> kUhfRanges = {2, 3, 4, 5};
constexpr std::array<int, 2> kVhfSpacings = {0, 1};
constexpr std::array<int, 2> kUhfSpacings = {2, 3};
}  // namespace

std::span<const int> RangeValues(Band band) {
  // Any band other than Uhf gets the VHF table. The spans point at constants that last as long as
  // the program.
  if (band == Band::Uhf) return kUhfRanges;
  return kVhfRanges;
}

std::span<const int> SpacingValues(Band band) {
  if (band == Band::Uhf) return kUhfSpacings;
  return kVhfSpacings;
}

int PositionOf(std::span<const int> values, int value) {
  const auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

}  // namespace rp58
