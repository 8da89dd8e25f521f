// Files compiled into the program besides the asset table (generated at build time).
#pragma once

#include <cstdint>
#include <span>

namespace fernway::embedded {

extern const std::span<const std::uint8_t> kPageBridge;  // page_bridge.js

}  // namespace fernway::embedded
