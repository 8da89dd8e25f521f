// The Windows program under wine. Wine has no WebView2 runtime, so the program as built meets
// the runtime message; beside a stand-in loader that reports a runtime it opens window `main`
// maximized with its title and icon, and ends with status 0 when the window is closed.
// Without a display every start ends with a running-failed line and status 101.
import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run, waitFor } from '../program/display.mjs';
import {
  TITLE, expectRuntimeMessage, findWindow, startProgram, startWineDisplay, wine, wineEnv,
} from './wine.mjs';

const program = process.env.FERNWAY_PROGRAM;
const withRuntime = process.env.FERNWAY_WITH_RUNTIME;
const withoutLoader = process.env.FERNWAY_WITHOUT_LOADER;
const readDialog = process.env.FERNWAY_READ_DIALOG;
const prefix = process.env.FERNWAY_WINE_WINDOW_PREFIX || path.join(tmpdir(), 'fernway-wine-window');

// A hang fails its own test, named, rather than the whole file at ctest's limit.
const LONG = { timeout: 240_000 };

test('without the WebView2 runtime the program says so, and ends with 101 once told', LONG, async () => {
  assert.ok(program && readDialog, 'the program and the dialog reader are named');
  const display = await startWineDisplay(prefix);
  let running;
  try {
    running = startProgram(program, display.env);
    await expectRuntimeMessage(running, display.env, readDialog);
  } finally {
    running?.kill();
    await display.stop();
  }
});

test('window main opens maximized with its title and icon, and closing it ends the program with 0', LONG, async () => {
  assert.ok(withRuntime, 'FERNWAY_WITH_RUNTIME names the program beside the stand-in loader');
  const display = await startWineDisplay(prefix);
  const { env } = display;
  let running;
  try {
    running = startProgram(withRuntime, env);
    const id = await findWindow(TITLE, env);

    const state = await waitFor(async () => {
      const props = await run('xprop', ['-id', id, '_NET_WM_STATE'], env);
      return props.stdout.includes('_NET_WM_STATE_MAXIMIZED_HORZ') && props.stdout;
    }, 'the maximized state', 30_000);
    assert.match(state, /_NET_WM_STATE_MAXIMIZED_VERT/);

    const icon = await run('xprop', ['-id', id, '_NET_WM_ICON'], env);
    assert.match(icon.stdout, /Icon \(32 x 32\)/);

    // As the close button does: the window manager asks the window to close.
    await run('wmctrl', ['-i', '-c', id], env);
    assert.equal(await running.exited, 0, running.stderr());
  } finally {
    running?.kill();
    await display.stop();
  }
});

test('without a display every start stops with a running-failed line and status 101', LONG, async (t) => {
  // The prefix of the other tests (WINEPREFIX), whose server scripts/windows.sh starts without
  // a display.
  const env = wineEnv(process.env);
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const cases = [
    { name: 'no runtime', program, cause: /no WebView2 runtime is installed/ },
    { name: 'a runtime', program: withRuntime, cause: /cannot create the window: [^\r\n]+/ },
    { name: 'no loader', program: withoutLoader, cause: /cannot load WebView2Loader\.dll: [^\r\n]+/ },
  ];
  for (const { name, program: exe, cause } of cases) {
    await t.test(name, async () => {
      const result = await run(wine, [exe], env);
      assert.equal(result.code, 101, result.stderr);
      const line = new RegExp(`^fernway: running the application failed: ${cause.source}\\r?\\n$`);
      assert.match(result.stderr, line);
    });
  }
});
