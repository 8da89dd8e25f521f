// The real program under Xvfb and openbox, driven through WebKitWebDriver.
//   FERNWAY_PROGRAM=build/host/fernway dbus-run-session -- node --test host/tests/program/
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { run, sleep, waitFor, windowIds as windowIdsOf } from './display.mjs';
import { cpuTicks, named, pssKiB } from './processes.mjs';
import { difference, uniformity, windowSamples } from './window_picture.mjs';
import { programSuite } from './suite.mjs';
import { HOME, startAttached } from './webdriver.mjs';
import { IDENTIFIER, PRODUCT_NAME, VERSION } from '../identity.mjs';

const suite = programSuite('program');
const PROGRAM = suite.program;
const DRAG_SOURCE = process.env.FERNWAY_DRAG_SOURCE;
const TITLE = PRODUCT_NAME;
const LONG = { timeout: 180_000 };
const withProgram = suite.withProgram;

const windowIds = (title = TITLE) => windowIdsOf(suite.display.env, title);

// The web view's content processes of the program that the driver runs.
const webProcesses = () => named(suite.driver.pid, 'WebKitWebProcess');

// Window pictures, compared by their mean difference per channel (0..255): the same page, a page
// that changed, and the plain background of the window with no page.
const SAME = 4;
const CHANGED = 30;
const PLAIN = 0.95;

// The window's picture once the page has been drawn and keeps still.
async function settledPicture(picture) {
  let last = await picture();
  return waitFor(async () => {
    await sleep(300);
    const next = await picture();
    const settled = uniformity(next) < PLAIN && difference(next, last) < 1;
    last = next;
    return settled && next;
  }, 'the page to be drawn');
}

test('shows the home page in window main titled with the product name and ends with status 0 when the page closes it', LONG, async () => {
  await withProgram('close', async (session) => {
    assert.equal(await session.url(), HOME);
    assert.equal(await session.execute('return location.origin + "|" + document.readyState'), 'fernway://localhost|complete');
    assert.deepEqual(await session.invoke('window.title'), { ok: true, value: TITLE });
    assert.deepEqual(await session.invoke('app.info'), {
      ok: true,
      value: { name: TITLE, version: VERSION, identifier: IDENTIFIER },
    });
    assert.equal((await windowIds()).length, 1, 'one window with the product name as its title');

    // What the X server shows of the window, not WebDriver's screenshot: without a GPU the web
    // view paints only on changes, and WebKit answers a screenshot only after a paint it never
    // makes for a still page.
    const [id] = await windowIds();
    await settledPicture(() => windowSamples(id, suite.display.env));

    // The window may be gone before the reply has travelled back to WebDriver: a lost reply
    // is no failure, a refusal is, and the exit status shows that the close was carried out.
    const reply = await session.invoke('window.close', { label: 'main' }).catch(() => null);
    if (reply !== null) assert.deepEqual(reply, { ok: true, value: null });
    assert.equal(await session.exitStatus(), '0');
    await waitFor(async () => (await windowIds()).length === 0, 'the window to go');
  });
});

test('starts maximized and restores to a 1920 x 940 client area', LONG, async () => {
  await withProgram('restore', async (session) => {
    assert.deepEqual(await session.invoke('window.isMaximized'), { ok: true, value: true });
    const [id] = await windowIds();
    await run('wmctrl', ['-i', '-r', id, '-b', 'remove,maximized_vert,maximized_horz'], suite.display.env);
    await waitFor(
      async () => (await session.invoke('window.isMaximized')).value === false,
      'the window to be restored',
    );
    // The client area settles a moment after the state changes.
    await waitFor(async () => {
      const { value } = await session.invoke('window.innerSize');
      return value.width === 1920 && value.height === 940;
    }, 'a 1920 x 940 client area', 10_000).catch(() => {});
    assert.deepEqual(await session.invoke('window.innerSize'), {
      ok: true,
      value: { width: 1920, height: 940 },
    });
  });
});

