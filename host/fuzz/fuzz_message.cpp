// libFuzzer target: any page message, from any caller, gets a reply from the request router and
// never closes the window unless it is the one well-formed close request from the content.
// Input: "CALLER_URL\nMESSAGE", or just MESSAGE from the home page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app_config.hpp"
#include "request_router.hpp"

namespace {

constexpr std::string_view kOrigin = "fernway://localhost";
constexpr std::string_view kHome = "fernway://localhost/index.html";

class Window : public fernway::WindowControl {
 public:
  std::string_view label() const override { return "main"; }
  std::string title() const override { return "t"; }
  fernway::WindowSize inner_size() const override { return {1, 1}; }
  double scale_factor() const override { return 1; }
  bool is_maximized() const override { return false; }
  void close() override { ++closes; }
  int closes = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view caller = kHome;
  std::string_view message = input;
  if (const auto newline = input.find('\n'); newline != std::string_view::npos) {
    caller = input.substr(0, newline);
    message = input.substr(newline + 1);
  }
  static const fernway::RequestRouter router(fernway::kIdentity, fernway::kMainWindowPermissions,
                                             std::string(kOrigin));
  Window window;
  const fernway::RouterReply reply = router.handle(message, caller, window);
  // A refusal never acts on the window, and an answer is always JSON text.
  if (window.closes > 1 || (!reply.ok && window.closes != 0) || (reply.ok && reply.payload.empty())) {
    __builtin_trap();
  }
  return 0;
}
