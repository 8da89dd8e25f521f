#include "shell_window.hpp"

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <vector>

#include "text.hpp"

namespace fernway::win32 {
namespace {

constexpr const wchar_t* kWindowClass = L"fernway.main";
constexpr int kLogicalDpi = USER_DEFAULT_SCREEN_DPI;

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(system_error(what, GetLastError()));
}

// A 32-bit icon from straight-alpha RGBA rows (the system wants BGRA; the mask goes unused
// when the colour bitmap has alpha).
IconPtr icon_from_rgba(std::span<const std::uint8_t> rgba, int size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;  // top-down, as the rows are stored
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (color == nullptr) return nullptr;
  auto* bgra = static_cast<std::uint8_t*>(bits);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    bgra[i] = rgba[i + 2];
    bgra[i + 1] = rgba[i + 1];
    bgra[i + 2] = rgba[i];
    bgra[i + 3] = rgba[i + 3];
  }
  const std::vector<std::uint8_t> mask_bits(static_cast<std::size_t>(size * size / 8), 0);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, mask_bits.data());
  ICONINFO parts{TRUE, 0, 0, mask, color};
  IconPtr icon{mask != nullptr ? CreateIconIndirect(&parts) : nullptr};
  if (mask != nullptr) DeleteObject(mask);
  DeleteObject(color);
  return icon;
}

void register_window_class(HINSTANCE instance, WNDPROC window_proc) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  if (GetClassInfoExW(instance, kWindowClass, &window_class)) return;
  window_class.style = CS_HREDRAW | CS_VREDRAW;
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
  window_class.lpszClassName = kWindowClass;
  if (RegisterClassExW(&window_class) == 0) fail("cannot register the window class");
}

DWORD window_style(const WindowConfig& config) {
  DWORD style = config.decorated ? WS_OVERLAPPEDWINDOW : WS_POPUP | WS_SYSMENU;
  if (!config.resizable) style &= ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
  return style;
}

}  // namespace

ShellWindow::ShellWindow(HINSTANCE instance, const AppContext& context)
    : label_(context.window.label),
      restored_{context.window.width, context.window.height},
      icon_(icon_from_rgba(context.window_icon, kWindowIconSize)) {
  if (!icon_) fail("cannot make the window icon");
  register_window_class(instance, &window_proc);
  const WindowConfig& config = context.window;
  // The title goes to UTF-16 once, here.
  const std::wstring title = widen(config.title);
  window_ = CreateWindowExW(0, kWindowClass, title.c_str(), window_style(config), CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                            this);
  if (window_ == nullptr) fail("cannot create the window");
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
  set_restored_size();

  // The web view goes here: a WebView2 controller on this window, its bounds the whole client
  // area (kept so on WM_SIZE), pointed at the start page on the content origin. Until then the
  // client area stays empty. docs/windows.md describes it call by call.

  ShowWindow(window_, config.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
}

ShellWindow::~ShellWindow() {
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

// The restored (not maximized) size: the configured client area in this monitor's pixels.
void ShellWindow::set_restored_size() {
  const UINT dpi = GetDpiForWindow(window_);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  RECT frame{0, 0, MulDiv(restored_.width, static_cast<int>(dpi), kLogicalDpi),
             MulDiv(restored_.height, static_cast<int>(dpi), kLogicalDpi)};
  AdjustWindowRectExForDpi(&frame, style, FALSE, ex_style, dpi);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string ShellWindow::title() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
  return narrow(text);
}

WindowSize ShellWindow::inner_size() const {
  RECT client{};
  GetClientRect(window_, &client);
  const double scale = scale_factor();
  return {static_cast<int>(client.right / scale + 0.5),
          static_cast<int>(client.bottom / scale + 0.5)};
}

double ShellWindow::scale_factor() const {
  return static_cast<double>(GetDpiForWindow(window_)) / kLogicalDpi;
}

bool ShellWindow::is_maximized() const {
  return IsZoomed(window_) != FALSE;
}

void ShellWindow::close() {
  // After the reply has gone back to the page, as if the close button were pressed.
  if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
}

LRESULT CALLBACK ShellWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // The first message that carries CreateWindowExW's last argument.
    auto* created = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    auto* self = static_cast<ShellWindow*>(created->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ShellWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->on_message(window, message, wparam, lparam);
}

LRESULT ShellWindow::on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: take the size the system suggests for it.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      PostQuitMessage(0);  // the only window: the program ends with it
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

int run_message_loop() {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) return EXIT_FAILURE;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace fernway::win32
