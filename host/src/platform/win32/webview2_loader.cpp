#include "webview2_loader.hpp"

#include <string_view>
#include <utility>

#include "com.hpp"
#include "failure.hpp"
#include "text.hpp"

namespace fernway::win32 {
namespace {

std::string loader_error(std::string_view what, DWORD error) {
  return system_error(std::string(what) + " " + narrow(kWebView2LoaderName), error);
}

template <typename Function>
Function entry_point(HMODULE module, const char* name) {
  FARPROC found = GetProcAddress(module, name);
  if (found == nullptr) {
    throw RunError(FailureKind::missing_file,
                   loader_error(std::string("no ") + name + " in", GetLastError()));
  }
  // GetProcAddress answers with one generic type; the entry point's own is known here.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

}  // namespace

WebView2Loader::WebView2Loader(const std::wstring& path, std::optional<std::wstring> runtime_folder)
    : module_(LoadLibraryW(path.c_str())), runtime_folder_(std::move(runtime_folder)) {
  if (!module_) {
    throw RunError(FailureKind::missing_file, loader_error("cannot load", GetLastError()));
  }
  get_version_ =
      entry_point<GetVersion>(module_.get(), "GetAvailableCoreWebView2BrowserVersionString");
  create_environment_ =
      entry_point<CreateEnvironment>(module_.get(), "CreateCoreWebView2EnvironmentWithOptions");
  // A fixed runtime without a version is broken or half copied: the installed one, if any,
  // serves instead of a message about a folder the player cannot mend.
  CoTaskString version;
  if (runtime_folder_ && (FAILED(ask_version(version)) || !version)) runtime_folder_.reset();
}

HRESULT WebView2Loader::ask_version(CoTaskString& version) const {
  wchar_t* raw = nullptr;
  const HRESULT result = get_version_(browser_folder(), &raw);
  version.reset(raw);
  return result;
}

HRESULT WebView2Loader::create_environment(
    const std::wstring& user_data_folder,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) const {
  return create_environment_(browser_folder(), user_data_folder.c_str(), nullptr, done);
}

// Null asks for the installed runtime.
const wchar_t* WebView2Loader::browser_folder() const {
  return runtime_folder_ ? runtime_folder_->c_str() : nullptr;
}

WebView2Loader WebView2Loader::beside_program() {
  const std::wstring folder = program_folder();
  // A full path: the DLL search order never comes into it.
  return WebView2Loader(folder + L"\\" + kWebView2LoaderName, fixed_runtime_folder(folder));
}

std::optional<std::wstring> WebView2Loader::runtime_version() const {
  CoTaskString version;
  const HRESULT result = ask_version(version);
  // No runtime: the loader says "file not found"; an answer without a version means the same.
  if (result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) return std::nullopt;
  if (FAILED(result)) {
    throw RunError(FailureKind::web_view,
                   hresult_error("cannot ask for the WebView2 runtime's version", result));
  }
  if (!version) return std::nullopt;
  return std::wstring(version.get());
}

std::wstring program_folder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      throw RunError(FailureKind::system,
                     system_error("cannot find the program's folder", GetLastError()));
    }
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
  }
  return path.substr(0, path.find_last_of(L"\\/"));
}

std::optional<std::wstring> fixed_runtime_folder(const std::wstring& folder) {
  std::wstring runtime = folder + L"\\" + kFixedRuntimeFolderName;
  const DWORD found = GetFileAttributesW((runtime + L"\\" + kRuntimeExecutableName).c_str());
  if (found == INVALID_FILE_ATTRIBUTES || (found & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  return runtime;
}

}  // namespace fernway::win32
