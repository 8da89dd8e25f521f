// Carries the web view's requests for the content origin to the shell and its answers back.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

#include "shell.hpp"

namespace fernway::gtk {

// The shell that answers, or nullptr while there is none.
using ShellLookup = std::function<const Shell*()>;

void register_content_scheme(WebKitWebContext* context, ShellLookup shell);

}  // namespace fernway::gtk
