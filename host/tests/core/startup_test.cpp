#include "startup.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "context.hpp"
#include "fixture_store.hpp"

#if FERNWAY_PLATFORM_WIN32
#include <windows.h>

// In kernel32 since Windows 10 version 1607; mingw-w64's headers do not declare it yet.
extern "C" WINBASEAPI HRESULT WINAPI GetThreadDescription(HANDLE thread, PWSTR* description);
#else
#include <pthread.h>
#endif

namespace fernway {
namespace {

// What the running thread knows of itself, asked the platform's own way.
struct ThreadFacts {
  std::size_t stack_bytes = 0;
  std::string name;
  unsigned long long id = 0;
};

#if FERNWAY_PLATFORM_WIN32
ThreadFacts current_thread_facts() {
  ThreadFacts facts;
  ULONG_PTR low = 0;
  ULONG_PTR high = 0;
  GetCurrentThreadStackLimits(&low, &high);
  facts.stack_bytes = high - low;
  PWSTR name = nullptr;
  // Wine answers with a success code other than S_OK.
  if (SUCCEEDED(GetThreadDescription(GetCurrentThread(), &name))) {
    for (const wchar_t* c = name; *c != L'\0'; ++c) facts.name += static_cast<char>(*c);
    LocalFree(name);
  }
  facts.id = GetCurrentThreadId();
  return facts;
}
#else
ThreadFacts current_thread_facts() {
  ThreadFacts facts;
  pthread_attr_t attr;
  pthread_getattr_np(pthread_self(), &attr);
  pthread_attr_getstacksize(&attr, &facts.stack_bytes);
  pthread_attr_destroy(&attr);
  char name[16] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  facts.name = name;
  facts.id = static_cast<unsigned long long>(pthread_self());
  return facts;
}
#endif

TEST(Startup, RunsTheTaskOnANamedThreadWithTheRequestedStack) {
  ThreadFacts inside;
  const ThreadFacts caller = current_thread_facts();
  // Twice the usual default, so that an ignored stack size would show.
  ThreadOutcome outcome = run_on_thread("create-context", 2 * kStartupStackBytes,
                                        [&] { inside = current_thread_facts(); });
  EXPECT_EQ(outcome, ThreadOutcome::finished);
  EXPECT_GE(inside.stack_bytes, 2 * kStartupStackBytes);
  EXPECT_EQ(inside.name, "create-context");
  EXPECT_NE(inside.id, caller.id);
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
  EXPECT_EQ(context.window.title, FERNWAY_PRODUCT_NAME);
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
