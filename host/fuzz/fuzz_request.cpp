// libFuzzer target: any request URL gets an answer from the content store, without crashing,
// leaking or touching memory it should not (built with ASan and UBSan).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content_resolver.hpp"
#include "fixture_store.hpp"

namespace {

using fernway::testing::FixtureStore;

constexpr std::string_view kOrigin = "fernway://localhost";

// Entries that reach every branch of the lookup: fallbacks, spaces, the replacement character
// and a stored stream that does not decode.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string origin(kOrigin);
  // A path on the origin always ends in some page of the store.
  fernway::Answer answer = fernway::answer_request(store().store(), origin + std::string(input), origin);
  if (answer.status != 200 || answer.headers.size() != 2 || answer.content_type.empty()) {
    __builtin_trap();
  }
  // And any whole URL at all gets an answer.
  fernway::answer_request(store().store(), input, origin);
  return 0;
}
