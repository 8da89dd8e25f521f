// libFuzzer target: any page message, from any caller, inside the bridge's envelope, gets one
// answer under its id and never closes the window unless it is the one well-formed close request
// from the content; the same text as a whole envelope gets an answer or none, never a crash; no
// message loads a page or shows the crash page.
// Input: "CALLER_URL\nMESSAGE", or just MESSAGE from the home page.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_shell.hpp"

namespace {
constexpr std::string_view kHome = "fernway://localhost/index.html";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view caller = kHome;
  std::string_view message = input;
  if (const auto newline = input.find('\n'); newline != std::string_view::npos) {
    caller = input.substr(0, newline);
    message = input.substr(newline + 1);
  }
  fernway::fuzzing::CountingShell shell;
  const std::string request = nlohmann::json{{"id", 1}, {"message", message}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  const auto answer = shell.receive_message(request, caller);
  if (!answer) __builtin_trap();
  const auto reply = nlohmann::json::parse(*answer);
  const bool ok = reply.at("ok").get<bool>();
  const auto& payload = reply.at("payload").get_ref<const std::string&>();
  // A refusal never acts on the window, and a result is always JSON text.
  if (reply.at("id") != 1 || shell.closes > 1 || (!ok && shell.closes != 0) ||
      (ok && !nlohmann::json::accept(payload)) || shell.loads != 0 || shell.crash_pages != 0) {
    __builtin_trap();
  }
  const int closes = shell.closes;
  if (const auto whole = shell.receive_message(message, caller)) {
    if (!nlohmann::json::accept(*whole)) __builtin_trap();
  } else if (shell.closes != closes) {
    __builtin_trap();
  }
  return 0;
}
