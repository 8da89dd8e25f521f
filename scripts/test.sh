#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: host core (also under AddressSanitizer
# and UBSan), content unit tests, browser tests, the real program under Xvfb, and the Windows
# build's tests under wine.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
scripts/build.sh || exit 1

if [[ ! -f build-sanitize/CMakeCache.txt ]]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFERNWAY_SANITIZE=ON \
    -DFERNWAY_CORE_ONLY=ON || exit 1
fi
cmake --build build-sanitize || exit 1

status=0
summary=()
# Runs one step of the suite and notes its outcome for the summary.
step() {
  local name=$1 started=$SECONDS
  shift
  echo "== $name =="
  local outcome="passed"
  if ! "$@"; then
    outcome="FAILED"
    status=1
  fi
  summary+=("$outcome  $name ($(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)")
}
# Two at a time: most tests wait on a browser, a display or a web view more than they compute.
step "tests (build)" ctest --test-dir build --output-on-failure --timeout 900 --parallel 2
step "host core under AddressSanitizer and UBSan (build-sanitize)" \
  ctest --test-dir build-sanitize --output-on-failure --timeout 900
step "Windows x64: cross build, core, table and window tests under wine (build-windows)" \
  scripts/windows.sh

echo
echo "== summary =="
printf '%s\n' "${summary[@]}"
echo "whole run, set-up and builds included: $((SECONDS / 60)) min $((SECONDS % 60)) s"
if ((status == 0)); then
  echo "ALL TESTS PASSED"
else
  echo "SOME TESTS FAILED (see above)"
fi
exit $status
