// Leaving a game for the home page, where the engine keeps a left page's memory until its process
// ends: while a game shows, the home page is loaded ahead in a hidden spare view with a process of
// its own, so that leaving shows it at once; without a ready spare the home page comes in a fresh
// process. The web view's events come in; the steps for the backend come out.
#pragma once

#include <chrono>

namespace fernway {

class LeaveForHome {
 public:
  enum class Step {
    none,
    prepare,  // make the spare, kSpareDelay from now, and load the home page in it
    drop,     // end the spare (or the one due)
    swap,     // the spare becomes the window's view; the game's process ends
    fresh     // end the game's process and load the home page in a new one
  };

  // Not while the game itself still loads and draws its first screens, which a second page
  // loading beside it would slow on two cores.
  static constexpr std::chrono::milliseconds kSpareDelay{3'000};

  // The window's page loaded: a game wants a spare; the home page, reached any way but a leave
  // (a recovery, the crash page's button), lets it go.
  Step page_loaded(bool home);
  // The window's page process ended: the home page comes back in the view itself.
  Step process_ended();
  // A game was left for the home page (the shell's leave verdict): swap or fresh. Before a fresh
  // load a spare that is not ready is dropped: spare_kept() says whether there is one.
  Step leave();
  void spare_loaded();
  // The spare's own process ended: it is no use, and the next leave drops it.
  void spare_ended();

  bool spare_kept() const { return state_ != State::none; }
  // Whether the spare may load the home page now: only between prepare and swap or drop.
  bool spare_wanted() const { return state_ == State::preparing; }

 private:
  enum class State { none, preparing, ready, broken };
  State state_ = State::none;
};

}  // namespace fernway
