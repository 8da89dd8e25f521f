// The packages of a release, built again with the build's own commands as the agency builds
// them: signed with a code-signing certificate made here (openssl, self-signed, gone with the
// test), and carrying a stand-in for a fixed-version WebView2 runtime. Each of the four signed
// files verifies, and no longer once one byte of it is changed; both installers put the runtime
// beside the program and take it away again. Then, on a prefix set to Windows 8.1, both refuse.
import assert from 'node:assert/strict';
import {
  chmodSync, copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync,
  writeFileSync,
} from 'node:fs';
import { once } from 'node:events';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { run } from '../../../host/tests/program/display.mjs';
import { TITLE, startProgram, startWineDisplay, wine } from '../../../host/tests/win32/wine.mjs';
import { pressUntil, waitForText } from './dialogs.mjs';
import { listTree, readLog, setWindowsVersion } from './wine-prefix.mjs';
import { VERSION } from './installers.mjs';

const tools = JSON.parse(readFileSync(process.env.FERNWAY_RELEASE_TOOLS, 'utf8'));

const PASSWORD = 'correct horse 雲杉 battery';
const SIGNER = 'CN=Test Signer of fernway';
const RUNTIME = 'WebView2Runtime';
// The stand-in runtime: a few files in folders, as the real one is laid out.
const RUNTIME_FILES = {
  'msedgewebview2.exe': 'MZ stand-in browser',
  'EBWebView/x64/EmbeddedBrowserWebView.dll': 'MZ stand-in view',
  'Locales/zh-TW.pak': 'stand-in locale',
};
const OLD_WINDOWS_TEXT = `${TITLE}需要 Windows 10（版本 1703）或更新版本，無法安裝在這台電腦上。\r\n\r\n` +
  '電腦上的一切維持原狀。';
// A process's status reaches Linux in 8 bits: ERROR_INSTALL_FAILURE (1603) arrives as 67.
const INSTALL_FAILURE_STATUS = 1603 & 0xff;

async function must(command, args, env) {
  const result = await run(command, args, env);
  assert.equal(result.code, 0, `${command} ${args.join(' ')}: ${result.stdout}${result.stderr}`);
  return result;
}

// `args` with each -DNAME=… of `values` in place of the build's own.
function withDefines(args, values) {
  const kept = args.filter((a) => !Object.keys(values).some((name) => a.startsWith(`-D${name}=`)));
  return [...kept, ...Object.entries(values).map(([name, value]) => `-D${name}=${value}`)];
}

const verify = (file, ca) => run('osslsigncode', ['verify', '-CAfile', ca, '-in', file], process.env);

// The same file with one byte changed where the signature covers it: in the middle of a
// program, in a name of the package's string table.
function tampered(file, work, marker) {
  const bytes = readFileSync(file);
  const at = marker ? bytes.indexOf(marker) : Math.floor(bytes.length / 2);
  assert.ok(at > 0, `${marker} in ${file}`);
  bytes[at] ^= 0x01;
  const copy = path.join(work, `tampered-${path.basename(file)}`);
  writeFileSync(copy, bytes);
  return copy;
}

// An RFC 3161 timestamp server on the loopback address, signing with a certificate of its own
// (openssl ts). Its address, its certificate, and close().
async function startTimestampServer(work) {
  const folder = path.join(work, 'tsa');
  mkdirSync(folder);
  const file = (name) => path.join(folder, name);
  writeFileSync(file('serial'), '01\n');
  writeFileSync(file('ts.cnf'), ['[ tsa ]', 'default_tsa = tsa_config', '[ tsa_config ]',
    `serial = ${file('serial')}`, `signer_cert = ${file('cert.pem')}`, `signer_key = ${file('key.pem')}`,
    'signer_digest = sha256', 'default_policy = 1.2.3.4.1', 'digests = sha256, sha384, sha512',
    'ess_cert_id_alg = sha256', ''].join('\n'));
  await must('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2',
    '-subj', '/CN=Test Timestamp Server', '-addext', 'extendedKeyUsage=critical,timeStamping',
    '-addext', 'keyUsage=critical,digitalSignature', '-keyout', file('key.pem'),
    '-out', file('cert.pem')], process.env);
  let asked = 0;
  const server = http.createServer(async (request, response) => {
    const body = [];
    for await (const chunk of request) body.push(chunk);
    writeFileSync(file('request.der'), Buffer.concat(body));
    const reply = await run('openssl', ['ts', '-reply', '-config', file('ts.cnf'),
      '-queryfile', file('request.der'), '-out', file('reply.der')], process.env);
    asked += 1;
    if (reply.code !== 0) {
      response.writeHead(500).end(reply.stderr);
      return;
    }
    response.writeHead(200, { 'Content-Type': 'application/timestamp-reply' });
    response.end(readFileSync(file('reply.der')));
  });
  server.listen(0, '127.0.0.1');
  await once(server, 'listening');
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    cert: file('cert.pem'),
    asked: () => asked,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

