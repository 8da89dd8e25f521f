// Soak: does the real program keep its memory over a day of visitors? Under Xvfb, driven through
// WebKitWebDriver attached to it (the home page after a game comes in a new page process, which
// ends the session; the attached driver opens the next on the same window), it plays rounds of
// the five games, each play pressing what can be pressed until its result's button leads home.
// Memory is the PSS of the program and its web processes (and their private memory, which other
// programs mapping the same libraries leave alone), from /proc:
//   - on the home page before the first round and after every round, a few seconds after the
//     page has loaded, so that every sample is of the same page;
//   - the peak during every play, sampled each second;
//   - first, the peak of each game's play in a freshly started program, for comparison.
// Prints the per-round curve, the growth from the end of round 2 to the last round, and each goal
// with its verdict. Fails on any page error (uncaught errors, rejections and console errors of
// every page are collected).
//
//   FERNWAY_PROGRAM=build/host/fernway dbus-run-session -- \
//     node host/tests/program/soak.mjs [MINUTES] [--rounds N] [--no-fresh]
// (scripts/soak.sh does this.) Rounds start until MINUTES have passed (default 60), or N rounds.
import { parseArgs } from 'node:util';
import { GAME_NAMES } from '../../../content/src/games.mjs';
import { pressTargetsInPage } from '../../../content/tests/browser/probes.mjs';
import { sleep, startDisplay, waitFor } from './display.mjs';
import { memoryKiB } from './processes.mjs';
import { HOME, startAttached } from './webdriver.mjs';

const PROGRAM = process.env.FERNWAY_PROGRAM;
const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: { rounds: { type: 'string' }, 'no-fresh': { type: 'boolean', default: false } },
});
const MINUTES = Number(positionals[0] ?? 60);
const ROUNDS = options.rounds === undefined ? Infinity : Number(options.rounds);

/** The goals: home page after any round within 1.25 x the start, 5 % from round 2 on, play peaks 1.3 x fresh. */
const HOME_GOAL = 1.25;
const GROWTH_GOAL = 0.05;
const PEAK_GOAL = 1.3;
const GROWTH_FROM_ROUND = 2;

/** The home page's sample is read this long after it has loaded: its pictures decoded and drawn. */
const HOME_SETTLE_MS = 5_000;
const PEAK_SAMPLE_EVERY_MS = 1_000;
/**
 * A play that has not come home by then is ended by going home. Plays end within two minutes at
 * full speed; the game clock runs slower when the steps do.
 */
const PLAY_LIMIT_MS = 4 * 60_000;
/** A player's pace: one press, then a look at what changed. */
const PRESS_EVERY_MS = 350;
/**
 * How often a Hud button is pressed, per game: their buttons lead home before the result, except
 * in the Quiz game, whose Hud opens the hall and the book, its result.
 */
const HUD_PRESS_CHANCE = { quiz: 0.05 };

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

// The centre of an element of the page, brought into view, in CSS pixels of the viewport.
const CARD_CENTRE = `
  const card = document.querySelector(arguments[0]);
  card.scrollIntoView({ block: 'center', inline: 'center' });
  const r = card.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };`;

const RESULT_SHOWN = "return Boolean(window.game && window.game.scene.isActive('Result'))";

if (!PROGRAM) throw new Error('FERNWAY_PROGRAM must name the built program');

const mib = (kib) => Math.round(kib / 1024);
const percent = (ratio) => `${(ratio * 100).toFixed(1)} %`;

/**
 * The memory of the program and its web processes, in KiB: the PSS in total and by process name,
 * and the private memory in total.
 */
async function programPss(program) {
  const processes = await program.processes();
  const byName = {};
  let total = 0;
  let own = 0;
  for (const p of processes) {
    const kib = await memoryKiB(p.pid);
    byName[p.name] = (byName[p.name] ?? 0) + kib.pss;
    total += kib.pss;
    own += kib.private;
  }
  return { total, own, byName };
}

const describe = ({ total, own, byName }) =>
  `${mib(total)} MiB (${Object.entries(byName).map(([n, k]) => `${n} ${mib(k)}`).join(', ')}; ` +
  `private ${mib(own)})`;

/** One run of the program: plays and the home page's memory. */
class Player {
  constructor(program) {
    this.program = program;
    this.session = program.session;
  }

  async pathname() {
    return this.session.execute('return document.readyState === "complete" ? location.pathname : ""');
  }

