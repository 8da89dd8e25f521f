// Window `main` on Win32: a top-level window whose whole client area is the WebView2 web view.
// It carries out the shell's primitives; every decision is the core's.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "context.hpp"
#include "crash_page.hpp"
#include "failure.hpp"
#include "shell.hpp"
#include "web_view_maker.hpp"
#include "webview.hpp"
#include "webview2_loader.hpp"

namespace fernway::win32 {

struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconPtr = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

class ShellWindow final : public Shell {
 public:
  // Creates the window as `context` configures it, shows it and starts making its web view
  // through `loader` (which must outlive the window); RunError when it cannot.
  ShellWindow(HINSTANCE instance, const AppContext& context, const WebView2Loader& loader);
  ~ShellWindow() override;
  ShellWindow(const ShellWindow&) = delete;
  ShellWindow& operator=(const ShellWindow&) = delete;

  HWND handle() const { return window_; }
  // What ended the window, when not the player: the program then reports it and ends with 101.
  const std::optional<RunFailure>& failure() const { return failure_; }
  // Whether `message` is a key for the crash page's button (then it has been handled).
  bool crash_page_key(MSG& message);

  std::string title() const override;
  WindowSize inner_size() const override;
  double scale_factor() const override;
  bool is_maximized() const override;
  void close() override;

 private:
  void load(const std::string& address) override;
  void show_crash_page(const CrashPageText& text) override;
  void load_in_new_view(const std::string& address) override;

  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void set_restored_size();
  void web_view_made(ICoreWebView2Controller* controller);
  void browser_process_exited();
  void drop_web_view();
  void renew_web_view();
  void fail(RunFailure failure);
  void layout();
  void give_focus();
  void resized(WPARAM kind);
  void show_view_as_due();

  WebViewMaker maker_;
  WindowSize restored_;  // logical pixels of the client area
  IconPtr icon_;
  HWND window_ = nullptr;  // null once destroyed: nothing more is started or reported
  std::optional<RunFailure> failure_;
  bool minimized_ = false;
  std::optional<std::string> waiting_address_;  // for the web view being made
  std::optional<std::string> renewed_address_;  // for the web view to be made anew
  ComPtr<ICoreWebView2Environment> environment_;
  std::unique_ptr<WebView> view_;  // once WebView2 has made it
  CrashPage crash_page_;
};

// Dispatches messages until the window has gone; returns the exit status it ended with (see
// ShellWindow::failure() for why, when not 0).
int run_message_loop(ShellWindow& window);

// Where the web view keeps its profile: %LOCALAPPDATA%\<identifier>.
std::wstring user_data_folder(std::string_view identifier);

}  // namespace fernway::win32