test('a signed release carrying a fixed-version runtime', { timeout: 540_000 }, async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'fernway-release-'));
  try {
    // The certificate, its key and the password's file.
    const cert = path.join(work, 'cert.pem');
    const key = path.join(work, 'key.pem');
    const passwordFile = path.join(work, 'password.txt');
    const pfx = path.join(work, 'signer.pfx');
    writeFileSync(passwordFile, `${PASSWORD}\n`, { mode: 0o600 });
    await must('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2',
      '-subj', `/${SIGNER}`, '-addext', 'extendedKeyUsage=codeSigning',
      '-addext', 'keyUsage=digitalSignature', '-keyout', key, '-out', cert], process.env);
    await must('openssl', ['pkcs12', '-export', '-inkey', key, '-in', cert, '-out', pfx,
      '-passout', `file:${passwordFile}`], process.env);
    const signEnv = { ...process.env, FERNWAY_SIGN_PFX: pfx, FERNWAY_SIGN_PASSWORD_FILE: passwordFile };

    const runtime = path.join(work, 'runtime');
    for (const [name, text] of Object.entries(RUNTIME_FILES)) {
      mkdirSync(path.dirname(path.join(runtime, name)), { recursive: true });
      writeFileSync(path.join(runtime, name), text);
    }

    // The program signed as the build signs it; the installer signed by makensis, its
    // uninstaller caught as makensis signs it (the first file the signing command gets).
    const program = path.join(work, 'fernway.exe');
    copyFileSync(tools.program, program);
    const outputs = [];
    outputs.push(await must(tools.sign, [program], signEnv));
    const caught = path.join(work, 'caught');
    mkdirSync(caught);
    const signAndCatch = path.join(work, 'sign-and-catch.sh');
    writeFileSync(signAndCatch, `#!/bin/sh\nset -e\n"${tools.sign}" "$1"\n` +
      `cp "$1" "${caught}/$(ls "${caught}" | wc -l).exe"\n`);
    chmodSync(signAndCatch, 0o755);
    const setup = path.join(work, `fernway-${VERSION}-setup.exe`);
    const [makensis, ...makensisArgs] = tools.makensis;
    const script = makensisArgs.pop();
    outputs.push(await must(makensis, [...withDefines(makensisArgs,
      { PROGRAM: program, SIGN: signAndCatch, FIXED_RUNTIME: runtime, OUTFILE: setup }), script], signEnv));
    const uninstaller = path.join(caught, '0.exe');
    assert.deepEqual(readdirSync(caught).sort(), ['0.exe', '1.exe'], 'the uninstaller, then the installer');
    assert.ok(readFileSync(path.join(caught, '1.exe')).equals(readFileSync(setup)));
    const msi = path.join(work, `fernway-${VERSION}-x64.msi`);
    const [cmake, ...msiArgs] = tools.msi;
    outputs.push(await must(cmake, [...withDefines(msiArgs, {
      PROGRAM: program, SIGN: tools.sign, FIXED_RUNTIME: runtime, OUTPUT: msi, WORK: path.join(work, 'msi'),
    }), '-P', tools.msiScript], signEnv));

    const signed = { 'fernway.exe': program, 'uninstall.exe': uninstaller, setup, msi };
    await t.test('each of the four verifies, signed by the certificate', async () => {
      for (const [name, file] of Object.entries(signed)) {
        const verified = await verify(file, cert);
        assert.equal(verified.code, 0, `${name}: ${verified.stdout}${verified.stderr}`);
        assert.match(verified.stdout, /Signature verification: ok/, name);
        assert.match(verified.stdout, new RegExp(`Subject: /${SIGNER}`), name);
        assert.match(verified.stdout, /Message digest algorithm\s*: SHA256/, name);
      }
      const unsigned = await verify(tools.program, cert);
      assert.notEqual(unsigned.code, 0, 'the program as built is not signed');
    });

    await t.test('each fails to verify once one byte of it is changed', async () => {
      for (const [name, file] of Object.entries(signed)) {
        const changed = tampered(file, work, name === 'msi' ? Buffer.from('WebView2Loader.dll') : null);
        const verified = await verify(changed, cert);
        assert.notEqual(verified.code, 0, `${name} still verifies: ${verified.stdout}`);
      }
    });

    await t.test('the password is on no command line and in no output', async () => {
      for (const { stdout, stderr } of outputs) assert.ok(!`${stdout}${stderr}`.includes(PASSWORD));
      assert.ok(![...tools.makensis, ...tools.msi].some((a) => a.includes(PASSWORD)));
      // A wrong password fails the signing, leaves the file as it was, and is not shown.
      const wrongFile = path.join(work, 'wrong.txt');
      writeFileSync(wrongFile, 'not the password\n');
      const copy = path.join(work, 'unsigned.exe');
      copyFileSync(tools.program, copy);
      const failed = await run(tools.sign, [copy], { ...signEnv, FERNWAY_SIGN_PASSWORD_FILE: wrongFile });
      assert.notEqual(failed.code, 0);
      assert.match(failed.stderr, /^sign: signing .*unsigned\.exe failed: /);
      assert.ok(!`${failed.stdout}${failed.stderr}`.includes('not the password'));
      assert.ok(readFileSync(copy).equals(readFileSync(tools.program)));
      assert.deepEqual(readdirSync(work).filter((name) => name.endsWith('.signing')), []);
    });

    await t.test('with a timestamp address the signature carries an RFC 3161 timestamp', async () => {
      const tsa = await startTimestampServer(work);
      try {
        const stamped = path.join(work, 'stamped.exe');
        copyFileSync(tools.program, stamped);
        await must(tools.sign, [stamped], { ...signEnv, FERNWAY_SIGN_TIMESTAMP_URL: tsa.url });
        assert.equal(tsa.asked(), 1);
        const verified = await run('osslsigncode', ['verify', '-CAfile', cert, '-TSA-CAfile', tsa.cert,
          '-in', stamped], process.env);
        assert.equal(verified.code, 0, verified.stdout + verified.stderr);
        assert.match(verified.stdout, /Timestamp Server Signature verification: ok/);
        assert.match((await verify(program, cert)).stdout, /Timestamp is not available/, 'none without it');
      } finally {
        await tsa.close();
      }
    });

    const prefix = path.join(work, 'prefix');
    const display = await startWineDisplay(prefix);
    const env = { ...display.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' };
    const driveC = path.join(prefix, 'drive_c');
    const installDir = path.join(driveC, 'Program Files', TITLE);
    const location = `C:\\Program Files\\${TITLE}`;
    // The runtime's files as installed, with their contents.
    const installedRuntime = () => Object.fromEntries(listTree(path.join(installDir, RUNTIME))
      .filter((p) => Object.hasOwn(RUNTIME_FILES, p))
      .map((p) => [p, readFileSync(path.join(installDir, RUNTIME, p), 'utf8')]));
    const runtimeTree = () => listTree(runtime);
    try {
      await setWindowsVersion('win10', env);
      const before = listTree(driveC);

      await t.test('the setup program installs the runtime beside the program, signed files and all', async () => {
        const installed = await run(wine, [setup, '/S'], env);
        const log = readLog(driveC);
        // The SDK's loader, asked about the stand-in, finds no runtime in it: it reads the
        // version from msedgewebview2.exe's version record, which the stand-in lacks
        // (ERROR_RESOURCE_DATA_NOT_FOUND).
        assert.deepEqual(log, [
          `setup: installing into ${location}`,
          // Its renderers run in app containers, which must be able to read the folder.
          'setup: runtime folder opened to app containers: icacls status 0',
          'setup: no WebView2 runtime in WebView2Runtime (the loader answered 0x80070714); ' +
            'it is offered at https://developer.microsoft.com/microsoft-edge/webview2/',
          'setup: installed, without a WebView2 runtime: exit status 3',
        ]);
        assert.equal(installed.code, 3, installed.stderr);
        assert.deepEqual(listTree(path.join(installDir, RUNTIME)), runtimeTree());
        assert.deepEqual(installedRuntime(), RUNTIME_FILES);
        for (const [name, file] of [['fernway.exe', program], ['uninstall.exe', uninstaller]]) {
          assert.ok(readFileSync(path.join(installDir, name)).equals(readFileSync(file)), name);
          assert.equal((await verify(path.join(installDir, name), cert)).code, 0, name);
        }
      });

      await t.test('its uninstaller takes the runtime away with the program', async () => {
        await must(wine, [`${location}\\uninstall.exe`, '/S'], env);
        await run('wineserver', ['-w'], env);
        assert.ok(!existsSync(installDir), listTree(driveC).filter((p) => !before.includes(p)).join('\n'));
      });

      await t.test('the MSI package installs the runtime beside the program, and removes it', async () => {
        await must(wine, ['msiexec', '/i', msi, '/qn'], env);
        await run('wineserver', ['-w'], env);
        assert.deepEqual(listTree(path.join(installDir, RUNTIME)), runtimeTree());
        assert.deepEqual(installedRuntime(), RUNTIME_FILES);
        assert.ok(readFileSync(path.join(installDir, 'fernway.exe')).equals(readFileSync(program)));
        await must(wine, ['msiexec', '/x', msi, '/qn'], env);
        await run('wineserver', ['-w'], env);
        assert.ok(!existsSync(installDir));
      });
    } finally {
      await display.stop();
    }

    // Its own prefix: the version is the prefix's, and the other tests keep Windows 10.
    const oldPrefix = path.join(work, 'windows7');
    const oldDisplay = await startWineDisplay(oldPrefix);
    const oldEnv = { ...oldDisplay.env, LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8' };
    const oldDriveC = path.join(oldPrefix, 'drive_c');
    try {
      await setWindowsVersion('win81', oldEnv);
      const before = listTree(oldDriveC);

      await t.test('below Windows 10 version 1703 the setup program refuses: silently, and telling the player', async () => {
        const silent = await run(wine, [setup, '/S'], oldEnv);
        assert.equal(silent.code, 5, silent.stderr);
        const running = startProgram(setup, oldEnv);
        try {
          const box = await waitForText(`^${TITLE} 安裝$`, OLD_WINDOWS_TEXT, oldEnv);
          await pressUntil(box.id, 'Return', oldEnv, () => running.child.exitCode !== null, 'the setup program to end');
          assert.equal(await running.exited, 5, running.stderr());
        } finally {
          running.kill();
        }
        assert.deepEqual(readLog(oldDriveC), Array(2).fill(
          'setup: Windows 10 version 1703 or later is needed: nothing changed, exit status 5'));
      });

      await t.test('below Windows 10 version 1703 the MSI package refuses', async () => {
        const refused = await run(wine, ['msiexec', '/i', msi, '/qn'], oldEnv);
        await run('wineserver', ['-w'], oldEnv);
        assert.equal(refused.code, INSTALL_FAILURE_STATUS, refused.stderr);
      });

      await t.test('and nothing was changed', () => {
        const left = listTree(oldDriveC).filter((p) => !before.includes(p));
        assert.deepEqual(left.filter((p) => !p.endsWith('/Temp/fernway-setup.log') && p !== 'windows/Installer'), []);
      });
    } finally {
      await oldDisplay.stop();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
