// libFuzzer target: any text from any caller gets an answer or none, never a crash; any object,
// given an id, gets one answer under that id and never closes the window unless it is the one
// well-formed close request from the content; no message loads a page or shows the crash page.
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
  fernway::testing::FakeShell shell(fernway::fuzzing::fixture().store());
  // The text as it came: an answer or none, never a crash; never more than one close.
  if (const auto whole = shell.receive_message(message, caller)) {
    if (!nlohmann::json::accept(*whole)) __builtin_trap();
  }
  if (shell.calls.size() != std::size_t(shell.count("close")) || shell.count("close") > 1) {
    __builtin_trap();
  }
  // An object of the text's, as a request under an id of the page's: one answer, under that id.
  if (message.size() > fernway::RequestRouter::kMaxMessageBytes) return 0;
  nlohmann::json request = nlohmann::json::parse(message, nullptr, false);
  if (!request.is_object()) return 0;
  request["id"] = 1;
  fernway::testing::FakeShell fresh(fernway::fuzzing::fixture().store());
  const auto answer = fresh.receive_message(
      request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), caller);
  if (!answer) __builtin_trap();
  const auto reply = nlohmann::json::parse(*answer);
  const bool ok = reply.at("ok").get<bool>();
  const int closes = fresh.count("close");
  // A refusal never acts on the window; closing is the only thing a request may do to it.
  if (reply.at("id") != 1 || closes > 1 || (!ok && closes != 0) ||
      (!ok && !reply.at("payload").is_string()) || fresh.calls.size() != std::size_t(closes)) {
    __builtin_trap();
  }
  return 0;
}
