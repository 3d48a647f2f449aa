/*
 * Judges typed or pasted characters and reads numbers from the start of a text. The readers never
 * report an error: they stop at the first character that does not fit and give 0 when nothing was
 * read, so a caller that must tell "0" from no number has to check the text itself.
 */
#include "grid/input_filters.h"

#include <charconv>
#include <climits>
#include <string>

namespace rp58::grid {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool NumericFilterAccepts(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || ch == U'.' || ch == U' ' || ch == kBackspace;
}

bool TagFilterAccepts(char32_t ch) {
  if (ch == kBackspace) return true;
  if (ch < 0x20 || ch > 0x7E) return false;
  return std::u32string_view(U"!#%&.;~").find(ch) == std::u32string_view::npos;
}

// An empty text passes, since no character fails.
bool NumericTextAccepted(std::string_view text) {
  for (char c : text)
    if (!NumericFilterAccepts(static_cast<unsigned char>(c))) return false;
  return true;
}

bool TagTextAccepted(std::string_view text) {
  for (char c : text)
    if (!TagFilterAccepts(static_cast<unsigned char>(c))) return false;
  return true;
}

double ReadDecimal(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Only digits and one point can continue the number.
  std::size_t end = i;
  bool point = false;
  // A second point ends the number, so "1.2.3" reads as 1.2.
  while (end < text.size() && (IsDigit(text[end]) || (text[end] == '.' && !point))) {
    point = point || text[end] == '.';
    ++end;
  }
  double value = 0.0;
  const char* first = text.data() + i;
  // from_chars takes no leading "+", hence the sign read by hand above. A lone "." or a value out
  // of range ends in the error branch and gives 0.
  const auto [ptr, ec] = std::from_chars(first, text.data() + end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr == first) return 0.0;
  return negative ? -value : value;
}

int NumberOfText(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long n = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    n = n * 10 + (text[i] - '0');
    // Capping after each digit keeps n from overflowing however long the text is. The cap is one
    // above INT_MAX so that "-2147483648" still reads exactly; a positive value is cut to INT_MAX
    // below.
    if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) n = -n;
  if (n > INT_MAX) n = INT_MAX;
  return static_cast<int>(n);
}

}  // namespace rp58::grid
