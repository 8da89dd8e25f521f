// Window `main` on Win32: a top-level window whose whole client area is for the web view.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "context.hpp"
#include "window_control.hpp"

namespace fernway::win32 {

struct IconDeleter {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconPtr = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

class ShellWindow final : public WindowControl {
 public:
  // Creates the window as `context` configures it and shows it; std::runtime_error with the
  // system's reason when it cannot.
  ShellWindow(HINSTANCE instance, const AppContext& context);
  ~ShellWindow() override;
  ShellWindow(const ShellWindow&) = delete;
  ShellWindow& operator=(const ShellWindow&) = delete;

  HWND handle() const { return window_; }

  std::string_view label() const override { return label_; }
  std::string title() const override;
  WindowSize inner_size() const override;
  double scale_factor() const override;
  bool is_maximized() const override;
  void close() override;

 private:
  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void set_restored_size();

  std::string label_;
  WindowSize restored_;  // logical pixels of the client area
  IconPtr icon_;
  HWND window_ = nullptr;
};

// Dispatches messages until the window has gone; returns the exit status it ended with.
int run_message_loop();

}  // namespace fernway::win32
