/*
 * Checks that is_on_origin accepts a URL only when the exact origin is followed by nothing, `/`,
 * `?` or `#`.
 */
#include "origin.hpp"

#include <gtest/gtest.h>

namespace fernway {
namespace {

TEST(Origin, TakesOnlyTheOriginItselfAndWhatFollowsItsHost) {
  constexpr std::string_view o = "fernway://localhost";
  for (std::string_view url :
       {"fernway://localhost", "fernway://localhost/", "fernway://localhost/a/b.html",
        "fernway://localhost?x=1", "fernway://localhost#top"}) {
    EXPECT_TRUE(is_on_origin(url, o)) << url;
  }
  // A plain prefix test would accept `localhostile` and `localhost@evil`; the comparison is also
  // case-sensitive, so the upper-case form is refused.
  for (std::string_view url :
       {"", "fernway://localhos", "fernway://localhostile/", "fernway://localhost.evil/",
        "fernway://localhost:8080/", "fernway://localhost@evil/", "FERNWAY://LOCALHOST/",
        "http://localhost/", "file:///index.html"}) {
    EXPECT_FALSE(is_on_origin(url, o)) << url;
  }
}

}  // namespace
}  // namespace fernway
