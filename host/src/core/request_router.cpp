#include "request_router.hpp"

#include <nlohmann/json.hpp>

#include "origin.hpp"
#include "page_commands.hpp"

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

bool is_label_only(const json& args) {
  return args.size() == 1 && args.contains("label") && args["label"].is_string();
}

// Why `args` does not suit `command`, or "" when it does.
std::string args_refusal(const PageCommand& command, const json& args, std::string_view label) {
  const std::string name(command.name);
  const bool own = is_label_only(args) && args["label"].get_ref<const std::string&>() == label;
  switch (command.args) {
    case CommandArgs::none:
      return args.empty() ? "" : name + " takes no arguments";
    case CommandArgs::own_window:
      return args.empty() || own ? "" : name + " answers only for the caller's own window";
    case CommandArgs::own_window_named:
      if (!is_label_only(args)) return name + " needs {label}";
      return own ? "" : name + " acts only on the caller's own window";
  }
  return name + ": unknown kind of arguments";
}

}  // namespace

std::optional<std::string> RequestRouter::answer(std::string_view envelope,
                                                 std::string_view caller_url,
                                                 WindowControl& window) const {
  if (envelope.size() > kMaxEnvelopeBytes || nests_too_deep(envelope)) return std::nullopt;
  const json request = json::parse(envelope, nullptr, /*allow_exceptions=*/false);
  if (!request.is_object() || request.size() != 2 || !request.contains("id") ||
      !request["id"].is_number_unsigned() || !request.contains("message") ||
      !request["message"].is_string()) {
    return std::nullopt;
  }
  const RouterReply reply =
      handle(request["message"].get_ref<const std::string&>(), caller_url, window);
  return json{{"id", request["id"]}, {"ok", reply.ok}, {"payload", reply.payload}}.dump(
      -1, ' ', false, json::error_handler_t::replace);
}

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
  const PageCommand* row = find_page_command(command);
  if (row == nullptr) return refuse("unknown command: " + command);
  if (std::string why = args_refusal(*row, args, window.label()); !why.empty()) {
    return refuse(std::move(why));
  }
  return {true, row->run(CommandTarget{identity_, window}).dump()};
}

}  // namespace fernway
