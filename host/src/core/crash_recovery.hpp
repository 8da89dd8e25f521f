// What to do when the web view's content process dies: bring the home page back, but never
// restart a page that keeps killing its process.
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

}  // namespace fernway
