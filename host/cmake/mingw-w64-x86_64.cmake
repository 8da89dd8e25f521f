# Cross-building for Windows x64 with Debian's mingw-w64 (posix thread model), run under wine.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=host/cmake/mingw-w64-x86_64.cmake -DFERNWAY_DEPS_PREFIX=DIR ...
#
# FERNWAY_DEPS_PREFIX holds Brotli, GoogleTest and nlohmann-json built or copied for mingw
# (scripts/windows.sh makes it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FERNWAY_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FERNWAY_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FERNWAY_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${FERNWAY_MINGW}-windres)

# try_compile projects see only what is passed on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FERNWAY_DEPS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${FERNWAY_MINGW} ${FERNWAY_DEPS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything static: the executables then need only what every Windows has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests, test discovery and build-time tools (the packer) run under wine, through a script that
# reports wine's status when it fails. Tests that drive wine themselves get wine as it is.
find_program(FERNWAY_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
