#!/usr/bin/env bash
# Builds the program for Windows x64 with mingw-w64 and its installer with NSIS, and tests
# them under wine: the core tests, the real content table's tests, the program under Xvfb
# and the installer. Installs what it needs first.
#
#   scripts/windows.sh
#
# Brotli (Debian's own source package) and GoogleTest are built for mingw once, and the pinned
# WebView2 SDK is restored from NuGet once, into ${XDG_CACHE_HOME:-~/.cache}/fernway/windows/;
# the cross build goes into build-windows/ and packs the content tree of build/.
#
# Signing (docs/windows.md): with FERNWAY_SIGN_PFX naming a PKCS#12 file and
# FERNWAY_SIGN_PASSWORD_FILE a file holding its password, fernway.exe, the uninstaller, the
# setup program and the MSI package are signed with Authenticode; FERNWAY_SIGN_TIMESTAMP_URL,
# if set, names an RFC 3161 timestamp server. FERNWAY_WEBVIEW2_FIXED_RUNTIME, if set, names an
# extracted fixed-version WebView2 runtime that both installers carry.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
toolchain=$root/host/cmake/mingw-w64-x86_64.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/fernway/windows

# The steps, in the order main runs them at the end of this file.

# 1. What the build and the tests need, from Debian (and the .NET SDK the machines come with).
install_packages() {
  scripts/setup.sh
  scripts/install-packages.sh g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev \
    googletest nlohmann-json3-dev xvfb xauth x11-utils xdotool wmctrl openbox nsis icoutils \
    wixl msitools osslsigncode openssl
  # The machines come with the .NET SDK; it restores the WebView2 SDK package.
  if ! command -v dotnet >/dev/null; then
    echo "windows: the dotnet command is needed to restore the WebView2 SDK from NuGet" >&2
    exit 1
  fi
}

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# Brotli's source comes from the Debian archive entries already configured, with their keys.
add_debian_source_entries() {
  local entry file index sources="" lists=""
  while IFS= read -r entry; do
    file=${entry%:*}
    index=${entry##*:}
    if [[ $file == *.sources ]]; then  # stanza number `index`
      sources+=$(awk -v RS= -v n="$index" 'NR == n' "$file" | sed 's/^Types:.*/Types: deb-src/')
      sources+=$'\n\n'
    else  # line number `index`
      lists+=$(sed -n "${index}s/^deb /deb-src /p" "$file")$'\n'
    fi
  done < <(apt-get indextargets --format '$(SOURCESENTRY)' 'Origin: Debian' | sort -u)
  local own=/etc/apt/sources.list.d/fernway-deb-src
  [[ -z $sources ]] || printf '%s' "$sources" | as_root tee "$own.sources" >/dev/null
  [[ -z $lists ]] || printf '%s' "$lists" | as_root tee "$own.list" >/dev/null
  as_root apt-get update -q
}
# 2. Brotli's source can be fetched: the archive's source entries, added once.
ensure_brotli_source() {
  if [[ -z $(apt-cache showsrc brotli 2>/dev/null) ]]; then
    echo "windows: adding source entries of the Debian archive for brotli"
    add_debian_source_entries
  fi
}

version_of() { dpkg-query -W -f='${Version}' "$1"; }
# The same Brotli as the Linux build links, when its source can be had; otherwise the newest
# source of Brotli 1 the archive gives (an archive may serve a security update's packages but
# not its source).
brotli_sources() {
  dpkg-query -W -f='${source:Version}\n' libbrotli-dev
  apt-cache showsrc --only-source brotli | awk '/^Version: 1\./ { print $2 }' | sort -rV
}
fetch_brotli_source() {  # into $1, the first version that downloads; prints that version
  local version
  for version in $(brotli_sources | awk '!seen[$0]++'); do
    if (cd "$1" && apt-get source -q --only-source "brotli=$version" >/dev/null 2>&1); then
      echo "$version"
      return 0
    fi
  done
  echo "windows: no source of brotli could be fetched" >&2
  return 1
}
# 3. One run at a time: the cache, the wine prefixes and their servers are shared by every
# checkout of this user.
take_lock() {
  mkdir -p "$cache"
  exec 9>"$cache/.lock"
  if ! flock -n 9; then
    echo "windows: waiting for another run of scripts/windows.sh"
    flock 9
  fi
}
# What this script starts must not hold the lock: wine's server may outlive the run.
unlocked() { "$@" 9>&-; }

# 4. Brotli, GoogleTest and nlohmann-json for mingw, built once into $deps.
build_mingw_deps() {
  [[ ! -f $deps/.complete ]] || return 0
  echo "windows: building Brotli $brotli_version and GoogleTest for mingw into $deps"
  rm -rf "$deps"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  fetched=$(fetch_brotli_source "$work")
  [[ $fetched == "$brotli_version" ]] || echo "windows: building Brotli $fetched instead"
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
}

# 5. The WebView2 SDK: the pinned version of its NuGet package, restored by a project that
# names only that package, and checked against the hash kept in the repository on every run.
# Sets webview2_sdk.
restore_webview2_sdk() {
  pin=$root/host/cmake/webview2-sdk.txt
  pinned() { sed -n "s/^$1=//p" "$pin"; }
  webview2_package=$(pinned package)
  webview2_version=$(pinned version)
  webview2_sha512=$(pinned sha512)
  packages=$cache/nuget
  webview2_id=${webview2_package,,}
  webview2_sdk=$packages/$webview2_id/$webview2_version
  nupkg=$webview2_sdk/$webview2_id.$webview2_version.nupkg
  if [[ ! -f $nupkg ]]; then
    echo "windows: restoring $webview2_package $webview2_version from NuGet into $packages"
    restore=$cache/webview2-restore
    mkdir -p "$restore"
    # No framework reference of its own: the restore brings this one package and nothing else.
    cat >"$restore/restore.csproj" <<EOF
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <TargetFramework>net8.0</TargetFramework>
    <DisableImplicitFrameworkReferences>true</DisableImplicitFrameworkReferences>
  </PropertyGroup>
  <ItemGroup>
    <PackageReference Include="$webview2_package" Version="[$webview2_version]" />
  </ItemGroup>
</Project>
EOF
    DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1 \
      unlocked dotnet restore "$restore/restore.csproj" --packages "$packages" -v quiet
  fi
  # base64 of the binary SHA-512, the form NuGet and the pin use.
  actual=$(sha512sum "$nupkg" | cut -c1-128 | tr a-f A-F | basenc --base16 -d | base64 -w0)
  if [[ $actual != "$webview2_sha512" ]]; then
    echo "windows: $nupkg has SHA-512 $actual, but $pin expects $webview2_sha512" >&2
    echo "windows: refusing to build with it; remove $webview2_sdk to restore it again" >&2
    exit 1
  fi
}

# 6. Wine for the tests and the packer: a prefix of ours, quiet, without the .NET and browser
# runtimes it would offer to install, and one server kept running so that each start is quick.
prepare_wine() {
  export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  # Window tests start their own server on a prefix with a display.
  export FERNWAY_WINE_WINDOW_PREFIX=$cache/wine-window
  unset DISPLAY
  mkdir -p "$WINEPREFIX"
  unlocked wineserver -p 2>/dev/null || true  # one left running by an interrupted run is as good
  trap 'unlocked wineserver -k' EXIT
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "windows: creating the wine prefix $WINEPREFIX"
  fi
  # Starts wine's own services now, with no output to hold open: started by a test, they would
  # keep its pipes open and the test would never seem to end.
  unlocked wineboot </dev/null >/dev/null 2>&1
  # The window tests' prefix is made now too: a new prefix's first start takes a while and writes
  # wine's own lines, which no test should meet. Its server then ends: each window test starts
  # one on a display of its own.
  if [[ ! -f $FERNWAY_WINE_WINDOW_PREFIX/system.reg ]]; then
    echo "windows: creating the wine prefix $FERNWAY_WINE_WINDOW_PREFIX"
    mkdir -p "$FERNWAY_WINE_WINDOW_PREFIX"
    WINEPREFIX=$FERNWAY_WINE_WINDOW_PREFIX unlocked wineboot -i </dev/null >/dev/null 2>&1
    WINEPREFIX=$FERNWAY_WINE_WINDOW_PREFIX unlocked wineserver -w
  fi
}

# 7. Signing and a carried runtime, when asked for: the files named, as absolute paths.
check_release_inputs() {
  if [[ -n ${FERNWAY_SIGN_PFX:-} ]]; then
    for file in "$FERNWAY_SIGN_PFX" "${FERNWAY_SIGN_PASSWORD_FILE:-}"; do
      if [[ ! -r $file ]]; then
        echo "windows: FERNWAY_SIGN_PFX and FERNWAY_SIGN_PASSWORD_FILE must name readable files" >&2
        exit 1
      fi
    done
    # makensis runs its signing commands from another folder.
    FERNWAY_SIGN_PFX=$(realpath "$FERNWAY_SIGN_PFX")
    FERNWAY_SIGN_PASSWORD_FILE=$(realpath "$FERNWAY_SIGN_PASSWORD_FILE")
    echo "windows: signing with $FERNWAY_SIGN_PFX${FERNWAY_SIGN_TIMESTAMP_URL:+, timestamped by $FERNWAY_SIGN_TIMESTAMP_URL}"
  else
    echo "windows: FERNWAY_SIGN_PFX is not set: the program and its installers are not signed"
  fi

  if [[ -n ${FERNWAY_WEBVIEW2_FIXED_RUNTIME:-} ]]; then
    FERNWAY_WEBVIEW2_FIXED_RUNTIME=$(realpath "$FERNWAY_WEBVIEW2_FIXED_RUNTIME")
    echo "windows: both installers carry the WebView2 runtime in $FERNWAY_WEBVIEW2_FIXED_RUNTIME"
  fi
}

# 8. The cross build, packing the content tree of the Linux build folder, and its tests.
build_and_test() {
  # The content tree comes from the Linux build folder.
  unlocked scripts/build.sh --target content
  cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DFERNWAY_DEPS_PREFIX="$deps" -DCMAKE_BUILD_TYPE=Release -DFERNWAY_CONTENT_FROM="$root/build" \
    -DFERNWAY_WEBVIEW2_SDK="$webview2_sdk" -DFERNWAY_SIGN_PFX="${FERNWAY_SIGN_PFX:-}" \
    -DFERNWAY_SIGN_PASSWORD_FILE="${FERNWAY_SIGN_PASSWORD_FILE:-}" \
    -DFERNWAY_SIGN_TIMESTAMP_URL="${FERNWAY_SIGN_TIMESTAMP_URL:-}" \
    -DFERNWAY_WEBVIEW2_FIXED_RUNTIME="${FERNWAY_WEBVIEW2_FIXED_RUNTIME:-}" >/dev/null
  unlocked cmake --build build-windows
  # Two at a time: the window, installer and MSI tests each have a display and a prefix of their
  # own, and mostly wait on wine.
  unlocked ctest --test-dir build-windows --output-on-failure --timeout 600 --parallel 2
}

install_packages
ensure_brotli_source
brotli_version=$(dpkg-query -W -f='${source:Version}' libbrotli-dev)
deps=$cache/deps-gcc$(version_of g++-mingw-w64-x86-64-posix)-brotli$brotli_version-gtest$(version_of googletest)
take_lock
build_mingw_deps
restore_webview2_sdk
prepare_wine
check_release_inputs
build_and_test
