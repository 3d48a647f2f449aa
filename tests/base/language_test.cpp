// The language rules: the GUI's setting stays Chinese unless it says "en";
// the command-line tool's locale is Chinese only for "zh...".
#include "base/language.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rp58 {
namespace {

// The value is matched as a whole word after trimming blanks and ignoring case: " EN\t" is
// English, but "en_US" and "english" merely begin with it and stay Chinese.
TEST(Language, TheSettingIsChineseUnlessItSaysEn) {
  struct Case {
    std::string_view value;
    TextLanguage language;
  };
  for (const Case c : {Case{"en", TextLanguage::kEnglish}, Case{" EN\t", TextLanguage::kEnglish},
                       Case{"En", TextLanguage::kEnglish}, Case{"zh", TextLanguage::kChinese},
                       Case{"", TextLanguage::kChinese}, Case{"english", TextLanguage::kChinese},
                       Case{"en_US", TextLanguage::kChinese}, Case{"de", TextLanguage::kChinese}})
    EXPECT_EQ(LanguageOfSetting(c.value), c.language) << c.value;
  // What is written for a language must read back as that language, or a saved choice would be
  // lost.
  for (TextLanguage l : {TextLanguage::kChinese, TextLanguage::kEnglish})
    EXPECT_EQ(LanguageOfSetting(SettingOfLanguage(l)), l);
}

TEST(Language, ALocaleIsChineseOnlyForZh) {
  struct Case {
    std::string_view locale;
    TextLanguage language;
  };
  // The fallback is the reverse of the setting's: German gives English here but Chinese there. "z"
  // is shorter than the prefix being looked for.
  for (const Case c :
       {Case{"zh_CN.UTF-8", TextLanguage::kChinese}, Case{"zh_TW.UTF-8", TextLanguage::kChinese},
        Case{"en_US.UTF-8", TextLanguage::kEnglish}, Case{"C.UTF-8", TextLanguage::kEnglish},
        Case{"C", TextLanguage::kEnglish}, Case{"de_DE.UTF-8", TextLanguage::kEnglish},
        Case{"z", TextLanguage::kEnglish}})
    EXPECT_EQ(LanguageOfLocaleName(c.locale), c.language) << c.locale;
}

}  // namespace
}  // namespace rp58
