// What the command-line tool needs of the system it runs on.
#pragma once

#include "cli_text.h"

namespace rp58::cli {

// Ctrl+C during a transfer: `handler` only sets a flag that the transfer
// polls, so the radio link is left in order. ReleaseInterrupt lets Ctrl+C
// end the program again.
void CatchInterrupt(void (*handler)(int));
void ReleaseInterrupt();

// The language of the user's system when no locale variable names one:
// English on POSIX systems, the user's interface language on Windows.
TextLanguage SystemLanguage();

// Makes the console show the UTF-8 the tool writes (Windows); nothing
// elsewhere, where terminals take UTF-8 as it is.
void PrepareConsole();

}  // namespace rp58::cli
