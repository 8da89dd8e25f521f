// The Windows program under wine. Wine has no WebView2 runtime, so the program as built meets
// the runtime message. Beside a stand-in loader that plays a runtime with a web view of fakes,
// which writes down what the program asks of it, window `main` opens maximized with its title
// and icon, loads the home page into a web view that fills the client area as it changes, shows
// the crash page when the page's process keeps failing, and ends with status 0 when closed.
// Without a display every start ends with a running-failed line and status 101.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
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
const HOME = 'http://fernway.localhost/index.html';

// What the program asked of the stand-in web view, a line each.
function webViewLog(file) {
  return existsSync(file) ? readFileSync(file, 'utf8').split('\n').filter(Boolean) : [];
}
const lastBounds = (lines) => lines.filter((l) => l.startsWith('bounds ')).at(-1);

// The window's client area in pixels, as X sees it (wine's X window is the client area).
async function clientSize(id, env) {
  const info = await run('xwininfo', ['-id', id], env);
  const width = Number(info.stdout.match(/Width: (\d+)/)[1]);
  const height = Number(info.stdout.match(/Height: (\d+)/)[1]);
  return { width, height };
}

// Runs the program beside the stand-in loader on a display of its own and hands `body` its
// window, the wine environment and the stand-in's log; `body` ends with the window closed, and
// the program must then end with status 0.
async function withStandIn(runtime, body) {
  assert.ok(withRuntime, 'FERNWAY_WITH_RUNTIME names the program beside the stand-in loader');
  const display = await startWineDisplay(prefix);
  const logDir = mkdtempSync(path.join(tmpdir(), 'fernway-webview-'));
  const log = path.join(logDir, 'webview.log');
  const env = { ...display.env, FERNWAY_TEST_LOG: log, FERNWAY_TEST_RUNTIME: runtime };
  let running;
  try {
    running = startProgram(withRuntime, env);
    const id = await findWindow(TITLE, env);
    await body({ id, env, lines: () => webViewLog(log) });
    // As the close button does: the window manager asks the window to close.
    await run('wmctrl', ['-i', '-c', id], env);
    assert.equal(await running.exited, 0, running.stderr());
  } finally {
    running?.kill();
    await display.stop();
    rmSync(logDir, { recursive: true, force: true });
  }
}

// The window titled TITLE and its child windows, as the dialog reader reads them.
async function readWindow(env) {
  const read = await run(wine, [readDialog, TITLE], env);
  return read.code === 0 ? JSON.parse(read.stdout) : null;
}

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

test('window main opens maximized, its web view filling the client area, and closing it ends the program with 0', LONG, async () => {
  await withStandIn('installed', async ({ id, env, lines }) => {
    const state = await waitFor(async () => {
      const props = await run('xprop', ['-id', id, '_NET_WM_STATE'], env);
      return props.stdout.includes('_NET_WM_STATE_MAXIMIZED_HORZ') && props.stdout;
    }, 'the maximized state', 30_000);
    assert.match(state, /_NET_WM_STATE_MAXIMIZED_VERT/);

    const icon = await run('xprop', ['-id', id, '_NET_WM_ICON'], env);
    assert.match(icon.stdout, /Icon \(32 x 32\)/);

    // The home page loads once the bridge is in, into a visible view as large as the client area.
    await waitFor(() => lines().includes(`navigate ${HOME}`), 'the home page', 30_000);
    assert.ok(lines().includes('visible 1'));
    const { width, height } = await clientSize(id, env);
    await waitFor(() => lastBounds(lines()) === `bounds 0 0 ${width} ${height}`,
      `the view to fill ${width} x ${height}`, 30_000);

    // Restored: the configured 1920 x 940 client area (wine's scale is 100 %), and the view with it.
    await run('wmctrl', ['-i', '-r', id, '-b', 'remove,maximized_vert,maximized_horz'], env);
    await waitFor(() => lastBounds(lines()) === 'bounds 0 0 1920 940',
      'the view to follow the restored window', 30_000);
    assert.deepEqual(await clientSize(id, env), { width: 1920, height: 940 });
  });
});

test('a page process that keeps failing leaves the crash page, whose button loads home again', LONG, async () => {
  await withStandIn('crashing', async ({ id, env, lines }) => {
    const loads = () => lines().filter((l) => l.startsWith('navigate '));
    const lastVisible = () => lines().filter((l) => l.startsWith('visible ')).at(-1);
    const shown = (window) => window?.controls.filter((c) => c.visible).map((c) => [c.class, c.text]);
    // The first failure brings the home page back; the second, at once, the crash page.
    const page = await waitFor(async () => {
      const window = await readWindow(env);
      return shown(window)?.length === 2 && shown(window);
    }, 'the crash page', 60_000);
    assert.deepEqual(page, [['Static', '畫面暫時無法顯示'], ['Button', '重新載入']]);
    assert.deepEqual(loads(), [`navigate ${HOME}`, `navigate ${HOME}`]);
    assert.equal(lastVisible(), 'visible 0');

    // Enter presses the button: the home page loads into the view, shown again.
    await run('xdotool', ['windowactivate', '--sync', id], env);
    await run('xdotool', ['key', 'Return'], env);
    await waitFor(() => loads().length === 3, 'the home page again', 30_000);
    assert.equal(lastVisible(), 'visible 1');
    assert.deepEqual(shown(await readWindow(env)), []);
  });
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
