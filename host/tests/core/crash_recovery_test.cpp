/*
 * Feeds made-up times to CrashRecovery and UnresponsivePage and checks the decision after each
 * event, so no test has to wait. Both keep state between calls, which makes the order of calls
 * part of each test.
 */
#include "crash_recovery.hpp"

#include <gtest/gtest.h>

#include <vector>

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
  // Exactly kRepeatWindow after the previous crash already counts as long enough to reload.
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

TEST(UnresponsivePage, GivesUpOnlyAfterASpellOfRepeatedReports) {
  const CrashRecovery::Clock::time_point t0{seconds(1000)};
  const struct {
    const char* name;
    std::vector<int> reports;  // seconds after t0
    std::vector<bool> dead;
  } cases[] = {
      {"a busy moment", {0, 4, 8}, {false, false, false}},
      {"reported every 5 s", {0, 5, 10, 15, 20}, {false, false, false, true, false}},
      // Answered in between: each spell counts from its own first report.
      {"two short spells", {0, 8, 20, 28}, {false, false, false, false}},
      {"after the gap, anew",
       {0, 5, 10, 25, 30, 35, 40},
       {false, false, false, false, false, false, true}},
  };
  // In the second row the report at 15 s gives up and the one at 20 s starts over. In the third,
  // the 12 s gap before 20 starts a new spell; counted from 0, that report would be past the 15 s
  // limit.
  for (const auto& spell : cases) {
    SCOPED_TRACE(spell.name);
    // A fresh object for each row, so no spell carries over.
    UnresponsivePage page;
    std::vector<bool> dead;
    for (int at : spell.reports) dead.push_back(page.on_report(t0 + seconds(at)));
    EXPECT_EQ(dead, spell.dead);
  }
}

}  // namespace
}  // namespace fernway
