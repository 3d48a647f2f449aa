// Types arbitrary characters at arbitrary positions into every kind of
// filtered entry field. Besides not crashing: backspace always passes,
// an unfiltered field takes everything, a filtered one nothing beyond ASCII
// and no control character but backspace, and what a filter lets through lies in its own character
// set.
//
// Input: records of kind byte, position byte, and four bytes of a
// little-endian character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogs/entry_filter.h"
#include "fuzz_support.h"

namespace {

using rp58::FilterKind;

using rp58::fuzz::Check;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool In(char32_t c, std::string_view set) {
  return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The character set of each kind, from its contract.
bool Allowed(FilterKind kind, char32_t c, int position) {
  switch (kind) {
    case FilterKind::None:
      return true;
    case FilterKind::Decimal:
      return IsDigit(c) || In(c, ". ");
    case FilterKind::DtmfDigits:
      return IsDigit(c) || In(c, "ABCDabcd#*");
    case FilterKind::TagCharacter:
      return c >= 0x20 && c < 0x7F && !In(c, "!\"#$%&',.;<>?@^{|}~");
    case FilterKind::SignedDecimal:
      return IsDigit(c) || In(c, " +-.");
    case FilterKind::Digits:
      return IsDigit(c);
    case FilterKind::SerialNumber:
      if (position == 1) return (c >= 'C' && c <= 'N') || (c >= 'c' && c <= 'n');
      return IsDigit(c);
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kKinds = static_cast<int>(FilterKind::SerialNumber) + 1;
  for (std::size_t i = 0; i + 6 <= size; i += 6) {
    const auto kind = static_cast<FilterKind>(data[i] % kKinds);
    const int position = static_cast<int>(static_cast<std::int8_t>(data[i + 1]));
    const char32_t ch =
        static_cast<char32_t>(data[i + 2]) | static_cast<char32_t>(data[i + 3]) << 8 |
        static_cast<char32_t>(data[i + 4]) << 16 | static_cast<char32_t>(data[i + 5]) << 24;
    const bool accepted = rp58::FilterAccepts(kind, ch, position);
    if (ch == rp58::kBackspace) {
      Check(accepted);
      continue;
    }
    if (kind == FilterKind::None) {
      Check(accepted);
      continue;
    }
    if (ch >= 0x80 || ch < 0x20) Check(!accepted);
    if (accepted) Check(Allowed(kind, ch, position));
  }
  return 0;
}
