// The content origin as a boundary: which addresses belong to it.
#pragma once

#include <string_view>

namespace fernway {

// True when `url` is on `origin` itself, not on a longer host name or another port.
bool is_on_origin(std::string_view url, std::string_view origin);

}  // namespace fernway
