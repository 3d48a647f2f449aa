#include <signal.h>

#include "cli_platform.h"

namespace rp58::cli {

void CatchInterrupt(void (*handler)(int)) {
  // No SA_RESTART: a wait on the port returns at once to look at the flag.
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
}

void ReleaseInterrupt() { signal(SIGINT, SIG_DFL); }

TextLanguage SystemLanguage() { return TextLanguage::kEnglish; }

void PrepareConsole() {}

}  // namespace rp58::cli
