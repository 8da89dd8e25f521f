#include "page_bridge.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>

#include "page_commands.hpp"

namespace fernway {
namespace embedded {
extern const std::span<const std::uint8_t> kPageBridge;  // page_bridge.js, compiled in
}  // namespace embedded

std::string page_bridge_script(std::string_view origin, BridgeChannel channel) {
  const std::span<const std::uint8_t> source = embedded::kPageBridge;
  std::string script(source.begin(), source.end());
  static constexpr std::string_view kArguments = "(ORIGIN, COMMANDS, CHANNEL, HANDLER);";
  const std::size_t at = script.rfind(kArguments);
  if (at == std::string::npos) throw std::logic_error("the page bridge takes no arguments");

  nlohmann::json names = nlohmann::json::array();
  for (std::string_view name : command_names(kPageCommands)) names.push_back(name);
  const char* carried = channel == BridgeChannel::promise_reply ? "promise-reply" : "message-event";
  // Each a JSON literal, so no value can end the call early. (Appended one by one: GCC 12
  // warns falsely on chained string +.)
  std::string arguments = "(";
  for (const nlohmann::json& value :
       {nlohmann::json(origin), names, nlohmann::json(carried), nlohmann::json(kBridgeHandler)}) {
    if (arguments.size() > 1) arguments += ", ";
    arguments += value.dump();
  }
  arguments += ");";
  script.replace(at, kArguments.size(), arguments);
  return script;
}

}  // namespace fernway
