// The Debian package as someone who keeps the stand's computer gets it: built by
// scripts/package.sh, its files and fields, its metadata through the validators and lintian,
// and (as root, on a machine the tests may change) installed with apt-get, started from
// /usr/bin under Xvfb, closed, and removed.
//   FERNWAY_SOURCE_DIR=. FERNWAY_PACKAGE_BUILD=build/release \
//     flock /tmp/fernway-package-test.lock dbus-run-session -- node --test packaging/tests/
import assert from 'node:assert/strict';
import { access, mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { run, startDisplay } from '../../host/tests/program/display.mjs';
import { HOME, startDriver, withProgram } from '../../host/tests/program/webdriver.mjs';
import { IDENTIFIER, PRODUCT_NAME, VERSION } from '../../host/tests/identity.mjs';

const SOURCE = process.env.FERNWAY_SOURCE_DIR;
const BUILD = process.env.FERNWAY_PACKAGE_BUILD;
assert.ok(SOURCE && BUILD, 'FERNWAY_SOURCE_DIR and FERNWAY_PACKAGE_BUILD must be set');

const NAME = 'fernway';
const TITLE = PRODUCT_NAME;
const ICON_SIZES = [16, 24, 32, 48, 64, 256];
const PROGRAM = `/usr/bin/${NAME}`;
const DESKTOP = `/usr/share/applications/${IDENTIFIER}.desktop`;
const METAINFO = `/usr/share/metainfo/${IDENTIFIER}.metainfo.xml`;
const ICONS = ICON_SIZES.map((s) => `/usr/share/icons/hicolor/${s}x${s}/apps/${NAME}.png`);
// Debian asks every package for these two.
const DOCS = [`/usr/share/doc/${NAME}/copyright`, `/usr/share/doc/${NAME}/changelog.gz`];
const FILES = [PROGRAM, DESKTOP, METAINFO, ...ICONS, ...DOCS];

let deb;
let tree; // the package unpacked
let scratch;

async function must(command, args, env) {
  const result = await run(command, args, env);
  assert.equal(result.code, 0, `${command} ${args.join(' ')} failed:\n${result.stdout}${result.stderr}`);
  return result;
}

function pngSize(bytes) {
  assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', 'a PNG picture');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

before(async () => {
  const built = await must(path.join(SOURCE, 'scripts/package.sh'), [BUILD]);
  deb = path.resolve(built.stdout.trim().split('\n').at(-1));
  scratch = await mkdtemp(path.join(os.tmpdir(), 'fernway-package-'));
  tree = path.join(scratch, 'tree');
  await must('dpkg-deb', ['-x', deb, tree]);
});

after(async () => {
  if (scratch) await rm(scratch, { recursive: true, force: true });
});

test(`scripts/package.sh writes ${NAME}_${VERSION}_amd64.deb with the program, its desktop entry, icons and metadata, and nothing else`, async () => {
  assert.equal(path.basename(deb), `${NAME}_${VERSION}_amd64.deb`);
  const { stdout } = await must('dpkg-deb', ['-c', deb]);
  const entries = stdout
    .trim()
    .split('\n')
    .map((line) => {
      const m = line.match(/^(\S+)\s+(\S+)\s+\d+\s+\S+\s+\S+\s+\.(\/.*)$/);
      assert.ok(m, `unexpected listing line: ${line}`);
      return { mode: m[1], owner: m[2], path: m[3] };
    });
  const files = entries.filter((e) => !e.path.endsWith('/'));
  assert.deepEqual(files.map((e) => e.path).sort(), [...FILES].sort());
  for (const e of files) {
    assert.equal(e.owner, 'root/root', e.path);
    assert.equal(e.mode, e.path === PROGRAM ? '-rwxr-xr-x' : '-rw-r--r--', e.path);
  }
  // Directories only to hold those files, none left empty.
  for (const dir of entries.filter((e) => e.path.endsWith('/'))) {
    assert.equal(dir.mode, 'drwxr-xr-x', dir.path);
    assert.ok(FILES.some((f) => f.startsWith(dir.path)), `stray directory ${dir.path}`);
  }
  for (const [i, size] of ICON_SIZES.entries()) {
    assert.deepEqual(pngSize(await readFile(path.join(tree, ICONS[i]))), { width: size, height: size }, ICONS[i]);
  }
  const copyright = await readFile(path.join(tree, DOCS[0]), 'utf8');
  for (const bundled of ['phaser ', 'phaser3-rex-plugins ', 'normalize.css ']) {
    assert.ok(copyright.includes(`\n${bundled}`), `the copyright notes name ${bundled.trim()}`);
  }
});

test('its fields name the project, and its dependencies are the packages of the libraries the program links', async () => {
  const { stdout } = await must('dpkg-deb', ['-f', deb]);
  const fields = Object.fromEntries(
    stdout.split(/\n(?! )/).map((f) => [f.slice(0, f.indexOf(':')), f.slice(f.indexOf(':') + 1).trim()]),
  );
  assert.equal(fields.Package, NAME);
  assert.equal(fields.Version, VERSION);
  assert.equal(fields.Architecture, 'amd64');
  assert.match(fields.Maintainer, /^quillo <[^<>@\s]+@[^<>@\s]+>$/);
  const [summary, ...more] = fields.Description.split('\n');
  assert.match(summary, /碧溪鄉公所/);
  assert.ok(more.join(' ').includes(TITLE), 'the long description names the program');

  // What dpkg-shlibdeps is for: every linked library's package, each as dpkg-shlibdeps wrote it.
  const { stdout: dynamic } = await must('readelf', ['-d', path.join(tree, PROGRAM)]);
  const needed = [...dynamic.matchAll(/\(NEEDED\)\s+Shared library: \[(.+)\]/g)].map((m) => m[1]);
  assert.ok(needed.includes('libwebkit2gtk-4.1.so.0'), 'the program links WebKitGTK');
  const { stdout: triplet } = await must('dpkg-architecture', ['-qDEB_HOST_MULTIARCH']);
  const { stdout: owners } = await must('dpkg', ['-S', ...needed.map((so) => `*/${triplet.trim()}/${so}`)]);
  const ownerOf = new Map();
  for (const line of owners.trim().split('\n')) {
    const [pkgs, file] = line.split(': ');
    for (const pkg of pkgs.split(', ')) ownerOf.set(path.basename(file), pkg.replace(/:.*/, ''));
  }
  const depends = fields.Depends.split(', ').map((d) => d.match(/^([a-z0-9.+-]+)(?: \(>= [^)]+\))?$/));
  assert.ok(depends.every(Boolean), `unexpected Depends: ${fields.Depends}`);
  assert.deepEqual(
    depends.map((m) => m[1]).sort(),
    [...new Set(needed.map((so) => ownerOf.get(so)))].sort(),
  );
});

test('the desktop entry and the AppStream metadata pass their validators and name the program in Traditional Chinese', async () => {
  const desktopFile = path.join(tree, DESKTOP);
  const desktop = await must('desktop-file-validate', [desktopFile]);
  assert.doesNotMatch(desktop.stdout, /error:/);
  const entry = await readFile(desktopFile, 'utf8');
  for (const line of [`Name=${TITLE}`, `Exec=${NAME}`, `Icon=${NAME}`]) {
    assert.ok(entry.split('\n').includes(line), `desktop entry has ${line}`);
  }

  const metainfoFile = path.join(tree, METAINFO);
  await must('appstreamcli', ['validate', '--no-net', metainfoFile]);
  const xml = await readFile(metainfoFile, 'utf8');
  assert.ok(xml.includes(`<id>${IDENTIFIER}</id>`));
  assert.ok(xml.includes(`<launchable type="desktop-id">${path.basename(DESKTOP)}</launchable>`));
  assert.ok(xml.includes(`<name xml:lang="zh-TW">${TITLE}</name>`));
  const summary = xml.match(/<summary xml:lang="zh-TW">([^<]+)<\/summary>/)?.[1];
  assert.match(summary ?? '', /^\p{Script=Han}[\p{Script=Han}\p{P}]+$/u, 'a summary in Chinese');
  assert.match(xml, /<p xml:lang="zh-TW">\p{Script=Han}/u, 'a description in Chinese');

  // The screenshot is docs/home.png, published at the address the build was given.
  const image = xml.match(/<screenshot type="default">[\s\S]*?<image type="source" width="(\d+)" height="(\d+)">([^<]+)<\/image>/);
  assert.ok(image, 'a default screenshot');
  const shot = pngSize(await readFile(path.join(SOURCE, 'docs/home.png')));
  assert.deepEqual({ width: Number(image[1]), height: Number(image[2]) }, shot);
  assert.match(image[3], /^https:\/\/[^/]+\/.*home\.png$/);
});

test('lintian reports no error', { timeout: 600_000 }, async (t) => {
  const { code, stdout, stderr } = await run('lintian', ['--fail-on', 'error', deb]);
  t.diagnostic(`lintian: ${stdout.trim() || 'nothing to report'}`);
  assert.doesNotMatch(stdout, /^E: /m);
  assert.equal(code, 0, stdout + stderr);
});

async function installedStatus() {
  const { stdout } = await run('dpkg-query', ['-W', '-f=${db:Status-Status} ${Version}', NAME]);
  return stdout.trim();
}

const APT_ENV = { ...process.env, DEBIAN_FRONTEND: 'noninteractive' };
const APT_WAIT = ['-o', 'DPkg::Lock::Timeout=600'];

test(
  'installed with apt-get, /usr/bin/fernway shows the home page in window main, ends with status 0 when closed, and the package removes cleanly',
  {
    timeout: 900_000,
    skip:
      process.getuid() !== 0 &&
      'installing needs root: the tests install and remove the package only when run as root on a throw-away machine',
  },
  async (t) => {
    const existing = await installedStatus();
    if (existing.startsWith('installed')) {
      t.skip(`fernway ${existing.split(' ')[1]} is already installed here; leaving it alone`);
      return;
    }
    await must('apt-get', ['install', '-y', '-q', '--no-install-recommends', ...APT_WAIT, deb], APT_ENV);
    try {
      assert.equal(await installedStatus(), `installed ${VERSION}`);
      const { stdout: listed } = await must('dpkg', ['-L', NAME]);
      for (const file of FILES) assert.ok(listed.split('\n').includes(file), `${file} installed`);

      const display = await startDisplay();
      const driver = await startDriver(display.env);
      try {
        await withProgram(driver, PROGRAM, path.join(scratch, 'installed.exit'), async (session) => {
          assert.equal(await session.url(), HOME);
          assert.equal(await session.execute('return document.readyState'), 'complete');
          assert.deepEqual(await session.invoke('window.title'), { ok: true, value: TITLE });
          const leave = await session.find('.page > .btn.btn--primary');
          assert.equal(await session.text(leave), '離開遊戲');
          // Only the page's own window, `main`, may be closed by name; the reply may be lost
          // with the window, the exit status is what counts.
          const reply = await session.invoke('window.close', { label: 'main' }).catch(() => null);
          if (reply !== null) assert.deepEqual(reply, { ok: true, value: null });
          assert.equal(await session.exitStatus(), '0');
        });
      } finally {
        await driver.stop();
        await display.stop();
      }
    } finally {
      await must('apt-get', ['purge', '-y', '-q', ...APT_WAIT, NAME], APT_ENV);
    }
    assert.match(await installedStatus(), /^(not-installed\b.*)?$/);
    for (const file of FILES) {
      await assert.rejects(access(file), `${file} removed`);
    }
  },
);
