// The MSI package under wine, as an IT department runs it, in a new prefix of its own: an older
// package of the same upgrade code installs silently; the current one replaces it in place (one
// entry, the new files); the older one then does not go over it; the installed program starts
// (and, wine having no WebView2 runtime, says so); a silent uninstall leaves nothing behind.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run } from '../../../host/tests/program/display.mjs';
import {
  TITLE, expectRuntimeMessage, startProgram, startWineDisplay, wine,
} from '../../../host/tests/win32/wine.mjs';
import { pressUntil, waitForText } from './dialogs.mjs';
import { exportKey, listTree, readLog, setWindowsVersion, wineRegText } from './wine-prefix.mjs';
import { IDENTIFIER, PUBLISHER, SETUP_KEY, UNINSTALL, VERSION, built } from './installers.mjs';

const { msi, olderMsi, program, loader, olderLoader, readDialog, setup, notices } = built;
const PRODUCTS = 'HKLM\\Software\\Classes\\Installer\\Products';
const INSTALLED = ['THIRD-PARTY-NOTICES.txt', 'WebView2Loader.dll', 'fernway.exe'];
// What the setup program says where the MSI package is installed.
const MSI_INSTALLED_TEXT = `這台電腦已經用 MSI 套件安裝了${TITLE}，不能再用本安裝程式安裝。\r\n\r\n` +
  `請先在「設定」的「應用程式」中解除安裝${TITLE}，或改用新版的 MSI 套件更新。電腦上的一切維持原狀。`;
// A process's status reaches Linux in 8 bits: ERROR_INSTALL_FAILURE (1603) arrives as 67.
const INSTALL_FAILURE_STATUS = 1603 & 0xff;

