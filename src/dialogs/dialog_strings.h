// Texts of the settings dialogs: the help line of each control (string
// number = control id: explanation, newline, key hint), the band question
// and the help bar's pane texts.
#pragma once

#include <string_view>

namespace rp58 {

namespace sid {
inline constexpr int kBandChangeQuestion = 50;
inline constexpr int kHelpLineBlank = 121;
inline constexpr int kKeyOperationPane = 59143;
}  // namespace sid

// The text of `id`, or an empty view when there is none.
std::string_view DialogString(int id);

}  // namespace rp58
