// A shell over a small store, with the tests' fake backend, which records what it is asked.
#pragma once

#include <string>

#include "fake_shell.hpp"
#include "fixture_store.hpp"

namespace fernway::fuzzing {

// Entries that reach every branch of the lookup: fallbacks, spaces, the replacement character
// and a stored stream that does not decode.
inline const testing::FixtureStore& fixture() {
  static const testing::FixtureStore store(
      testing::FixtureStore::Files{{"/index.html", "<!doctype html>home"},
                                   {"/quiz.html", "<!doctype html>quiz"},
                                   {"/css/main.css", "body{}"},
                                   {"/a b/index.html", "<p>spaced"},
                                   {"/\xEF\xBF\xBD.txt", "replaced"}},
      testing::FixtureStore::StoredFiles{{"/broken.js", "\x1b\x03\x00\x00\xff"}});
  return store;
}

}  // namespace fernway::fuzzing
