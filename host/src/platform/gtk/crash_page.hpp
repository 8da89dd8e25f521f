// What the window shows in place of the web view when its content process keeps dying: a short
// note and one button that loads the home page again.
#pragma once

#include <gtk/gtk.h>

#include "shell.hpp"

namespace fernway::gtk {

using ReloadHandler = void (*)(GtkButton* button, gpointer data);

// A new floating widget; `on_reload` runs with `data` when its button is pressed.
GtkWidget* create_crash_page(const CrashPageText& text, ReloadHandler on_reload, gpointer data);

}  // namespace fernway::gtk
