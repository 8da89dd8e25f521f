/*
 * Asks EGL for its devices and looks for Mesa's software marker in the extension list of each one
 * returned. Any step that fails gives false, the same answer as for a hardware device.
 */
#include "gl_probe.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <cstring>
#include <string_view>

namespace fernway::gtk {
namespace {

// Compares whole words, since one extension name can begin another: for "ab a" and the name "a",
// "ab" is passed over and the last word matches. There find gives npos, which min cuts to the
// remaining length.
bool has_extension(const char* list, std::string_view name) {
  if (list == nullptr) return false;
  for (std::string_view rest(list); !rest.empty();) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

bool gl_is_software_only() {
  // Listing devices needs no display, surface or context, so it costs little at start-up.
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!has_extension(client, "EGL_EXT_device_enumeration")) return false;
  auto query_devices =
      reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  auto device_string = reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(
      eglGetProcAddress("eglQueryDeviceStringEXT"));
  if (query_devices == nullptr || device_string == nullptr) return false;

  std::array<EGLDeviceEXT, 16> devices{};
  EGLint count = 0;
  if (!query_devices(static_cast<EGLint>(devices.size()), devices.data(), &count)) return false;
  for (EGLint i = 0; i < count; ++i) {
    // A device whose extension string is null lacks the marker and so counts as hardware.
    if (!has_extension(device_string(devices[i], EGL_EXTENSIONS), "EGL_MESA_device_software")) {
      return false;  // a device that is not a software rasteriser
    }
  }
  // With no devices the loop proves nothing, so the answer is false.
  return count > 0;
}

}  // namespace fernway::gtk
