// The Windows program under wine. Wine has no WebView2 runtime, so the program as built meets
// the runtime message. Beside a stand-in loader that plays a runtime with a web view of fakes,
// which writes down what the program asks of it, window `main` opens maximized with its title
// and icon, loads the home page into a web view that fills the client area as it changes, hides
// it when minimised and gives it the keys when activated, meets each way WebView2 can fail
// (a message box and 101 where running cannot go on, the home page or the crash page where the
// web view's processes go), and ends with status 0 when closed, also while WebView2's answers are
// still coming. Without a display every start ends with a running-failed line and status 101.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run, sleep, waitFor } from '../program/display.mjs';
import {
  DOWNLOAD_PAGE, FAILURE_TEXT, TITLE, expectMessageBox, expectRuntimeMessage, findWindow,
  programLines, startProgram, startWineDisplay, wine, wineEnv,
} from './wine.mjs';

const program = process.env.FERNWAY_PROGRAM;
const withRuntime = process.env.FERNWAY_WITH_RUNTIME;
const withoutLoader = process.env.FERNWAY_WITHOUT_LOADER;
const withFixedRuntime = process.env.FERNWAY_WITH_FIXED_RUNTIME;
const readDialog = process.env.FERNWAY_READ_DIALOG;
const recordOpen = process.env.FERNWAY_RECORD_OPEN;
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

// A Unix path as the program sees it under wine (its drive Z: is the root).
const windowsPath = (unix) => `Z:${unix.replaceAll('/', '\\')}`;

// Runs the program beside the stand-in loader playing `runtime`, on `display` (one of its own
// when none is given), and hands `body` its window, the wine environment and the stand-in's log;
// `body` ends with the window closed, and the program must then end with status 0 at once;
// `afterExit` then reads the log to its end.
async function withStandIn(runtime, body,
  { display = null, exe = withRuntime, afterExit = () => {} } = {}) {
  assert.ok(exe, 'the program beside the stand-in loader is named');
  const own = display ? null : await startWineDisplay(prefix);
  const logDir = mkdtempSync(path.join(tmpdir(), 'fernway-webview-'));
  const log = path.join(logDir, 'webview.log');
  const env = { ...(display ?? own).env, FERNWAY_TEST_LOG: log, FERNWAY_TEST_RUNTIME: runtime };
  let running;
  try {
    running = startProgram(exe, env);
    const id = await findWindow(TITLE, env);
    await body({ id, env, running, lines: () => webViewLog(log) });
    // As the close button does: the window manager asks the window to close.
    await run('wmctrl', ['-i', '-c', id], env);
    // A message box would hold the program: it must not wait for anyone.
    const status = await Promise.race([running.exited, sleep(30_000).then(() => 'still running')]);
    assert.equal(status, 0, `30 s after its window closed: ${running.stderr()}`);
    assert.deepEqual(programLines(running.stderr()), []);
    afterExit(webViewLog(log));
  } finally {
    running?.kill();
    await own?.stop();
    rmSync(logDir, { recursive: true, force: true });
  }
}

// The window titled TITLE and its child windows, as the dialog reader reads them.
async function readWindow(env) {
  const read = await run(wine, [readDialog, TITLE], env);
  return read.code === 0 ? JSON.parse(read.stdout) : null;
}
const shownControls = (window) =>
  window?.controls.filter((c) => c.visible).map((c) => [c.class, c.text]);
const CRASH_PAGE = [['Static', '畫面暫時無法顯示'], ['Button', '重新載入']];
const count = (lines, line) => lines.filter((l) => l === line).length;
const loads = (lines) => lines.filter((l) => l.startsWith('navigate '));
const lastVisible = (lines) => lines.filter((l) => l.startsWith('visible ')).at(-1);

// Waits for the crash page in place of the web view: its text and its button, nothing else.
async function expectCrashPage(env) {
  const page = await waitFor(async () => {
    const shown = shownControls(await readWindow(env));
    return shown?.length === 2 && shown;
  }, 'the crash page', 60_000);
  assert.deepEqual(page, CRASH_PAGE);
}

