/*
 * Checks the home page and the icon's size before filling the context, which holds only a pointer
 * to the store and a view of the icon: both must outlive it.
 */
#include "context.hpp"

#include <stdexcept>

namespace fernway {

AppContext build_context(const AssetStore& assets, std::span<const std::uint8_t> window_icon) {
  auto home = assets.get("/index.html");
  if (!home || home->empty()) throw std::runtime_error("the content has no home page");
  if (window_icon.size() != kWindowIconBytes) {
    throw std::runtime_error("the window icon is not 32 x 32 RGBA");
  }
  return AppContext{kIdentity, kMainWindow, &assets, kMainWindowPermissions, window_icon};
}

}  // namespace fernway
