// Long random play: every game whose page builds a game gets ACTIONS random actions (presses on
// what can be pressed and anywhere, quick double presses, drags, keys, now and then a new window
// size) on the paused page clock, going home and starting again whenever a play ends. After
// every action it checks that the page raised no error, that the store's values are within
// their bounds and that the scenes stand in a state the scene flow knows; after one action in
// DRAWN_CHECK_ODDS, a step later, that the canvas shows what a full redraw of that moment draws.
//
//   node tools/random-play.mjs [--actions 20000] [--games squirrel,catch] [--seed N]
//
// Pages come from the real embedded store (build/host/fernway-content-server, or the tree in
// FERNWAY_CONTENT_TREE), as in the browser tests. Exits 1 on the first broken check and prints
// the game, seed and action number that replay it.
import { parseArgs } from 'node:util';
import { GAMES, GAME_NAMES, SCENE_FLOWS } from '../src/games.mjs';
import {
  launchBrowser,
  openPage,
  readPlayState,
  runSteps,
  seededRandom,
  startContentServer,
  waitForScene,
} from '../tests/browser/harness.mjs';
import { canvasRectInPage, drawnAgainstRedrawInPage, pressTargetsInPage } from '../tests/browser/probes.mjs';

const { values: options } = parseArgs({
  options: {
    actions: { type: 'string', default: '20000' },
    games: { type: 'string', default: GAME_NAMES.join(',') },
    seed: { type: 'string', default: String(Date.now() % 1_000_000) },
  },
});
const ACTIONS = Number(options.actions);
const SEED = Number(options.seed);
const CLOCK_AT = Date.UTC(2025, 0, 6, 9, 0, 0);

/** How long a page that lost its game may take to show the next address, on a busy machine. */
const NAVIGATION_WAIT_MS = 30_000;

