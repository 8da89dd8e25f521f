/*
 * Checks a command against the granted names by exact, case-sensitive comparison.
 */
#include "app_config.hpp"

#include <algorithm>

namespace fernway {

bool PagePermissions::allows(std::string_view command) const {
  return std::find(granted_.begin(), granted_.end(), command) != granted_.end();
}

}  // namespace fernway
