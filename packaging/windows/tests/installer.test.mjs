// The Windows installer under wine, in a new prefix of its own: a silent install puts the
// program, its loader and the loader's licence under Program Files, a Start-menu shortcut and
// an entry among the installed programs; the installed program starts (and, wine having no
// WebView2 runtime, says so); a silent uninstall then leaves nothing of the program behind.
//
// The test installer is the same installer packing the stand-in loader, which plays a runtime:
// with it the runtime check finds one, and the installed program opens its window. Every run
// writes down in its log what it found and did.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run, waitFor } from '../../../host/tests/program/display.mjs';
import {
  TITLE, expectRuntimeMessage, startProgram, startWineDisplay, wine,
} from '../../../host/tests/win32/wine.mjs';

const setup = process.env.FERNWAY_SETUP;
const testSetup = process.env.FERNWAY_TEST_SETUP;
const program = process.env.FERNWAY_PROGRAM;
const loader = process.env.FERNWAY_SDK_LOADER;
const testLoader = process.env.FERNWAY_TEST_LOADER;
const readDialog = process.env.FERNWAY_READ_DIALOG;

const PUBLISHER = '碧溪鄉公所';
const VERSION = '1.0.1';
const UNINSTALL_KEY = 'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\com.quillo.fernway';
const INSTALLED = ['WebView2Loader.LICENSE.txt', 'WebView2Loader.dll', 'fernway.exe', 'uninstall.exe'];

// Every file and folder of the prefix's drive C, relative to it.
function listTree(root, from = root, found = []) {
  for (const entry of readdirSync(from, { withFileTypes: true })) {
    const full = path.join(from, entry.name);
    found.push(path.relative(root, full));
    if (entry.isDirectory() && !entry.isSymbolicLink()) listTree(root, full, found);
  }
  return found.sort();
}

// A key as `reg export` writes it (UTF-16 with a byte-order mark): value name → value.
function parseRegExport(bytes) {
  const text = bytes.toString('utf16le').replace(/^\uFEFF/, '');
  const values = {};
  for (const line of text.split(/\r?\n/)) {
    const string = line.match(/^"([^"]+)"="((?:[^"\\]|\\.)*)"$/);
    if (string) values[string[1]] = string[2].replace(/\\(.)/g, '$1');
    const dword = line.match(/^"([^"]+)"=dword:([0-9a-f]{8})$/);
    if (dword) values[dword[1]] = Number.parseInt(dword[2], 16);
  }
  return values;
}

// Wine keeps characters outside ASCII in its registry files as \xHHHH.
const wineRegText = (text) =>
  [...text].map((c) => (c.codePointAt(0) < 0x80 ? c : `\\x${c.codePointAt(0).toString(16)}`)).join('');

const utf16 = (text) => Buffer.from(text, 'utf16le');

// The log of the installer and the uninstaller, in the Temp folder of the user who ran them:
// UTF-16 with one byte-order mark, each line "DATE TIME setup|uninstall VERSION: text" ending in
// CR LF. Returns the lines as "setup: text".
function readLog(driveC) {
  const users = path.join(driveC, 'users');
  const [file] = readdirSync(users)
    .map((user) => path.join(users, user, 'Temp', 'fernway-setup.log'))
    .filter((candidate) => statSync(candidate, { throwIfNoEntry: false }));
  if (!file) return [];
  const bytes = readFileSync(file);
  assert.equal(bytes.readUInt16LE(0), 0xfeff, 'the log starts with a byte-order mark');
  const text = bytes.subarray(2).toString('utf16le');
  assert.ok(!text.includes('\uFEFF'), 'one byte-order mark, however often the log is added to');
  assert.ok(text.endsWith('\r\n'), text);
  return text.slice(0, -2).split('\r\n').map((line) => {
    const parts = line.match(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (setup|uninstall) (\S+): (.+)$/);
    assert.ok(parts, `a log line: ${line}`);
    assert.equal(parts[2], VERSION);
    return `${parts[1]}: ${parts[3]}`;
  });
}

// The visible X windows whose name matches `pattern`, with their names.
async function windowsNamed(pattern, env) {
  const found = await run('xdotool', ['search', '--onlyvisible', '--name', pattern], env);
  const ids = found.stdout.trim().split('\n').filter(Boolean);
  return Promise.all(ids.map(async (id) => {
    const name = await run('xdotool', ['getwindowname', id], env);
    return { id, name: name.stdout.replace(/\n$/, '') };
  }));
}

