// The tool's two languages and the rules that choose one: the GUI's setting
// and, for the command-line tool, a locale name. Chinese is the tool's own.
#pragma once

#include <string_view>

namespace rp58 {

enum class TextLanguage { kChinese, kEnglish };

// The GUI's setting ([Initialize] Language): "en" in any case, blanks around
// it ignored, is English; anything else the Chinese default.
TextLanguage LanguageOfSetting(std::string_view value);
// What the setting holds for `language`: "en" or "zh".
std::string_view SettingOfLanguage(TextLanguage language);

// A locale name (the first set of LC_ALL, LC_MESSAGES, LANG): Chinese when
// it starts with "zh", English otherwise.
TextLanguage LanguageOfLocaleName(std::string_view locale);

}  // namespace rp58
