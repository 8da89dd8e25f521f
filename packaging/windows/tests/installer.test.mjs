// The Windows installer under wine, in a new prefix of its own: a silent install puts the
// program, its loader and the loader's licence under Program Files, a Start-menu shortcut and
// an entry among the installed programs; the installed program starts (and, wine having no
// WebView2 runtime, says so); a silent uninstall then leaves nothing of the program behind.
//
// The test installer is the same installer packing the stand-in loader, which plays a runtime:
// with it the runtime check finds one, and the installed program opens its window and stays.
// A running copy is met at install and at uninstall, by the player (asked in a message box) and
// by silent runs (which close it, or stop when they cannot). Every run writes down in its log
// what it found and did.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run, waitFor } from '../../../host/tests/program/display.mjs';
import {
  TITLE, expectRuntimeMessage, findWindow, startProgram, startWineDisplay, wine,
} from '../../../host/tests/win32/wine.mjs';
import { findText, pressUntil, waitForText, windowsNamed } from './dialogs.mjs';
import { exportKey, listTree, readLog, setWindowsVersion, wineRegText } from './wine-prefix.mjs';
import { IDENTIFIER, PUBLISHER, SETUP_KEY, VERSION, built } from './installers.mjs';

const { setup, testSetup, program, loader, testLoader, readDialog, notices, msi } = built;
const UNINSTALL_KEY = SETUP_KEY;

const INSTALLED = ['THIRD-PARTY-NOTICES.txt', 'WebView2Loader.dll', 'fernway.exe', 'uninstall.exe'];
const DOWNLOAD_PAGE = 'https://developer.microsoft.com/microsoft-edge/webview2/';
// What the installer asks where it finds no runtime.
const runtimeOffer = `${TITLE} 已安裝完成，但這台電腦尚未安裝 Microsoft Edge WebView2 執行階段（WebView2 Runtime），` +
  '沒有它就無法開啟遊戲。\r\n\r\n' +
  `要現在開啟 Microsoft 的下載網頁（${DOWNLOAD_PAGE}）嗎？請在網頁上下載並安裝 WebView2 Runtime，` +
  `安裝完成後就能從「開始」功能表開啟 ${TITLE}。`;

const utf16 = (text) => Buffer.from(text, 'utf16le');

// What the installer asks when the program runs ("安裝" or "解除安裝" for `doing`).
const runningQuestion = (doing) =>
  `${TITLE} 正在執行中，必須先關閉才能${doing}。\r\n\r\n` +
  `請關閉遊戲視窗後按「重試」。如果這台電腦還有其他使用者登入，也請他們先關閉 ${TITLE}。\r\n\r\n` +
  `按「取消」則不${doing}，電腦上的一切維持原狀。`;

// A hang fails its own test, named, rather than the whole file at its limit.
const LONG = { timeout: 120_000 };

const SETUP_WINDOW = `^${TITLE} 安裝 ?$`;
const UNINSTALL_WINDOW = `^${TITLE} 解除安裝 ?$`;
// The installer's message boxes are titled with its own name alone.
const SETUP_BOX = `^${TITLE} 安裝$`;
const UNINSTALL_BOX = `^${TITLE} 解除安裝$`;

