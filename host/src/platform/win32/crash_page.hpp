// What the window shows in place of the web view when its page keeps dying: a short note and
// one button that loads the home page again, in the middle of the client area.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <type_traits>

#include "shell.hpp"

namespace fernway::win32 {

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using FontPtr = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

class CrashPage {
 public:
  // The button's command; Enter presses it, as the default button of a dialog.
  static constexpr int kReloadButton = IDOK;

  // The page goes on `window`, and is made when first shown.
  void attach(HWND window) { window_ = window; }

  // Shows the page over `client` (at `scale`), its button focused.
  void show(const CrashPageText& text, const RECT& client, double scale);
  void hide();
  bool shown() const;
  void focus();
  // Places the text and the button in the middle of `client`.
  void layout(const RECT& client, double scale);
  // Whether `message` is a key for the button (then it has been handled).
  bool key(MSG& message);
  // The colours for WM_CTLCOLORSTATIC, when `control` is the page's text.
  std::optional<LRESULT> colour(HWND control, HDC context) const;

 private:
  HWND window_ = nullptr;
  HWND text_ = nullptr;
  HWND button_ = nullptr;
  FontPtr font_;
};

}  // namespace fernway::win32
