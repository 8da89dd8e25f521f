#include "crash_page.hpp"

#include "text.hpp"

namespace fernway::win32 {

void CrashPage::show(const CrashPageText& text, const RECT& client, double scale) {
  if (text_ == nullptr) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                               GetDpiForWindow(window_));
    metrics.lfMessageFont.lfHeight *= 2;  // read from across the room
    font_.reset(CreateFontIndirectW(&metrics.lfMessageFont));
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    text_ = CreateWindowExW(0, L"STATIC", widen(text.message).c_str(),
                            WS_CHILD | SS_CENTER | SS_CENTERIMAGE, 0, 0, 0, 0, window_, nullptr,
                            instance, nullptr);
    button_ = CreateWindowExW(0, L"BUTTON", widen(text.reload_label).c_str(),
                              WS_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kReloadButton)),
                              instance, nullptr);
    for (HWND part : {text_, button_}) {
      SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
    }
  }
  layout(client, scale);
  ShowWindow(text_, SW_SHOW);
  ShowWindow(button_, SW_SHOW);
}

void CrashPage::hide() {
  if (!shown()) return;
  ShowWindow(text_, SW_HIDE);
  ShowWindow(button_, SW_HIDE);
}

bool CrashPage::shown() const {
  return button_ != nullptr && IsWindowVisible(button_);
}

void CrashPage::focus() {
  SetFocus(button_);
}

void CrashPage::layout(const RECT& client, double scale) {
  if (text_ == nullptr) return;
  const int width = client.right;
  const int middle = client.bottom / 2;
  const int text_height = static_cast<int>(80 * scale);
  const int button_width = static_cast<int>(200 * scale);
  const int button_height = static_cast<int>(56 * scale);
  MoveWindow(text_, 0, middle - text_height, width, text_height, TRUE);
  MoveWindow(button_, (width - button_width) / 2, middle + static_cast<int>(16 * scale),
             button_width, button_height, TRUE);
}

bool CrashPage::key(MSG& message) {
  return shown() && IsDialogMessageW(window_, &message);
}

std::optional<LRESULT> CrashPage::colour(HWND control, HDC context) const {
  if (control != text_ || text_ == nullptr) return std::nullopt;
  // The text on the page's own background, not on the grey of a dialog.
  SetBkColor(context, GetSysColor(COLOR_WINDOW));
  SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace fernway::win32
