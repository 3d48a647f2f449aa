// Band template files: document files with fixed names, one per channel
// spacing code, looked for in the program's directory.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rp58 {

inline constexpr int kTemplateCount = 4;
// Indexed by the channel spacing code 0..3.
inline constexpr std::array<std::string_view, kTemplateCount> kTemplateNames = {
    "RP58vhf1.p58", "RP58vhf2.p58", "RP58uhf1.p58", "RP58uhf2.p58"};
// The order in which a new document looks for a template.
inline constexpr std::array<int, kTemplateCount> kTemplateSearchOrder = {0, 2, 1, 3};
// The template a new document writes when none exists.
inline constexpr std::string_view kFirstTemplateName = kTemplateNames[0];

// The template name of a spacing code; empty outside 0..3.
std::string_view TemplateName(int code);

// `directory` joined with `name` ("dir/name"; `name` alone for an empty
// directory).
std::string JoinPath(const std::string& directory, std::string_view name);

// True when the last component of `path` is one of the template names,
// compared without regard to case.
bool IsTemplateName(std::string_view path);

}  // namespace rp58
