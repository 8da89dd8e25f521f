#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: host core (also under AddressSanitizer
# and UBSan), content unit tests, browser tests and the real program under Xvfb.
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
echo "== tests (build) =="
ctest --test-dir build --output-on-failure --timeout 900 || status=1
echo "== host core under AddressSanitizer and UBSan (build-sanitize) =="
ctest --test-dir build-sanitize --output-on-failure --timeout 900 || status=1

echo
if ((status == 0)); then
  echo "ALL TESTS PASSED"
else
  echo "SOME TESTS FAILED (see above)"
fi
exit $status
