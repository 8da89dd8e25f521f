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

# The WebView2 SDK: the Microsoft.Web.WebView2 NuGet package's folder, which scripts/windows.sh
# restores at the version host/cmake/webview2-sdk.txt pins; its header and the x64 loader that
# the program loads, the installers carry and the tests use.
set(FERNWAY_WEBVIEW2_SDK "" CACHE PATH "The restored Microsoft.Web.WebView2 package folder")
set(WEBVIEW2_INCLUDE ${FERNWAY_WEBVIEW2_SDK}/build/native/include)
set(WEBVIEW2_LOADER ${FERNWAY_WEBVIEW2_SDK}/build/native/x64/WebView2Loader.dll)
if(NOT FERNWAY_CORE_ONLY AND (NOT EXISTS ${WEBVIEW2_INCLUDE}/WebView2.h OR NOT EXISTS ${WEBVIEW2_LOADER}))
  message(FATAL_ERROR "FERNWAY_WEBVIEW2_SDK (${FERNWAY_WEBVIEW2_SDK}) holds no WebView2 SDK: "
                      "scripts/windows.sh restores it")
endif()

# The content and program tests run in the Linux build; this one runs its own under wine.
set(FERNWAY_NATIVE_TESTS OFF)

# The NSIS installer and the MSI package.
set(FERNWAY_PACKAGING packaging/windows)
