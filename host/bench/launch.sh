#!/bin/sh
# WebKitWebDriver starts this in place of the program: launch.sh PROGRAM INFO_FILE ARGS...
# Records the program's pid and start time (ns since the epoch), then becomes the program.
program=$1
info=$2
shift 2
echo "$$ $(date +%s%N)" >"$info"
exec "$program" "$@"
