// Character filters of the in-place editor and the number readers of the
// editing and paste rules.
#pragma once

#include <string_view>

namespace rp58::grid {

inline constexpr char32_t kBackspace = 0x08;

// Digits, ".", the blank and Backspace.
bool NumericFilterAccepts(char32_t ch);
// Backspace, or a printable ASCII character (blank included) other than
// "!#%&.;~". Characters beyond ASCII are refused: the radio's tag set has
// none, and they would not fit the eight one-byte tag characters.
bool TagFilterAccepts(char32_t ch);
// Every character of the text passes the filter.
bool NumericTextAccepted(std::string_view text);
bool TagTextAccepted(std::string_view text);

// The decimal number at the start of `text`: leading blanks skipped, an
// optional sign, digits with an optional point; reading stops at the first
// character that cannot continue the number, and no number reads as 0.
// Independent of the C locale.
double ReadDecimal(std::string_view text);

// The integer at the start of `text`: leading blanks skipped, an optional
// sign, then decimal digits; 0 when there are no digits. Saturates at the
// int range.
int NumberOfText(std::string_view text);

}  // namespace rp58::grid
