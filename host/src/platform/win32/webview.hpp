// The WebView2 web view of window `main`. It takes over a controller that WebView2 has made on
// the window, sets it up as a kiosk-like game needs it, and hands each of its events to the
// shell, which decides; it carries out what the shell's primitives ask of a web view.
#pragma once

#include <WebView2.h>
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "com.hpp"
#include "failure.hpp"
#include "shell.hpp"

namespace fernway::win32 {

// Plain HTTP on a .localhost name, answered by the program: the name never reaches a network.
inline constexpr std::string_view kContentOrigin = "http://fernway.localhost";

class WebView {
 public:
  // What the web view tells the window that holds it. Each is called from inside a WebView2
  // callback: the window only takes note, and acts once the callback has returned.
  struct Events {
    std::function<void()> ready;           // the page bridge is in place: a page may load
    std::function<void()> browser_exited;  // the web view is gone and must be made again
    std::function<void(RunFailure)> failed;
  };

  // Sets up `controller` for `shell`. RunError when WebView2 refuses a step.
  WebView(Shell& shell, ICoreWebView2Environment* environment, ICoreWebView2Controller* controller,
          Events events);
  // Removes the handlers and closes the controller.
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  void navigate(const std::string& address);
  // In the parent window's client coordinates, in pixels.
  void set_bounds(const RECT& bounds);
  void set_visible(bool visible);
  // Gives the page the keyboard focus.
  void focus();
  // Tells the view that the parent window moved (menus and tooltips follow it).
  void parent_moved();

 private:
  void apply_settings();
  void add_event_handlers();
  void answer_content(ICoreWebView2WebResourceRequestedEventArgs* args);
  void receive_message(ICoreWebView2WebMessageReceivedEventArgs* args);
  void decide_navigation(ICoreWebView2NavigationStartingEventArgs* args);
  void decide_new_window(ICoreWebView2NewWindowRequestedEventArgs* args);
  void process_failed(ICoreWebView2ProcessFailedEventArgs* args);

  void answer_failure(ICoreWebView2WebResourceRequestedEventArgs* args);

  Shell& shell_;
  Events events_;
  ComPtr<ICoreWebView2Environment> environment_;
  ComPtr<ICoreWebView2Controller> controller_;
  ComPtr<ICoreWebView2> view_;
  // Each registered handler's remover, run on destruction.
  std::vector<std::function<void()>> removers_;
};

}  // namespace fernway::win32
