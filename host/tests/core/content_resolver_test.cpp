/*
 * Checks how a request URL becomes a stored file: answer_request and resolve pick an entry and its
 * content type, AssetStore::get decodes it, and utf8_lossy repairs bytes that are not UTF-8. The
 * URL table runs against one shared fixture, where a path with no file of its own shows in the
 * body, not in the status. Tests that need a damaged home page or damaged streams build a small
 * store of their own.
 */
#include "content_resolver.hpp"

#include <gtest/gtest.h>

#include <random>

#include "fixture_store.hpp"

namespace fernway {
namespace {

using testing::FixtureStore;

constexpr std::string_view kOrigin = "fernway://localhost";
const std::string kHome = "<!doctype html><title>home</title>";
// The length is given because the literal holds NUL bytes: 8 signature bytes, 4 for the length and
// 4 for `IHDR` make 16. Built from the bare pointer, the string would end after the first 8.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

// Built on the first call and kept until the program ends, so references into it stay valid. Keys
// are paths after percent-decoding; the one with EF BF BD holds U+FFFD, which replaces bytes that
// are not UTF-8.
const FixtureStore& fixture() {
  static const FixtureStore store(
      {
          {"/index.html", kHome},
          {"/quiz.html", "<!DOCTYPE html><p>quiz</p>"},
          {"/guide.html", "<!DOCTYPE html><p>guide</p>"},
          {"/docs/index.html", "<html><p>docs</p>"},
          {"/css/main.css", "body{margin:0}"},
          {"/js/main.js", "(()=>{})();"},
          {"/js/vendors.js.LICENSE.txt", "MIT License\n"},
          {"/assets/game-assets/quiz/item.json", "{\"frames\":{}}"},
          {"/assets/game-assets/quiz/item.png", kPng},
          {"/logo.svg", "<?xml version=\"1.0\"?><svg/>"},
          {"/with space.txt", "spaced"},
          {"/caf\xC3\xA9.txt", "accented"},
          {"/\xEF\xBF\xBD.txt", "replaced"},
      },
      {
          // Stored bytes that are not a Brotli stream: the next candidate must answer.
          {"/guide", "not brotli at all"},
      });
  return store;
}

struct Case {
  std::string url;
  std::string body;  // expected decoded bytes
  std::string type;
};

// GoogleTest's namespace needs its leading `::`, because inside fernway a plain `testing` finds
// fernway::testing from the fixture header.
class Resolve : public ::testing::TestWithParam<Case> {};

TEST_P(Resolve, AnswersWithTheRightFileAndType) {
  const Case& c = GetParam();
  Answer answer = answer_request(fixture().store(), c.url, kOrigin);
  ASSERT_EQ(answer.status, 200);
  EXPECT_EQ(std::string(answer.body.begin(), answer.body.end()), c.body) << c.url;
  EXPECT_EQ(answer.content_type, c.type) << c.url;
  using Headers = decltype(answer.headers);
  // The whole header list is compared, so an extra header fails as a missing one does.
  EXPECT_EQ(answer.headers, (Headers{{"Content-Type", c.type},
                                     {"Access-Control-Allow-Origin", std::string(kOrigin)}}))
      << c.url;
}

const std::string o(kOrigin);

// `/quiz` is answered by `/quiz.html`, `/docs` by `/docs/index.html`, and a path with no usable
// entry by the home page. `/%FF.txt` decodes to the byte FF, which becomes U+FFFD and so matches
// the `replaced` key. `/%2e%2e/css/main.css` decodes to `/../css/main.css`, which is looked up as
// it stands and matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Resolve,
    ::testing::Values(
        // The home page and the fallbacks.
        Case{o, kHome, "text/html"}, Case{o + "/", kHome, "text/html"},
        Case{o + "/index.html", kHome, "text/html"},
        Case{o + "/quiz", "<!DOCTYPE html><p>quiz</p>", "text/html"},
        Case{o + "/quiz/", "<!DOCTYPE html><p>quiz</p>", "text/html"},
        Case{o + "/docs", "<html><p>docs</p>", "text/html"},
        Case{o + "/assets/images/", kHome, "text/html"},
        Case{o + "/nothing.css", kHome, "text/html"},
        // A corrupted entry counts as missing.
        Case{o + "/guide", "<!DOCTYPE html><p>guide</p>", "text/html"},
        // Queries and fragments play no part.
        Case{o + "/css/main.css?4b36", "body{margin:0}", "text/css"},
        Case{o + "/js/main.js#top", "(()=>{})();", "text/javascript"},
        Case{o + "/?x=/css/main.css", kHome, "text/html"},
        // Percent-decoding, before the lookup.
        Case{o + "/with%20space.txt", "spaced", "text/plain"},
        Case{o + "/my%20page", kHome, "text/html"},
        Case{o + "/caf%C3%A9.txt", "accented", "text/plain"},
        Case{o + "/%FF.txt", "replaced", "text/plain"},
        Case{o + "/%E9.txt", "replaced", "text/plain"},
        Case{o + "/css%2Fmain.css", "body{margin:0}", "text/css"},
        Case{o + "/%2e%2e/css/main.css", kHome, "text/html"}, Case{o + "/%zz", kHome, "text/html"},
        // Both separators; "." and ".." are never normalised away.
        Case{o + "/css\\main.css", "body{margin:0}", "text/css"},
        Case{o + "/css%5Cmain.css", "body{margin:0}", "text/css"},
        Case{o + "/js/../css/main.css", kHome, "text/html"},
        Case{o + "/./css/main.css", kHome, "text/html"},
        Case{o + "//css/main.css", kHome, "text/html"},
        // Content types per kind of file.
        Case{o + "/assets/game-assets/quiz/item.json", "{\"frames\":{}}", "application/json"},
        Case{o + "/assets/game-assets/quiz/item.png", kPng, "image/png"},
        Case{o + "/js/vendors.js.LICENSE.txt", "MIT License\n", "text/plain"},
        Case{o + "/logo.svg", "<?xml version=\"1.0\"?><svg/>", "image/svg+xml"},
        // Another origin names nothing of ours.
        Case{"http://localhost/css/main.css", kHome, "text/html"},
        Case{"fernway://localhostile/css/main.css", kHome, "text/html"}));

// The home page is in the table but does not decode, so it counts as missing. A path with its own
// file still resolves, while `/` and `/x` have nothing left to fall back on.
TEST(Resolve, FailsOnlyWithoutAHomePage) {
  FixtureStore store(FixtureStore::Files{{"/css/main.css", "body{}"}},
                     {{"/index.html", "corrupt"}});
  EXPECT_TRUE(resolve(store.store(), "/css/main.css").has_value());
  EXPECT_FALSE(resolve(store.store(), "/").has_value());
  Answer missing = answer_request(store.store(), o + "/x", kOrigin);
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.content_type.empty());
}

