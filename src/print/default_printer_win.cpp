// The default printer on Windows: the spooler names it directly, cheaply.
#include <windows.h>
// clang-format off: winspool.h needs windows.h first
#include <winspool.h>
// clang-format on

#include "base/win_text.h"
#include "print/default_printer.h"

namespace rp58 {

// The spooler has no environment or option files to consult.
PrintSystemPlaces PrintSystemPlaces::FromEnvironment() { return {}; }

DefaultPrinterLookup FindDefaultPrinter(const PrintSystemPlaces&, int) {
  DefaultPrinterLookup found;
  found.known = true;
  wchar_t name[512];
  DWORD size = 512;
  // ERROR_FILE_NOT_FOUND: there is no default printer; the name stays empty.
  if (!::GetDefaultPrinterW(name, &size)) return found;
  found.name = Utf8FromWide(name);
  return found;
}

}  // namespace rp58
