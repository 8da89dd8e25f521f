#include "shell_window.hpp"

#include <shlobj.h>

#include <cstdlib>
#include <span>
#include <vector>

#include "startup.hpp"
#include "text.hpp"

namespace fernway::win32 {
namespace {

constexpr const wchar_t* kWindowClass = L"fernway.main";
constexpr int kLogicalDpi = USER_DEFAULT_SCREEN_DPI;
// Posted from WebView2's callbacks, so that the window acts from its own message loop, once
// the callback has returned: the page bridge is in place (the first page may load), running
// cannot go on (the window ends), the browser process has gone (the web view is made again).
constexpr UINT kBridgeReady = WM_APP + 1;
constexpr UINT kFailed = WM_APP + 2;
constexpr UINT kBrowserExited = WM_APP + 3;
constexpr UINT kRenewView = WM_APP + 4;  // the page's process is stuck: a new web view

[[noreturn]] void fail_system(std::string_view what) {
  throw RunError(FailureKind::system, system_error(what, GetLastError()));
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
  if (RegisterClassExW(&window_class) == 0) fail_system("cannot register the window class");
}

DWORD window_style(const WindowConfig& config) {
  DWORD style = config.decorated ? WS_OVERLAPPEDWINDOW : WS_POPUP | WS_SYSMENU;
  if (!config.resizable) style &= ~static_cast<DWORD>(WS_THICKFRAME | WS_MAXIMIZEBOX);
  return style;
}

}  // namespace

ShellWindow::ShellWindow(HINSTANCE instance, const AppContext& context,
                         const WebView2Loader& loader)
    : Shell(context, kContentOrigin),
      maker_(loader, user_data_folder(context.identity.identifier),
             WebViewMaker::Reports{
                 [this](ICoreWebView2Environment* environment, ICoreWebView2Controller* made) {
                   environment_ = environment;
                   web_view_made(made);
                 },
                 [this](RunFailure failure) { fail(std::move(failure)); },
             }),
      restored_{context.window.width, context.window.height},
      icon_(icon_from_rgba(context.window_icon, kWindowIconSize)) {
  if (!icon_) fail_system("cannot make the window icon");
  register_window_class(instance, &window_proc);
  const WindowConfig& config = context.window;
  // The title goes to UTF-16 once, here.
  const std::wstring title = widen(config.title);
  window_ = CreateWindowExW(0, kWindowClass, title.c_str(), window_style(config), CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                            this);
  if (window_ == nullptr) fail_system("cannot create the window");
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_.get()));
  set_restored_size();

  ShowWindow(window_, config.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  maker_.start(window_);
}

