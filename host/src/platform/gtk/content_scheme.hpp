// Carries the web view's requests for the content origin to the shell and its answers back.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string_view>

#include "shell.hpp"

namespace fernway::gtk {

// WebKitGTK cannot answer http:// itself, so the pages come from a scheme of ours.
inline constexpr std::string_view kContentScheme = "fernway";
inline constexpr std::string_view kContentOrigin = "fernway://localhost";

// The shell that answers, or nullptr while there is none.
using ShellLookup = std::function<const Shell*()>;

void register_content_scheme(WebKitWebContext* context, ShellLookup shell);

}  // namespace fernway::gtk
