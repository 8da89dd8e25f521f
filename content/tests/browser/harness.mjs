// Shared set-up for browser tests: the real embedded store served over HTTP by
// fernway-content-server, Debian's Chromium driven by playwright-core, the page clock, and
// clicks at logical canvas coordinates.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createInterface } from 'node:readline';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const contentDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const DEFAULT_SERVER = path.resolve(contentDir, '../build/host/fernway-content-server');
const CHROMIUM = process.env.FERNWAY_CHROMIUM ?? '/usr/bin/chromium';
const CHROMIUM_FLAGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
export const CANVAS_WIDTH = 720;
/** Phaser's warnings of a frame or texture it does not have (the format's arguments follow the text). */
export const MISSING_PICTURE =
  /^(Texture "[^"]*" has no frame|Texture "[^"]*" not found|Frame "[^"]*" not found in texture|No texture found matching key)/;
export const STEP_MS = 1000 / 60;
/** Where every test's page clock starts. */
export const CLOCK_AT = Date.UTC(2025, 0, 6, 9, 0, 0);
/** Steps to wait: a button fires 100 ms after it comes up; a card's turn (300 ms); a summon's
 * spin-up (600 ms) and the 250 ms after its reveal opens; a question's rows take no click or
 * option key for 300 ms after the last one or after it shows. Each with a few frames to spare. */
export const STEPS = { button: 9, turn: 20, summon: 56, rowGuard: 20 };
/** A question far taller than the question view, its right option last. */
export const LONG_QUESTION = {
  type: 'fixture',
  id: 2,
  answer: 4,
  text: '這是一道很長很長的題目，'.repeat(5),
  options: ['A.', 'B.', 'C.', 'D.最後一個選項才是對的'].map((o) => o + '很長的選項文字'.repeat(6)),
};
const CLOCK_PAUSE_AHEAD_MS = 5000;

/** Starts the content server on a free port; resolves once it listens. */
export async function startContentServer() {
  if (process.env.FERNWAY_CONTENT_TREE) return startTreeServer(process.env.FERNWAY_CONTENT_TREE);
  const binary = process.env.FERNWAY_CONTENT_SERVER ?? DEFAULT_SERVER;
  const child = spawn(binary, ['--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const origin = await new Promise((resolve, reject) => {
    const lines = createInterface({ input: child.stdout });
    lines.once('line', (line) => resolve(line.trim()));
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`${binary} exited with ${code} before listening`)));
  });
  return {
    origin,
    stop: () =>
      new Promise((resolve) => {
        if (child.exitCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}

// For local work before the content server is built: serves a built tree with index.html as the
// fallback. Tests in CI always use the real server.
async function startTreeServer(tree) {
  const types = { html: 'text/html', css: 'text/css', js: 'text/javascript', json: 'application/json', png: 'image/png', txt: 'text/plain' };
  const server = createServer(async (req, res) => {
    const key = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/\/$/, '') || '/index.html';
    let file = path.join(tree, key);
    let body = await readFile(file).catch(() => null);
    if (!body) {
      file = path.join(tree, 'index.html');
      body = await readFile(file);
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file).slice(1)] ?? 'text/html' });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    stop: () => new Promise((resolve) => server.close(resolve)),
  };
}

/**
 * One content server and one browser for the whole test file, started before its first test and
 * stopped after its last. Read `origin` and `browser` inside the tests.
 */
export function useBrowserSession() {
  let server;
  let browser;
  before(async () => {
    server = await startContentServer();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });
  return {
    get origin() {
      return server.origin;
    },
    get browser() {
      return browser;
    },
  };
}

/** Debian's Chromium; without WebGL Phaser falls back to its much cheaper Canvas renderer. */
export function launchBrowser({ webgl = false } = {}) {
  return chromium.launch({
    executablePath: CHROMIUM,
    // Headless Chromium only offers its software WebGL when told that it may.
    args: [...CHROMIUM_FLAGS, webgl ? '--enable-unsafe-swiftshader' : '--disable-webgl'],
  });
}

/**
 * Opens `url` in a fresh context. With `clockAt`, the page clock is installed at that time and
 * paused before the page loads; advance it with runSteps. `beforeLoad(page)` runs just before
 * the page is loaded (for init scripts).
 */
export async function openPage(
  browser,
  url,
  { viewport = { width: 1920, height: 940 }, clockAt, hasTouch = false, isMobile = false, userAgent, beforeLoad } = {},
) {
  const context = await browser.newContext({ viewport, hasTouch, isMobile, userAgent });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (err) => errors.push(`pageerror: ${err.message}`));
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
    // Phaser only warns of a picture it cannot find, and draws another in its place.
    else if (msg.type() === 'warning' && MISSING_PICTURE.test(msg.text())) errors.push(`missing picture: ${msg.text()}`);
  });
  if (clockAt !== undefined) {
    await page.clock.install({ time: clockAt });
    // The installed clock runs in real time until paused; on a busy machine more than a
    // millisecond can pass, and pausing in the past is refused. Nothing is scheduled yet.
    await page.clock.pauseAt(clockAt + 1000);
  }
  await beforeLoad?.(page);
  await page.goto(url);
  return { page, context, errors };
}

