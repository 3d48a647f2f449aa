#include <windows.h>

#include <cstring>
#include <string>

#include "clone/support_bundle.h"

namespace rp58 {

namespace {

// A function of ntdll looked up by name (RtlGetVersion tells the true
// version, which GetVersionEx hides from programs without a manifest entry).
template <typename Fn>
Fn NtdllFunction(const char* name) {
  Fn fn = nullptr;
  const FARPROC p = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), name);
  static_assert(sizeof fn == sizeof p);
  std::memcpy(&fn, &p, sizeof fn);
  return fn;
}

}  // namespace

std::string SystemDescription() {
  std::string out = "Windows";
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOEXW*);
  OSVERSIONINFOEXW v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (const auto get = NtdllFunction<GetVersion>("RtlGetVersion"); get && get(&v) == 0)
    out += " " + std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion) +
           " build " + std::to_string(v.dwBuildNumber);
  SYSTEM_INFO si{};
  ::GetNativeSystemInfo(&si);
  out += si.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64 ? " arm64" : " x86_64";
  out += "\n";
  using WineVersion = const char*(CDECL*)();
  if (const auto wine = NtdllFunction<WineVersion>("wine_get_version"))
    out += std::string("Wine ") + wine() + "\n";
  return out;
}

}  // namespace rp58
