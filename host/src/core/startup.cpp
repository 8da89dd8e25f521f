/*
 * Runs the context build on a start-up thread and turns the thread's outcome into either a context
 * or a message that ends the process.
 */
#include "startup.hpp"

#include <cstdlib>
#include <iostream>

namespace fernway {

std::string running_failed(std::string_view cause) {
  return "running the application failed: " + std::string(cause);
}

Startup create_context(const AssetStore& assets, std::span<const std::uint8_t> window_icon) {
  Startup startup;
  ThreadOutcome outcome = run_on_thread(kStartupThreadName, kStartupStackBytes, [&] {
    startup.context = build_context(assets, window_icon);
  });
  // A finished task matches neither test, so failure stays empty exactly when the context was set;
  // both messages are constants, so the view stays valid in the returned Startup.
  if (outcome == ThreadOutcome::not_started) startup.failure = kThreadNotStarted;
  if (outcome == ThreadOutcome::failed) startup.failure = kContextFailed;
  return startup;
}

void exit_on_failure(std::string_view message) {
  std::cerr << "fernway: " << message << std::endl;
  std::exit(kStartupFailureStatus);
}

AppContext create_context_or_exit(const AssetStore& assets,
                                  std::span<const std::uint8_t> window_icon) {
  Startup startup = create_context(assets, window_icon);
  // exit_on_failure does not return, so the dereference below always finds a context.
  if (!startup.context) exit_on_failure(startup.failure);
  return std::move(*startup.context);
}

}  // namespace fernway
