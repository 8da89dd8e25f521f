// The Windows program under wine: window `main` opens maximized with its title and icon, and the
// program ends with status 0 when the window is closed; without a display it stops with the
// running-failed message and status 101.
//
// Wine picks its display driver when its server starts, so the window gets a server and prefix
// of its own (FERNWAY_WINE_WINDOW_PREFIX) started on this test's display, while the failure runs
// in the prefix of the other tests (WINEPREFIX), whose server scripts/windows.sh starts without
// one.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run, startDisplay, waitFor } from '../program/display.mjs';

const program = process.env.FERNWAY_PROGRAM;
const wine = process.env.FERNWAY_WINE || 'wine';
const prefix = process.env.FERNWAY_WINE_WINDOW_PREFIX || path.join(tmpdir(), 'fernway-wine-window');
const TITLE = '雲杉漫遊記';

test('window main opens maximized with its title and icon, and closing it ends the program with 0', async () => {
  assert.ok(program, 'FERNWAY_PROGRAM names the program');
  mkdirSync(prefix, { recursive: true });
  const display = await startDisplay();
  const env = {
    ...display.env,
    WINEPREFIX: prefix,
    WINEDEBUG: '-all',
    WINEDLLOVERRIDES: 'mscoree,mshtml=',
  };
  let child;
  try {
    child = spawn(wine, [program], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (d) => (stderr += d));
    const exited = once(child, 'exit');

    // A new prefix is made on the first start, which takes a while.
    const id = await waitFor(async () => {
      const found = await run('xdotool', ['search', '--onlyvisible', '--name', `^${TITLE}$`], env);
      return found.stdout.trim().split('\n').filter(Boolean)[0];
    }, 'the window', 180_000);

    const name = await run('xdotool', ['getwindowname', id], env);
    assert.equal(name.stdout.trim(), TITLE);

    const state = await waitFor(async () => {
      const props = await run('xprop', ['-id', id, '_NET_WM_STATE'], env);
      return props.stdout.includes('_NET_WM_STATE_MAXIMIZED_HORZ') && props.stdout;
    }, 'the maximized state', 30_000);
    assert.match(state, /_NET_WM_STATE_MAXIMIZED_VERT/);

    const icon = await run('xprop', ['-id', id, '_NET_WM_ICON'], env);
    assert.match(icon.stdout, /Icon \(32 x 32\)/);

    // As the close button does: the window manager asks the window to close.
    await run('wmctrl', ['-i', '-c', id], env);
    const [code] = await exited;
    assert.equal(code, 0, stderr);
  } finally {
    if (child && child.exitCode === null) child.kill('SIGKILL');
    // The server this test started, and only that one.
    await run('wineserver', ['-k'], env);
    await display.stop();
  }
});

test('without a display the program stops with the running-failed message and status 101', async () => {
  assert.ok(program, 'FERNWAY_PROGRAM names the program');
  const env = { ...process.env, WINEDEBUG: '-all', WINEDLLOVERRIDES: 'mscoree,mshtml=' };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const result = await run(wine, [program], env);
  assert.equal(result.code, 101);
  assert.match(result.stderr, /^fernway: running the application failed: cannot create the window: [^\r\n]+\r?\n$/);
});
