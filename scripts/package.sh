#!/usr/bin/env bash
# Builds the program for release and packs it as a Debian package with CPack:
#   scripts/package.sh [BUILD_DIR]      (default build-release/)
# The package, fernway_<version>_amd64.deb, is written into BUILD_DIR and its path printed last.
# Only the program and what it installs are built, with Debian's hardening flags.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}

# Debian's build flags (hardening included); CMake reads no CPPFLAGS, so they join CXXFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target fernway fernway-copyright fernway-changelog
(cd "$build" && cpack -G DEB >/dev/null)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/fernway_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { echo "package.sh: CPack wrote no $deb" >&2; exit 1; }
echo "package.sh: maintainer $(dpkg-deb -f "$deb" Maintainer)"
echo "package.sh: AppStream screenshot at $(sed -n 's/^FERNWAY_SCREENSHOT_URL:STRING=//p' "$build/CMakeCache.txt")"
echo "$deb"
