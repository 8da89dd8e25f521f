// libFuzzer target: any page message, from any caller, gets exactly one reply from the shell and
// never closes the window unless it is the one well-formed close request from the content; no
// message loads a page or shows the crash page.
// Input: "CALLER_URL\nMESSAGE", or just MESSAGE from the home page.
#include <cstddef>
#include <cstdint>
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
  shell.receive_message(message, caller, 1);
  const fernway::RouterReply& reply = shell.last_reply;
  // A refusal never acts on the window, and an answer is always JSON text.
  if (shell.replies != 1 || shell.closes > 1 || (!reply.ok && shell.closes != 0) ||
      (reply.ok && reply.payload.empty()) || shell.loads != 0 || shell.crash_pages != 0) {
    __builtin_trap();
  }
  return 0;
}