ShellWindow::~ShellWindow() {
  view_.reset();
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

// The first failure ends the window, from the message loop; once the window is closed, nothing
// that fails afterwards matters to anyone.
void ShellWindow::fail(RunFailure failure) {
  if (window_ == nullptr || failure_) return;
  failure_ = std::move(failure);
  PostMessageW(window_, kFailed, 0, 0);
}

void ShellWindow::web_view_made(ICoreWebView2Controller* controller) {
  try {
    view_ = std::make_unique<WebView>(*this, environment_.Get(), controller,
                                      WebView::Events{
                                          [this] { PostMessageW(window_, kBridgeReady, 0, 0); },
                                          [this] { PostMessageW(window_, kBrowserExited, 0, 0); },
                                          [this](RunFailure failure) { fail(std::move(failure)); },
                                      });
  } catch (const RunError& error) {
    fail(error.failure());
    return;
  }
  layout();
  show_view_as_due();
}

// WebView2's documented recovery: let go of the whole web view and make it again. The core
// decides what it shows then, as when the page's process dies: the home page, or the crash
// page when this keeps happening.
void ShellWindow::browser_process_exited() {
  drop_web_view();
  page_process_died();
}

void ShellWindow::drop_web_view() {
  view_.reset();
  environment_.Reset();
}

// Asked from inside the web view's own event: it is let go once that has returned.
void ShellWindow::load_in_new_view(const std::string& address) {
  renewed_address_ = address;
  PostMessageW(window_, kRenewView, 0, 0);
}

// As after the browser process exited: the stuck page's process goes with its web view.
void ShellWindow::renew_web_view() {
  if (!renewed_address_) return;
  const std::string address = *renewed_address_;
  renewed_address_.reset();
  drop_web_view();
  load(address);
}

void ShellWindow::load(const std::string& address) {
  if (crash_page_.shown()) {
    crash_page_.hide();
    show_view_as_due();
  }
  if (view_) {
    try {
      view_->navigate(address);
    } catch (const RunError& error) {
      fail(error.failure());
    }
    return;
  }
  waiting_address_ = address;  // the page the web view shows once it is made
  maker_.start(window_);
}

// A plain page of the window's own in place of the web view: the text and a reload button.
void ShellWindow::show_crash_page(const CrashPageText& text) {
  RECT client{};
  GetClientRect(window_, &client);
  crash_page_.show(text, client, scale_factor());
  show_view_as_due();
  crash_page_.focus();
}

// The page shows unless the window is minimised (the page then sees itself hidden, and a play
// stops) or the crash page stands in its place.
void ShellWindow::show_view_as_due() {
  if (view_) view_->set_visible(!minimized_ && !crash_page_.shown());
}

bool ShellWindow::crash_page_key(MSG& message) {
  return crash_page_.key(message);
}

// The keys go where the player looks: the page, or the crash page's button when it is shown.
void ShellWindow::give_focus() {
  if (minimized_) return;
  if (crash_page_.shown()) {
    crash_page_.focus();
  } else if (view_) {
    view_->focus();
  }
}

void ShellWindow::resized(WPARAM kind) {
  const bool minimized = kind == SIZE_MINIMIZED;
  if (minimized != minimized_) {
    minimized_ = minimized;
    show_view_as_due();
  }
  if (!minimized) layout();
}

// The web view fills the client area; the crash page's text and button sit in its middle.
void ShellWindow::layout() {
  RECT client{};
  GetClientRect(window_, &client);
  if (view_) view_->set_bounds(client);
  crash_page_.layout(client, scale_factor());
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
    self->crash_page_.attach(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<ShellWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->on_message(window, message, wparam, lparam);
}

LRESULT ShellWindow::on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      resized(wparam);
      return 0;
    case WM_ACTIVATE:
      // Not when it is activated minimised: WM_SIZE follows when it is restored.
      if (LOWORD(wparam) != WA_INACTIVE && HIWORD(wparam) == 0) give_focus();
      return 0;
    case WM_SETFOCUS:
      give_focus();
      return 0;
    case WM_MOVE:
      if (view_) view_->parent_moved();
      return 0;
    case WM_CTLCOLORSTATIC:
      if (const auto colours =
              crash_page_.colour(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam))) {
        return *colours;
      }
      return DefWindowProcW(window, message, wparam, lparam);
    case kBridgeReady:
      if (waiting_address_) {
        // The shell asked for it while the web view was being made again.
        const std::string address = *waiting_address_;
        waiting_address_.reset();
        load(address);
      } else {
        go_home();  // the first page
      }
      return 0;
    case kBrowserExited:
      browser_process_exited();
      return 0;
    case kRenewView:
      renew_web_view();
      return 0;
    case kFailed:
      DestroyWindow(window);
      return 0;
    case WM_TIMER:
      if (wparam == WebViewMaker::kRetryTimer) {
        maker_.retry();
        return 0;
      }
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_COMMAND:
      if (LOWORD(wparam) == CrashPage::kReloadButton && crash_page_.shown()) {
        go_home();
        return 0;
      }
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: take the size the system suggests for it.
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      view_.reset();  // the controller closes while its window still exists
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      maker_.window_gone();
      // The only window: the program ends with it.
      PostQuitMessage(failure_ ? kStartupFailureStatus : 0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

int run_message_loop(ShellWindow& window) {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) return EXIT_FAILURE;
    if (window.crash_page_key(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

std::wstring user_data_folder(std::string_view identifier) {
  wchar_t* raw = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &raw);
  const CoTaskString local(raw);
  if (FAILED(result)) {
    throw RunError(FailureKind::system,
                   hresult_error("cannot find the local application data folder", result));
  }
  return std::wstring(local.get()) + L"\\" + widen(identifier);
}

}  // namespace fernway::win32
