/*
 * Decides, one character at a time, what the typed fields take in; it keeps no state, so the
 * caller supplies the position.
 */
#include "dialogs/entry_filter.h"

#include <string_view>

namespace rp58 {

namespace {
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsIn(std::string_view set, char32_t c) {
  // The range test comes before the cast, which would otherwise drop the high bits and turn U+0141
  // into 'A' (0x41).
  return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}
}  // namespace

bool FilterAccepts(FilterKind kind, char32_t ch, int position) {
  if (ch == kBackspace) return true;
  if (kind == FilterKind::None) return true;
  if (ch >= 0x80) return false;
  switch (kind) {
    case FilterKind::Decimal:
      return IsDigit(ch) || ch == '.' || ch == ' ';
    case FilterKind::DtmfDigits:
      return IsDigit(ch) || IsIn("ABCDabcd#*", ch);
    case FilterKind::TagCharacter:
      return ch >= 0x20 && ch < 0x7F && !IsIn("!\"#$%&',.;<>?@^{|}~", ch);
    case FilterKind::SignedDecimal:
      return IsDigit(ch) || IsIn(" +-.", ch);
    case FilterKind::Digits:
      return IsDigit(ch);
    case FilterKind::SerialNumber:
      // Positions count from 0, so this is the second character: "1C234567" passes, "C1234567"
      // fails at its first.
      if (position == 1) return (ch >= 'C' && ch <= 'N') || (ch >= 'c' && ch <= 'n');
      return IsDigit(ch);
    case FilterKind::None:
      break;
  }
  return true;
}

}  // namespace rp58