  async onHomePage() {
    const p = await this.pathname().catch(() => '');
    return p === '/' || p === '/index.html';
  }

  async checkErrors(when) {
    const errors = await this.session.execute('return sessionStorage.getItem("soakErrors") || ""');
    if (errors) throw new Error(`page errors ${when}:\n${errors}`);
  }

  /** The home page's memory, once it has settled. */
  async homeSample() {
    await waitFor(() => this.onHomePage(), 'the home page');
    await sleep(HOME_SETTLE_MS);
    return programPss(this.program);
  }

  /**
   * One play of `game` from the home page to its result and back home. Returns its peak PSS
   * (KiB), its seconds, whether its result was shown, and whether it had to be cut; null when
   * the page builds no game.
   */
  async play(game) {
    const { session } = this;
    await session.execute(WATCH_ERRORS);
    let peak = 0;
    let ownPeak = 0;
    const sampleNow = async () => {
      const now = await programPss(this.program);
      peak = Math.max(peak, now.total);
      ownPeak = Math.max(ownPeak, now.own);
    };
    // Read from /proc only, so it never waits for the page.
    const sampler = setInterval(sampleNow, PEAK_SAMPLE_EVERY_MS);
    const started = Date.now();
    let resultShown = false;
    let cut = false;
    try {
      // A press of the pointer where the card is, as a visitor's; it leaves no element reference
      // of the driver's behind in the page.
      const card = await session.execute(CARD_CENTRE, [`a[href="./${game}.html"]`]);
      await session.pressAt(card.x, card.y);
      await waitFor(async () => (await this.pathname().catch(() => '')) === `/${game}.html`, `the ${game} page`);
      await session.execute(WATCH_ERRORS);
      if (!(await session.execute('return window.game !== undefined'))) {
        await session.execute("location.assign('./')").catch(() => {});  // its process may end with it
        return null;
      }
      const hudChance = HUD_PRESS_CHANCE[game] ?? 0;
      while (!(await this.onHomePage())) {
        if (Date.now() - started > PLAY_LIMIT_MS) {
          cut = true;
          const where = await session.execute(SCENES_NOW).catch(() => '?');
          console.log(`  ${game}: play cut after ${Math.round((Date.now() - started) / 1000)} s, scenes ${where}`);
          await session.execute("location.assign('./')").catch(() => {});
          break;
        }
        resultShown ||= await session.execute(RESULT_SHOWN).catch(() => false);
        const targets = await session.execute(`return (${pressTargetsInPage})()`).catch(() => []);
        // The result may have come since the look above, and its button may be the press.
        resultShown ||= targets.some((t) => t.scene === 'Result');
        const wanted = targets.filter((t) => t.scene !== 'Hud' || Math.random() < hudChance);
        if (wanted.length > 0) {
          const t = wanted[Math.floor(Math.random() * wanted.length)];
          await session.pressAt(t.clientX, t.clientY).catch(() => {});
        }
        await sleep(PRESS_EVERY_MS);
      }
      await waitFor(() => this.onHomePage(), 'the home page');
      await sampleNow();
    } finally {
      clearInterval(sampler);
    }
    await this.checkErrors(`after a play of ${game}`);
    return { peak, ownPeak, seconds: (Date.now() - started) / 1000, resultShown, cut };
  }
}

// A common stand screen.
const display = await startDisplay({ width: 1920, height: 1080 });
async function inProgram(body) {
  const program = await startAttached(PROGRAM, display.env);
  try {
    await program.session.navigate(HOME);
    await body(new Player(program));
  } finally {
    await program.stop();
  }
}

/** Each game played once in a freshly started program: its peak, and the home page it started from. */
async function freshPlays() {
  const fresh = {};
  console.log('each game in a freshly started program (PSS, MiB):');
  for (const game of GAME_NAMES) {
    await inProgram(async (player) => {
      const home = await player.homeSample();
      const play = await player.play(game);
      if (play === null) return;
      fresh[game] = play;
      console.log(`  ${game.padEnd(9)} home ${mib(home.total)} (private ${mib(home.own)}), ` +
        `peak in play ${mib(play.peak)} (private ${mib(play.ownPeak)})${play.resultShown ? '' : ' (no result shown)'}`);
    });
  }
  return fresh;
}

