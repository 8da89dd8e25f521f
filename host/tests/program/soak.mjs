// Soak: the real program under Xvfb for MINUTES minutes, driven through WebKitWebDriver from the
// home page into each game, through a play (pressing what can be pressed until the result's
// button leads home), and back, over and over. The PSS of the program and its web processes is
// sampled every minute, noting the page shown then. Prints the curve and the growth between
// minute 5 and the end; fails on any page error (uncaught errors, rejections and console errors
// of every page are collected).
//
//   FERNWAY_PROGRAM=build/host/fernway dbus-run-session -- node host/tests/program/soak.mjs [MINUTES]
// (scripts/soak.sh does this.)
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { GAME_NAMES } from '../../../content/src/framework/gameNames.mjs';
import { pressTargetsInPage } from '../../../content/tests/browser/probes.mjs';
import { sleep, startDisplay, waitFor } from './display.mjs';
import { descendants, pssKiB } from './processes.mjs';
import { HOME, startDriver, withProgram } from './webdriver.mjs';

const PROGRAM = process.env.FERNWAY_PROGRAM;
const MINUTES = Number(process.argv[2] ?? 30);
const SAMPLE_EVERY_MS = 60_000;
const GROWTH_FROM_MINUTE = 5;
const GROWTH_GOAL = 0.05;
/**
 * A play that has not come home by then (or by the end of the soak) is ended by going home. Plays
 * end within two minutes at full speed; the game clock runs slower when the steps do.
 */
const PLAY_LIMIT_MS = 3 * 60_000;
/** A player's pace: one press, then a look at what changed. */
const PRESS_EVERY_MS = 350;
/** The Hud's buttons lead home or to side screens: pressed seldom, so that plays run to their end. */
const SELDOM_PRESSED_SCENES = { Hud: 0.05 };

// Collects the page's errors where the next page can still read them (the session's storage
// outlives each page of the one origin).
const WATCH_ERRORS = `
  if (!window.soakWatching) {
    window.soakWatching = true;
    const note = (what) =>
      sessionStorage.setItem('soakErrors', (sessionStorage.getItem('soakErrors') || '') + location.pathname + ': ' + what + '\\n');
    addEventListener('error', (e) => note('error: ' + e.message));
    addEventListener('unhandledrejection', (e) => note('rejection: ' + e.reason));
    const consoleError = console.error.bind(console);
    console.error = (...args) => { note('console: ' + args.join(' ')); consoleError(...args); };
  }`;

// Which scenes run or stand paused, and the game's steps per second: why a play did not end.
const SCENES_NOW = `
  const g = window.game;
  const shown = g.scene.getScenes(false).filter((s) => s.sys.isActive() || s.sys.isPaused());
  return shown.map((s) => s.sys.settings.key + (s.sys.isPaused() ? ' (paused)' : '')).join(', ') +
    ' at ' + Math.round(g.loop.actualFps) + ' steps/s';`;

if (!PROGRAM) throw new Error('FERNWAY_PROGRAM must name the built program');

const mib = (kib) => Math.round(kib / 1024);

class Soak {
  constructor(session, driver) {
    this.session = session;
    this.driver = driver;
    this.started = Date.now();
    this.end = this.started + MINUTES * 60_000;
    this.samples = [];
    this.plays = Object.fromEntries(GAME_NAMES.map((g) => [g, { done: 0, cut: 0, seconds: 0 }]));
    this.skipped = new Set();
    this.where = 'home';
  }

  minutes() {
    return (Date.now() - this.started) / 60_000;
  }

  async pathname() {
    return this.session.execute('return document.readyState === "complete" ? location.pathname : ""');
  }

  async onHomePage() {
    const p = await this.pathname().catch(() => '');
    return p === '/' || p === '/index.html';
  }

  async checkErrors() {
    const errors = await this.session.execute('return sessionStorage.getItem("soakErrors") || ""');
    if (errors) throw new Error(`page errors after ${this.minutes().toFixed(1)} min:\n${errors}`);
  }

  /** The program's and its web processes' PSS, summed and by process name. */
  async sample() {
    const processes = (await descendants(this.driver.pid)).filter((p) => p.name !== 'run-program.sh');
    const byName = {};
    let total = 0;
    for (const p of processes) {
      const kib = await pssKiB(p.pid);
      byName[p.name] = (byName[p.name] ?? 0) + kib;
      total += kib;
    }
    const minute = Math.round(this.minutes());
    this.samples.push({ minute, total });
    const parts = Object.entries(byName).map(([n, k]) => `${n} ${mib(k)}`).join(', ');
    console.log(`minute ${String(minute).padStart(3)}: ${mib(total)} MiB (${parts}) on ${this.where}`);
  }

