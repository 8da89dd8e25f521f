#!/usr/bin/env bash
# Builds the host for Windows x64 with mingw-w64 and tests it under wine: the core tests, the
# real content table's tests, and window `main` under Xvfb. Installs what it needs first.
#
#   scripts/windows.sh
#
# Brotli (Debian's own source package) and GoogleTest are built for mingw once, into
# ${XDG_CACHE_HOME:-~/.cache}/fernway/windows/; the cross build goes into build-windows/ and
# packs the content tree of build/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
toolchain=$root/host/cmake/mingw-w64-x86_64.cmake

scripts/setup.sh
scripts/install-packages.sh g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev \
  googletest nlohmann-json3-dev xvfb xauth x11-utils xdotool wmctrl openbox

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Brotli's source comes from the same archive sections that serve its Linux package.
if [[ -z $(apt-cache showsrc brotli 2>/dev/null) ]]; then
  echo "windows: adding source entries for brotli"
  apt-cache policy libbrotli-dev |
    awk '$2 ~ /^[a-z]+:\/\// && $3 ~ /\// { split($3, s, "/"); print "deb-src", $2, s[1], s[2] }' |
    sort -u | as_root tee /etc/apt/sources.list.d/fernway-deb-src.list
  as_root apt-get update -q
fi

version_of() { dpkg-query -W -f='${Version}' "$1"; }
brotli_version=$(apt-cache showsrc brotli | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/fernway/windows
deps=$cache/deps-gcc$(version_of g++-mingw-w64-x86-64-posix)-brotli$brotli_version-gtest$(version_of googletest)

if [[ ! -f $deps/.complete ]]; then
  echo "windows: building Brotli $brotli_version and GoogleTest for mingw into $deps"
  rm -rf "$deps"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source -q "brotli=$brotli_version" >/dev/null)
  cross=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DFERNWAY_DEPS_PREFIX="$deps"
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps")
  cmake -S "$(find "$work" -maxdepth 1 -type d -name 'brotli-*' | head -n 1)" -B "$work/brotli" \
    "${cross[@]}" -DBROTLI_DISABLE_TESTS=ON >/dev/null
  cmake --build "$work/brotli"
  cmake --install "$work/brotli" >/dev/null
  cmake -S /usr/src/googletest -B "$work/googletest" "${cross[@]}" -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$work/googletest"
  cmake --install "$work/googletest" >/dev/null
  # Header-only; its CMake files find the headers relative to themselves.
  mkdir -p "$deps/include" "$deps/share/cmake"
  cp -r /usr/include/nlohmann "$deps/include/"
  cp -r /usr/share/cmake/nlohmann_json "$deps/share/cmake/"
  touch "$deps/.complete"
  rm -rf "$work"
  trap - EXIT
fi

# Wine for the tests and the packer: a prefix of ours, quiet, without the .NET and browser
# runtimes it would offer to install, and one server kept running so that each start is quick.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# Window tests start their own server on a prefix with a display.
export FERNWAY_WINE_WINDOW_PREFIX=$cache/wine-window
unset DISPLAY
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "windows: creating the wine prefix $WINEPREFIX"
  wineboot --init
fi
wineserver --persistent
trap 'wineserver --kill' EXIT

# The content tree comes from the Linux build folder.
scripts/build.sh --target content
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DFERNWAY_DEPS_PREFIX="$deps" -DCMAKE_BUILD_TYPE=Release -DFERNWAY_CONTENT_FROM="$root/build" \
  >/dev/null
cmake --build build-windows
ctest --test-dir build-windows --output-on-failure --timeout 600
