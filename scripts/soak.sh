#!/usr/bin/env bash
# Soak: runs the built program under Xvfb for MINUTES minutes (default 30), from the home page
# into each game, through a play and back, over and over, and prints the PSS curve of the program
# and its web processes and the growth between minute 5 and the end. Fails on any page error.
#
#   scripts/soak.sh [MINUTES]        (e.g. nice -n 10 scripts/soak.sh 30)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -x build/host/fernway ]] || scripts/build.sh
FERNWAY_PROGRAM=$PWD/build/host/fernway exec dbus-run-session -- \
  node host/tests/program/soak.mjs "${1:-30}"