// Enter presses the crash page's button; `loaded` tells when the home page is in again, and the
// crash page is gone then.
async function pressReload(id, env, loaded) {
  await run('xdotool', ['windowactivate', '--sync', id], env);
  await run('xdotool', ['key', 'Return'], env);
  await waitFor(loaded, 'the home page again', 30_000);
  assert.deepEqual(shownControls(await readWindow(env)), []);
}

// A hang fails its own test, named, rather than the whole file at ctest's limit.
const LONG = { timeout: 240_000 };

// The prefix's browser, for the addresses the program opens: the recorder in its place.
async function withRecordedBrowser(env, body) {
  const key = 'HKLM\\Software\\Classes\\https\\shell\\open\\command';
  const dir = mkdtempSync(path.join(tmpdir(), 'fernway-browser-'));
  const saved = path.join(dir, 'saved.reg');
  const opened = path.join(dir, 'opened.log');
  await run(wine, ['reg', 'export', key, windowsPath(saved), '/y'], env);
  try {
    const set = await run(wine, ['reg', 'add', key, '/ve', '/f', '/d',
      `"${windowsPath(recordOpen)}" "%1"`], env);
    assert.equal(set.code, 0, set.stderr);
    await body({ ...env, FERNWAY_TEST_LOG: opened },
      () => (existsSync(opened) ? readFileSync(opened, 'utf8').split('\n').filter(Boolean) : []));
  } finally {
    await run(wine, ['reg', 'import', windowsPath(saved)], env);
    rmSync(dir, { recursive: true, force: true });
  }
}

test('without the WebView2 runtime the program says so, offers the download page, and ends with 101', LONG, async (t) => {
  assert.ok(program && readDialog && recordOpen, 'the program and the test tools are named');
  const display = await startWineDisplay(prefix);
  try {
    await withRecordedBrowser(display.env, async (env, opened) => {
      for (const [answer, key, pages] of [['Yes', 'Return', [DOWNLOAD_PAGE]], ['No', 'n', []]]) {
        await t.test(answer, async () => {
          const before = opened().length;
          const running = startProgram(program, env);
          try {
            await expectRuntimeMessage(running, env, readDialog, key);
            // The browser is a program of its own: it may write a moment after ours ended.
            if (pages.length) await waitFor(() => opened().length > before, 'the browser', 30_000);
            else await sleep(2000);
            assert.deepEqual(opened().slice(before), pages.map((page) => `opened ${page}`));
          } finally {
            running.kill();
          }
        });
      }
    });
  } finally {
    await display.stop();
  }
});

