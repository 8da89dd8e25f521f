#include "request_router.hpp"

#include <nlohmann/json.hpp>

namespace fernway {
namespace {

using nlohmann::json;

RouterReply refuse(std::string reason) { return {false, std::move(reason)}; }
RouterReply reply(const json& value) { return {true, value.dump()}; }

// Window queries accept no arguments or the caller's own label; anything else is refused.
bool names_own_window_at_most(const json& args, std::string_view label) {
  if (args.empty()) return true;
  if (args.size() != 1 || !args.contains("label")) return false;
  const json& value = args["label"];
  return value.is_string() && value.get_ref<const std::string&>() == label;
}

}  // namespace

bool RequestRouter::is_content_origin(std::string_view url) const {
  if (!url.starts_with(origin_)) return false;
  std::string_view rest = url.substr(origin_.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

RouterReply RequestRouter::handle(std::string_view message, std::string_view caller_url,
                                  WindowControl& window) const {
  if (!is_content_origin(caller_url)) return refuse("requests are only taken from the content");
  if (message.size() > kMaxMessageBytes) return refuse("message too large");

  json request = json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (!request.is_object()) return refuse("malformed message");
  for (const auto& [key, value] : request.items()) {
    if (key != "command" && key != "args") return refuse("malformed message: unexpected " + key);
  }
  if (!request.contains("command") || !request["command"].is_string()) {
    return refuse("malformed message: no command");
  }
  const std::string command = request["command"].get<std::string>();
  json args = request.contains("args") ? request["args"] : json::object();
  if (args.is_null()) args = json::object();
  if (!args.is_object()) return refuse("malformed message: args must be an object");

  if (!permissions_.allows(command)) return refuse("command not allowed: " + command);

  if (command == "app.info") {
    if (!args.empty()) return refuse("app.info takes no arguments");
    return reply({{"name", std::string(identity_.name)},
                  {"version", std::string(identity_.version)},
                  {"identifier", std::string(identity_.identifier)}});
  }
  if (command == "window.close") {
    if (args.size() != 1 || !args.contains("label") || !args["label"].is_string()) {
      return refuse("window.close needs {label}");
    }
    if (args["label"].get_ref<const std::string&>() != window.label()) {
      return refuse("a page may close only its own window");
    }
    window.close();
    return reply(nullptr);
  }
  if (!names_own_window_at_most(args, window.label())) {
    return refuse(command + " answers only for the caller's own window");
  }
  if (command == "window.title") return reply(window.title());
  if (command == "window.innerSize") {
    WindowSize size = window.inner_size();
    return reply({{"width", size.width}, {"height", size.height}});
  }
  if (command == "window.scaleFactor") return reply(window.scale_factor());
  if (command == "window.isMaximized") return reply(window.is_maximized());
  return refuse("unknown command: " + command);
}

}  // namespace fernway
