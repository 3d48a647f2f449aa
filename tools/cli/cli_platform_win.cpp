#include <windows.h>

#include <csignal>

#include "cli_platform.h"

namespace rp58::cli {

// The C runtime turns the console's Ctrl+C into SIGINT, delivered on a
// thread of its own; the port's reads time out within 505 ms and then see
// the flag.
void CatchInterrupt(void (*handler)(int)) { std::signal(SIGINT, handler); }

void ReleaseInterrupt() { std::signal(SIGINT, SIG_DFL); }

TextLanguage SystemLanguage() {
  return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_CHINESE ? TextLanguage::kChinese
                                                                     : TextLanguage::kEnglish;
}

void PrepareConsole() {
  ::SetConsoleOutputCP(CP_UTF8);
  ::SetConsoleCP(CP_UTF8);
}

}  // namespace rp58::cli