export function expectNoErrors(errors) {
  if (errors.length > 0) throw new Error(`the page reported errors:\n${errors.join('\n')}`);
}

/** Page coordinates of a logical canvas point; `timeout` bounds the wait for the canvas. */
export async function canvasPoint(page, x, y, { timeout } = {}) {
  const rect = await page.locator('canvas').boundingBox({ timeout });
  if (!rect) throw new Error('no canvas on the page');
  const scale = rect.width / CANVAS_WIDTH;
  return { x: rect.x + x * scale, y: rect.y + y * scale };
}

/** Advances the paused page clock by n game steps. */
export async function runSteps(page, n) {
  await page.clock.runFor(Math.round(n * STEP_MS));
}

export async function clickCanvas(page, x, y) {
  const p = await canvasPoint(page, x, y);
  await page.mouse.click(p.x, p.y);
}

/**
 * A mouse drag over the canvas, one game step after the press and after each move so that the
 * game sees each; then the release and one more step, unless `release` is false or `settle` is.
 */
export async function dragCanvas(page, from, to, { steps = 10, release = true, settle = true } = {}) {
  const a = await canvasPoint(page, from.x, from.y);
  const b = await canvasPoint(page, to.x, to.y);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await runSteps(page, 1);
  for (let i = 1; i <= steps; i++) {
    await page.mouse.move(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await runSteps(page, 1);
  }
  if (!release) return;
  await page.mouse.up();
  if (settle) await runSteps(page, 1);
}

/** From now on notes every question the game's dealer hands out, in order, in `window.dealt`. */
export function recordDealtQuestions(page) {
  return page.evaluate(() => {
    const dealer = window.game.registry.get('quizManager');
    const deal = dealer.getNext.bind(dealer);
    window.dealt = [];
    dealer.getNext = () => {
      const q = deal();
      window.dealt.push(q);
      return q;
    };
  });
}

/**
 * Fingers on a page opened with `hasTouch`, at logical canvas points, through CDP touch events
 * (Playwright's touchscreen only taps). A game step follows every touch, as a drag of a rex
 * panel needs.
 */
export async function useFingers(page) {
  const cdp = await page.context().newCDPSession(page);
  const touch = async (type, touchPoints) => {
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    await runSteps(page, 1);
  };
  const at = async (p, id) => ({ ...(await canvasPoint(page, p.x, p.y)), id });
  const between = (a, b, f) => ({ x: a.x + (b.x - a.x) * f, y: a.y + (b.y - a.y) * f });
  return {
    /** A finger down on `p` for `steps` game steps, then up. */
    async tap(p, { steps = 1 } = {}) {
      await touch('touchStart', [await at(p, 0)]);
      if (steps > 1) await runSteps(page, steps - 1);
      await touch('touchEnd', []);
    },
    /**
     * A finger from `from` to `to` in `moves` moves (2 or more), then up. With `second`
     * ({ from, to }), another finger lands at its `from` halfway and moves to its `to` while the
     * first goes on; both lift together.
     */
    async drag(from, to, { moves = 8, second } = {}) {
      const landing = Math.ceil(moves / 2);
      const first = (i) => at(between(from, to, i / moves), 0);
      const other = (i) => at(between(second.from, second.to, (i - landing) / (moves - landing)), 1);
      await touch('touchStart', [await first(0)]);
      for (let i = 1; i <= moves; i++) {
        if (second && i === landing) await touch('touchStart', [await first(i - 1), await other(i)]);
        await touch('touchMove', second && i >= landing ? [await first(i), await other(i)] : [await first(i)]);
      }
      await touch('touchEnd', []);
    },
  };
}

/**
 * Advances the clock until the game's scene `key` is running (throws after maxSteps), `every`
 * steps at a time: 1 stops in the very step it starts.
 */
export async function waitForScene(page, key, { maxSteps = 600, every = 10 } = {}) {
  // Fetching and decoding files takes real time, which the paused clock does not measure: steps
  // run while the page builds its game or a loader is busy count towards nothing, else a busy
  // machine would spend the scene's budget of game time on them.
  const loadingEnds = Date.now() + 120_000;
  for (let i = 0; i < maxSteps; ) {
    const { running, loading } = await page.evaluate((k) => {
      const scenes = window.game?.scene;
      return {
        running: Boolean(scenes?.isActive(k)),
        loading: !scenes || scenes.getScenes(false).some((scene) => scene.load?.isLoading()),
      };
    }, key);
    if (running) return;
    if (loading && Date.now() > loadingEnds) throw new Error(`the page still loads its files, waiting for scene ${key}`);
    await runSteps(page, every);
    if (!loading) i += every;
  }
  throw new Error(`scene ${key} did not start within ${maxSteps} steps`);
}

/** Drops an object of the given frame onto the squirrel, as the spawner would, and lets it touch. */
export async function dropOnSquirrel(page, frame) {
  await page.evaluate((f) => {
    const main = window.game.scene.getScene('Main');
    const spawner = main.spawner;
    // A scripted draw: the middle of the frame's share of the weights, then the squirrel's x.
    const frames = ['obj_1', 'obj_2', 'obj_3', 'obj_4', 'obj_5', 'obj_6'];
    const weights = [2, 2, 1, 1, 2, 5];
    const i = frames.indexOf(f);
    const before = weights.slice(0, i).reduce((a, b) => a + b, 0);
    const draws = [(before + weights[i] / 2) / 13, (Math.round(main.player.x) - 214 + 0.5) / 293];
    const random = spawner.random;
    spawner.random = () => draws.shift();
    spawner.spawn();
    spawner.random = random;
    // The one just spawned, still at the top: other objects of its kind may be falling too.
    const item = spawner.pool.getChildren().find((o) => o.active && o.body.enable && o.frame.name === f && o.y === -100);
    item.y = main.player.y - 60;
  }, frame);
  await runSteps(page, 2);
}

/** The seed of a random play: FERNWAY_RANDOM_SEED replays a run; otherwise each run draws anew. */
export function randomPlaySeed() {
  return Number(process.env.FERNWAY_RANDOM_SEED ?? Date.now() % 100000);
}

/** Numbers in [0, 1) from a seed (a linear congruential generator), so a random play can be replayed. */
export function seededRandom(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 4294967296;
  };
}

