// WebView2's loader, WebView2Loader.dll from the SDK, taken from the program's own folder at run
// time: a machine without the WebView2 runtime then meets a message of ours, not a failed start.
#pragma once

#include <WebView2.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace fernway::win32 {

inline constexpr const wchar_t* kWebView2LoaderName = L"WebView2Loader.dll";

struct ModuleDeleter {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModulePtr = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleDeleter>;

class WebView2Loader {
 public:
  // Loads the DLL at `path`; std::runtime_error with the system's reason when it cannot, or
  // when it lacks an entry point the program calls.
  explicit WebView2Loader(const std::wstring& path);

  // The loader beside the running executable.
  static WebView2Loader beside_program();

  // The installed runtime's version, or nothing when no WebView2 runtime is installed;
  // std::runtime_error when the loader cannot tell.
  std::optional<std::wstring> runtime_version() const;

  // Starts making the web view's environment with its profile in `user_data_folder` and the
  // runtime's defaults; `done` is called with the outcome.
  HRESULT create_environment(
      const std::wstring& user_data_folder,
      ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) const;

 private:
  using GetVersion = decltype(&::GetAvailableCoreWebView2BrowserVersionString);
  using CreateEnvironment = decltype(&::CreateCoreWebView2EnvironmentWithOptions);

  ModulePtr module_;
  GetVersion get_version_ = nullptr;
  CreateEnvironment create_environment_ = nullptr;
};

// The folder of the running executable, without the last separator.
std::wstring program_folder();

}  // namespace fernway::win32
