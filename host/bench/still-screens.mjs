// What the real program costs on screens where nothing moves until the player acts, against the
// home page, the idle machine and a play: maximized on a 1920 x 1080 Xvfb screen (openbox, no
// GPU), driven through WebKitWebDriver attached to it.
//   node host/bench/still-screens.mjs PROGRAM [SECONDS] [RUNS]
// Per screen, over SECONDS after a settling time: CPU of the program's own process tree and of
// Xvfb (ms per second), busy CPU of the whole machine (ms per second, all cores, with the load
// average beside it: other work on a shared machine shows there and nowhere else), frames the
// window showed a second (X Damage, fernway-frame-counter) and game steps a second. Figures
// only: nothing here passes or fails on a time.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { childNamed, cpuTicks, descendants } from '../tests/program/processes.mjs';
import { startAttached } from '../tests/program/webdriver.mjs';
import { GAMES } from '../../content/src/games.mjs';

const [program, secondsArg, runsArg] = process.argv.slice(2);
if (!program) throw new Error('usage: still-screens.mjs PROGRAM [SECONDS] [RUNS]');
const seconds = Number(secondsArg ?? 8);
const runs = Number(runsArg ?? 1);
const SETTLE_MS = 3000;
const MS_PER_TICK = 10; // USER_HZ 100
const ORIGIN = 'fernway://localhost';
const frameCounter = path.join(path.dirname(path.resolve(program)), 'bench', 'fernway-frame-counter');

const isActive = (key) => `return Boolean(window.game?.scene.isActive('${key}'))`;
const START_PLAY = "window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');";
// The Hud's own end of the countdown: a question (Catch) or the result (Flip), as at 0 seconds.
const TIME_UP = "window.game.scene.getScene('Hud').onTimeUp();";

/** Each screen: the page, then script bodies run in turn, each once the scene it names runs. */
const SCREENS = [
  { name: 'home', page: 'index.html' },
  ...GAMES.map(({ name }) => ({ name: `${name} rules`, page: `${name}.html`, steps: [['Menu']] })),
  { name: 'catch question', page: 'catch.html', steps: [['Menu', START_PLAY], ['Main', TIME_UP], ['Quiz']] },
  { name: 'flip result', page: 'flip.html', steps: [['Menu', START_PLAY], ['Main', TIME_UP], ['Result']] },
  { name: 'flip table', page: 'flip.html', steps: [['Menu', START_PLAY], ['Main']] },
  { name: 'catch play', page: 'catch.html', steps: [['Menu', START_PLAY], ['Main']] },
];

async function machineBusyTicks() {
  const [cpu] = (await readFile('/proc/stat', 'utf8')).split('\n');
  const t = cpu.trim().split(/\s+/).slice(1).map(Number);
  return t.slice(0, 8).reduce((a, b) => a + b, 0) - (t[3] + t[4]);
}

async function treeTicks(pid) {
  let ticks = await cpuTicks(pid);
  for (const p of await descendants(pid)) ticks += await cpuTicks(p.pid);
  return ticks;
}

async function framesShown(env, ms) {
  const counter = spawn(frameCounter, [String(ms / 1000)], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  let out = '';
  counter.stdout.on('data', (d) => (out += d));
  const [code] = await once(counter, 'exit');
  if (code !== 0) throw new Error(`${frameCounter} exited with ${code}`);
  return Number(out.trim());
}

async function loadAverage() {
  return (await readFile('/proc/loadavg', 'utf8')).split(' ')[0];
}

/** CPU over `seconds` of the program's tree (`root`, or none), of Xvfb and of the machine. */
async function measure(env, xServer, root, session) {
  const steps = () =>
    session ? session.execute('return window.game ? window.game.loop.frame : null') : Promise.resolve(null);
  const sample = async () => ({
    at: performance.now(),
    own: root ? await treeTicks(root) : 0,
    x: await treeTicks(xServer),
    machine: await machineBusyTicks(),
    step: await steps(),
  });
  const a = await sample();
  const shown = await framesShown(env, seconds * 1000);
  const b = await sample();
  const perSecond = (ticks) => (ticks * MS_PER_TICK * 1000) / (b.at - a.at);
  return {
    own: perSecond(b.own - a.own),
    x: perSecond(b.x - a.x),
    machine: perSecond(b.machine - a.machine),
    load: await loadAverage(),
    shown,
    steps: a.step === null ? null : ((b.step - a.step) * 1000) / (b.at - a.at),
  };
}

const display = await startDisplay({ width: 1920, height: 1080 });
const xServer = await childNamed(process.pid, 'Xvfb');
const rows = [];
try {
  for (let run = 0; run < runs; run++) {
    await sleep(SETTLE_MS);
    rows.push({ name: 'idle machine', ...(await measure(display.env, xServer, null, null)) });
    const running = await startAttached(program, display.env);
    try {
      const { session } = running;
      for (const screen of SCREENS) {
        process.stderr.write(`measuring ${screen.name}\n`);
        await session.navigate(`${ORIGIN}/${screen.page}`);
        for (const [key, body] of screen.steps ?? []) {
          await waitFor(() => session.execute(isActive(key)), `scene ${key} of ${screen.page}`);
          if (body) await session.execute(body);
        }
        await sleep(SETTLE_MS);
        rows.push({ name: screen.name, ...(await measure(display.env, xServer, running.pid, session)) });
      }
    } finally {
      await running.stop();
    }
  }
} finally {
  await display.stop();
}

const f = (n, width = 7, digits = 0) => (n === null ? '-' : n.toFixed(digits)).padStart(width);
console.log(
  `real program, maximized on 1920 x 1080 Xvfb, ${seconds} s per screen after ${SETTLE_MS / 1000} s, ${runs} run(s); ` +
    'CPU in ms per second (program = its own process tree; machine = all cores busy, shared with ' +
    'whatever else runs, see the load average)',
);
console.log(`${'screen'.padEnd(16)} program    Xvfb machine  load  frames/s steps/s`);
for (const r of rows) {
  console.log(
    `${r.name.padEnd(16)} ${f(r.own)} ${f(r.x)} ${f(r.machine)} ${r.load.padStart(5)} ${f(r.shown, 9, 1)} ${f(r.steps, 7, 1)}`,
  );
}
