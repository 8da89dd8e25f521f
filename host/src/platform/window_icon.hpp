// The window icon, compiled into every backend from the content build's picture.
#pragma once

#include <cstdint>
#include <span>

namespace fernway::embedded {

extern const std::span<const std::uint8_t> kWindowIcon;  // 32 x 32 straight-alpha RGBA

}  // namespace fernway::embedded