  async playOnce(game) {
    const { session } = this;
    await session.execute(WATCH_ERRORS);
    await session.click(await session.find(`a[href="./${game}.html"]`));
    this.where = game;
    await waitFor(async () => (await this.pathname().catch(() => '')) === `/${game}.html`, `the ${game} page`);
    await session.execute(WATCH_ERRORS);
    if (!(await session.execute('return window.game !== undefined'))) {
      console.log(`${game}: its page builds no game yet; skipped`);
      this.skipped.add(game);
      await session.navigate(HOME);
      return;
    }
    const started = Date.now();
    const record = this.plays[game];
    for (;;) {
      if (await this.onHomePage()) {
        record.done += 1;
        break;
      }
      if (Date.now() - started > PLAY_LIMIT_MS || Date.now() >= this.end) {
        record.cut += 1;
        const where = await session.execute(SCENES_NOW).catch(() => '?');
        console.log(`${game}: play cut after ${Math.round((Date.now() - started) / 1000)} s, scenes ${where}`);
        await session.navigate(HOME);
        break;
      }
      const targets = await session.execute(`return (${pressTargetsInPage})()`).catch(() => []);
      const weighted = targets.filter((t) => Math.random() < (SELDOM_PRESSED_SCENES[t.scene] ?? 1));
      if (weighted.length > 0) {
        const t = weighted[Math.floor(Math.random() * weighted.length)];
        await session.pressAt(t.clientX, t.clientY).catch(() => {});
      }
      await sleep(PRESS_EVERY_MS);
    }
    record.seconds += (Date.now() - started) / 1000;
    await waitFor(() => this.onHomePage(), 'the home page');
    this.where = 'home';
  }

  async run() {
    const end = this.end;
    await waitFor(() => this.onHomePage(), 'the home page');
    await this.sample();
    // Read from /proc only, so it never waits for the page.
    const sampler = setInterval(() => this.sample(), SAMPLE_EVERY_MS);
    try {
      while (Date.now() < end) {
        for (const game of GAME_NAMES) {
          if (this.skipped.has(game) || Date.now() >= end) continue;
          await this.playOnce(game);
          await this.checkErrors();
        }
        if (this.skipped.size === GAME_NAMES.length) throw new Error('no page builds a game');
      }
    } finally {
      clearInterval(sampler);
    }
    await this.sample();
    this.report();
  }

  report() {
    console.log('\nplays (done / cut at the limit / mean seconds):');
    for (const [game, r] of Object.entries(this.plays)) {
      if (this.skipped.has(game)) continue;
      const mean = r.done + r.cut > 0 ? Math.round(r.seconds / (r.done + r.cut)) : 0;
      console.log(`  ${game.padEnd(9)} ${r.done} / ${r.cut} / ${mean}`);
    }
    console.log(`\nPSS curve (MiB): ${this.samples.map((s) => `${s.minute}:${mib(s.total)}`).join(' ')}`);
    const from = this.samples.find((s) => s.minute >= GROWTH_FROM_MINUTE);
    const last = this.samples.at(-1);
    if (from && last.minute > from.minute) {
      const growth = (last.total - from.total) / from.total;
      const verdict = growth <= GROWTH_GOAL ? 'within' : 'ABOVE';
      console.log(
        `growth from minute ${from.minute} to ${last.minute}: ${(growth * 100).toFixed(1)} % ` +
          `(${mib(from.total)} -> ${mib(last.total)} MiB), ${verdict} the ${GROWTH_GOAL * 100} % goal`,
      );
    }
  }
}

const scratch = await mkdtemp(path.join(os.tmpdir(), 'fernway-soak-'));
// A common stand screen.
const display = await startDisplay({ width: 1920, height: 1080 });
const driver = await startDriver(display.env);
let status = 0;
try {
  console.log(`soak: ${MINUTES} min of plays in the real program`);
  await withProgram(driver, PROGRAM, path.join(scratch, 'exit'), async (session) => {
    await new Soak(session, driver).run();
  });
  console.log('soak passed: no page error');
} catch (error) {
  console.error(`soak FAILED: ${error.message}`);
  status = 1;
} finally {
  await driver.stop();
  await display.stop();
  await rm(scratch, { recursive: true, force: true });
}
await sleep(0);
process.exit(status);
