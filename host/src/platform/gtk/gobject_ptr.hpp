// Owning handles for GLib, GObject, libsoup and WebKit objects.
#pragma once

#include <glib-object.h>

#include <memory>

namespace fernway::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
// Holds one reference to a GObject (for floating objects, sink them before wrapping).
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Boxed types with their own unref or free function.
template <typename T, void (*Unref)(T*)>
struct BoxedUnref {
  void operator()(T* p) const { Unref(p); }
};
template <typename T, void (*Unref)(T*)>
using BoxedPtr = std::unique_ptr<T, BoxedUnref<T, Unref>>;

using GErrorPtr = BoxedPtr<GError, g_error_free>;
using GBytesPtr = BoxedPtr<GBytes, g_bytes_unref>;

struct GFree {
  void operator()(gpointer p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<char, GFree>;

}  // namespace fernway::gtk