// A window named like `pattern` (not one of `except`) showing a control with `text`: its X id
// and what the dialog reader read from it; null if there is none.
async function findText(pattern, text, env, except = []) {
  for (const { id, name } of await windowsNamed(pattern, env)) {
    if (except.includes(id)) continue;
    const read = await run(wine, [readDialog, name], env);
    if (read.code !== 0) continue;
    const dialog = JSON.parse(read.stdout);
    if (dialog.controls.some((c) => c.visible && c.text === text)) return { id, dialog };
  }
  return null;
}

const waitForText = (pattern, text, env) =>
  waitFor(() => findText(pattern, text, env), `a window named ${pattern} showing ${text}`);

// Presses `key` in the window with X id `id`, as the player would, until `done()` gives
// something, and returns that. Wine may drop a key that comes just as its window is
// activated: the key is pressed again when nothing has come of it for a while.
function pressUntil(id, key, env, done, what) {
  return waitFor(async () => {
    const already = await done();
    if (already) return already;
    // Bounded: activating a window that is gone, or that a dialog of its own covers, may
    // never be confirmed; and the key then goes nowhere else.
    const activated = await run('timeout', ['5', 'xdotool', 'windowactivate', '--sync', id], env);
    if (activated.code === 0) await run('xdotool', ['key', key], env);
    return waitFor(done, what, 2000).catch(() => null);
  }, what);
}

// A hang fails its own test, named, rather than the whole file at its limit.
const LONG = { timeout: 120_000 };

const SETUP_WINDOW = `^${TITLE} 安裝 ?$`;