/** The scene keys in registration order. */
export const SCENE_KEYS = ['Preload', 'Menu', 'Main', 'Hud', 'Quiz', 'Result'];

/**
 * Where a page and its game stand, in one round trip: the page's path; `scenes`, each scene that
 * is not shut down (nor never started) by key with Phaser's status name ("running", "paused",
 * "creating"…) in registration order; `store`, the values of `storeKeys`. Without a game on the
 * page, `scenes` and `store` are null.
 */
export function readPlayState(page, storeKeys = []) {
  return page.evaluate(
    ([keys, storeKeys]) => {
      const path = location.pathname;
      const game = window.game;
      if (!game) return { path, scenes: null, store: null };
      const names = ['pending', 'init', 'start', 'loading', 'creating', 'running', 'paused', 'sleeping', 'shutdown', 'destroyed'];
      const scenes = {};
      for (const key of keys) {
        const status = names[game.scene.getScene(key)?.sys.settings.status ?? 0];
        if (status !== 'pending' && status !== 'shutdown' && status !== 'destroyed') scenes[key] = status;
      }
      const data = game.registry.get('data');
      const store = data ? Object.fromEntries(storeKeys.map((k) => [k, data.get(k)])) : null;
      return { path, scenes, store };
    },
    [SCENE_KEYS, storeKeys],
  );
}

/**
 * Centres of the objects a player can press now, in logical canvas points, with their scene:
 * every enabled, visible interactive object of the running scenes.
 */
export function pressTargets(page) {
  return page.evaluate(() =>
    window.game.scene.getScenes(true).flatMap((scene) =>
      (scene.input?._list ?? [])
        .filter((o) => o.input?.enabled && o.active && o.visible && typeof o.getBounds === 'function')
        .map((o) => {
          const b = o.getBounds();
          return { scene: scene.sys.settings.key, x: b.centerX, y: b.centerY };
        }),
    ),
  );
}

/**
 * Asserts that a picture was drawn as its frame multiplied by `tint` (0xRRGGBB), or as its frame
 * itself when `tint` is null; `colours` come from pictureColoursInPage. The allowance covers
 * rounding and the smoothing of a scaled picture.
 */
export function assertDrawnTinted(colours, tint, why) {
  assert.ok(colours.count >= 20, `${why}: only ${colours.count} opaque samples`);
  const factors = tint === null ? [1, 1, 1] : [tint >> 16, (tint >> 8) & 0xff, tint & 0xff].map((c) => c / 255);
  const expected = colours.own.map((c, i) => c * factors[i]);
  const off = colours.drawn.map((c, i) => Math.abs(c - expected[i]));
  assert.ok(
    off.every((d) => d <= 6),
    `${why}: drawn ${colours.drawn.map(Math.round)}, expected ${expected.map(Math.round)} (frame ${colours.own.map(Math.round)})`,
  );
}
