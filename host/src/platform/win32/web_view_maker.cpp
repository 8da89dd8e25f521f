#include "web_view_maker.hpp"

#include "text.hpp"

namespace fernway::win32 {
namespace {

constexpr int kEnvironmentAttempts = 3;
constexpr UINT kEnvironmentRetryMs = 1000;

// Another attempt would meet the same answer: no runtime, a call the program gets wrong, or
// what only the player can change (the profile folder, another copy running).
bool is_lasting(HRESULT result) {
  return result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) || result == E_INVALIDARG ||
         environment_failure_kind(result) != FailureKind::web_view;
}

}  // namespace

void WebViewMaker::start(HWND window) {
  window_ = window;
  if (making_) return;
  making_ = true;
  attempts_ = 0;
  attempt();
}

void WebViewMaker::retry() {
  if (window_ == nullptr) return;
  KillTimer(window_, kRetryTimer);
  attempt();
}

// The environment, then the controller on the window, each when WebView2 has made it. The
// window may have closed by the time WebView2 answers: then the answer is let go.
void WebViewMaker::attempt() {
  ++attempts_;
  auto made_controller = make_handler<
      ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>([this, alive = alive_](
                                                                     HRESULT result,
                                                                     ICoreWebView2Controller*
                                                                         controller) {
    if (!*alive || window_ == nullptr) return S_OK;
    making_ = false;
    if (FAILED(result)) {
      reports_.failed({FailureKind::web_view, hresult_error("cannot make the web view", result)});
    } else {
      reports_.made(environment_.Get(), controller);
    }
    environment_.Reset();
    return S_OK;
  });
  auto made_environment = make_handler<
      ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>([this, alive = alive_,
                                                                   made_controller](
                                                                      HRESULT result,
                                                                      ICoreWebView2Environment*
                                                                          environment) {
    if (!*alive || window_ == nullptr) return S_OK;
    if (FAILED(result)) {
      environment_failed(result);
      return S_OK;
    }
    environment_ = environment;
    const HRESULT asked = environment->CreateCoreWebView2Controller(window_, made_controller.Get());
    if (FAILED(asked)) {
      making_ = false;
      reports_.failed({FailureKind::web_view, hresult_error("cannot make the web view", asked)});
    }
    return S_OK;
  });
  const HRESULT started = loader_.create_environment(user_data_folder_, made_environment.Get());
  if (FAILED(started)) environment_failed(started);
}

void WebViewMaker::environment_failed(HRESULT result) {
  if (!is_lasting(result) && attempts_ < kEnvironmentAttempts &&
      SetTimer(window_, kRetryTimer, kEnvironmentRetryMs, nullptr) != 0) {
    return;
  }
  making_ = false;
  const FailureKind kind = environment_failure_kind(result);
  const std::string what = kind == FailureKind::profile_folder
                               ? "cannot write the profile folder " + narrow(user_data_folder_)
                               : std::string("cannot start the WebView2 runtime");
  reports_.failed({kind, hresult_error(what, result)});
}

}  // namespace fernway::win32
