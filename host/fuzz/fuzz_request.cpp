// libFuzzer target: any request URL gets an answer and any page message a reply, without
// crashing, leaking or touching memory it should not (built with ASan and UBSan).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content_resolver.hpp"
#include "fixture_store.hpp"
#include "request_router.hpp"

namespace {

using fernway::testing::FixtureStore;

const FixtureStore& store() {
  static const FixtureStore fixture(
      FixtureStore::Files{{"/index.html", "<!doctype html>home"},
                          {"/quiz.html", "<!doctype html>quiz"},
                          {"/css/main.css", "body{}"},
                          {"/a b/index.html", "<p>spaced"},
                          {"/\xEF\xBF\xBD.txt", "replaced"}},
      FixtureStore::StoredFiles{{"/broken.js", "\x1b\x03\x00\x00\xff"}});
  return fixture;
}

class Window : public fernway::WindowControl {
 public:
  std::string_view label() const override { return "main"; }
  std::string title() const override { return "t"; }
  fernway::WindowSize inner_size() const override { return {1, 1}; }
  double scale_factor() const override { return 1; }
  bool is_maximized() const override { return false; }
  void close() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string origin = "fernway://localhost";
  fernway::Answer answer =
      fernway::answer_request(store().store(), origin + std::string(input), origin);
  if (answer.status != 200 || answer.headers.size() != 2 || answer.content_type.empty()) {
    __builtin_trap();
  }
  fernway::answer_request(store().store(), input, origin);

  static const fernway::RequestRouter router(fernway::kIdentity, fernway::kMainWindowPermissions,
                                             origin);
  Window window;
  router.handle(input, "fernway://localhost/index.html", window);
  return 0;
}
