#include "crash_recovery.hpp"

namespace fernway {

CrashRecovery::Action CrashRecovery::on_crash(Clock::time_point now) {
  const bool repeated = last_crash_.has_value() && now - *last_crash_ < kRepeatWindow;
  last_crash_ = now;
  return repeated ? Action::show_crash_page : Action::reload_home;
}

bool UnresponsivePage::on_report(Clock::time_point now) {
  if (!last_report_ || now - *last_report_ > kSpellGap) spell_start_ = now;
  last_report_ = now;
  if (now - *spell_start_ < kPatience) return false;
  spell_start_.reset();
  last_report_.reset();
  return true;
}

}  // namespace fernway