test('every failure once running is shown in a message box, then the program ends with 101', { timeout: 480_000 }, async (t) => {
  const display = await startWineDisplay(prefix);
  const hex = (code) => `0x${code.toString(16).toUpperCase().padStart(8, '0')}\\b`;
  const rows = [
    { name: 'the loader missing beside the program', program: withoutLoader, kind: 'missingFile',
      cause: /cannot load WebView2Loader\.dll: .+/ },
    { name: 'the environment refused three times', runtime: 'environment-fails', kind: 'webView',
      cause: new RegExp(`cannot start the WebView2 runtime: ${hex(0x800705b4)}`), environments: 3 },
    // What only the player can change: asked once, and advice of its own.
    { name: 'the profile folder not writable', runtime: 'profile-denied', kind: 'profileFolder',
      cause: new RegExp('cannot write the profile folder [A-Z]:\\\\.+\\\\com\\.quillo\\.fernway: ' +
        hex(0x80070005)),
      environments: 1 },
    { name: 'another copy with other settings', runtime: 'other-settings', kind: 'otherSettings',
      cause: new RegExp(`cannot start the WebView2 runtime: ${hex(0x8007139f)}`), environments: 1 },
    { name: 'no controller', runtime: 'controller-fails', kind: 'webView',
      cause: new RegExp(`cannot make the web view: ${hex(0x80070032)}`), environments: 1 },
    { name: 'the page bridge not added', runtime: 'bridge-fails', kind: 'webView',
      cause: new RegExp(`cannot add the page bridge: ${hex(0x80004005)}`), environments: 1 },
  ];
  try {
    for (const row of rows) {
      await t.test(row.name, async () => {
        const logDir = mkdtempSync(path.join(tmpdir(), 'fernway-webview-'));
        const log = path.join(logDir, 'webview.log');
        const env = { ...display.env, FERNWAY_TEST_LOG: log, FERNWAY_TEST_RUNTIME: row.runtime ?? '' };
        const running = startProgram(row.program ?? withRuntime, env);
        try {
          const text = await expectMessageBox(running, env, readDialog, {
            text: /\n/, cause: row.cause,
          });
          // The player's line, then the technical cause on a second line.
          const [player, technical, ...rest] = text.split('\n');
          assert.equal(player, FAILURE_TEXT[row.kind]);
          assert.match(technical, new RegExp(`^（技術資訊：${row.cause.source}[^）]*）$`));
          assert.deepEqual(rest, []);
          if (row.environments) assert.equal(count(webViewLog(log), 'environment'), row.environments);
        } finally {
          running.kill();
          rmSync(logDir, { recursive: true, force: true });
        }
      });
    }
  } finally {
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

test('minimised the page is hidden, restored it shows again, and every activation gives it the keys', LONG, async () => {
  await withStandIn('installed', async ({ id, env, lines }) => {
    await waitFor(() => lines().includes(`navigate ${HOME}`), 'the home page', 30_000);
    await run('xdotool', ['windowactivate', '--sync', id], env);
    await waitFor(() => lines().includes('focus'), 'the page to have the keys', 30_000);

    await run('xdotool', ['windowminimize', '--sync', id], env);
    await waitFor(() => lastVisible(lines()) === 'visible 0', 'the view hidden', 30_000);

    let focused = count(lines(), 'focus');
    await run('xdotool', ['windowactivate', '--sync', id], env);
    await waitFor(() => lastVisible(lines()) === 'visible 1', 'the view shown again', 30_000);
    await waitFor(() => count(lines(), 'focus') > focused, 'the keys after restoring', 30_000);

    // Another window takes the focus (as after Alt+Tab), then the program's window again.
    const other = spawn('xmessage', ['-name', 'other', 'other window'], { env, stdio: 'ignore' });
    try {
      const otherId = await waitFor(async () => (await run('xdotool',
        ['search', '--onlyvisible', '--name', '^other$'], env)).stdout.trim().split('\n')[0],
      'the other window', 30_000);
      await run('xdotool', ['windowactivate', '--sync', otherId], env);
      focused = count(lines(), 'focus');
      await run('xdotool', ['windowactivate', '--sync', id], env);
      await waitFor(() => count(lines(), 'focus') > focused, 'the keys after another window', 30_000);
      assert.equal(lastVisible(lines()), 'visible 1');
    } finally {
      other.kill();
    }
  });
});

test('a page process that keeps exiting leaves the crash page, whose button loads home again', LONG, async () => {
  await withStandIn('crashing', async ({ id, env, lines }) => {
    // The first failure brings the home page back; the second, at once, the crash page.
    await expectCrashPage(env);
    assert.deepEqual(loads(lines()), [`navigate ${HOME}`, `navigate ${HOME}`]);
    assert.equal(lastVisible(lines()), 'visible 0');

    // The home page loads into the view, shown again.
    await pressReload(id, env, () => loads(lines()).length === 3);
    assert.equal(lastVisible(lines()), 'visible 1');
  });
});

test('a page that stops answering is given a while, then loaded home again', LONG, async () => {
  await withStandIn('unresponsive', async ({ env, lines }) => {
    await waitFor(() => loads(lines()).length === 1, 'the home page', 30_000);
    const first = Date.now();
    // Reported every second; before the program's patience runs out, nothing changes.
    await waitFor(() => loads(lines()).length === 2, 'the home page again', 60_000);
    assert.ok(Date.now() - first >= 10_000, `reloaded after ${Date.now() - first} ms of reports`);
    assert.deepEqual(shownControls(await readWindow(env)), []);
  });
});

test('a browser process that exits makes the web view again; twice, the crash page, then home', LONG, async () => {
  await withStandIn('browser-exits', async ({ id, env, lines }) => {
    await expectCrashPage(env);
    assert.equal(count(lines(), 'environment'), 2);
    assert.equal(count(lines(), 'controller'), 2);
    assert.deepEqual(loads(lines()), [`navigate ${HOME}`, `navigate ${HOME}`]);

    // The home page in a third web view.
    await pressReload(id, env, () => loads(lines()).length === 3);
    assert.equal(count(lines(), 'controller'), 3);
  });
});

test('a page still stuck after the home page loads gets a new web view, with the home page', LONG, async () => {
  await withStandIn('stays-unresponsive', async ({ env, lines }) => {
    await waitFor(() => loads(lines()).length === 2, 'the home page again', 60_000);
    const reloaded = Date.now();
    assert.equal(count(lines(), 'controller'), 1);
    await waitFor(() => count(lines(), 'controller') === 2, 'a new web view', 60_000);
    const after = Date.now() - reloaded;
    assert.ok(after >= 8_000, `made anew ${after} ms after the reload`);
    await waitFor(() => loads(lines()).length === 3, 'the home page in it', 30_000);
    assert.equal(loads(lines()).at(-1), `navigate ${HOME}`);
    assert.equal(count(lines(), 'environment'), 2);
    assert.deepEqual(shownControls(await readWindow(env)), []);
  });
});

test('beside a fixed-version runtime the program uses it; without one, the installed runtime', LONG, async (t) => {
  assert.ok(withFixedRuntime, 'FERNWAY_WITH_FIXED_RUNTIME names the program by a fixed runtime');
  const display = await startWineDisplay(prefix);
  const fixed = windowsPath(path.join(path.dirname(withFixedRuntime), 'WebView2Runtime'));
  try {
    for (const [name, exe, asked] of [
      // The fixed runtime is asked whether it has a version before it is taken.
      ['fixed', withFixedRuntime, [`version ${fixed}`, `version ${fixed}`, `environment ${fixed}`]],
      ['installed', withRuntime, ['version', 'environment']],
    ]) {
      await t.test(name, async () => {
        await withStandIn('installed', async ({ lines }) => {
          await waitFor(() => loads(lines()).length === 1, 'the home page', 30_000);
          assert.deepEqual(lines().filter((l) => /^(version|environment)\b/.test(l)),
            [...asked, 'environment made']);
        }, { display, exe });
      });
    }
  } finally {
    await display.stop();
  }
});

test('the environment refused once is asked for again', LONG, async () => {
  await withStandIn('environment-fails-once', async ({ lines }) => {
    await waitFor(() => loads(lines()).length === 1, 'the home page', 30_000);
    assert.equal(count(lines(), 'environment'), 2);
  });
});

// WebView2 answers what it was asked even when the window has gone meanwhile: the stand-in then
// answers at once, after the window, and the program lets each answer go.
test('the window closed while WebView2 is starting ends the program with 0, whatever answers after', LONG, async (t) => {
  const display = await startWineDisplay(prefix);
  const rows = [
    { name: 'the environment coming', runtime: 'slow-start', asked: 'environment',
      after: ['environment made'] },
    { name: 'the controller coming', runtime: 'slow-controller', asked: 'environment made',
      after: ['controller aborted'] },
  ];
  try {
    for (const row of rows) {
      await t.test(row.name, async () => {
        await withStandIn(row.runtime, async ({ lines }) => {
          // The window shows before it asks; it closes while the answer is coming.
          await waitFor(() => lines().includes(row.asked), row.asked, 30_000);
        }, {
          display,
          afterExit: (lines) => {
            const late = lines.slice(lines.indexOf(row.asked) + 1);
            assert.deepEqual(late, row.after, 'what the stand-in answered after the window');
          },
        });
      });
    }
  } finally {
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
      const line = new RegExp(`^fernway: running the application failed: ${cause.source}$`);
      const lines = programLines(result.stderr);
      assert.equal(lines.length, 1, result.stderr);
      assert.match(lines[0], line);
    });
  }
});
