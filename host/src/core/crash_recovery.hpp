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
// unanswering for kPatience is given up as dead.
class UnresponsivePage {
 public:
  using Clock = CrashRecovery::Clock;
  static constexpr std::chrono::seconds kPatience{15};
  // Reports further apart than this belong to separate spells: the page answered in between.
  static constexpr std::chrono::seconds kSpellGap{10};

  // A report at `now`; whether the page has now been unanswering for kPatience (the spell
  // then ends: the next report starts another).
  bool on_report(Clock::time_point now);

 private:
  std::optional<Clock::time_point> spell_start_;
  std::optional<Clock::time_point> last_report_;
};

}  // namespace fernway
