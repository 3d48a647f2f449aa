/*
 * Maps setting and locale text to a language and back; unrecognised text is never an error.
 */
#include "base/language.h"

#include "base/text.h"

namespace rp58 {

TextLanguage LanguageOfSetting(std::string_view value) {
  const std::string v = Trim(value);
  // Exactly two letters are needed, so "english" still gives Chinese.
  const bool english = v.size() == 2 && (v[0] == 'e' || v[0] == 'E') && (v[1] == 'n' || v[1] == 'N');
  return english ? TextLanguage::kEnglish : TextLanguage::kChinese;
}

std::string_view SettingOfLanguage(TextLanguage language) {
  return language == TextLanguage::kEnglish ? "en" : "zh";
}

TextLanguage LanguageOfLocaleName(std::string_view locale) {
  // Case matters here, and a short name such as "C" is simply English.
  return locale.substr(0, 2) == "zh" ? TextLanguage::kChinese : TextLanguage::kEnglish;
}

}  // namespace rp58
