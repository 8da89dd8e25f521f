// The shell operations a page can call, in one table. The permission list and the request
// router are both made from it, so a command cannot be granted without being carried out, nor
// carried out without being granted.
#pragma once

#include <array>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace fernway {

struct AppIdentity;
class WindowControl;

// What a command acts on: the program and the caller's own window.
struct CommandTarget {
  const AppIdentity& identity;
  WindowControl& window;
};

// The arguments a command accepts; anything else is refused before it runs.
enum class CommandArgs {
  none,              // {} only
  own_window,        // {} or {"label": the caller's own label}
  own_window_named,  // exactly {"label": the caller's own label}
};

struct PageCommand {
  std::string_view name;
  CommandArgs args;
  nlohmann::json (*run)(CommandTarget target);  // the result the page's Promise resolves to
};

namespace commands {
nlohmann::json app_info(CommandTarget target);
nlohmann::json window_title(CommandTarget target);
nlohmann::json window_inner_size(CommandTarget target);
nlohmann::json window_scale_factor(CommandTarget target);
nlohmann::json window_is_maximized(CommandTarget target);
nlohmann::json window_close(CommandTarget target);
}  // namespace commands

// Read-only queries of the application and its window, and closing the caller's own window.
inline constexpr std::array kPageCommands{
    PageCommand{"app.info", CommandArgs::none, commands::app_info},
    PageCommand{"window.title", CommandArgs::own_window, commands::window_title},
    PageCommand{"window.innerSize", CommandArgs::own_window, commands::window_inner_size},
    PageCommand{"window.scaleFactor", CommandArgs::own_window, commands::window_scale_factor},
    PageCommand{"window.isMaximized", CommandArgs::own_window, commands::window_is_maximized},
    PageCommand{"window.close", CommandArgs::own_window_named, commands::window_close},
};

// The row named `name`, or nullptr.
const PageCommand* find_page_command(std::string_view name);

// The names of a table's commands, as a permission list takes them.
template <std::size_t N>
constexpr std::array<std::string_view, N> command_names(const std::array<PageCommand, N>& table) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = table[i].name;
  return names;
}

}  // namespace fernway
