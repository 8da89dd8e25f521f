// The application context: everything the window needs, built once before it exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "app_config.hpp"
#include "asset_store.hpp"

namespace fernway {

struct AppContext {
  AppIdentity identity;
  WindowConfig window;
  const AssetStore* assets;
  PagePermissions permissions;
  std::span<const std::uint8_t> window_icon;  // kWindowIconBytes of RGBA
};

// Checks what the window relies on (a decodable home page, an icon of the right size) and
// throws std::runtime_error when something is wrong.
AppContext build_context(const AssetStore& assets, std::span<const std::uint8_t> window_icon);

// The start-up thread, named for its job.
inline constexpr std::size_t kStartupStackBytes = 8 * 1024 * 1024;
inline constexpr const char* kStartupThreadName = "create-context";

enum class ThreadOutcome { finished, not_started, failed };

// Runs `task` on a new thread with `stack_bytes` of stack and waits for it. `failed` when the
// task throws.
ThreadOutcome run_on_thread(const char* name, std::size_t stack_bytes,
                            const std::function<void()>& task);

}  // namespace fernway
