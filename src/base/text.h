// Small text helpers of the core: the one trim and printf-style formatting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rp58 {

// The C locale's white space.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// `s` without the characters of `blanks` at either end.
std::string Trim(std::string_view s, std::string_view blanks = kWhiteSpace);

// A text the user gave, as a message quotes it: at most `limit` characters
// (UTF-8 code points), cut with "…" when longer, control characters shown
// as spaces, so that a refused megabyte fits in a box.
inline constexpr std::size_t kQuotedTextLimit = 40;
std::string QuotedText(std::string_view text, std::size_t limit = kQuotedTextLimit);

// printf-style formatting into a std::string (core texts use C formats).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace rp58
