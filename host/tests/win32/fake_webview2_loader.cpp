// Test stand-in for the SDK's WebView2Loader.dll, so that the real program can be watched under
// wine, where no WebView2 runtime can be installed. The environment variable FERNWAY_TEST_RUNTIME
// says which runtime it plays:
//
//   unset or "installed"    a version, and a web view that loads whatever it is sent to
//   "crashing"              the same, but the page's process exits on the first two loads
//   "unresponsive"          the page stops answering after the first load: reported every second
//                           until the page is loaded again
//   "stays-unresponsive"    the page stops answering after the first load, and loading another
//                           page into that web view does not help: only a new web view answers
//   "browser-exits"         the browser process exits after each of the first two loads
//   "environment-fails"     every environment fails (kEnvironmentFailure)
//   "environment-fails-once" the first environment fails, the next one is made
//   "profile-denied"        every environment fails: the profile folder cannot be written
//   "other-settings"        every environment fails: the profile is in use with other options
//   "controller-fails"      the environment makes no controller (kControllerFailure)
//   "bridge-fails"          the page bridge is not added (E_FAIL)
//   "slow-start"            the environment comes after 3 s, as on a cold machine
//   "slow-controller"       the controller comes after 3 s
//   "not-found"             HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), no version
//   "no-version"            S_OK, no version
//   "denied"                E_ACCESSDENIED, no version
//   "fixed-broken"          a version for the installed runtime, none for a fixed runtime's
//                           folder (ERROR_RESOURCE_DATA_NOT_FOUND, as for a stub executable)
//
// What the program asks of the web view is written, a line each, to the file that
// FERNWAY_TEST_LOG names: "version [FOLDER]" and "environment [FOLDER]" (each time the runtime
// is asked for, with the fixed-version runtime's folder when one is given), "environment made",
// "controller" (each one made), "controller aborted" (E_ABORT: its window went first),
// "bounds LEFT TOP RIGHT BOTTOM", "visible 0|1", "focus", "navigate ADDRESS".
// Every answer of WebView2 arrives later, from the program's message loop, as WebView2's do; an
// answer still to come when a window of the program is destroyed comes at once, after it, as
// WebView2's may.
#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "webview2_stubs.hpp"

namespace {

using Microsoft::WRL::ComPtr;

// Failures with codes of their own, for the program's message to name.
constexpr HRESULT kEnvironmentFailure = HRESULT_FROM_WIN32(ERROR_TIMEOUT);
constexpr HRESULT kControllerFailure = HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED);

std::wstring setting(const wchar_t* name) {
  wchar_t buffer[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(name, buffer, MAX_PATH);
  return {buffer, length < MAX_PATH ? length : 0};
}

void log(const std::string& line) {
  const std::wstring path = setting(L"FERNWAY_TEST_LOG");
  if (path.empty()) return;
  if (FILE* file = _wfopen(path.c_str(), L"ab")) {
    std::fputs((line + "\n").c_str(), file);
    std::fclose(file);
  }
}

std::string narrow(std::wstring_view text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length,
                      nullptr, nullptr);
  return bytes;
}

// Answers come from the message loop of the program's thread, through a message-only window of
// the stand-in's own: at once (a posted message) or after a delay (a timer).
constexpr UINT kRunPending = WM_APP + 1;
std::map<UINT_PTR, std::function<void()>>& pending() {
  static std::map<UINT_PTR, std::function<void()>> calls;
  return calls;
}

void run_pending(HWND window, UINT_PTR id) {
  KillTimer(window, id);
  auto found = pending().find(id);
  if (found == pending().end()) return;
  const std::function<void()> call = std::move(found->second);
  pending().erase(found);
  call();
}

