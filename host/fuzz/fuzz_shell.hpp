// A shell over a small store whose backend only counts what it is asked to do.
#pragma once

#include <string>

#include "fixture_store.hpp"
#include "shell.hpp"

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

class CountingShell final : public Shell {
 public:
  CountingShell()
      : Shell(AppContext{kIdentity, kMainWindow, &fixture().store(), kMainWindowPermissions, {}},
              "fernway://localhost") {}

  std::string title() const override { return "t"; }
  WindowSize inner_size() const override { return {1, 1}; }
  double scale_factor() const override { return 1; }
  bool is_maximized() const override { return false; }
  void close() override { ++closes; }

  int closes = 0;
  int loads = 0;
  int crash_pages = 0;

 private:
  void load(const std::string&) override { ++loads; }
  void show_crash_page(const CrashPageText&) override { ++crash_pages; }
  void load_in_new_view(const std::string&) override { ++loads; }
};

}  // namespace fernway::fuzzing