test('silent install, the installed program, silent uninstall', { timeout: 540_000 }, async (t) => {
  assert.ok(setup && testSetup && program && loader && testLoader && readDialog,
    'the installers and their parts are named');
  const prefix = mkdtempSync(path.join(tmpdir(), 'fernway-installer-'));
  const display = await startWineDisplay(prefix);
  // Unix paths and arguments with Chinese in them reach wine as UTF-8.
  const env = { ...display.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' };
  const driveC = path.join(prefix, 'drive_c');
  const programs = path.join(driveC, 'ProgramData/Microsoft/Windows/Start Menu/Programs');
  const copies = [];  // every program started here, killed at the end if still running
  try {
    const booted = await run('wineboot', ['-i'], env);
    assert.equal(booted.code, 0, booted.stderr);
    await run('wineserver', ['-w'], env);
    const before = listTree(driveC);
    // The log's lines written since the last look.
    let seen = 0;
    const newLogLines = () => {
      const lines = readLog(driveC);
      const fresh = lines.slice(seen);
      seen = lines.length;
      return fresh;
    };

    let installDir;
    let location;
    await t.test('a silent install puts the program under Program Files', async () => {
      const installed = await run(wine, [setup, '/S'], env);
      assert.equal(installed.code, 0, installed.stderr);
      installDir = path.join(driveC, 'Program Files', TITLE);
      assert.deepEqual(readdirSync(installDir).sort(), INSTALLED);
      assert.ok(readFileSync(path.join(installDir, 'fernway.exe')).equals(readFileSync(program)));
      assert.ok(readFileSync(path.join(installDir, 'WebView2Loader.dll')).equals(readFileSync(loader)));
      assert.match(readFileSync(path.join(installDir, 'WebView2Loader.LICENSE.txt'), 'utf8'),
        /Copyright \(C\) Microsoft Corporation/);
      // Wine has no WebView2 runtime: the SDK's loader answers "file not found".
      assert.deepEqual(newLogLines(), [
        `setup: installing into C:\\Program Files\\${TITLE}`,
        'setup: no WebView2 runtime (the loader answered 0x80070002)',
        'setup: installed',
      ]);
    });

    await t.test('the installed programs list the program with its publisher, version and icon', async () => {
      const file = path.join(prefix, 'uninstall-entry.reg');
      const exported = await run(wine, ['reg', 'export', UNINSTALL_KEY, file, '/y'], env);
      assert.equal(exported.code, 0, exported.stderr);
      const entry = parseRegExport(readFileSync(file));
      location = `C:\\Program Files\\${TITLE}`;
      const { EstimatedSize: size, ...strings } = entry;
      assert.deepEqual(strings, {
        DisplayName: TITLE,
        DisplayVersion: VERSION,
        Publisher: PUBLISHER,
        DisplayIcon: `${location}\\fernway.exe,0`,
        InstallLocation: location,
        UninstallString: `"${location}\\uninstall.exe"`,
        QuietUninstallString: `"${location}\\uninstall.exe" /S`,
        NoModify: 1,
        NoRepair: 1,
      });
      // In KiB: what the installed files take, rounded down.
      const bytes = INSTALLED.reduce((sum, name) => sum + statSync(path.join(installDir, name)).size, 0);
      assert.equal(size, Math.floor(bytes / 1024));
    });

    await t.test('the Start menu has a shortcut to the program', () => {
      const shortcut = readFileSync(path.join(programs, `${TITLE}.lnk`));
      assert.equal(shortcut.readUInt32LE(0), 0x4c, 'a shell link');
      assert.ok(shortcut.includes(utf16(location)), 'starts in the install folder');
      assert.ok(shortcut.includes(utf16('fernway.exe')), 'points at the program');
    });

    await t.test('the installed program starts, to the runtime message', async () => {
      const running = startProgram(`${location}\\fernway.exe`, env);
      try {
        await expectRuntimeMessage(running, env, readDialog);
      } finally {
        running.kill();
      }
    });

    await t.test('the test installer finds a runtime, and its finish page starts the program', LONG, async () => {
      const installer = startProgram(testSetup, env);
      copies.push(installer);
      const welcome = await waitForText(SETUP_WINDOW, '下一步(&N) >', env);
      // Next, then Install: the stand-in plays a runtime, so no runtime message comes between
      // the pages, and the finish page's box is ticked.
      const finish = await pressUntil(welcome.id, 'Return', env,
        () => findText(SETUP_WINDOW, '完成(&F)', env), 'the finish page');
      assert.ok(finish.dialog.controls.some((c) => c.visible && c.text === `執行 ${TITLE}(&R)`));
      await pressUntil(finish.id, 'Return', env, () => installer.child.exitCode !== null,
        'the installer to end');
      assert.equal(await installer.exited, 0, installer.stderr());
      const started = await waitFor(async () => {
        const read = await run(wine, [readDialog, TITLE], env);
        return read.code === 0 && JSON.parse(read.stdout);
      }, 'the program started by the finish page');
      assert.equal(started.class, 'fernway.main', 'window main of the program');
      assert.ok(readFileSync(path.join(installDir, 'WebView2Loader.dll')).equals(readFileSync(testLoader)));
      assert.deepEqual(newLogLines(), [
        `setup: installing into C:\\Program Files\\${TITLE}`,
        'setup: WebView2 runtime found: 131.0.2903.40',
        'setup: installed',
        'setup: started fernway.exe through explorer.exe',
      ]);
      // Closed as its close button would, and gone before the uninstall.
      const [main] = await windowsNamed(`^${TITLE}$`, env);
      await run('wmctrl', ['-i', '-c', main.id], env);
      await run('wineserver', ['-w'], env);
    });

    await t.test('a silent uninstall leaves no file, folder, shortcut or registry entry', async () => {
      const removed = await run(wine, [`${location}\\uninstall.exe`, '/S'], env);
      assert.equal(removed.code, 0, removed.stderr);
      // The uninstaller goes on from a copy of itself in the user's Temp folder: wait for it
      // and for the server to write the registry out.
      await run('wineserver', ['-w'], env);
      assert.deepEqual(newLogLines(), [`uninstall: uninstalled from C:\\Program Files\\${TITLE}`]);
      const query = await run(wine, ['reg', 'query', UNINSTALL_KEY], env);
      assert.notEqual(query.code, 0, 'the uninstall entry is gone');
      await run('wineserver', ['-w'], env);
      for (const hive of ['system.reg', 'user.reg']) {
        const text = readFileSync(path.join(prefix, hive), 'utf8');
        for (const trace of ['com.quillo.fernway', 'fernway.exe', TITLE, PUBLISHER]) {
          assert.ok(!text.includes(wineRegText(trace)), `${hive} still names ${trace}`);
        }
      }
      // That copy is deleted when Windows restarts (wineboot -r stands in for the restart);
      // its empty folder is all the uninstaller leaves, as every NSIS uninstaller does, beside
      // the log.
      await run('wineboot', ['-r'], env);
      await run('wineserver', ['-w'], env);
      const left = listTree(driveC).filter((p) => !before.includes(p));
      assert.equal(left.length, 2, left.join('\n'));
      assert.match(left[0], /^users\/[^/]+\/Temp\/fernway-setup\.log$/);
      assert.match(left[1], /^users\/[^/]+\/Temp\/~nsu[0-9A-Za-z]*\.tmp$/);
      assert.deepEqual(readdirSync(path.join(driveC, left[1])), []);
      const gone = before.filter((p) => !listTree(driveC).includes(p));
      assert.deepEqual(gone, []);
    });
  } finally {
    for (const running of copies) running.kill();
    await display.stop();
    rmSync(prefix, { recursive: true, force: true });
  }
});
