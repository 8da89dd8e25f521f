# What the Linux build (GTK 3 and WebKitGTK 4.1) chooses, in one place: the root
# CMakeLists.txt includes the file of FERNWAY_PLATFORM, and the rest of the build reads these.

# The start-up thread's system call (std::thread cannot choose a stack size).
set(FERNWAY_STARTUP_THREAD posix)

# Brotli: Debian's, through pkg-config.
macro(fernway_find_brotli)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlidec libbrotlienc)
  add_library(fernway_brotli INTERFACE)
  target_link_libraries(fernway_brotli INTERFACE PkgConfig::BROTLI)
endmacro()

# The tests that run once, here: the content tests over the content server (POSIX sockets), the
# page bridge script's, the real program's through WebKitWebDriver, the fuzzers (clang's
# libFuzzer) and the benchmarks.
set(FERNWAY_NATIVE_TESTS ON)

# The desktop entry, AppStream metadata and the Debian package.
set(FERNWAY_PACKAGING packaging)
