#include "request_router.hpp"

#include <nlohmann/json.hpp>

#include "content_resolver.hpp"

namespace fernway {
namespace {

using nlohmann::json;

constexpr int kMaxNesting = 8;

RouterReply refuse(std::string reason) {
  return {false, std::move(reason)};
}

// Our messages nest two levels deep; deeper ones are refused before parsing, because copying
// and destroying a deeply nested value recurses.
bool nests_too_deep(std::string_view text) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxNesting) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

RouterReply reply(const json& value) {
  return {true, value.dump()};
}

// Window queries accept no arguments or the caller's own label; anything else is refused.
bool names_own_window_at_most(const json& args, std::string_view label) {
  if (args.empty()) return true;
  if (args.size() != 1 || !args.contains("label")) return false;
  const json& value = args["label"];
  return value.is_string() && value.get_ref<const std::string&>() == label;
}

}  // namespace

RouterReply RequestRouter::handle(std::string_view message, std::string_view caller_url,
                                  WindowControl& window) const {
  if (!is_on_origin(caller_url, origin_)) return refuse("requests are only taken from the content");
  if (message.size() > kMaxMessageBytes) return refuse("message too large");
  if (nests_too_deep(message)) return refuse("malformed message: nested too deep");

  json request = json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (!request.is_object()) return refuse("malformed message");
  for (const auto& [key, value] : request.items()) {
    if (key != "command" && key != "args") return refuse("malformed message: unexpected " + key);
  }
  if (!request.contains("command") || !request["command"].is_string()) {
    return refuse("malformed message: no command");
  }
  const std::string command = request["command"].get<std::string>();
  static const json kNoArgs = json::object();
  const json& given = request.contains("args") ? request["args"] : kNoArgs;
  const json& args = given.is_null() ? kNoArgs : given;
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
