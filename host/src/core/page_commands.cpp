/*
 * Looks up commands by exact name and carries them out: each function reads the identity or calls
 * the caller's window, and returns its result as JSON. Permissions and arguments are not checked
 * here, so that must happen before a row is run.
 */
#include "page_commands.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "app_config.hpp"
#include "window_control.hpp"

namespace fernway {

// The result points into the constant table, so it stays valid for the whole run.
const PageCommand* find_page_command(std::string_view name) {
  for (const PageCommand& command : kPageCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

namespace commands {

using nlohmann::json;

json app_info(CommandTarget target) {
  const AppIdentity& id = target.identity;
  return {{"name", std::string(id.name)},
          {"version", std::string(id.version)},
          {"identifier", std::string(id.identifier)}};
}

json window_title(CommandTarget target) {
  return target.window.title();
}

json window_inner_size(CommandTarget target) {
  WindowSize size = target.window.inner_size();
  return {{"width", size.width}, {"height", size.height}};
}

json window_scale_factor(CommandTarget target) {
  return target.window.scale_factor();
}

json window_is_maximized(CommandTarget target) {
  return target.window.is_maximized();
}

json window_close(CommandTarget target) {
  target.window.close();
  // The router dumps this as the text "null", so the page still gets a successful reply.
  return nullptr;
}

}  // namespace commands
}  // namespace fernway
