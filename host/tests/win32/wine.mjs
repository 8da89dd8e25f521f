// Windows programs under wine for the tests: a display with a wine server of its own, and the
// message a user without the WebView2 runtime meets.
//
// Wine picks its display driver when its server starts, so a test that shows windows starts a
// server on its own display, in a prefix of its own, and ends that server when it is done.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdirSync } from 'node:fs';

import { run, sleep, startDisplay, waitFor } from '../program/display.mjs';
import { PRODUCT_NAME } from '../identity.mjs';

export const wine = process.env.FERNWAY_WINE || 'wine';
export const TITLE = PRODUCT_NAME;

// What the program says when the machine has no WebView2 runtime, and the page it offers.
export const DOWNLOAD_PAGE = 'https://developer.microsoft.com/microsoft-edge/webview2/';
export const RUNTIME_MISSING_TEXT =
  '這台電腦尚未安裝 Microsoft Edge WebView2 執行階段（WebView2 Runtime），' +
  '本程式需要它才能顯示畫面。\n\n' +
  `請到 Microsoft 網站 ${DOWNLOAD_PAGE} ` +
  '下載並安裝 WebView2 Runtime，安裝完成後再開啟本程式。\n\n' +
  '要現在用瀏覽器開啟這個下載網頁嗎？';

// The message box of a failure after start-up: the player's line for its kind, then the
// technical cause.
export const FAILURE_TEXT = {
  missingFile: '本程式無法啟動：程式的檔案不見了或已經損壞，請重新安裝本程式後再開啟。',
  webView: '本程式無法啟動：顯示畫面用的 Microsoft Edge WebView2 沒有順利開啟。' +
    '請重新開機後再試一次；如果還是不行，請更新或重新安裝 WebView2 Runtime。',
  profileFolder: '本程式無法啟動：它存放資料的資料夾無法寫入。' +
    '請確認磁碟還有空間、這個資料夾不是唯讀；如果還是不行，請洽電腦的管理人員。',
  otherSettings: '本程式無法啟動：另一個已經開啟的本程式用了不同的設定，兩者無法同時執行。' +
    '請先關閉所有開啟中的本程式視窗，再開啟一次。',
};

// The program's own lines on standard error. Wine writes there too (a new prefix announces
// itself, a missing helper is named), and none of that is the program's.
export const programLines = (stderr) => stderr.split(/\r?\n/).filter((l) => l.startsWith('fernway:'));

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
  // Wine's own services start with the first program of a server, and inherit its standard
  // output: started by a test's short command, they would keep its pipe open until the server
  // ends, and the command would never seem to finish. Started here, they hold no pipe.
  const boot = spawn('wineboot', [], { env, stdio: 'ignore' });
  await once(boot, 'exit');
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

// Expects a message box from a running program: titled with the product name, an error icon,
// `buttons` buttons, and a text that `text` (a string or a pattern) matches, read back; presses
// `key` (Return: the default button) as a user would, and expects the program to end with
// status 101 after writing the running-failed line for `cause` (a pattern). Returns the box's
// text.
export async function expectMessageBox(running, env, readDialog,
  { text, cause, buttons = 1, key = 'Return' }) {
  // Something is shown first (window `main`, or the box at once).
  await findWindow(TITLE, env);
  // Window `main` may still be there for a moment: the box is the one of a dialog's class.
  const dialog = await waitFor(async () => {
    const read = await run(wine, [readDialog, TITLE], env);
    if (read.code !== 0) return null;
    const window = JSON.parse(read.stdout);
    return window.class === '#32770' && window;
  }, `a message box titled ${TITLE}`, 60_000);
  const id = await findWindow(TITLE, env);
  assert.equal(dialog.title, TITLE);
  const texts = dialog.controls.filter((c) => c.class === 'Static' && !c.picture).map((c) => c.text);
  assert.equal(texts.length, 1, texts.join(' | '));
  if (typeof text === 'string') assert.equal(texts[0], text);
  else assert.match(texts[0], text);
  assert.equal(dialog.controls.filter((c) => c.picture).length, 1, 'an icon beside the text');
  assert.equal(dialog.controls.filter((c) => c.class === 'Button').length, buttons, 'its buttons');

  // Wine may take a key that comes just as the box is activated for nothing: pressed again
  // until the box is gone.
  const exited = running.exited.then(() => true);
  await waitFor(async () => {
    await run('xdotool', ['windowactivate', '--sync', id], env);
    await run('xdotool', ['key', key], env);
    return Promise.race([exited, sleep(2000).then(() => false)]);
  }, 'the message box to go', 60_000);
  assert.equal(await running.exited, 101, running.stderr());
  const lines = programLines(running.stderr());
  assert.equal(lines.length, 1, running.stderr());
  assert.match(lines[0], new RegExp(`^fernway: running the application failed: ${cause.source}`));
  return texts[0];
}

// The message of a machine without the WebView2 runtime, answered with `key`: n for No, Return
// for Yes (the default button: the download page opens in the prefix's browser).
export function expectRuntimeMessage(running, env, readDialog, key = 'n') {
  return expectMessageBox(running, env, readDialog,
    { text: RUNTIME_MISSING_TEXT, cause: /no WebView2 runtime is installed$/, buttons: 2, key });
}