test('refuses any other window change and keeps the window as it is', LONG, async () => {
  await withProgram('refuse', async (session) => {
    const before = await session.invoke('window.innerSize');
    for (const [command, args] of [
      ['window.setSize', { width: 300, height: 200 }],
      ['window.hide', {}],
      ['window.minimize', {}],
      ['window.setPosition', { x: 10, y: 10 }],
      ['window.unmaximize', {}],
      ['window.close', { label: 'other' }],
      ['shell.exec', { program: 'true' }],
    ]) {
      const reply = await session.invoke(command, args);
      assert.equal(reply.ok, false, `${command} must be refused`);
    }
    // Malformed messages straight to the channel are refused as well.
    const raw = await session.executeAsync(
      `const done = arguments[0];
       window.webkit.messageHandlers.shell.postMessage({ command: 'window.close' })
         .then(() => done('answered'), (e) => done('refused'));`,
    );
    assert.equal(raw, 'refused');
    await sleep(500);
    assert.deepEqual(await session.invoke('window.innerSize'), before);
    assert.deepEqual(await session.invoke('window.isMaximized'), { ok: true, value: true });
    assert.equal((await windowIds()).length, 1);
    assert.equal(await session.url(), HOME);
  });
});

test('a dropped file or a link to another origin leaves the page in place', LONG, async () => {
  await withProgram('stay', async (session) => {
    const dropped = path.join(suite.scratch, 'dropped.html');
    await writeFile(dropped, '<!doctype html><title>dropped</title>');
    await session.execute('window.stillHere = true');
    // A file dropped on the web view arrives as a navigation to its file:// address.
    await session.execute('location.href = arguments[0]', [`file://${dropped}`]);
    await session.execute(
      `const a = document.createElement('a');
       a.href = 'http://example.invalid/'; a.id = 'outside'; a.textContent = 'outside';
       document.body.prepend(a);`,
    );
    await session.click(await session.find('#outside'));
    await session.execute(`window.open('https://example.invalid/', '_blank')`);
    await sleep(1000);
    assert.equal(await session.url(), HOME);
    assert.equal(await session.execute('return window.stillHere === true && document.title !== "dropped"'), true);
    assert.equal((await windowIds()).length, 1);
  });
});

test("pressing the home page's leave button ends the program with exit status 0", LONG, async () => {
  await withProgram('leave', async (session) => {
    const button = await session.find('.page > .btn.btn--primary');
    assert.equal(await session.text(button), '離開遊戲');
    // As with the close request, the click's reply can be lost with the window it closed;
    // the exit status shows whether the press was carried out.
    await session.click(button).catch(() => {});
    assert.equal(await session.exitStatus(), '0');
  });
});

test('a second start opens a second window; closing each ends it with status 0', LONG, async () => {
  const start = () => {
    const child = spawn(PROGRAM, [], { env: suite.display.env, stdio: 'ignore' });
    child.exited = once(child, 'exit');
    return child;
  };
  const first = start();
  await waitFor(async () => (await windowIds()).length === 1, 'the first window');
  const second = start();
  const ids = await waitFor(async () => {
    const list = await windowIds();
    return list.length === 2 && list;
  }, 'a second window');
  assert.equal(first.exitCode, null);
  assert.equal(second.exitCode, null);
  // As the close button does: the window manager asks the window to close.
  for (const id of ids) await run('wmctrl', ['-i', '-c', id], suite.display.env);
  const codes = await Promise.all([first.exited, second.exited]);
  assert.deepEqual(codes.map(([code]) => code), [0, 0]);
});

test('without a display the program stops with status 101 and says why', LONG, async () => {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const { code, stderr } = await run(PROGRAM, [], env);
  assert.equal(code, 101);
  assert.match(stderr, /running the application failed/);
});

test('a web process that dies brings the home page back; dying again at once leaves a reload button', LONG, async () => {
  // WebDriver drops its session when the page's process dies, so the window is watched on the
  // X server from then on; the program is closed like any window at the end.
  await withProgram('crash', async (session) => {
    const [id] = await windowIds();
    const picture = () => windowSamples(id, suite.display.env);
    const home = await settledPicture(picture);
    await session.navigate('fernway://localhost/catch.html');
    await waitFor(async () => difference(await picture(), home) > CHANGED, 'the game page');

    const [first] = await webProcesses();
    process.kill(first.pid, 'SIGKILL');
    const [second] = await waitFor(async () => {
      const now = await webProcesses();
      return now.length === 1 && now[0].pid !== first.pid && difference(await picture(), home) < SAME && now;
    }, 'the home page in a new web process');

    // Straight after the recovery: the window waits for a press instead of reloading again.
    process.kill(second.pid, 'SIGKILL');
    await waitFor(async () => (await webProcesses()).length === 0 && uniformity(await picture()) > PLAIN, 'the reload button');
    await sleep(2000);
    assert.deepEqual(await webProcesses(), [], 'no page is started by itself');
    assert.ok(uniformity(await picture()) > PLAIN);

    await run('xdotool', ['windowactivate', '--sync', id, 'key', '--clearmodifiers', 'Return'], suite.display.env);
    await waitFor(
      async () => (await webProcesses()).length === 1 && difference(await picture(), home) < SAME,
      'the home page after pressing reload',
    );
    await run('wmctrl', ['-i', '-c', id], suite.display.env);
    assert.equal(await session.exitStatus(), '0');
  });
});

