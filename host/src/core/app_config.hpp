// Who the program is and how its one window looks: plain data, shared by every backend.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "page_commands.hpp"

namespace fernway {

struct AppIdentity {
  std::string_view name;  // product name, also the window title
  std::string_view company;
  std::string_view version;
  std::string_view identifier;
};

// Given by the build (the root CMakeLists.txt), which also writes the desktop entry and the
// package metadata from the same values.
inline constexpr AppIdentity kIdentity{
    FERNWAY_PRODUCT_NAME,
    FERNWAY_COMPANY,
    FERNWAY_VERSION,
    FERNWAY_IDENTIFIER,
};

struct WindowConfig {
  std::string_view label;
  std::string_view start_page;  // relative to the content origin
  std::string_view title;
  int width;  // logical pixels of the client area when restored
  int height;
  bool maximized;
  bool decorated;
  bool resizable;
};

inline constexpr WindowConfig kMainWindow{
    "main", "index.html", kIdentity.name, 1920, 940, true, true, true,
};

// The shell commands a page may call. Everything else is refused.
class PagePermissions {
 public:
  constexpr explicit PagePermissions(std::span<const std::string_view> granted)
      : granted_(granted) {}
  bool allows(std::string_view command) const;

 private:
  std::span<const std::string_view> granted_;
};

// Window `main` may call every page command.
inline constexpr auto kMainWindowCommands = command_names(kPageCommands);
inline constexpr PagePermissions kMainWindowPermissions{kMainWindowCommands};

// The window icon: 32 x 32 straight-alpha RGBA, row-major.
inline constexpr int kWindowIconSize = 32;
inline constexpr std::size_t kWindowIconBytes = kWindowIconSize * kWindowIconSize * 4;

}  // namespace fernway
