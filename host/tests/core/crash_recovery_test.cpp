#include "crash_recovery.hpp"

#include <gtest/gtest.h>

namespace fernway {
namespace {

using Action = CrashRecovery::Action;
using std::chrono::seconds;

TEST(CrashRecovery, ReloadsOnceThenStopsWhileCrashesComeQuickly) {
  CrashRecovery recovery;
  const CrashRecovery::Clock::time_point t0{seconds(1000)};
  EXPECT_EQ(recovery.on_crash(t0), Action::reload_home);
  EXPECT_EQ(recovery.on_crash(t0 + seconds(5)), Action::show_crash_page);
  // Each crash counts from the one before it: a page that dies every 20 s never reloads itself.
  EXPECT_EQ(recovery.on_crash(t0 + seconds(25)), Action::show_crash_page);
  EXPECT_EQ(recovery.on_crash(t0 + seconds(25) + CrashRecovery::kRepeatWindow),
            Action::reload_home);
}

TEST(CrashRecovery, ACrashLongAfterTheLastOneReloadsAgain) {
  CrashRecovery recovery;
  const CrashRecovery::Clock::time_point t0{seconds(1000)};
  EXPECT_EQ(recovery.on_crash(t0), Action::reload_home);
  EXPECT_EQ(recovery.on_crash(t0 + seconds(3600)), Action::reload_home);
  EXPECT_EQ(recovery.on_crash(t0 + seconds(7200)), Action::reload_home);
}

}  // namespace
}  // namespace fernway
