// Start-up as every backend runs it, and how it fails: the messages and the exit status are
// the program's own, whatever the window system.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "asset_store.hpp"
#include "context.hpp"

namespace fernway {

inline constexpr int kStartupFailureStatus = 101;
inline constexpr std::string_view kThreadNotStarted = "unable to create thread with 8MiB stack";
inline constexpr std::string_view kContextFailed = "the generated context failed during creation";

// The message for a window system that cannot run the program, naming the cause.
std::string running_failed(std::string_view cause);

struct Startup {
  std::optional<AppContext> context;
  std::string_view failure;  // why there is no context; empty when there is one
};

// Builds the context on the start-up thread (8 MiB of stack, named kStartupThreadName) while
// the calling thread waits.
Startup create_context(const AssetStore& assets, std::span<const std::uint8_t> window_icon);

// Writes "fernway: <message>" as one line to standard error and ends the process with
// kStartupFailureStatus.
[[noreturn]] void exit_on_failure(std::string_view message);

// create_context, or the end of the process with the failure's message.
AppContext create_context_or_exit(const AssetStore& assets,
                                  std::span<const std::uint8_t> window_icon);

}  // namespace fernway
