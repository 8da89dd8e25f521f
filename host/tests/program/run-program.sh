#!/bin/sh
# WebKitWebDriver starts this in place of the program: run-program.sh PROGRAM EXIT_FILE ARGS...
# It records the program's exit status, which the driver itself does not report.
program=$1
exit_file=$2
shift 2
"$program" "$@"
status=$?
echo "$status" >"$exit_file"
exit "$status"
