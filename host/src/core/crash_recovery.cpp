#include "crash_recovery.hpp"

namespace fernway {

CrashRecovery::Action CrashRecovery::on_crash(Clock::time_point now) {
  const bool repeated = last_crash_.has_value() && now - *last_crash_ < kRepeatWindow;
  last_crash_ = now;
  return repeated ? Action::show_crash_page : Action::reload_home;
}

}  // namespace fernway