/** Window sizes a stand or a developer might use: landscape, portrait, small and large. */
const VIEWPORTS = [
  { width: 1920, height: 940 },
  { width: 1280, height: 720 },
  { width: 1024, height: 768 },
  { width: 800, height: 1280 },
  { width: 390, height: 844 },
  { width: 2560, height: 1440 },
];
const KEYS = ['Space', 'Enter', 'Escape', 'Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'a', 'd'];
/** The Hud's buttons lead home or to side screens: pressed seldom, so that plays run to their end. */
const SELDOM_PRESSED_SCENES = { Hud: 0.05 };
/** How often the canvas is held against a full redraw: a redraw and two reads cost a few steps' time. */
const DRAWN_CHECK_ODDS = 0.2;

/**
 * Bounds of each store key: [lowest, highest, step]. The Quiz game's coins come 100 a right
 * answer, and six trials at most; its points come from treasures only.
 */
const STORE_BOUNDS = {
  default: { hp: [0, 3, 1], point: [0, Infinity, 1], speed: [0, Infinity, 1] },
  quiz: { point: [0, 600, 100], quizCount: [0, 6, 1], score: [0, Infinity, 1] },
};

/** The states each game's scene flow leads through, as "running | paused" scene lists. */
const FLOW_STATES = Object.fromEntries(GAMES.map((game) => [game.name, SCENE_FLOWS[game.flow]]));

class Broken extends Error {}

function describeState(scenes) {
  const list = (status) => Object.keys(scenes).filter((k) => scenes[k] === status).join(' ');
  const others = Object.entries(scenes).filter(([, s]) => s !== 'running' && s !== 'paused');
  const rest = others.map(([k, s]) => ` ${k}:${s}`).join('');
  return `${list('running')} | ${list('paused')}${rest}`.replace(/ +\|/, ' |').trim();
}

/** One game's long play on one page. */
class RandomPlayer {
  constructor(browser, origin, game, seed) {
    this.browser = browser;
    this.origin = origin;
    this.game = game;
    this.seed = seed;
    this.random = seededRandom(seed);
    this.bounds = { ...STORE_BOUNDS.default, ...(STORE_BOUNDS[game] ?? {}) };
    this.flow = new Set(FLOW_STATES[game]);
    this.states = new Map();
    this.plays = 0;
    this.results = 0;
    this.action = 0;
    this.done = 0;
    this.drawnChecks = 0;
    this.provisionalFrames = 0;
  }

  isGamePage(path) {
    return path.endsWith(`/${this.game}.html`);
  }

  pick(list) {
    return list[Math.floor(this.random() * list.length)];
  }

  fail(what) {
    throw new Broken(`${this.game}, seed ${this.seed}, action ${this.action}: ${what}`);
  }

  /** Opens the home page, then the game. */
  async open() {
    const opened = await openPage(this.browser, `${this.origin}/index.html`, { clockAt: CLOCK_AT });
    Object.assign(this, opened);
    return this.startFromHome();
  }

  /** From the home page: the game's card, then its rules screen. */
  async startFromHome() {
    await Promise.all([
      this.page.waitForURL(new RegExp(`/${this.game}\\.html$`)),
      this.page.click(`a[href="./${this.game}.html"]`),
    ]);
    await this.page.waitForLoadState('load');
    await waitForScene(this.page, 'Menu', { maxSteps: 1200 });
    this.plays += 1;
  }

  /** A point anywhere on the canvas, in page pixels. */
  async point() {
    const rect = await this.page.evaluate(canvasRectInPage);
    if (!rect) throw new Error('no game on the page: on its way home');
    return { x: rect.left + this.random() * rect.width * rect.scale, y: rect.top + this.random() * rect.height * rect.scale };
  }

  /** A press target of the running scenes, or a point anywhere when there is none. */
  async target() {
    const targets = await this.page.evaluate(pressTargetsInPage);
    const weighted = targets.filter((t) => this.random() < (SELDOM_PRESSED_SCENES[t.scene] ?? 1));
    if (weighted.length === 0) return this.point();
    const t = this.pick(weighted);
    return { x: t.clientX, y: t.clientY };
  }

  async act() {
    const { page } = this;
    const r = this.random();
    if (r < 0.35) {
      const p = await this.target();
      await page.mouse.click(p.x, p.y);
    } else if (r < 0.5) {
      const p = await this.point();
      await page.mouse.click(p.x, p.y);
    } else if (r < 0.6) {
      // Two presses faster than any game step.
      const p = this.random() < 0.7 ? await this.target() : await this.point();
      await page.mouse.click(p.x, p.y);
      await page.mouse.click(p.x, p.y);
    } else if (r < 0.82) {
      const from = this.random() < 0.5 ? await this.target() : await this.point();
      const to = await this.point();
      const moves = 1 + Math.floor(this.random() * 8);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (let i = 1; i <= moves; i++) {
        await page.mouse.move(from.x + ((to.x - from.x) * i) / moves, from.y + ((to.y - from.y) * i) / moves);
        await runSteps(page, 1);
      }
      await page.mouse.up();
    } else if (r < 0.97) {
      const key = this.pick(KEYS);
      await page.keyboard.down(key);
      await runSteps(page, Math.floor(this.random() * 30));
      await page.keyboard.up(key);
    } else {
      await page.setViewportSize(this.pick(VIEWPORTS));
    }
    await runSteps(page, Math.floor(this.random() * 20));
  }

  /** One action and its checks; returns the page's path. A page that navigates away mid-way is let go. */
  async step() {
    try {
      await this.act();
      return await this.check();
    } catch (error) {
      if (error instanceof Broken) throw error;
      // Only the page leaving for home may cut an action short. A destroyed context is a
      // navigation still in flight: wait for it to arrive, or the load awaited next is the old
      // page's, and closing the context mid-way can stall the browser.
      const destroyed = /context was destroyed/.test(error.message);
      const away = await this.page
        .waitForURL((url) => !this.isGamePage(url.pathname), { timeout: NAVIGATION_WAIT_MS })
        .then(() => true, () => false);
      if (!destroyed && !away) throw error;
      await this.page.waitForLoadState('load');
      if (this.errors.length > 0) this.fail(`the page reported errors:\n${this.errors.join('\n')}`);
      return new URL(this.page.url()).pathname;
    }
  }

  /** The checks after every action; returns where the page is. */
  async check() {
    if (this.errors.length > 0) this.fail(`the page reported errors:\n${this.errors.join('\n')}`);
    const { path, scenes, store } = await readPlayState(this.page, Object.keys(this.bounds));
    if (scenes === null) return path;
    for (const [key, value] of Object.entries(store ?? {})) {
      if (value === undefined || value === null) continue;
      const [low, high, step] = this.bounds[key];
      if (!(value >= low && value <= high && value % step === 0)) {
        this.fail(`store value ${key} = ${value} is outside ${low}..${high} in steps of ${step}`);
      }
    }
    let state = describeState(scenes);
    if (!this.flow.has(state)) {
      // A press lands between steps, and the scene changes it asks for are carried out at the
      // next one: between stages nothing runs ("| Main Hud" as the countdown pauses the play for
      // a question), or a closed question still stands over the resumed play ("Main Hud Quiz |").
      // One step later the scenes must stand as the flow knows them.
      const before = state;
      await runSteps(this.page, 1);
      state = describeState((await readPlayState(this.page)).scenes ?? {});
      if (!this.flow.has(state)) {
        this.fail(`the scenes stand as "${state}" a step after "${before}", which the flow does not know`);
      }
    }
    if (this.random() < DRAWN_CHECK_ODDS) await this.checkDrawn();
    this.states.set(state, (this.states.get(state) ?? 0) + 1);
    const running = state.split('|')[0];
    if (running.includes('Result') && !this.lastState?.split('|')[0].includes('Result')) this.results += 1;
    this.lastState = state;
    return path;
  }

  /** A step after the last input (a press acts between steps, its frame comes with the next), the canvas is what a full redraw draws. */
  async checkDrawn() {
    let drawn = null;
    for (let tries = 0; tries < 3 && (drawn === null || drawn.provisional); tries++) {
      await runSteps(this.page, 1);
      drawn = await this.page.evaluate(drawnAgainstRedrawInPage);
      if (drawn === null) return;
    }
    if (drawn.provisional) {
      this.provisionalFrames += 1;
      return;
    }
    this.drawnChecks += 1;
    if (drawn.differing > 0) {
      const { left, top, right, bottom } = drawn.box;
      this.fail(
        `the canvas shows a stale frame: ${drawn.differing} pixels in ${left},${top}..${right},${bottom} differ from a full ` +
          `redraw (step ${drawn.steps}, ${drawn.drawn} frames drawn)`,
      );
    }
  }

  async run(actions) {
    const started = Date.now();
    await this.open();
    // A value that fails its seal would be reset quietly; here it counts as broken.
    await this.page.exposeFunction('noteTamper', (key) => this.errors.push(`tamper-detected: ${key}`));
    const watchTamper = () =>
      this.page.evaluate(() => window.game?.registry.events.on('tamper-detected', (k) => window.noteTamper(k)));
    await watchTamper();
    for (this.action = 1; this.action <= actions; this.action++) {
      const path = await this.step();
      if (!this.isGamePage(path)) {
        // A play ended and its button led home (or the Hud's way home was taken): start again.
        await this.page.setViewportSize(VIEWPORTS[0]);
        await this.page.waitForLoadState('load');
        await this.startFromHome();
        await watchTamper();
      }
      this.done = this.action;
      if (this.done % 1000 === 0) this.report(started, 'so far');
    }
    this.report(started, 'done');
    await this.context.close();
  }

  report(started, when) {
    const seconds = Math.round((Date.now() - started) / 1000);
    const states = [...this.states].map(([s, n]) => `"${s}" ${n}`).join(', ');
    console.log(
      `${this.game} ${when}: ${this.done} actions, ${this.plays} plays started, ` +
        `${this.results} results reached, ${this.drawnChecks} frames held against a redraw ` +
        `(${this.provisionalFrames} left, redrawn anyway), ${seconds} s; states seen: ${states}`,
    );
  }
}

const games = options.games.split(',').filter((g) => GAME_NAMES.includes(g));
const server = await startContentServer();
const browser = await launchBrowser();
let status = 0;
try {
  console.log(`random play of ${games.join(', ')}: ${ACTIONS} actions each, seed ${SEED}`);
  for (const [i, game] of games.entries()) {
    await new RandomPlayer(browser, server.origin, game, SEED + i).run(ACTIONS);
  }
  console.log('random play passed');
} catch (error) {
  if (!(error instanceof Broken)) throw error;
  console.error(`random play FAILED: ${error.message}`);
  status = 1;
} finally {
  await browser.close();
  await server.stop();
}
process.exit(status);
