#include "request_router.hpp"

#include <nlohmann/json.hpp>

#include "origin.hpp"
#include "page_commands.hpp"

namespace fernway {
namespace {

using nlohmann::json;

constexpr int kMaxNesting = 8;

// Our requests nest two levels deep; deeper parts are dropped as they are read, because
// building, copying and destroying a deeply nested value recurses.
json parse_shallow(std::string_view text, bool& too_deep) {
  too_deep = false;
  const json::parser_callback_t keep = [&too_deep](int depth, json::parse_event_t event, json&) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (!opens || depth < kMaxNesting) return true;
    too_deep = true;
    return false;  // nothing inside it is built
  };
  return json::parse(text, keep, /*allow_exceptions=*/false);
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
  if (envelope.size() > kMaxEnvelopeBytes) return std::nullopt;
  bool too_deep = false;
  const json request = parse_shallow(envelope, too_deep);
  if (!request.is_object() || !request.contains("id") || !request["id"].is_number_unsigned()) {
    return std::nullopt;
  }
  const auto reply = [&](bool ok, json payload) {
    return json{{"id", request["id"]}, {"ok", ok}, {"payload", std::move(payload)}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
  };
  const auto refuse = [&](std::string reason) { return reply(false, std::move(reason)); };

  if (!is_on_origin(caller_url, origin_)) return refuse("requests are only taken from the content");
  if (envelope.size() > kMaxMessageBytes) return refuse("message too large");
  if (too_deep) return refuse("malformed message: nested too deep");
  for (const auto& [key, value] : request.items()) {
    if (key != "id" && key != "command" && key != "args") {
      return refuse("malformed message: unexpected " + key);
    }
  }
  if (!request.contains("command") || !request["command"].is_string()) {
    return refuse("malformed message: no command");
  }
  const std::string& command = request["command"].get_ref<const std::string&>();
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
  return reply(true, row->run(CommandTarget{identity_, window}));
}

}  // namespace fernway
