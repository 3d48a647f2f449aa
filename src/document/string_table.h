// The program's numbered texts (messages, titles, status lines), shared by
// the core, the GUI and the command-line tool.
#pragma once

#include <string>
#include <string_view>

namespace rp58 {

// String ids used by the core. Other ids live in the table all the same.
namespace sid {
inline constexpr int kFileOpenError = 32;  // "%1": file name
inline constexpr int kFileWriteError = 33;
inline constexpr int kFileReadError = 34;     // "%1": file name
inline constexpr int kFileCreateError = 35;   // "%1": file name
inline constexpr int kWriteDefaultFile = 36;  // question
inline constexpr int kUnsupportedFormat = 37;
inline constexpr int kFileReadOnly = 49;  // "%1": file name
}  // namespace sid

// The text of `id` as stored ("\r\n" is a line break), or an empty view when
// the table has no such id.
std::string_view StringText(int id);

// `text` with every "%1" replaced by `arg`; text coming from `arg` is not
// scanned again.
std::string SubstituteArg(std::string_view text, std::string_view arg);

// StringText(id) with "%1" replaced by `arg`.
std::string FormatString(int id, std::string_view arg = {});

}  // namespace rp58
