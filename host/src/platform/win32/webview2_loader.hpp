// WebView2's loader, WebView2Loader.dll from the SDK, taken from the program's own folder at run
// time: a machine without the WebView2 runtime then meets a message of ours, not a failed start.
#pragma once

#include <WebView2.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "com.hpp"

namespace fernway::win32 {

inline constexpr const wchar_t* kWebView2LoaderName = L"WebView2Loader.dll";
// A fixed-version WebView2 runtime shipped beside the program (offline machines, managed
// deployments) sits in this folder; the installers carry it under this name.
inline constexpr const wchar_t* kFixedRuntimeFolderName = L"WebView2Runtime";
// What tells a runtime folder from an empty or half-copied one.
inline constexpr const wchar_t* kRuntimeExecutableName = L"msedgewebview2.exe";

struct ModuleDeleter {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModulePtr = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleDeleter>;

class WebView2Loader {
 public:
  // Loads the DLL at `path`; std::runtime_error with the system's reason when it cannot, or
  // when it lacks an entry point the program calls. The runtime is the one in
  // `runtime_folder` when the loader finds a version there, else the installed (Evergreen) one.
  explicit WebView2Loader(const std::wstring& path,
                          std::optional<std::wstring> runtime_folder = std::nullopt);

  // The loader beside the running executable, with the fixed-version runtime beside it if
  // there is one.
  static WebView2Loader beside_program();

  // The fixed-version runtime's folder it uses, or nothing for the installed runtime.
  const std::optional<std::wstring>& runtime_folder() const { return runtime_folder_; }

  // The runtime's version, or nothing when there is no WebView2 runtime to use;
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

  const wchar_t* browser_folder() const;
  // The loader's answer for the runtime in browser_folder().
  HRESULT ask_version(CoTaskString& version) const;

  ModulePtr module_;
  std::optional<std::wstring> runtime_folder_;
  GetVersion get_version_ = nullptr;
  CreateEnvironment create_environment_ = nullptr;
};

// The folder of the running executable, without the last separator.
std::wstring program_folder();

// The fixed-version runtime in `folder`'s kFixedRuntimeFolderName, when it holds one.
std::optional<std::wstring> fixed_runtime_folder(const std::wstring& folder);

}  // namespace fernway::win32
