// Character filters of the typed entry fields.
#pragma once

namespace rp58 {

enum class FilterKind {
  None,           // every character
  Decimal,        // digits, '.', space
  DtmfDigits,     // digits, A-D in either case, '#', '*'
  TagCharacter,   // printable ASCII except !"#$%&',.;<>?@^{|}~
  SignedDecimal,  // digits, space, '+', '-', '.'
  Digits,         // digits
  SerialNumber,   // at position 1: letters C-N in either case; elsewhere digits
};

inline constexpr char32_t kBackspace = 8;

// Whether a typed character `ch` may enter a field of `kind` when the
// selection (or caret) starts at `position`. Backspace always passes.
// Characters beyond ASCII never pass a filter: no field can store them.
bool FilterAccepts(FilterKind kind, char32_t ch, int position);

}  // namespace rp58
