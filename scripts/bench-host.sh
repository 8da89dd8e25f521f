#!/usr/bin/env bash
# Host benchmarks (figures, never pass/fail): per-entry serve time against a one-shot Brotli
# decode, cold start to the home page's load event, memory once it shows, executable size.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target fernway fernway-serve-bench
echo "== serve time per entry (serve = resolver with 4096-byte chunks; oneshot = BrotliDecoderDecompress) =="
"$build"/host/bench/fernway-serve-bench --benchmark_format=console
echo "== cold start and memory (Xvfb, WebKitWebDriver) =="
node host/bench/startup.mjs "$build"/host/fernway 10
echo "== executable size =="
stat -c '%s bytes  %n' "$build"/host/fernway
size "$build"/host/fernway
