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

TEST(UnresponsivePage, GivesUpOnlyAfterASpellOfRepeatedReportsThenMakesTheViewAnew) {
  const CrashRecovery::Clock::time_point t0{seconds(1000)};
  constexpr auto w = UnresponsivePage::Action::wait;
  constexpr auto home = UnresponsivePage::Action::reload_home;
  constexpr auto renew = UnresponsivePage::Action::renew_view;
  const struct {
    const char* name;
    std::vector<int> reports;  // seconds after t0
    std::vector<UnresponsivePage::Action> actions;
  } cases[] = {
      {"a busy moment", {0, 4, 8}, {w, w, w}},
      // The home page ended the spell: the reports stop.
      {"reported every 5 s", {0, 5, 10, 15}, {w, w, w, home}},
      // Answered in between: each spell counts from its own first report.
      {"two short spells", {0, 8, 20, 28}, {w, w, w, w}},
      {"after the gap, anew", {0, 5, 10, 25, 30, 35, 40}, {w, w, w, w, w, w, home}},
      // Still stuck with the home page loaded: a new web view, once; then a spell of its own.
      {"stuck for good",
       {0, 5, 10, 15, 20, 24, 25, 30, 35, 40},
       {w, w, w, home, w, w, renew, w, w, w}},
      // The home page answered at last, and much later the page stops again.
      {"stuck again later", {0, 5, 10, 15, 40, 45, 50, 55, 60}, {w, w, w, home, w, w, w, home, w}},
  };
  for (const auto& spell : cases) {
    SCOPED_TRACE(spell.name);
    UnresponsivePage page;
    std::vector<UnresponsivePage::Action> actions;
    for (int at : spell.reports) actions.push_back(page.on_report(t0 + seconds(at)));
    EXPECT_EQ(actions, spell.actions);
  }
}

}  // namespace
}  // namespace fernway