/** Rounds of the five games in one program. */
async function rounds(fresh) {
  const curve = [];
  const plays = [];
  const end = Date.now() + MINUTES * 60_000;
  await inProgram(async (player) => {
    const start = await player.homeSample();
    curve.push(start);
    console.log(`\nrounds in one program; home page at start: ${describe(start)}`);
    for (let round = 1; round <= ROUNDS && (round === 1 || Date.now() < end); round++) {
      const peaks = [];
      for (const game of GAME_NAMES) {
        const play = await player.play(game);
        if (play === null) continue;
        plays.push({ round, game, ...play });
        const versus = fresh[game] ? ` ${(play.peak / fresh[game].peak).toFixed(2)}x` : '';
        peaks.push(`${game} ${mib(play.peak)}${versus}${play.resultShown ? '' : ' (no result)'}`);
      }
      const home = await player.homeSample();
      curve.push(home);
      const minutes = ((Date.now() - (end - MINUTES * 60_000)) / 60_000).toFixed(1);
      console.log(`round ${round} (${minutes} min): home ${describe(home)}; peaks ${peaks.join(', ')}`);
    }
  });
  return { curve, plays };
}

function report(fresh, { curve, plays }) {
  const verdict = (ok) => (ok ? 'met' : 'MISSED');
  // Each figure for the PSS, the goals' measure, and for the private memory beside it.
  for (const [name, of, peakOf] of [
    ['PSS', (s) => s.total, (p) => p.peak],
    ['private memory', (s) => s.own, (p) => p.ownPeak],
  ]) {
    const [start, ...afterRounds] = curve.map(of);
    console.log(`\n${name}, home page after each round (MiB): start ${mib(start)}, ${afterRounds.map(mib).join(', ')}`);
    const highest = Math.max(...afterRounds);
    console.log(`  highest after a round: ${mib(highest)} MiB = ${(highest / start).toFixed(2)} x the start ` +
      `(goal <= ${HOME_GOAL} x): ${verdict(highest <= HOME_GOAL * start)}`);
    if (afterRounds.length > GROWTH_FROM_ROUND) {
      const from = afterRounds[GROWTH_FROM_ROUND - 1];
      const last = afterRounds.at(-1);
      const growth = (last - from) / from;
      console.log(`  growth from round ${GROWTH_FROM_ROUND} to round ${afterRounds.length}: ${percent(growth)} ` +
        `(${mib(from)} -> ${mib(last)} MiB; goal <= ${percent(GROWTH_GOAL)}): ${verdict(growth <= GROWTH_GOAL)}`);
    } else {
      console.log(`  growth: needs more than ${GROWTH_FROM_ROUND} rounds`);
    }
    const ratios = plays.filter((p) => fresh[p.game]).map((p) => ({ ...p, ratio: peakOf(p) / peakOf(fresh[p.game]) }));
    if (ratios.length > 0) {
      const worst = ratios.reduce((a, b) => (b.ratio > a.ratio ? b : a));
      console.log(`  highest play peak against the same play in a fresh program: ${worst.ratio.toFixed(2)} x ` +
        `(${worst.game}, round ${worst.round}: ${mib(peakOf(worst))} vs ${mib(peakOf(fresh[worst.game]))} MiB; ` +
        `goal <= ${PEAK_GOAL} x): ${verdict(worst.ratio <= PEAK_GOAL)}`);
    }
  }
  console.log('\nplays (with a result / without / cut at the limit, mean seconds):');
  for (const game of GAME_NAMES) {
    const mine = plays.filter((p) => p.game === game);
    if (mine.length === 0) continue;
    const shown = mine.filter((p) => p.resultShown).length;
    const cut = mine.filter((p) => p.cut).length;
    const mean = Math.round(mine.reduce((s, p) => s + p.seconds, 0) / mine.length);
    console.log(`  ${game.padEnd(9)} ${shown} / ${mine.length - shown - cut} / ${cut}, ${mean} s`);
  }
}

let status = 0;
try {
  console.log(`soak of the real program: ${Number.isFinite(ROUNDS) ? `${ROUNDS} rounds` : `${MINUTES} min of rounds`}`);
  const fresh = options['no-fresh'] ? {} : await freshPlays();
  const result = await rounds(fresh);
  report(fresh, result);
  if (result.plays.length === 0) throw new Error('no page builds a game');
  console.log('\nsoak passed: no page error');
} catch (error) {
  console.error(`soak FAILED: ${error.message}`);
  status = 1;
} finally {
  await display.stop();
}
process.exit(status);