TEST(AssetStoreGet, DecodesStreamsLongerThanOneChunkExactly) {
  std::mt19937 random(7);
  std::string noise(100'000, '\0');  // incompressible: many input and output chunks
  for (char& c : noise) c = static_cast<char>(random());
  FixtureStore store(FixtureStore::Files{{"/noise.bin", noise}});
  auto bytes = store.store().get("/noise.bin");
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), noise);
}

TEST(AssetStoreGet, RefusesMissingTruncatedAndOverlongEntries) {
  const std::size_t size = 10'003;
  std::string good = testing::brotli(std::string(10'000, 'a') + "end");
  // The damaged copies differ from `/good` in one thing each, which is then the cause of the
  // refusal: the last byte cut off, a byte left over after the stream's end, or a recorded size
  // one below or above the 10,003 bytes it decodes to.
  FixtureStore store(FixtureStore::Files{},
                     {{"/good", {good, size}},
                      {"/truncated", {good.substr(0, good.size() - 1), size}},
                      {"/overlong", {good + "x", size}},
                      // The table's decoded size disagrees with the stream.
                      {"/decodes-longer", {good, size - 1}},
                      {"/decodes-shorter", {good, size + 1}},
                      {"/empty", ""}});
  EXPECT_TRUE(store.store().get("/good").has_value());
  EXPECT_FALSE(store.store().get("/truncated").has_value());
  EXPECT_FALSE(store.store().get("/overlong").has_value());
  EXPECT_FALSE(store.store().get("/decodes-longer").has_value());
  EXPECT_FALSE(store.store().get("/decodes-shorter").has_value());
  EXPECT_FALSE(store.store().get("/empty").has_value());
  EXPECT_FALSE(store.store().get("/missing").has_value());
  // The beginning of a stored key must not match that key.
  EXPECT_FALSE(store.store().get("/goo").has_value());
}

TEST(Utf8Lossy, ReplacesEachMaximalInvalidSubpart) {
  // The same substitutions browsers make (Unicode's "maximal subpart" practice).
  EXPECT_EQ(utf8_lossy("a\xC3\xA9z"), "a\xC3\xA9z");
  EXPECT_EQ(utf8_lossy("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
  // E2 82 starts a three-byte character, so the two share one replacement; the `z` that breaks it
  // off is kept.
  EXPECT_EQ(utf8_lossy("\xE2\x82z"), "\xEF\xBF\xBDz");            // truncated, one U+FFFD
  EXPECT_EQ(utf8_lossy("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
  // After ED the second byte may not exceed 9F, so ED stands alone and the two bytes after it are
  // strays: three replacements.
  EXPECT_EQ(utf8_lossy("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
  EXPECT_EQ(utf8_lossy("\xF4\x90\x80\x80"),
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // above U+10FFFF
  EXPECT_EQ(utf8_lossy("\xF0\x9F\x98"), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace fernway
