/*
 * Takes the language from the first locale variable that is set and not empty, else from the
 * system.
 */
#include "cli_text.h"

#include <cstdlib>

#include "cli_platform.h"

namespace rp58::cli {

TextLanguage LocaleLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return LanguageOfLocaleName(value);
  }
  return SystemLanguage();
}

}  // namespace rp58::cli
