// Whether this machine draws OpenGL only in software (no GPU, or none with a driver).
#pragma once

namespace fernway::gtk {

// True when every EGL device is a software rasteriser (Mesa's llvmpipe or softpipe); false when
// a hardware device exists or the EGL implementation cannot list its devices.
bool gl_is_software_only();

}  // namespace fernway::gtk
