#!/usr/bin/env bash
# Configures (once) and builds the program, its content and its tests into build/.
# Arguments go to `cmake --build`, e.g. `scripts/build.sh --target content`.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build "$@"
