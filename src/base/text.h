// Small text helpers of the core: the one trim and printf-style formatting.
#pragma once

#include <string>
#include <string_view>

namespace rp58 {

// The C locale's white space.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// `s` without the characters of `blanks` at either end.
std::string Trim(std::string_view s, std::string_view blanks = kWhiteSpace);

// printf-style formatting into a std::string (core texts use C formats).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace rp58
