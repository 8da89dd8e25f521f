// Serves the asset store to the web view under the content origin.
#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

#include "asset_store.hpp"

namespace fernway::gtk {

// WebKitGTK cannot answer http:// itself, so the content lives on a scheme of ours.
inline constexpr std::string_view kContentScheme = "fernway";
inline constexpr std::string_view kContentOrigin = "fernway://localhost";

// `store` must outlive `context`.
void register_content_scheme(WebKitWebContext* context, const AssetStore& store);

}  // namespace fernway::gtk
