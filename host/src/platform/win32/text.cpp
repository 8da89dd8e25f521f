/*
 * Converts between UTF-8 and UTF-16 by measuring the result, then filling a string of that size;
 * the error texts are built on this.
 */
#include "text.hpp"

namespace fernway::win32 {

std::wstring widen(std::string_view utf8) {
  // MultiByteToWideChar fails on a length of 0, so empty text returns early.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With an explicit size, `utf8` needs no terminator and `length` counts none.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

std::string system_text(DWORD error) {
  wchar_t* buffer = nullptr;
  // When no text is found, `length` is 0 and `buffer` stays null, which the view and LocalFree
  // both accept.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring_view text(buffer, length);
  // "Access is denied.\r\n" becomes "Access is denied".
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.')) {
    text.remove_suffix(1);
  }
  // Must precede LocalFree: `text` only views the buffer.
  std::string message = narrow(text);
  LocalFree(buffer);
  return message;
}

std::string system_error(std::string_view what, DWORD error) {
  const std::string text = system_text(error);
  // Without a system text, code 5 gives "<what>: error 5".
  return std::string(what) + ": " + (text.empty() ? "error " + std::to_string(error) : text);
}

}  // namespace fernway::win32
