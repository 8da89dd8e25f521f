// Test tool: prints, as one line of JSON in UTF-8, what a top-level window shows: its class and
// title, and each child window's class, text, whether it is visible and whether it is a picture.
// The window is the visible one whose title is the argument (a message box is of class
// "#32770"). Exit status 1 when there is none.
//
//   read_dialog.exe TITLE
//
// Under wine the console turns every character outside ASCII into "?", so the bytes go to the
// standard output handle untouched.
#include <windows.h>

#include <nlohmann/json.hpp>
#include <string>

#include "text.hpp"

namespace {

std::wstring text_of(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring class_of(HWND window) {
  wchar_t name[256] = {};
  return {name, static_cast<std::size_t>(GetClassNameW(window, name, 256))};
}

BOOL CALLBACK add_control(HWND control, LPARAM list) {
  using fernway::win32::narrow;
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
  const std::wstring kind = class_of(control);
  reinterpret_cast<nlohmann::json*>(list)->push_back({
      {"class", narrow(kind)},
      {"text", narrow(text_of(control))},
      {"visible", IsWindowVisible(control) != FALSE},
      {"picture", kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON},
  });
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  using fernway::win32::narrow;
  if (argc != 2) return 2;
  HWND dialog = FindWindowW(nullptr, argv[1]);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return 1;

  nlohmann::json controls = nlohmann::json::array();
  EnumChildWindows(dialog, add_control, reinterpret_cast<LPARAM>(&controls));
  const std::string line = nlohmann::json{{"class", narrow(class_of(dialog))},
                                          {"title", narrow(text_of(dialog))},
                                          {"controls", controls}}
                               .dump() +
                           "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written,
            nullptr);
  return written == line.size() ? 0 : 3;
}
