// How the window's web views are made: the page bridge installed, no drops taken.
#pragma once

#include <webkit2/webkit2.h>

#include "gobject_ptr.hpp"
#include "shell.hpp"

namespace fernway::gtk {

struct ViewSettings {
  WebKitWebContext* context;
  bool automation;   // the view WebDriver drives
  bool software_gl;  // offer no WebGL: on a software GL rasteriser it is several times slower
};

// A new web view for `shell`'s pages.
GObjectPtr<WebKitWebView> create_web_view(const ViewSettings& with, const Shell& shell);

}  // namespace fernway::gtk
