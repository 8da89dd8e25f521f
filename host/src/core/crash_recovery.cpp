#include "crash_recovery.hpp"

namespace fernway {

CrashRecovery::Action CrashRecovery::on_crash(Clock::time_point now) {
  const bool repeated = last_crash_.has_value() && now - *last_crash_ < kRepeatWindow;
  last_crash_ = now;
  return repeated ? Action::show_crash_page : Action::reload_home;
}

UnresponsivePage::Action UnresponsivePage::on_report(Clock::time_point now) {
  if (!last_report_ || now - *last_report_ > kSpellGap) {
    spell_start_ = now;
    reloaded_at_.reset();
  }
  last_report_ = now;
  if (reloaded_at_) {
    if (now - *reloaded_at_ < kAfterReload) return Action::wait;
    forget();
    return Action::renew_view;
  }
  if (now - *spell_start_ < kPatience) return Action::wait;
  reloaded_at_ = now;  // the spell goes on if the home page does not end it
  return Action::reload_home;
}

}  // namespace fernway
