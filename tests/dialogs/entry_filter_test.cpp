/*
 * Table-driven checks of FilterAccepts, which decides whether one character may enter a field of a
 * given kind at a given position. Each row lists characters that must pass and characters that
 * must be refused, and the parameterized test runs both strings through the function. A separate
 * test covers code points beyond ASCII.
 */
#include "dialogs/entry_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace rp58 {
namespace {

struct FilterCase {
  FilterKind kind;
  // Zero-based index of the character being typed. It changes the expected sets in the
  // SerialNumber rows: 'C' passes at 1 but not at 0 or 2.
  int position;
  std::string accepted;
  std::string rejected;
};

class FilterTable : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterTable, AcceptsExactlyItsCharacters) {
  const FilterCase& c = GetParam();
  // Without the cast, a negative char would be sign-extended to a huge code point.
  for (char ch : c.accepted)
    EXPECT_TRUE(FilterAccepts(c.kind, static_cast<unsigned char>(ch), c.position))
        << "'" << ch << "' at " << c.position;
  for (char ch : c.rejected)
    EXPECT_FALSE(FilterAccepts(c.kind, static_cast<unsigned char>(ch), c.position))
        << "'" << ch << "' at " << c.position;
  EXPECT_TRUE(FilterAccepts(c.kind, kBackspace, c.position)) << "backspace is never filtered";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterTable,
    testing::Values(FilterCase{FilterKind::Decimal, 0, "0123456789. ", "-+eEa,/\t"},
                    FilterCase{FilterKind::DtmfDigits, 3, "0123456789ABCDabcd#*", "EeFf-+. @"},
                    FilterCase{FilterKind::TagCharacter, 0, "A1-*:az ()+=/[\\]_`",
                               "!\"#$%&',.;<>?@^{|}~\t\x7f"},
                    FilterCase{FilterKind::SignedDecimal, 2, "0123456789 +-.", "eE,a*"},
                    FilterCase{FilterKind::Digits, 1, "0123456789", " .-aA"},
                    // The serial number's second character is a letter C..N, every
                    // other one a digit.
                    FilterCase{FilterKind::SerialNumber, 1, "CDMNcdmn", "0123456789BOboQ"},
                    FilterCase{FilterKind::SerialNumber, 0, "0123456789", "CdNAZ"},
                    FilterCase{FilterKind::SerialNumber, 2, "0123456789", "cD"},
                    FilterCase{FilterKind::None, 0, "aZ!@ \t", ""}));

TEST(Filter, CharactersBeyondAsciiNeverPass) {
  // U+4E2D has 0x2D ('-') in its low seven bits.
  EXPECT_FALSE(FilterAccepts(FilterKind::TagCharacter, U'\u4E2D', 0));
  // Unicode classes this as a decimal digit, so a general digit test would let it in; Digits takes
  // the ASCII ones.
  EXPECT_FALSE(FilterAccepts(FilterKind::Digits, U'\uFF11', 0));  // full-width 1
  // None does no filtering, so it is the exception to the test's name.
  EXPECT_TRUE(FilterAccepts(FilterKind::None, U'\u4E2D', 0));
}

}  // namespace
}  // namespace rp58
