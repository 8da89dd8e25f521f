# What the Windows build (WebView2, cross-built with mingw-w64 by scripts/windows.sh) chooses, in
# one place: the root CMakeLists.txt includes the file of FERNWAY_PLATFORM, and the rest of the
# build reads these.

# The start-up thread's system call (std::thread cannot choose a stack size).
set(FERNWAY_STARTUP_THREAD win32)

# Brotli's static archives, built for mingw by scripts/windows.sh (its 1.0 build installs no
# CMake package).
macro(fernway_find_brotli)
  find_path(BROTLI_INCLUDE_DIR brotli/decode.h REQUIRED)
  add_library(fernway_brotli INTERFACE)
  target_include_directories(fernway_brotli INTERFACE ${BROTLI_INCLUDE_DIR})
  foreach(part IN ITEMS dec enc common)  # in link order
    find_library(BROTLI_${part}_LIBRARY brotli${part}-static REQUIRED)
    target_link_libraries(fernway_brotli INTERFACE ${BROTLI_${part}_LIBRARY})
  endforeach()
endmacro()

# The content and program tests run in the Linux build; this one runs its own under wine.
set(FERNWAY_NATIVE_TESTS OFF)

# The NSIS installer and the MSI package.
set(FERNWAY_PACKAGING packaging/windows)
