// UTF-8 (the core's text) to and from UTF-16 (the system's), and the system's own error texts.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace fernway::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The system's own text for an error code or HRESULT; empty when it has none.
std::string system_text(DWORD error);
// "<what>: <the system's text for `error`>", e.g. for GetLastError().
std::string system_error(std::string_view what, DWORD error);

}  // namespace fernway::win32