LRESULT CALLBACK answers_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER || message == kRunPending) {
    run_pending(window, wparam);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

HWND answers_window();

// A window of the program going: what it still waits for is answered now, from the loop, after
// the window is gone. Otherwise a timer would never fire once the loop has quit.
LRESULT CALLBACK watch_windows(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && call->message == WM_DESTROY && call->hwnd != answers_window() &&
      GetAncestor(call->hwnd, GA_ROOT) == call->hwnd) {
    for (const auto& [id, ignored] : pending()) {
      KillTimer(answers_window(), id);
      PostMessageW(answers_window(), kRunPending, id, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

HWND answers_window() {
  static HWND window = [] {
    // Never unloaded: an answer may still be dispatched after the program let go of the DLL.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&answers_proc), &self);
    WNDCLASSW type{};
    type.lpfnWndProc = answers_proc;
    type.hInstance = self;
    type.lpszClassName = L"fernway.test.webview2";
    RegisterClassW(&type);
    SetWindowsHookExW(WH_CALLWNDPROC, watch_windows, nullptr, GetCurrentThreadId());
    return CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, self,
                           nullptr);
  }();
  return window;
}

void soon(std::function<void()> later, UINT ms = 0) {
  static UINT_PTR next = 0;
  const UINT_PTR id = ++next;
  pending()[id] = std::move(later);
  if (ms == 0) {
    PostMessageW(answers_window(), kRunPending, id, 0);
  } else {
    SetTimer(answers_window(), id, ms, nullptr);
  }
}

bool plays(const wchar_t* runtime) {
  return setting(L"FERNWAY_TEST_RUNTIME") == runtime;
}

// Loads across every web view of the process: a web view made again counts on.
int loads = 0;
int environments = 0;

template <typename Fake, typename... Args>
ComPtr<Fake> make(Args&&... args) {
  ComPtr<Fake> fake;
  fake.Attach(new Fake(std::forward<Args>(args)...));
  return fake;
}

class ProcessFailedArgs final : public Stub<ICoreWebView2ProcessFailedEventArgs> {
 public:
  explicit ProcessFailedArgs(COREWEBVIEW2_PROCESS_FAILED_KIND kind) : kind_(kind) {}
  HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(COREWEBVIEW2_PROCESS_FAILED_KIND* kind) override {
    *kind = kind_;
    return S_OK;
  }

 private:
  COREWEBVIEW2_PROCESS_FAILED_KIND kind_;
};

class View final : public Stub<ICoreWebView2> {
 public:
  HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** out) override {
    *out = new Stub<ICoreWebView2Settings6>();  // every setting refused: the defaults stay
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
      LPCWSTR, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* done) override {
    ComPtr<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler> handler(done);
    const HRESULT result = plays(L"bridge-fails") ? E_FAIL : S_OK;
    soon([handler, result] { handler->Invoke(result, result == S_OK ? L"bridge" : nullptr); });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  AddWebResourceRequestedFilter(LPCWSTR, COREWEBVIEW2_WEB_RESOURCE_CONTEXT) override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
    log("navigate " + narrow(uri));
    const int load = ++loads;
    if (plays(L"crashing") && load <= 2)
      fail_soon(COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED);
    if (plays(L"browser-exits") && load <= 2)
      fail_soon(COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED);
    if (plays(L"unresponsive") && load == 1) unresponsive_while([load] { return loads == load; });
    // Stuck in this web view for good: a page loaded into it meets the same stuck process.
    if (plays(L"stays-unresponsive") && load == 1) unresponsive_while([] { return true; });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* handler,
                                              EventRegistrationToken* token) override {
    process_failed_ = handler;
    token->value = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE remove_ProcessFailed(EventRegistrationToken) override {
    process_failed_.Reset();
    return S_OK;
  }
  // The other events: followed, never raised.
#define FERNWAY_QUIET_EVENT(event, handler)                                                 \
  HRESULT STDMETHODCALLTYPE add_##event(handler*, EventRegistrationToken* token) override { \
    token->value = 2;                                                                       \
    return S_OK;                                                                            \
  }                                                                                         \
  HRESULT STDMETHODCALLTYPE remove_##event(EventRegistrationToken) override {               \
    return S_OK;                                                                            \
  }
  FERNWAY_QUIET_EVENT(WebResourceRequested, ICoreWebView2WebResourceRequestedEventHandler)
  FERNWAY_QUIET_EVENT(WebMessageReceived, ICoreWebView2WebMessageReceivedEventHandler)
  FERNWAY_QUIET_EVENT(NavigationStarting, ICoreWebView2NavigationStartingEventHandler)
  FERNWAY_QUIET_EVENT(FrameNavigationStarting, ICoreWebView2NavigationStartingEventHandler)
  FERNWAY_QUIET_EVENT(NewWindowRequested, ICoreWebView2NewWindowRequestedEventHandler)
  FERNWAY_QUIET_EVENT(WindowCloseRequested, ICoreWebView2WindowCloseRequestedEventHandler)
#undef FERNWAY_QUIET_EVENT

 private:
  void fail_soon(COREWEBVIEW2_PROCESS_FAILED_KIND kind, UINT ms = 0) {
    ComPtr<View> self(this);
    soon(
        [self, kind] {
          if (!self->process_failed_) return;  // the program let go of this web view
          auto args = make<ProcessFailedArgs>(kind);
          self->process_failed_->Invoke(self.Get(), args.Get());
        },
        ms);
  }
  // Reported every second while `stuck` says so and the program holds this web view.
  void unresponsive_while(std::function<bool()> stuck) {
    ComPtr<View> self(this);
    soon(
        [self, stuck] {
          if (!self->process_failed_ || !stuck()) return;
          auto args =
              make<ProcessFailedArgs>(COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_UNRESPONSIVE);
          self->process_failed_->Invoke(self.Get(), args.Get());
          self->unresponsive_while(stuck);
        },
        1000);
  }

  ComPtr<ICoreWebView2ProcessFailedEventHandler> process_failed_;
};

class Controller final : public Stub<ICoreWebView2Controller4> {
 public:
  HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** out) override {
    view_.CopyTo(reinterpret_cast<View**>(out));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) override {
    log("bounds " + std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " " +
        std::to_string(bounds.right) + " " + std::to_string(bounds.bottom));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL visible) override {
    log(visible ? "visible 1" : "visible 0");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE MoveFocus(COREWEBVIEW2_MOVE_FOCUS_REASON) override {
    log("focus");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Close() override { return S_OK; }

 private:
  ComPtr<View> view_ = make<View>();
};

class Environment final : public Stub<ICoreWebView2Environment> {
 public:
  HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
      HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* done) override {
    ComPtr<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler> handler(done);
    soon(
        [handler, parent] {
          // As WebView2 answers when the parent window has gone meanwhile.
          if (!IsWindow(parent)) {
            log("controller aborted");
            handler->Invoke(E_ABORT, nullptr);
          } else if (plays(L"controller-fails")) {
            handler->Invoke(kControllerFailure, nullptr);
          } else {
            log("controller");
            auto controller = make<Controller>();
            handler->Invoke(S_OK, controller.Get());
          }
        },
        plays(L"slow-controller") ? 3000 : 0);
    return S_OK;
  }
};

// "what", and the runtime folder when one is given.
void log_runtime(std::string what, PCWSTR folder) {
  if (folder != nullptr && *folder != L'\0') what.append(" ").append(narrow(folder));
  log(what);
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    GetAvailableCoreWebView2BrowserVersionString(PCWSTR folder, LPWSTR* version) {
  log_runtime("version", folder);
  *version = nullptr;
  const std::wstring answer = setting(L"FERNWAY_TEST_RUNTIME");
  if (answer == L"not-found") return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  if (answer == L"no-version") return S_OK;
  if (answer == L"denied") return E_ACCESSDENIED;
  if (answer == L"fixed-broken" && folder != nullptr) {
    return HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND);
  }
  static constexpr wchar_t kVersion[] = L"131.0.2903.40";
  *version = static_cast<LPWSTR>(CoTaskMemAlloc(sizeof kVersion));
  if (*version == nullptr) return E_OUTOFMEMORY;
  std::memcpy(*version, kVersion, sizeof kVersion);
  return S_OK;
}

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateCoreWebView2EnvironmentWithOptions(
    PCWSTR folder, PCWSTR, ICoreWebView2EnvironmentOptions*,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) {
  log_runtime("environment", folder);
  ComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> handler(done);
  const int attempt = ++environments;
  HRESULT failure = S_OK;
  if (plays(L"environment-fails") || (plays(L"environment-fails-once") && attempt == 1)) {
    failure = kEnvironmentFailure;
  } else if (plays(L"profile-denied")) {
    failure = E_ACCESSDENIED;
  } else if (plays(L"other-settings")) {
    // What WebView2 answers when the profile's browser process runs with other options.
    failure = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
  }
  if (FAILED(failure)) {
    soon([handler, failure] { handler->Invoke(failure, nullptr); });
    return S_OK;
  }
  soon(
      [handler] {
        log("environment made");
        auto environment = make<Environment>();
        handler->Invoke(S_OK, environment.Get());
      },
      plays(L"slow-start") ? 3000 : 0);
  return S_OK;
}
