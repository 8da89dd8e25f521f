// Windows programs under wine for the tests: a display with a wine server of its own, and the
// message a user without the WebView2 runtime meets.
//
// Wine picks its display driver when its server starts, so a test that shows windows starts a
// server on its own display, in a prefix of its own, and ends that server when it is done.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync } from 'node:fs';

import { run, startDisplay, waitFor } from '../program/display.mjs';

export const wine = process.env.FERNWAY_WINE || 'wine';
export const TITLE = '雲杉漫遊記';

// What the program says when the machine has no WebView2 runtime.
export const RUNTIME_MISSING_TEXT =
  '這台電腦尚未安裝 Microsoft Edge WebView2 執行階段（WebView2 Runtime），' +
  '本程式需要它才能顯示畫面。\n\n' +
  '請到 Microsoft 網站 https://developer.microsoft.com/microsoft-edge/webview2/ ' +
  '下載並安裝 WebView2 Runtime，安裝完成後再開啟本程式。';

// Quiet wine without the .NET and browser runtimes it would offer to install, and without
// menu entries written into the Linux desktop.
export function wineEnv(base, prefix = base.WINEPREFIX) {
  const env = {
    ...base,
    WINEDEBUG: '-all',
    WINEDLLOVERRIDES: 'mscoree,mshtml=;winemenubuilder.exe=d',
  };
  if (prefix) env.WINEPREFIX = prefix;
  return env;
}

// Starts Xvfb and openbox; `env` runs wine in `prefix` on that display. stop() ends the wine
// server of the prefix, then the display.
export async function startWineDisplay(prefix) {
  mkdirSync(prefix, { recursive: true });
  const display = await startDisplay();
  const env = wineEnv(display.env, prefix);
  return {
    env,
    async stop() {
      // Killed, and gone: a wine started meanwhile would reach the dying server and hang.
      await run('wineserver', ['-k'], env);
      await run('wineserver', ['-w'], env);
      await display.stop();
    },
  };
}

// Starts `program` (a Windows path or a Unix one) under wine; `exited` resolves with its
// status, `stderr()` tells what it wrote there.
export function startProgram(program, env) {
  const child = spawn(wine, [program], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => (stderr += d));
  return {
    child,
    exited: once(child, 'exit').then(([code]) => code),
    stderr: () => stderr,
    kill() {
      if (child.exitCode === null) child.kill('SIGKILL');
    },
  };
}

// The id of the visible X window titled `title`, once there is one (a new prefix is made on
// the first start, which takes a while).
export function findWindow(title, env, ms = 180_000) {
  return waitFor(async () => {
    const found = await run('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`], env);
    return found.stdout.trim().split('\n').filter(Boolean)[0];
  }, `a window titled ${title}`, ms);
}

// Expects the runtime message from a running program: a message box titled with the product
// name, its text read back, an error icon and one button; presses its default button as a
// user would, and expects the program to end with status 101.
export async function expectRuntimeMessage(running, env, readDialog) {
  const id = await findWindow(TITLE, env);
  const name = await run('xdotool', ['getwindowname', id], env);
  assert.equal(name.stdout.trim(), TITLE);

  const read = await run(wine, [readDialog, TITLE], env);
  assert.equal(read.code, 0, `no dialog box titled ${TITLE}: ${read.stderr}`);
  const dialog = JSON.parse(read.stdout);
  assert.equal(dialog.class, '#32770', 'a message box');
  assert.equal(dialog.title, TITLE);
  const texts = dialog.controls.filter((c) => c.class === 'Static' && !c.picture);
  assert.deepEqual(texts.map((c) => c.text), [RUNTIME_MISSING_TEXT]);
  assert.equal(dialog.controls.filter((c) => c.picture).length, 1, 'an icon beside the text');
  assert.equal(dialog.controls.filter((c) => c.class === 'Button').length, 1, 'one button');

  await run('xdotool', ['windowactivate', '--sync', id], env);
  await run('xdotool', ['key', 'Return'], env);
  assert.equal(await running.exited, 101, running.stderr());
  assert.match(running.stderr(),
    /^fernway: running the application failed: no WebView2 runtime is installed\r?\n$/);
}
