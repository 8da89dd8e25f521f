#include "startup.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "context.hpp"
#include "fixture_store.hpp"

namespace fernway {
namespace {

TEST(Startup, RunsTheTaskOnANamedThreadWithTheRequestedStack) {
  std::size_t stack = 0;
  char name[16] = {};
  bool other_thread = false;
  const pthread_t caller = pthread_self();
  // Twice the usual default, so that an ignored stack size would show.
  ThreadOutcome outcome = run_on_thread("create-context", 2 * kStartupStackBytes, [&] {
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    pthread_getname_np(pthread_self(), name, sizeof name);
    other_thread = !pthread_equal(caller, pthread_self());
  });
  EXPECT_EQ(outcome, ThreadOutcome::finished);
  EXPECT_GE(stack, 2 * kStartupStackBytes);
  EXPECT_STREQ(name, "create-context");
  EXPECT_TRUE(other_thread);
}

TEST(Startup, ReportsATaskThatFails) {
  EXPECT_EQ(run_on_thread("t", kStartupStackBytes, [] { throw std::runtime_error("no"); }),
            ThreadOutcome::failed);
}

TEST(Startup, ContextNeedsAHomePageAndA32PixelIcon) {
  const std::vector<std::uint8_t> icon(kWindowIconBytes, 0xFF);
  testing::FixtureStore good(testing::FixtureStore::Files{{"/index.html", "<!doctype html>"}});
  testing::FixtureStore corrupt(testing::FixtureStore::Files{},
                                {{"/index.html", "<!doctype html>"}});

  AppContext context = build_context(good.store(), icon);
  EXPECT_EQ(context.window.label, "main");
  EXPECT_EQ(context.window.title, "雲杉漫遊記");
  EXPECT_TRUE(context.permissions.allows("window.close"));
  EXPECT_FALSE(context.permissions.allows("window.setSize"));

  EXPECT_THROW(build_context(corrupt.store(), icon), std::runtime_error);
  EXPECT_THROW(build_context(good.store(), std::span(icon).first(4095)), std::runtime_error);
}

TEST(Startup, CreatesTheContextOrSaysWhyNot) {
  const std::vector<std::uint8_t> icon(kWindowIconBytes, 0xFF);
  testing::FixtureStore good(testing::FixtureStore::Files{{"/index.html", "<!doctype html>"}});
  testing::FixtureStore empty(testing::FixtureStore::Files{});

  Startup started = create_context(good.store(), icon);
  ASSERT_TRUE(started.context.has_value());
  EXPECT_TRUE(started.failure.empty());
  EXPECT_EQ(started.context->assets, &good.store());

  Startup failed = create_context(empty.store(), icon);
  EXPECT_FALSE(failed.context.has_value());
  EXPECT_EQ(failed.failure, "the generated context failed during creation");
}

TEST(StartupDeathTest, FailureEndsTheProcessWithStatus101AndOneLine) {
  EXPECT_EXIT(exit_on_failure(running_failed("no display")), ::testing::ExitedWithCode(101),
              "^fernway: running the application failed: no display\n$");
  testing::FixtureStore empty(testing::FixtureStore::Files{});
  EXPECT_EXIT(create_context_or_exit(empty.store(), {}), ::testing::ExitedWithCode(101),
              "^fernway: the generated context failed during creation\n$");
}

}  // namespace
}  // namespace fernway
