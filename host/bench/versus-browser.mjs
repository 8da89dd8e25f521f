// The real program against a Chromium window showing the same pages, side by side on one Xvfb
// screen (1920 x 1080, openbox, no GPU), on each game's heaviest screen, started by the same
// script on both sides (content/bench/plays.mjs). One side plays while the other shows a still
// page. Prints, per screen and side: steps per second, busy time of the whole machine per step
// (/proc/stat), the side's own process tree's CPU per step, the X server's CPU per step, PSS of
// the side's tree during play, and the program/browser ratios. Also the frames the window showed
// a second (fernway-frame-counter, built beside the program under bench/): a side can step its
// game 60 times a second and show fewer frames.
//
//   node host/bench/versus-browser.mjs PROGRAM CONTENT_SERVER [SECONDS] [SCREEN...] [--view LABEL=COMMAND]...
//   (e.g. node host/bench/versus-browser.mjs build/host/fernway build/host/fernway-content-server 8)
//
// Each --view adds another WebKit window measured the same way, started with --automation like the
// program: COMMAND is `[NAME=VALUE...] BINARY [ARG...]`, e.g. the GTK 4 bare view with Cairo:
//   --view "gtk4-cairo=GSK_RENDERER=cairo build/host/bench/fernway-bare-view-gtk4 build/content"
// Its lines get ratios to the browser and to the program.
//
// Chromium is Debian's, in a real window (not headless) maximized like the program, with its 2D
// canvas (no WebGL, no GPU), as on a machine without one. Figures only: nothing here passes or
// fails on a time.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, readFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { createInterface } from 'node:readline';
import { PLAYS } from '../../content/bench/plays.mjs';
import { run, sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { childNamed, cpuTicks, descendants, pssKiB } from '../tests/program/processes.mjs';
import { startAttached } from '../tests/program/webdriver.mjs';

// playwright-core is the content tree's test dependency.
const { chromium } = createRequire(new URL('../../content/package.json', import.meta.url))('playwright-core');

const positional = [];
const views = [];
for (let i = 2; i < process.argv.length; i++) {
  if (process.argv[i] !== '--view') {
    positional.push(process.argv[i]);
    continue;
  }
  const spec = process.argv[++i] ?? '';
  const words = spec.slice(spec.indexOf('=') + 1).trim().split(/\s+/);
  const env = {};
  while (/^[A-Z_][A-Z0-9_]*=/.test(words[0])) {
    const word = words.shift();
    env[word.slice(0, word.indexOf('='))] = word.slice(word.indexOf('=') + 1);
  }
  views.push({ name: spec.slice(0, spec.indexOf('=')), binary: words[0], args: words.slice(1), env });
}
const [program, contentServer, secondsArg, ...only] = positional;
if (!program || !contentServer || views.some((v) => !v.name || !v.binary)) {
  throw new Error('usage: versus-browser.mjs PROGRAM CONTENT_SERVER [SECONDS] [SCREEN...] [--view LABEL=COMMAND]...');
}
const seconds = Number(secondsArg ?? 8);
const WARM_UP_MS = 3000;
const SETTLE_MS = 1500;
const MS_PER_TICK = 10; // USER_HZ 100
const PROGRAM_ORIGIN = 'fernway://localhost';
const frameCounter = path.join(path.dirname(path.resolve(program)), 'bench', 'fernway-frame-counter');
const REST_CPU_LIMIT = 0.05; // of one core: a resting side has settled below this
const REST_WAIT_MS = 20000;
const screens = Object.entries(PLAYS).filter(([name]) => only.length === 0 || only.includes(name));

/** Busy and total ticks of the whole machine, all cores. */
async function machineTicks() {
  const [cpu] = (await readFile('/proc/stat', 'utf8')).split('\n');
  const t = cpu.trim().split(/\s+/).slice(1).map(Number);
  const idle = t[3] + t[4]; // idle + iowait
  const total = t.slice(0, 8).reduce((a, b) => a + b, 0);
  return { busy: total - idle, total };
}

/** User + system ticks of `pid` and every process below it. */
async function treeTicks(pid) {
  let ticks = 0;
  for (const p of [{ pid }, ...(await descendants(pid))]) ticks += await cpuTicks(p.pid);
  return ticks;
}

async function treePssMiB(pid) {
  let kib = await pssKiB(pid);
  for (const p of await descendants(pid)) kib += await pssKiB(p.pid);
  return kib / 1024;
}

async function startServer(binary) {
  const child = spawn(binary, ['--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const origin = await new Promise((resolve, reject) => {
    createInterface({ input: child.stdout }).once('line', (line) => resolve(line.trim()));
    child.once('exit', (code) => reject(new Error(`${binary} exited with ${code}`)));
  });
  return { origin, stop: () => child.kill('SIGTERM') };
}

/** The X id of the window that process `pid` put on the screen, as the window manager lists it. */
async function windowOf(pid) {
  const { stdout } = await run('wmctrl', ['-lp'], display.env);
  return stdout.split('\n').find((line) => Number(line.split(/\s+/)[2]) === pid)?.split(/\s+/)[0];
}

/** The program (or another WebKit window, `view`), driven through WebKitWebDriver attached to it. */
async function webKitSide(display, view) {
  const running = await startAttached(view.binary, { ...display.env, ...view.env }, view.args);
  const { session } = running;
  const home = `${PROGRAM_ORIGIN}/index.html`;
  await session.navigate(home);
  const window = await waitFor(() => windowOf(running.pid), `the window of ${view.name}`);
  return {
    name: view.name,
    root: running.pid,
    go: (page) => session.navigate(`${PROGRAM_ORIGIN}/${page}`),
    run: (body) => session.execute(body),
    rest: () => session.leaveForHome(),
    stop: () => running.stop(),
    /** Minimized while another side plays: X draws nothing of a covered window. */
    async show(visible) {
      await run(visible ? 'wmctrl' : 'xdotool', visible ? ['-i', '-a', window] : ['windowminimize', window], display.env);
      await sleep(500);
    },
  };
}

/**
 * A Chromium window on the same content, served by the same resolver over HTTP: an app window
 * (no tab strip or toolbar), maximized, so that the page gets the program's size.
 */
async function browserSide(display, origin) {
  const home = `${origin}/index.html`;
  const context = await chromium.launchPersistentContext(await mkdtemp(path.join(os.tmpdir(), 'fernway-chromium-')), {
    executablePath: process.env.FERNWAY_CHROMIUM ?? '/usr/bin/chromium',
    headless: false,
    viewport: null,
    env: display.env,
    args: [
      `--app=${home}`,
      '--no-sandbox',
      '--disable-gpu',
      '--disable-webgl',
      '--start-maximized',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const root = await waitFor(() => childNamed(process.pid, 'chrom'), 'the Chromium process');
  const page = await waitFor(() => context.pages().find((p) => p.url().startsWith(origin)), 'the app window');
  for (const other of context.pages()) if (other !== page) await other.close();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.waitForLoadState('load');
  let window;
  const browserWindow = async () => {
    if (!window) {
      const cdp = await context.newCDPSession(page);
      window = { cdp, windowId: (await cdp.send('Browser.getWindowForTarget')).windowId };
    }
    return window;
  };
  return {
    name: 'browser',
    root,
    errors,
    go: (file) => page.goto(`${origin}/${file}`),
    // The same bodies as the program's WebDriver scripts: `return` yields the value.
    run: (body) => page.evaluate(`(() => { ${body} })()`),
    rest: () => page.goto(home),
    stop: () => context.close(),
    /**
     * Both windows cover the same part of the screen, and X draws nothing of a covered window: the
     * browser's window gives way (minimized) while the program plays, and comes back for its own.
     */
    async show(visible) {
      const { cdp, windowId } = await browserWindow();
      await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: visible ? 'normal' : 'minimized' } });
      await sleep(500);
    },
    /** Sizes the window so that the page is `width` x `height`, as the program's is. */
    async fit(width, height) {
      const { cdp, windowId } = await browserWindow();
      await cdp.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
      await sleep(500);
      for (let i = 0; i < 5; i++) {
        const inner = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
        if (inner[0] === width && inner[1] === height) return;
        const { bounds: outer } = await cdp.send('Browser.getWindowBounds', { windowId });
        const bounds = { left: 0, top: 0, width: outer.width + width - inner[0], height: outer.height + height - inner[1] };
        process.stderr.write(`browser page ${inner.join(' x ')} in a ${outer.width} x ${outer.height} window: resizing\n`);
        await cdp.send('Browser.setWindowBounds', { windowId, bounds });
        await sleep(500);
      }
    },
  };
}

/** Frames shown a second by the busiest window of the screen over `ms`. */
async function framesShown(ms) {
  const counter = spawn(frameCounter, [String(ms / 1000)], { env: display.env, stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  counter.stdout.on('data', (d) => (out += d));
  const [code] = await once(counter, 'exit');
  if (code !== 0) throw new Error(`${frameCounter} exited with ${code}`);
  return Number(out.trim());
}

/** Waits until `side` has settled on its still page (a fresh page paints for a few seconds). */
async function settle(side) {
  const until = Date.now() + REST_WAIT_MS;
  for (;;) {
    const before = await treeTicks(side.root);
    await sleep(1000);
    const used = ((await treeTicks(side.root)) - before) * MS_PER_TICK / 1000;
    if (used < REST_CPU_LIMIT || Date.now() > until) return;
  }
}

async function measure(side, play, resting) {
  await side.go(play.page);
  await waitFor(() => side.run("return Boolean(window.game?.scene.isActive('Menu'))"), 'the rules screen');
  await side.run(play.start);
  await waitFor(() => side.run("return Boolean(window.game?.scene.isActive('Main'))"), 'the play');
  if (play.then) await side.run(play.then);
  await sleep(WARM_UP_MS);
  await Promise.all(resting.map(settle));
  const sample = async () => ({
    page: await side.run('return { frame: window.game.loop.frame, at: performance.now(), renderer: window.game.renderer.type }'),
    machine: await machineTicks(),
    own: await treeTicks(side.root),
    x: await treeTicks(xServer),
  });
  const a = await sample();
  const shown = await framesShown(seconds * 1000);
  const b = await sample();
  const pss = await treePssMiB(side.root);
  const steps = b.page.frame - a.page.frame;
  await side.rest();
  return {
    renderer: b.page.renderer === 2 ? 'WebGL' : 'Canvas',
    stepsPerSecond: (steps * 1000) / (b.page.at - a.page.at),
    shown,
    machine: ((b.machine.busy - a.machine.busy) * MS_PER_TICK) / steps,
    own: ((b.own - a.own) * MS_PER_TICK) / steps,
    x: ((b.x - a.x) * MS_PER_TICK) / steps,
    pss,
  };
}

const display = await startDisplay({ width: 1920, height: 1080 });
const xServer = await childNamed(process.pid, 'Xvfb');
const server = await startServer(path.resolve(contentServer));
const sides = [];
const rows = [];
try {
  for (const view of [{ name: 'program', binary: program, args: [], env: {} }, ...views]) {
    sides.push(await webKitSide(display, view));
  }
  const browser = await browserSide(display, server.origin);
  sides.push(browser);
  const size = async (side) => side.run('return `${window.innerWidth} x ${window.innerHeight}`');
  const [width, height] = (await size(sides[0])).split(' x ').map(Number);
  await browser.fit(width, height);
  const sizes = [];
  for (const side of sides) sizes.push(`${side.name} ${await size(side)}`);
  console.log(`pages shown at: ${sizes.join(', ')}`);
  // What the machine does with both sides resting: the floor under every figure below.
  await Promise.all(sides.map(settle));
  const r0 = await machineTicks();
  await sleep(2000);
  const r1 = await machineTicks();
  console.log(`machine at rest with both sides open: ${(((r1.busy - r0.busy) / (r1.total - r0.total)) * 100).toFixed(1)} % busy`);
  for (const [name, play] of screens) {
    const row = { name };
    for (const side of sides) {
      process.stderr.write(`measuring ${name} in the ${side.name}\n`);
      for (const other of sides) if (other !== side) await other.show(false);
      await side.show(true);
      row[side.name] = await measure(side, play, sides.filter((other) => other !== side));
      await sleep(SETTLE_MS);
    }
    rows.push(row);
  }
  if (browser.errors.length) throw new Error(`page errors in the browser: ${browser.errors.join('; ')}`);
} finally {
  for (const side of sides) await side.stop().catch(() => {});
  server.stop();
  await display.stop();
}

const f = (n, digits = 1) => n.toFixed(digits).padStart(6);
console.log(`\n${seconds} s of play per screen after ${WARM_UP_MS / 1000} s, the other side settled; frames shown a second; per step: whole machine busy, own process tree, X server (ms); PSS of the tree during play (MiB)`);
const width = Math.max(8, ...sides.map((side) => side.name.length + '/browser'.length));
console.log(`${'screen'.padEnd(12)} ${'side'.padEnd(width)} renderer steps/s  shown machine    own      X    PSS`);
const ratio = (label, a, b) =>
  console.log(
    `${''.padEnd(12)} ${label.padEnd(width)} ${''.padEnd(8)} ${f(a.stepsPerSecond / b.stepsPerSecond, 2)} ${f(a.shown / b.shown, 2)} ${f(a.machine / b.machine, 2)} ${f(a.own / b.own, 2)} ${f(a.x / b.x, 2)} ${f(a.pss / b.pss, 2)}`,
  );
for (const row of rows) {
  for (const side of sides.map((s) => s.name)) {
    const r = row[side];
    console.log(`${row.name.padEnd(12)} ${side.padEnd(width)} ${r.renderer.padEnd(8)} ${f(r.stepsPerSecond)} ${f(r.shown)} ${f(r.machine)} ${f(r.own)} ${f(r.x)} ${f(r.pss, 0)}`);
  }
  for (const side of sides.map((s) => s.name).filter((n) => n !== 'browser')) ratio(`${side}/browser`, row[side], row.browser);
  for (const view of views) ratio(`${view.name}/program`, row[view.name], row.program);
}
