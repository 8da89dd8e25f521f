// Test stand-in for the SDK's WebView2Loader.dll: answers the runtime's version as the
// environment variable FERNWAY_TEST_RUNTIME asks, so that both sides of the program's runtime
// check can be seen under wine, where no WebView2 runtime can be installed. The environment it
// is asked for never arrives, so the program shows its window and waits for the web view.
//
//   unset or "installed"  S_OK and a version
//   "not-found"           HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), no version
//   "no-version"          S_OK, no version
//   "denied"              E_ACCESSDENIED, no version
#include <windows.h>

#include <cstring>
#include <string_view>

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    GetAvailableCoreWebView2BrowserVersionString(PCWSTR, LPWSTR* version) {
  *version = nullptr;
  wchar_t buffer[32] = {};
  const DWORD length = GetEnvironmentVariableW(L"FERNWAY_TEST_RUNTIME", buffer, 32);
  const std::wstring_view answer(buffer, length < 32 ? length : 0);
  if (answer == L"not-found") return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  if (answer == L"no-version") return S_OK;
  if (answer == L"denied") return E_ACCESSDENIED;
  static constexpr wchar_t kVersion[] = L"131.0.2903.40";
  *version = static_cast<LPWSTR>(CoTaskMemAlloc(sizeof kVersion));
  if (*version == nullptr) return E_OUTOFMEMORY;
  std::memcpy(*version, kVersion, sizeof kVersion);
  return S_OK;
}

// The environment never arrives: the program shows its window and waits for the web view.
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    CreateCoreWebView2EnvironmentWithOptions(PCWSTR, PCWSTR, void*, void*) {
  return S_OK;
}
