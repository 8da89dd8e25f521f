#!/usr/bin/env bash
# Host benchmarks (figures, never pass/fail): per-entry serve time against a one-shot Brotli
# decode with their ratios, start-up against the bare web view, game steps per second in the
# real program and against a Chromium window (and GTK 4 bare views beside them), still screens
# against the home page and a play, the home page after a game, executable size.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target fernway fernway-serve-bench fernway-bare-view fernway-bare-view-gtk4 \
  fernway-frame-counter
echo "== serve time per entry (serve = resolver, 4096-byte input steps; oneshot = BrotliDecoderDecompress) =="
"$build"/host/bench/fernway-serve-bench --benchmark_format=console
echo "== start-up and memory against the bare web view (Xvfb, WebKitWebDriver) =="
node host/bench/startup.mjs "$build"/host/fernway "$build"/host/bench/fernway-bare-view "$build"/content 10
echo "== game steps in the real program (Xvfb 1920 x 1080, WebKitWebDriver) =="
node host/bench/game-steps.mjs "$build"/host/fernway
echo "== still screens against the home page, the idle machine and a play (Xvfb 1920 x 1080, WebKitWebDriver) =="
node host/bench/still-screens.mjs "$build"/host/fernway 8 2
echo "== the program against a Chromium window on the same screens, side by side (Xvfb) =="
node host/bench/versus-browser.mjs "$build"/host/fernway "$build"/host/fernway-content-server 8
echo "== the same beside GTK 4 + WebKitGTK 6.0 bare views: GL and Cairo renderers, composited or not =="
gtk4="$build/host/bench/fernway-bare-view-gtk4 $build/content"
node host/bench/versus-browser.mjs "$build"/host/fernway "$build"/host/fernway-content-server 6 \
  --view "gl=$gtk4" --view "gl-cpu=WEBKIT_SKIA_ENABLE_CPU_RENDERING=1 $gtk4" \
  --view "gl-nc=$gtk4 --no-compositing" \
  --view "cairo-cpu=GSK_RENDERER=cairo WEBKIT_SKIA_ENABLE_CPU_RENDERING=1 $gtk4" \
  --view "cairo-nc=GSK_RENDERER=cairo $gtk4 --no-compositing"
echo "== the home page after a game against the home page loaded again =="
node host/bench/home-after-game.mjs "$build"/host/fernway 5
echo "== the same screens in headless Chromium, Canvas renderer =="
server=$(realpath "$build"/host/fernway-content-server)
(cd content && FERNWAY_CONTENT_SERVER="$server" node bench/games.bench.mjs --canvas)
echo "== executable size =="
stat -c '%s bytes  %n' "$build"/host/fernway
size "$build"/host/fernway
