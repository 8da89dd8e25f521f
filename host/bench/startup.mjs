// Start-up of the program against the bare web view (fernway-bare-view: the same content tree,
// uncompressed, no bridge, policy or sniffing), under Xvfb through WebKitWebDriver. The two run
// alternately, one process at a time, each timed the same way; medians and their ratios:
//   - cold start: process start to the home page's load event;
//   - each game page: navigation start to its rules screen ("Menu" running);
//   - PSS of the process and its web view processes once the home page shows.
//   node host/bench/startup.mjs PROGRAM BARE_VIEW TREE [RUNS]
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { GAME_NAMES } from '../../content/src/games.mjs';
import { sleep, startDisplay } from '../tests/program/display.mjs';
import { Session, startDriver } from '../tests/program/webdriver.mjs';

const [program, bareView, tree, runsArg] = process.argv.slice(2);
if (!program || !bareView || !tree) throw new Error('usage: startup.mjs PROGRAM BARE_VIEW TREE [RUNS]');
const runs = Number(runsArg ?? 10);
const launcher = path.join(path.dirname(fileURLToPath(import.meta.url)), 'launch.sh');
const ORIGIN = 'fernway://localhost';
const SETTLE_MS = 1000; // after the home page's load, before memory is read
const RULES_TIMEOUT_MS = 30000;

// Each shell's binary and the arguments before --automation.
const SHELLS = {
  program: { binary: program, args: [] },
  bare: { binary: bareView, args: [tree] },
};

async function descendants(root) {
  const parents = new Map();
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = await readFile(`/proc/${name}/stat`, 'utf8').catch(() => '');
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    parents.set(Number(name), ppid);
  }
  const found = [root];
  for (let grew = true; grew; ) {
    grew = false;
    for (const [pid, ppid] of parents) {
      if (found.includes(ppid) && !found.includes(pid)) {
        found.push(pid);
        grew = true;
      }
    }
  }
  return found;
}

async function pssMiB(root) {
  let kb = 0;
  for (const p of await descendants(root)) {
    const rollup = await readFile(`/proc/${p}/smaps_rollup`, 'utf8').catch(() => '');
    kb += Number(rollup.match(/^Pss:\s+(\d+)/m)?.[1] ?? 0);
  }
  return kb / 1024;
}

// Milliseconds from the page's navigation start to its rules screen, or null if none comes.
const TIME_TO_RULES = `
  const done = arguments[arguments.length - 1];
  const until = performance.now() + ${RULES_TIMEOUT_MS};
  (function poll() {
    if (window.game?.scene.isActive('Menu')) return done(performance.now());
    if (performance.now() > until) return done(null);
    setTimeout(poll, 2);
  })();`;

async function oneRun(driver, scratch, name, i) {
  const info = path.join(scratch, `${name}-${i}`);
  const { binary, args } = SHELLS[name];
  const session = await Session.start(driver, launcher, [binary, info, ...args, '--automation']);
  try {
    await session.navigate(`${ORIGIN}/index.html`);
    const loadEnd = await session.execute(
      'return performance.timeOrigin + performance.timing.loadEventEnd - performance.timing.navigationStart',
    );
    const [pid, startNs] = (await readFile(info, 'utf8')).trim().split(' ').map(Number);
    const result = { load: loadEnd - startNs / 1e6 };
    await sleep(SETTLE_MS);
    result.pss = await pssMiB(pid);
    for (const game of GAME_NAMES) {
      await session.navigate(`${ORIGIN}/${game}.html`);
      result[game] = await session.executeAsync(TIME_TO_RULES);
    }
    return result;
  } finally {
    await session.end();
  }
}

const median = (xs) => {
  const s = xs.filter((x) => x !== null && x !== undefined).sort((a, b) => a - b);
  if (s.length === 0) return null;
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const display = await startDisplay({ width: 1920, height: 1080 });
const driver = await startDriver(display.env);
const scratch = await mkdtemp(path.join(os.tmpdir(), 'fernway-bench-'));
const results = { program: [], bare: [] };
try {
  for (let i = 0; i < runs; i++) {
    // Alternate which goes first, so that neither always follows the other.
    for (const name of i % 2 ? ['bare', 'program'] : ['program', 'bare']) {
      results[name].push(await oneRun(driver, scratch, name, i));
    }
  }
} finally {
  await driver.stop();
  await display.stop();
  await rm(scratch, { recursive: true, force: true });
}

const rows = [
  ['home page load event (from process start)', 'load', 'ms'],
  ...GAME_NAMES.map((g) => [`${g}.html: navigation to rules screen`, g, 'ms']),
  ['PSS of the process tree, home page shown', 'pss', 'MiB'],
];
console.log(`program against the bare web view, ${runs} alternating runs each, medians (1920 x 1080 Xvfb):`);
console.log(`  ${''.padEnd(46)} ${'program'.padStart(9)} ${'bare'.padStart(9)} ${'ratio'.padStart(6)}`);
for (const [label, key, unit] of rows) {
  const p = median(results.program.map((r) => r[key]));
  const b = median(results.bare.map((r) => r[key]));
  const cell = (v) => (v === null ? 'no game'.padStart(9) : `${v.toFixed(0)} ${unit}`.padStart(9));
  const ratio = p !== null && b !== null ? (p / b).toFixed(2) : '-';
  console.log(`  ${label.padEnd(46)} ${cell(p)} ${cell(b)} ${ratio.padStart(6)}`);
}
