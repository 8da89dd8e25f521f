// Game steps per second and CPU time per step in the real program, maximized on a 1920 x 1080
// Xvfb screen (no GPU), in each game's heaviest screen, driven through WebKitWebDriver.
//   node host/bench/game-steps.mjs PROGRAM [SECONDS]
// Steps per second: game steps counted over the window (and Phaser's own `actualFps`). CPU time
// per step: user + system time of the program and its web view processes over the same window.
import { mkdtemp, readFile, readdir } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PLAYS } from '../../content/bench/plays.mjs';
import { sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { Session, startDriver } from '../tests/program/webdriver.mjs';

const [program, secondsArg] = process.argv.slice(2);
const seconds = Number(secondsArg ?? 5);
const WARM_UP_MS = 2000;
const ORIGIN = 'fernway://localhost';
const TICKS_PER_SECOND = 100; // USER_HZ of /proc/<pid>/stat
const launcher = path.join(path.dirname(fileURLToPath(import.meta.url)), 'launch.sh');

// CPU ticks (user + system) of every process whose parent chain leads to `root`, by name.
async function treeTicks(root) {
  const procs = new Map();
  for (const name of await readdir('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = await readFile(`/proc/${name}/stat`, 'utf8').catch(() => '');
    if (!stat) continue;
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const comm = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
    procs.set(Number(name), { ppid: Number(fields[1]), comm, ticks: Number(fields[11]) + Number(fields[12]) });
  }
  const inTree = (pid) => {
    for (let p = pid, hops = 0; p > 1 && hops < 64; p = procs.get(p)?.ppid ?? 0, hops++) {
      if (p === root) return true;
    }
    return false;
  };
  const byName = {};
  for (const [pid, p] of procs) if (inTree(pid)) byName[p.comm] = (byName[p.comm] ?? 0) + p.ticks;
  return byName;
}

const display = await startDisplay({ width: 1920, height: 1080 });
const driver = await startDriver(display.env);
const rows = [];
try {
  // launch.sh records the program's pid before it becomes the program.
  const info = path.join(await mkdtemp(path.join(os.tmpdir(), 'fernway-steps-')), 'info');
  const session = await Session.start(driver, launcher, [program, info, '--automation']);
  try {
    await session.navigate(`${ORIGIN}/index.html`);
    const root = Number((await readFile(info, 'utf8')).split(' ')[0]);
    for (const [name, play] of Object.entries(PLAYS)) {
      process.stderr.write(`measuring ${name}\n`);
      await session.navigate(`${ORIGIN}/${play.page}`);
      await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Menu'))"), 'the rules screen');
      await session.execute(play.start);
      await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Main'))"), 'the play');
      if (play.then) await session.execute(play.then);
      await sleep(WARM_UP_MS);
      const sample = async () => ({
        page: await session.execute(
          'return { frame: window.game.loop.frame, at: performance.now(), fps: window.game.loop.actualFps, renderer: window.game.renderer.type }',
        ),
        ticks: await treeTicks(root),
      });
      const a = await sample();
      await sleep(seconds * 1000);
      const b = await sample();
      const steps = b.page.frame - a.page.frame;
      const cpu = {};
      for (const k of Object.keys(b.ticks)) cpu[k] = ((b.ticks[k] - (a.ticks[k] ?? 0)) * 1000) / TICKS_PER_SECOND;
      const total = Object.values(cpu).reduce((s, v) => s + v, 0);
      rows.push({
        name,
        renderer: b.page.renderer === 2 ? 'WebGL' : 'Canvas',
        stepsPerSecond: (steps * 1000) / (b.page.at - a.page.at),
        actualFps: b.page.fps,
        cpuPerStep: total / steps,
        web: (cpu.WebKitWebProces ?? 0) / steps,
      });
    }
  } finally {
    await session.end().catch(() => {});
  }
} catch (error) {
  process.stderr.write(`WebKitWebDriver said:\n${driver.log().slice(-4000)}\n`);
  throw error;
} finally {
  await driver.stop();
  await display.stop();
}

console.log(`real program, maximized on 1920 x 1080 Xvfb, ${seconds} s per screen after ${WARM_UP_MS / 1000} s:`);
for (const r of rows) {
  console.log(
    `  ${r.name.padEnd(10)} ${r.renderer.padEnd(6)} ${r.stepsPerSecond.toFixed(1).padStart(5)} steps/s ` +
      `(actualFps ${r.actualFps.toFixed(1)}), CPU per step ${r.cpuPerStep.toFixed(2)} ms ` +
      `(web process ${r.web.toFixed(2)} ms)`,
  );
}