test('MSI: silent install over an older package, no downgrade, silent uninstall', { timeout: 540_000 }, async (t) => {
  assert.ok(msi && olderMsi && program && loader && olderLoader && readDialog && setup && notices,
    'the packages and their parts are named');
  const prefix = mkdtempSync(path.join(tmpdir(), 'fernway-msi-'));
  const display = await startWineDisplay(prefix);
  // Unix paths and arguments with Chinese in them reach wine as UTF-8.
  const env = { ...display.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' };
  const driveC = path.join(prefix, 'drive_c');
  const installDir = path.join(driveC, 'Program Files', TITLE);
  const location = `C:\\Program Files\\${TITLE}`;
  const msiexec = async (...args) => {
    const result = await run(wine, ['msiexec', ...args], env);
    await run('wineserver', ['-w'], env);  // the registry written out
    return result.code;
  };
  // The installed programs' entries that name the program, each with its key's last part.
  const entries = async () => Object.entries(await exportKey(UNINSTALL, env, prefix))
    .filter(([, values]) => values.DisplayName === TITLE)
    .map(([key, values]) => ({ key: key.split('\\').at(-1), ...values }));
  const installedLoader = () => readFileSync(path.join(installDir, 'WebView2Loader.dll'));
  try {
    await setWindowsVersion('win10', env);
    const before = listTree(driveC);

    await t.test('an older package installs silently', async () => {
      assert.equal(await msiexec('/i', olderMsi, '/qn'), 0);
      assert.deepEqual((await entries()).map((e) => e.DisplayVersion), ['0.0.1']);
      assert.ok(installedLoader().equals(readFileSync(olderLoader)));
    });

    await t.test('the current package replaces it in place: one entry, the new files', async () => {
      assert.equal(await msiexec('/i', msi, '/qn'), 0);
      const found = await entries();
      assert.equal(found.length, 1, JSON.stringify(found));
      const [entry] = found;
      assert.equal(entry.DisplayVersion, VERSION);
      assert.equal(entry.Publisher, PUBLISHER);
      assert.equal(entry.NoModify, 1);
      assert.equal(entry.NoRepair, 1);
      assert.match(entry.key, /^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$/, 'under its product code');

      assert.deepEqual(readdirSync(installDir).sort(), INSTALLED);
      assert.ok(readFileSync(path.join(installDir, 'fernway.exe')).equals(readFileSync(program)));
      assert.ok(installedLoader().equals(readFileSync(loader)));
      assert.ok(readFileSync(path.join(installDir, 'THIRD-PARTY-NOTICES.txt')).equals(readFileSync(notices)));

      // The entry's icon: Windows Installer keeps it with the product's registration.
      const products = Object.values(await exportKey(PRODUCTS, env, prefix))
        .filter((values) => values.ProductName === TITLE);
      assert.equal(products.length, 1);
      const icon = products[0].ProductIcon.replace(/^C:\\/, '').replaceAll('\\', '/');
      assert.match(icon, /\/fernway\.ico$/);
      assert.equal(readFileSync(path.join(driveC, icon)).readUInt32LE(0), 0x00010000, 'an icon file');
    });

    await t.test('the Start menu has a shortcut to the program', () => {
      // Wine puts a package's ProgramMenuFolder in the installing user's Start menu whatever
      // ALLUSERS says; Windows puts it in all users' for a per-machine package.
      const shortcuts = listTree(driveC).filter((p) => p.endsWith(`Start Menu/Programs/${TITLE}.lnk`));
      assert.equal(shortcuts.length, 1, shortcuts.join('\n'));
      const shortcut = readFileSync(path.join(driveC, shortcuts[0]));
      assert.equal(shortcut.readUInt32LE(0), 0x4c, 'a shell link');
      assert.ok(shortcut.includes(Buffer.from('fernway.exe', 'utf16le')), 'points at the program');
    });

    await t.test('the older package does not go over the newer', async () => {
      assert.equal(await msiexec('/i', olderMsi, '/qn'), INSTALL_FAILURE_STATUS);
      assert.deepEqual((await entries()).map((e) => e.DisplayVersion), [VERSION]);
      assert.ok(installedLoader().equals(readFileSync(loader)));
    });

    await t.test('the setup program refuses to install beside it: silently, and telling the player', async () => {
      const filesBefore = listTree(driveC);
      const silent = await run(wine, [setup, '/S'], env);
      assert.equal(silent.code, 4, silent.stderr);
      const running = startProgram(setup, env);
      try {
        const box = await waitForText(`^${TITLE} 安裝$`, MSI_INSTALLED_TEXT, env);
        await pressUntil(box.id, 'Return', env, () => running.child.exitCode !== null, 'the setup program to end');
        assert.equal(await running.exited, 4, running.stderr());
      } finally {
        running.kill();
      }
      const refusal = /^setup: the MSI package is installed \(\{[0-9A-F-]{36}\}\): nothing changed, exit status 4$/;
      const lines = readLog(driveC);
      assert.equal(lines.length, 2, lines.join('\n'));
      for (const line of lines) assert.match(line, refusal);
      await run('wineserver', ['-w'], env);
      const left = listTree(driveC).filter((p) => !filesBefore.includes(p));
      assert.deepEqual(left.filter((p) => !p.endsWith('/Temp/fernway-setup.log')), []);
      assert.notEqual((await run(wine, ['reg', 'query', SETUP_KEY], env)).code, 0, 'no entry of the setup program');
    });

    await t.test('the installed program starts, to the runtime message', async () => {
      const running = startProgram(`${location}\\fernway.exe`, env);
      try {
        await expectRuntimeMessage(running, env, readDialog);
      } finally {
        running.kill();
      }
    });

    await t.test('a silent uninstall leaves no file, folder, shortcut or entry', async () => {
      assert.equal(await msiexec('/x', msi, '/qn'), 0);
      assert.deepEqual(await entries(), []);
      assert.ok(!existsSync(installDir));
      for (const hive of ['system.reg', 'user.reg']) {
        const text = readFileSync(path.join(prefix, hive), 'utf8');
        for (const trace of [IDENTIFIER, 'fernway.exe', TITLE, PUBLISHER]) {
          assert.ok(!text.includes(wineRegText(trace)), `${hive} still names ${trace}`);
        }
      }
      // Windows Installer's own cache folder, which wine makes at the first package: empty again.
      // Beside it, only the setup program's log of its refusals.
      const left = listTree(driveC).filter((p) => !before.includes(p) && p !== 'windows/Installer' &&
        !p.endsWith('/Temp/fernway-setup.log'));
      assert.deepEqual(left, []);
    });
  } finally {
    await display.stop();
    rmSync(prefix, { recursive: true, force: true });
  }
});