test('silent install, the installed program, silent uninstall', { timeout: 540_000 }, async (t) => {
  assert.ok(setup && testSetup && program && loader && testLoader && readDialog && notices && msi,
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
    await setWindowsVersion('win10', env);
    const before = listTree(driveC);
    // The log's lines written since the last look.
    let seen = 0;
    const newLogLines = () => {
      const lines = readLog(driveC);
      const fresh = lines.slice(seen);
      seen = lines.length;
      return fresh;
    };
    const installedFile = (name) => readFileSync(path.join(installDir, name));
    const startCopy = () => {
      const running = startProgram(`${location}\\fernway.exe`, env);
      copies.push(running);
      return running;
    };

    let installDir;
    let location;
    await t.test('a silent install puts the program under Program Files, and says the runtime is missing', async () => {
      const installed = await run(wine, [setup, '/S'], env);
      assert.equal(installed.code, 3, installed.stderr);
      installDir = path.join(driveC, 'Program Files', TITLE);
      assert.deepEqual(readdirSync(installDir).sort(), INSTALLED);
      assert.ok(readFileSync(path.join(installDir, 'fernway.exe')).equals(readFileSync(program)));
      assert.ok(readFileSync(path.join(installDir, 'WebView2Loader.dll')).equals(readFileSync(loader)));
      const installedNotices = readFileSync(path.join(installDir, 'THIRD-PARTY-NOTICES.txt'));
      assert.ok(installedNotices.equals(readFileSync(notices)));
      // What the program contains, each named: the pages' libraries, Brotli, the mingw-w64
      // runtime, and the loader's licence.
      const text = installedNotices.toString('utf8');
      assert.ok(text.startsWith(`\uFEFF${TITLE} (fernway) by quillo.\r\n`), text.slice(0, 80));
      assert.ok(!/[^\r]\n/.test(text), 'CR LF line ends throughout');
      for (const notice of [/^phaser 3\.80\.1 \(MIT\)\r$/m, /^phaser3-rex-plugins [\d.]+ \(MIT\)\r$/m,
        /^normalize\.css 8\.[\d.]+ \(MIT\)\r$/m, /^Brotli \(MIT\), compiled into fernway\.exe\r$/m,
        /^The mingw-w64 runtime, compiled into fernway\.exe\r$/m, /winpthreads/,
        /^Microsoft Edge WebView2 loader, WebView2Loader\.dll\r\n\r\nCopyright \(C\) Microsoft Corporation/m]) {
        assert.match(text, notice);
      }
      // Wine has no WebView2 runtime: the SDK's loader answers "file not found".
      assert.deepEqual(newLogLines(), [
        `setup: installing into C:\\Program Files\\${TITLE}`,
        `setup: no WebView2 runtime (the loader answered 0x80070002); it is offered at ${DOWNLOAD_PAGE}`,
        'setup: installed, without a WebView2 runtime: exit status 3',
      ]);
    });

    await t.test('the MSI package refuses to install beside it and changes nothing', async () => {
      const filesBefore = listTree(driveC);
      const refused = await run(wine, ['msiexec', '/i', msi, '/qn'], env);
      await run('wineserver', ['-w'], env);
      // ERROR_INSTALL_FAILURE (1603), in the 8 bits of a process's status on Linux.
      assert.equal(refused.code, 1603 & 0xff, refused.stderr);
      assert.deepEqual(listTree(driveC).filter((p) => !filesBefore.includes(p) && p !== 'windows/Installer'), []);
      const products = await exportKey('HKLM\\Software\\Classes\\Installer\\Products', env, prefix);
      assert.ok(!Object.values(products).some((values) => values.ProductName === TITLE));
    });

    await t.test('without a runtime the player is offered the download page', LONG, async () => {
      const installer = startProgram(setup, env);
      copies.push(installer);
      const welcome = await waitForText(SETUP_WINDOW, '下一步(&N) >', env);
      // Next, then Install: the installer finds no runtime and asks.
      const offer = await pressUntil(welcome.id, 'Return', env,
        () => findText(SETUP_BOX, runtimeOffer, env), 'the offer of the download page');
      // Yes and No, in the system's language (wine's here).
      assert.equal(offer.dialog.controls.filter((c) => c.class === 'Button').length, 2, 'yes, no');
      // No (its key in either language): the page is not opened, and the finish page leaves the game unstarted.
      const finish = await pressUntil(offer.id, 'n', env,
        () => findText(SETUP_WINDOW, '完成(&F)', env), 'the finish page');
      await pressUntil(finish.id, 'Return', env, () => installer.child.exitCode !== null,
        'the installer to end');
      assert.equal(await installer.exited, 3, installer.stderr());
      assert.deepEqual(newLogLines(), [
        `setup: installing into C:\\Program Files\\${TITLE}`,
        `setup: no WebView2 runtime (the loader answered 0x80070002); it is offered at ${DOWNLOAD_PAGE}`,
        'setup: installed, without a WebView2 runtime: exit status 3',
      ]);
      assert.deepEqual(await windowsNamed(`^${TITLE}$`, env), [], 'the game was not started');
    });

    await t.test('the installed programs list the program with its publisher, version and icon', async () => {
      const [entry] = Object.values(await exportKey(UNINSTALL_KEY, env, prefix));
      assert.ok(entry, 'the uninstall entry is there');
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

    await t.test('the installed program starts, to the runtime message, which no silent install closes', LONG, async () => {
      const running = startCopy();
      await findWindow(TITLE, env);
      // The message is no window of the program's own: the silent install waits for the
      // program to end, then stops, having replaced nothing.
      const installed = await run(wine, [testSetup, '/S'], env);
      assert.equal(installed.code, 2, installed.stderr);
      assert.deepEqual(newLogLines(), [
        'setup: fernway.exe is running, with no window here to close: waiting for it to end',
        'setup: fernway.exe is still running after 10 s: nothing changed, exit status 2',
      ]);
      assert.ok(installedFile('WebView2Loader.dll').equals(readFileSync(loader)));
      await expectRuntimeMessage(running, env, readDialog);
    });

    await t.test('the player is asked to close the program, and the finish page starts it', LONG, async () => {
      // Still the SDK's loader: the program shows the runtime message, and the installer only
      // sees that its program file is in use.
      const running = startCopy();
      await findWindow(TITLE, env);
      const installer = startProgram(testSetup, env);
      copies.push(installer);
      const welcome = await waitForText(SETUP_WINDOW, '下一步(&N) >', env);
      // Next, then Install: the installer finds the program running and asks.
      const question = runningQuestion('安裝');
      const asked = await pressUntil(welcome.id, 'Return', env,
        () => findText(SETUP_BOX, question, env), 'the question');
      assert.equal(asked.dialog.controls.filter((c) => c.class === 'Button').length, 2, 'retry, cancel');
      // Retry while it still runs: asked again, in a new box.
      const again = await pressUntil(asked.id, 'Return', env,
        () => findText(SETUP_BOX, question, env, [asked.id]), 'the question again');
      // The player closes the runtime message with its close button (no key that could reach
      // the installer's box instead), and the program ends.
      const [message] = await windowsNamed(`^${TITLE}$`, env);
      await run('wmctrl', ['-i', '-c', message.id], env);
      // A message that asks Yes or No has no close button: No, then ('n' is no key of the
      // installer's box).
      await pressUntil(message.id, 'n', env, () => running.child.exitCode !== null, 'the message to go');
      assert.equal(await running.exited, 101, running.stderr());

      // The stand-in plays a runtime: no runtime message, and the finish page's box is ticked.
      // The page's button is renamed before its box is shown: the box is waited for too.
      const finish = await pressUntil(again.id, 'Return', env,
        () => findText(SETUP_WINDOW, '完成(&F)', env), 'the finish page');
      await waitForText(SETUP_WINDOW, `執行 ${TITLE}(&R)`, env);
      await pressUntil(finish.id, 'Return', env, () => installer.child.exitCode !== null,
        'the installer to end');
      assert.equal(await installer.exited, 0, installer.stderr());
      const started = await waitFor(async () => {
        const read = await run(wine, [readDialog, TITLE], env);
        return read.code === 0 && JSON.parse(read.stdout);
      }, 'the program started by the finish page');
      assert.equal(started.class, 'fernway.main', 'window main of the program');
      assert.ok(installedFile('WebView2Loader.dll').equals(readFileSync(testLoader)));
      assert.deepEqual(newLogLines(), [
        'setup: fernway.exe is running: asked the player to close it',
        'setup: fernway.exe closed by the player',
        `setup: installing into C:\\Program Files\\${TITLE}`,
        'setup: WebView2 runtime found: 131.0.2903.40',
        'setup: installed',
        'setup: started fernway.exe through explorer.exe',
      ]);
    });

    await t.test('a silent install closes every running copy, which ends with 0', LONG, async () => {
      // The copy the finish page started, and one more.
      const running = startCopy();
      await waitFor(async () => (await windowsNamed(`^${TITLE}$`, env)).length === 2, 'two windows');
      const installed = await run(wine, [testSetup, '/S'], env);
      assert.equal(installed.code, 0, installed.stderr);
      assert.equal(await running.exited, 0, running.stderr());
      assert.deepEqual(await windowsNamed(`^${TITLE}$`, env), []);
      assert.deepEqual(newLogLines(), [
        'setup: fernway.exe is running: asking its windows to close',
        'setup: fernway.exe closed',
        `setup: installing into C:\\Program Files\\${TITLE}`,
        'setup: WebView2 runtime found: 131.0.2903.40',
        'setup: installed',
      ]);
    });

    let lastCopy;
    await t.test('the player may cancel the uninstall while the program runs: nothing changes', LONG, async () => {
      lastCopy = startCopy();
      await findWindow(TITLE, env);
      // It goes on from its copy in Temp, which keeps the output of the one started here open.
      const uninstaller = startProgram(`${location}\\uninstall.exe`, env);
      copies.push(uninstaller);
      assert.equal(await uninstaller.exited, 0, uninstaller.stderr());
      const confirm = await waitForText(UNINSTALL_WINDOW, '解除安裝(&U)', env);
      const asked = await pressUntil(confirm.id, 'Return', env,
        () => findText(UNINSTALL_BOX, runningQuestion('解除安裝'), env), 'the question');
      await pressUntil(asked.id, 'Escape', env,
        async () => (await windowsNamed(UNINSTALL_WINDOW, env)).length === 0, 'the uninstaller to end');
      assert.deepEqual(newLogLines(), [
        'uninstall: fernway.exe is running: asked the player to close it',
        'uninstall: the player cancelled: nothing changed',
      ]);
      assert.deepEqual(readdirSync(installDir).sort(), INSTALLED);
      assert.equal(lastCopy.child.exitCode, null, 'the program still runs');
    });

    await t.test('a silent uninstall closes the program and leaves no file, folder, shortcut or registry entry', async () => {
      const removed = await run(wine, [`${location}\\uninstall.exe`, '/S'], env);
      assert.equal(removed.code, 0, removed.stderr);
      assert.equal(await lastCopy.exited, 0, lastCopy.stderr());
      // The uninstaller goes on from a copy of itself in the user's Temp folder: wait for it
      // and for the server to write the registry out.
      await run('wineserver', ['-w'], env);
      assert.deepEqual(newLogLines(), [
        'uninstall: fernway.exe is running: asking its windows to close',
        'uninstall: fernway.exe closed',
        `uninstall: uninstalled from C:\\Program Files\\${TITLE}`,
      ]);
      const query = await run(wine, ['reg', 'query', UNINSTALL_KEY], env);
      assert.notEqual(query.code, 0, 'the uninstall entry is gone');
      await run('wineserver', ['-w'], env);
      for (const hive of ['system.reg', 'user.reg']) {
        const text = readFileSync(path.join(prefix, hive), 'utf8');
        for (const trace of [IDENTIFIER, 'fernway.exe', TITLE, PUBLISHER]) {
          assert.ok(!text.includes(wineRegText(trace)), `${hive} still names ${trace}`);
        }
      }
      // That copy is deleted when Windows restarts (wineboot -r stands in for the restart);
      // beside the log, its empty folder is all the uninstaller may leave, as every NSIS
      // uninstaller does (this one reuses the folder of the cancelled one, which the restart
      // may then take too).
      await run('wineboot', ['-r'], env);
      await run('wineserver', ['-w'], env);
      // Windows Installer's own folder, made by the refused MSI package, stays empty.
      const left = listTree(driveC).filter((p) => !before.includes(p) && p !== 'windows/Installer');
      const [log, ...uninstallerCopies] = left;
      assert.match(log, /^users\/[^/]+\/Temp\/fernway-setup\.log$/, left.join('\n'));
      assert.ok(uninstallerCopies.length <= 1, left.join('\n'));
      for (const copy of uninstallerCopies) {
        assert.match(copy, /^users\/[^/]+\/Temp\/~nsu[0-9A-Za-z]*\.tmp$/);
        assert.deepEqual(readdirSync(path.join(driveC, copy)), []);
      }
      const gone = before.filter((p) => !listTree(driveC).includes(p));
      assert.deepEqual(gone, []);
    });
  } finally {
    for (const running of copies) running.kill();
    await display.stop();
    rmSync(prefix, { recursive: true, force: true });
  }
});
