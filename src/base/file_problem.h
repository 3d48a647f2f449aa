// The one-line reason why a file could not be read, for messages that name
// several files (a fleet plan, a support bundle's parts).
#pragma once

#include <string>

#include "base/safe_file.h"

namespace rp58 {

// "PATH: not a regular file ...", "PATH: the file is too large" or
// "PATH: cannot be read", in the current language; `path` alone for Ok.
std::string FileReadProblem(FileRead result, const std::string& path);

}  // namespace rp58
