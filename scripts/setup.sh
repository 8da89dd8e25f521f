#!/usr/bin/env bash
# Installs what building and testing the program needs on Debian 12, then the Node packages.
# Idempotent: installs only what is missing and reruns `npm ci` only when the lock file changed.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  nodejs npm
  libgtk-3-dev libwebkit2gtk-4.1-dev libegl-dev libbrotli-dev nlohmann-json3-dev
  libgtk-4-dev libwebkitgtk-6.0-dev  # only for the bench's GTK 4 bare view
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev llvm
  fonts-noto-cjk optipng advancecomp
  xvfb xauth xdotool wmctrl x11-utils x11-apps dbus openbox webkit2gtk-driver chromium
  at-spi2-core gir1.2-atspi-2.0 python3-gi  # the program test that reads the page as a screen reader
  dpkg-dev file lintian desktop-file-utils appstream
)

wanted=()
for pkg in "${APT_PACKAGES[@]}"; do
  # A node that is already on PATH (for example a newer one) is good enough.
  if [[ $pkg == nodejs || $pkg == npm ]] && command -v "${pkg/nodejs/node}" >/dev/null; then
    continue
  fi
  wanted+=("$pkg")
done
scripts/install-packages.sh "${wanted[@]}"

lock_hash=$(sha256sum content/package-lock.json | cut -d' ' -f1)
stamp=content/node_modules/.fernway-lock-hash
if [[ ! -f $stamp || $(cat "$stamp") != "$lock_hash" ]]; then
  echo "setup: npm ci"
  (cd content && npm ci --no-audit --no-fund)
  echo "$lock_hash" >"$stamp"
fi
