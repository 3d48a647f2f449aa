// The command-line tool's own texts. They are written in Chinese, as the
// desktop tool's are; the English ones come from translations/rp58win_en.ts
// (context "Cli"), compiled into the core. The language follows --lang or
// the locale.
#pragma once

#include <string>
#include <string_view>

#include "base/string_table.h"

namespace rp58::cli {

// `chinese` in the current language.
inline std::string CliText(std::string_view chinese) {
  return std::string(TranslateText("Cli", chinese));
}

// Marks a table's text for the translation; CliText() translates it where
// it is printed.
constexpr std::string_view CliNoop(std::string_view chinese) { return chinese; }

// CliText(chinese) with "%1" replaced by `arg`.
inline std::string CliFormat(std::string_view chinese, std::string_view arg) {
  return SubstituteArg(TranslateText("Cli", chinese), arg);
}

// The language of the locale: the first set of LC_ALL, LC_MESSAGES and LANG;
// Chinese when it starts with "zh", English otherwise. When none is set, the
// system's language (SystemLanguage: English except on a Chinese Windows).
TextLanguage LocaleLanguage();

}  // namespace rp58::cli
