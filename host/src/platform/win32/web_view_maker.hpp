// Makes the window's WebView2 web view: the environment for the program's profile folder, then
// the controller on the window. A runtime that is updating, or a machine still starting, may
// refuse the environment for a moment: a few attempts a second apart before it counts.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "com.hpp"
#include "failure.hpp"
#include "webview2_loader.hpp"

namespace fernway::win32 {

class WebViewMaker {
 public:
  struct Reports {
    std::function<void(ICoreWebView2Environment* environment, ICoreWebView2Controller* controller)>
        made;
    std::function<void(RunFailure failure)> failed;
  };
  // The timer on the window that brings the next attempt; the window procedure hands it to
  // retry().
  static constexpr UINT_PTR kRetryTimer = 1;

  // `loader` must outlive the maker.
  WebViewMaker(const WebView2Loader& loader, std::wstring user_data_folder, Reports reports)
      : loader_(loader),
        user_data_folder_(std::move(user_data_folder)),
        reports_(std::move(reports)) {}
  ~WebViewMaker() { *alive_ = false; }
  WebViewMaker(const WebViewMaker&) = delete;
  WebViewMaker& operator=(const WebViewMaker&) = delete;

  // Starts making one for `window`, unless one is being made.
  void start(HWND window);
  bool making() const { return making_; }
  void retry();
  // The window is gone: an answer that comes later is let go.
  void window_gone() { window_ = nullptr; }

 private:
  void attempt();
  void environment_failed(HRESULT result);

  const WebView2Loader& loader_;
  std::wstring user_data_folder_;
  Reports reports_;
  HWND window_ = nullptr;
  ComPtr<ICoreWebView2Environment> environment_;  // made, until its controller is
  int attempts_ = 0;
  bool making_ = false;
  // Whether the maker still exists, for WebView2's callbacks that may come after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace fernway::win32
