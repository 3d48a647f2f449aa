// UTF-8 (our strings) to and from UTF-16 (the Windows API's), for the
// Windows files only.
#pragma once

#include <string>

namespace rp58 {

// "" for an empty or ill-formed text.
std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);
// A zero-terminated wide text, as the API fills buffers.
std::string Utf8FromWide(const wchar_t* wide);

}  // namespace rp58
