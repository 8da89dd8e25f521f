#include "leave_for_home.hpp"

namespace fernway {

using Step = LeaveForHome::Step;

Step LeaveForHome::page_loaded(bool home) {
  if (home) return process_ended();
  if (state_ != State::none) return Step::none;  // one spare at a time
  state_ = State::preparing;
  return Step::prepare;
}

Step LeaveForHome::process_ended() {
  if (state_ == State::none) return Step::none;
  state_ = State::none;
  return Step::drop;
}

Step LeaveForHome::leave() {
  const bool ready = state_ == State::ready;
  state_ = State::none;
  return ready ? Step::swap : Step::fresh;
}

void LeaveForHome::spare_loaded() {
  if (state_ == State::preparing) state_ = State::ready;
}

void LeaveForHome::spare_ended() {
  if (state_ != State::none) state_ = State::broken;
}

}  // namespace fernway
