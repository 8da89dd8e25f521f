// What to do when the web view's content process dies: bring the home page back, but never
// restart a page that keeps killing its process. And when a page stops answering: nothing
// until it has stayed so for a while.
#pragma once

#include <chrono>
#include <optional>

namespace fernway {

class CrashRecovery {
 public:
  using Clock = std::chrono::steady_clock;
  enum class Action {
    reload_home,     // load the start page again
    show_crash_page  // stop: the window offers a reload button instead
  };

  // A crash this soon after the one before means the reload brought the fault straight back.
  static constexpr std::chrono::seconds kRepeatWindow{30};

  Action on_crash(Clock::time_point now);

 private:
  std::optional<Clock::time_point> last_crash_;
};

// A web view reports a page that stopped answering again every few seconds, for as long as it
// lasts. A busy machine makes a few such reports and recovers; only a page that stays
// unanswering for kPatience is given up: the home page is loaded in its place. When the reports
// go on after that for kAfterReload, the page's process is stuck for good and loads nothing:
// the web view is made anew.
class UnresponsivePage {
 public:
  using Clock = CrashRecovery::Clock;
  enum class Action {
    wait,         // nothing yet
    reload_home,  // load the home page in the stuck page's place
    renew_view    // the home page did not help: a new web view, and the home page in it
  };
  static constexpr std::chrono::seconds kPatience{15};
  // Reports further apart than this belong to separate spells: the page answered in between.
  static constexpr std::chrono::seconds kSpellGap{10};
  static constexpr std::chrono::seconds kAfterReload{10};

  // A report at `now`, and what to do about it.
  Action on_report(Clock::time_point now);
  // The home page is not coming after all (the crash page stands in its place): what follows
  // is a spell of its own.
  void forget() { *this = UnresponsivePage(); }

 private:
  std::optional<Clock::time_point> spell_start_;
  std::optional<Clock::time_point> last_report_;
  std::optional<Clock::time_point> reloaded_at_;  // the home page loaded during this spell
};

}  // namespace fernway