test('a game left for the home page hands it a fresh page process, and only then', LONG, async () => {
  // Driven through a driver attached to the running program: a session ends with the page's
  // process, and the attached one opens the next on the same window.
  const program = await startAttached(PROGRAM, suite.display.env);
  try {
    const { session } = program;
    const pages = async () => (await program.processes()).filter((p) => p.name === 'WebKitWebProces');
    const memory = async () => Math.round((await Promise.all((await program.processes()).map((p) => pssKiB(p.pid)))).reduce((a, b) => a + b, 0) / 1024);
    await session.navigate(HOME);
    await session.showsPage('/index.html');
    const [first] = await pages();
    await session.execute("location.assign('./')");  // the home page again: same process
    await session.showsPage('/');
    const [home] = await pages();
    assert.equal(home.pid, first.pid, 'the home page loaded again from itself keeps its process');
    const figures = [`home ${await memory()}`];

    for (const game of ['sort', 'flip']) {
      await session.execute(`location.assign('./${game}.html')`);
      await session.showsPage(`/${game}.html`);
      await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Menu'))").catch(() => false), `the ${game} game`);
      const [playing] = await pages();
      assert.equal(playing.pid, home.pid, 'a game page loads in the process it is asked from');
      figures.push(`${game} ${await memory()}`);
      // Its own way home; the process that asked ends with the page, and so may the command.
      // Until the new one has drawn the home page, the window keeps the game's last frame.
      const [id] = await windowIds();
      const leaving = session.execute("location.assign('./?from=game')").catch(() => {});
      const plain = [];
      const arrived = session.showsPage('/').then(() => 'home');
      while ((await Promise.race([arrived, sleep(0).then(() => 'still')])) === 'still') {
        plain.push(uniformity(await windowSamples(id, suite.display.env)) > PLAIN);
      }
      await leaving;
      assert.ok(plain.length > 0 && !plain.includes(true), `a blank window while the home page came: ${plain}`);
      const now = await pages();
      assert.equal(now.length, 1);
      assert.notEqual(now[0].pid, playing.pid, `the home page after ${game} comes in a new process`);
      home.pid = now[0].pid;
      figures.push(`home ${await memory()}`);
    }
    // Twice within seconds, and neither counted as a crash (a second crash would show the crash page).
    assert.doesNotMatch(program.log(), /the page's process/);
    console.log(`PSS of the program and its web processes, MiB: ${figures.join(', ')}`);
  } finally {
    await program.stop();
  }
});

test('while a game is shown the home page waits in a second page process, which leaving the game shows', LONG, async () => {
  const program = await startAttached(PROGRAM, suite.display.env);
  try {
    const { session } = program;
    const pages = async () => (await program.processes()).filter((p) => p.name === 'WebKitWebProces');
    await session.navigate(HOME);
    await session.showsPage('/index.html');
    await sleep(1000);
    assert.equal((await pages()).length, 1, 'the home page keeps no second process');

    await session.execute("location.assign('./catch.html')");
    await session.showsPage('/catch.html');
    const [playing] = await pages();
    const spare = await waitFor(async () => (await pages()).find((p) => p.pid !== playing.pid), 'a second page process');
    // Loaded once it rests: no tick for a whole second.
    await waitFor(async () => {
      const before = await cpuTicks(spare.pid);
      await sleep(1000);
      return (await cpuTicks(spare.pid)) === before;
    }, 'the second page process to rest');

    session.execute("location.assign('./')").catch(() => {});
    await session.showsPage('/');
    await waitFor(async () => (await pages()).length === 1, 'the game page process to end');
    const [home] = await pages();
    assert.equal(home.pid, spare.pid, 'the home page comes from the process started during the game');
    await sleep(1000);
    assert.deepEqual((await pages()).map((p) => p.pid), [spare.pid], 'back home, no second process');
  } finally {
    await program.stop();
  }
});

test('a flood of requests, most of them refused, gets every answer and leaves the window answering', LONG, async () => {
  await withProgram('flood', async (session) => {
    const [program] = await named(suite.driver.pid, 'fernway');
    const burst = 10_000;
    const bursts = 4;
    let afterFirst = 0;
    for (let round = 1; round <= bursts; round++) {
      const result = await session.executeAsync(
        `const [count, title, done] = arguments;
         const asks = [
           ['window.title', {}], ['window.setSize', { width: 1, height: 1 }], ['shell.exec', {}],
           ['window.close', { label: 'other' }], ['window.hide', {}],
         ];
         const started = performance.now();
         const calls = [];
         for (let i = 0; i < count; i++) calls.push(window.shell.invoke(...asks[i % asks.length]));
         Promise.allSettled(calls).then((settled) => done({
           titles: settled.filter((s) => s.status === 'fulfilled' && s.value === title).length,
           refused: settled.filter((s) => s.status === 'rejected').length,
           ms: Math.round(performance.now() - started),
         }));`,
        [burst, TITLE],
      );
      const pss = await pssKiB(program.pid);
      if (round === 1) afterFirst = pss;
      console.log(`burst ${round}: ${burst} requests answered in ${result.ms} ms; program PSS ${Math.round(pss / 1024)} MiB`);
      assert.deepEqual({ titles: result.titles, refused: result.refused }, { titles: burst / 5, refused: (burst * 4) / 5 });
    }
    // A leak of a kilobyte a request would add 30 MiB over the later bursts.
    const grownMiB = ((await pssKiB(program.pid)) - afterFirst) / 1024;
    assert.ok(grownMiB < 24, `the program grew by ${grownMiB.toFixed(1)} MiB`);
    assert.deepEqual(await session.invoke('window.isMaximized'), { ok: true, value: true });
    assert.equal(await session.url(), HOME);
  });
});

test('a file dragged onto the window reaches the page neither as drag events nor as a navigation', LONG, async () => {
  await withProgram('drop', async (session) => {
    const file = path.join(suite.scratch, 'dragged.html');
    await writeFile(file, '<!doctype html><title>dragged</title>');
    await session.execute(
      `window.drags = [];
       for (const type of ['dragenter', 'dragover', 'drop']) {
         window.addEventListener(type, (e) => window.drags.push(e.type), true);
       }`,
    );
    const sourceTitle = 'fernway-drag-source';
    const source = spawn(DRAG_SOURCE, [`file://${file}`, sourceTitle], { env: suite.display.env, stdio: 'ignore' });
    try {
      const [sourceId] = await waitFor(async () => {
        const ids = await windowIds(sourceTitle);
        return ids.length > 0 && ids;
      }, 'the drag source window');
      const { stdout } = await run('xdotool', ['getwindowgeometry', '--shell', sourceId], suite.display.env);
      const geometry = Object.fromEntries(stdout.trim().split('\n').map((l) => l.split('=')));
      const from = [Number(geometry.X) + 50, Number(geometry.Y) + 50];
      const [mainId] = await windowIds();
      const { stdout: mainOut } = await run('xdotool', ['getwindowgeometry', '--shell', mainId], suite.display.env);
      const main = Object.fromEntries(mainOut.trim().split('\n').map((l) => l.split('=')));
      const to = [Number(main.X) + Number(main.WIDTH) - 200, Number(main.Y) + Number(main.HEIGHT) - 200];
      const xdo = (...args) => run('xdotool', args.map(String), suite.display.env);
      await xdo('mousemove', ...from);
      await xdo('mousedown', 1);
      for (let i = 1; i <= 20; i++) {
        await xdo('mousemove', from[0] + ((to[0] - from[0]) * i) / 20, from[1] + ((to[1] - from[1]) * i) / 20);
        await sleep(30);
      }
      await sleep(300);
      await xdo('mouseup', 1);
      await sleep(1000);
    } finally {
      source.kill('SIGTERM');
    }
    assert.deepEqual(await session.execute('return window.drags'), []);
    assert.equal(await session.url(), HOME);
  });
});
