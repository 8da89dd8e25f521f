#!/usr/bin/env bash
# Soak: does the program keep its memory over a day of visitors? Under Xvfb it first plays each
# game once in a freshly started program, then plays rounds of the five games in one program, each
# play to its result and back home, for MINUTES minutes (default 60) or N rounds. Prints the PSS
# of the program and its web processes on the home page after every round, the growth from round 2
# to the last round, each play's peak against the same play in a fresh program, and the goals'
# verdicts. Fails on any page error.
#
#   scripts/soak.sh [MINUTES] [--rounds N] [--no-fresh]   (e.g. nice -n 5 scripts/soak.sh 60)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -x build/host/fernway ]] || scripts/build.sh
FERNWAY_PROGRAM=$PWD/build/host/fernway exec dbus-run-session -- \
  node host/tests/program/soak.mjs "$@"
