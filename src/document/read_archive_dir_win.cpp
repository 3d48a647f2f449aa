#include <windows.h>
// clang-format off: the shell's headers need windows.h first
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

#include "base/win_text.h"
#include "document/read_archive.h"

namespace rp58 {

namespace {

// %LOCALAPPDATA% as the environment gives it (so a test can move it), else
// the shell's known folder.
std::string LocalAppData() {
  wchar_t buf[MAX_PATH * 2];
  const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", buf, MAX_PATH * 2);
  if (n > 0 && n < MAX_PATH * 2) return Utf8FromWide(buf);
  PWSTR known = nullptr;
  std::string path;
  if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK)
    path = Utf8FromWide(known);
  ::CoTaskMemFree(known);
  return path;
}

}  // namespace

std::string DefaultReadArchiveDir() {
  const std::string base = LocalAppData();
  if (base.empty()) return {};
  return base + "\\rp58win\\reads";
}

}  // namespace rp58
