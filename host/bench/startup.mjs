// Cold start to the home page's load event (median of N runs) and the memory of the program
// and its web view processes once the home page shows, under Xvfb through WebKitWebDriver.
//   node host/bench/startup.mjs PROGRAM [RUNS]
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { sleep, startDisplay } from '../tests/program/display.mjs';
import { Session, startDriver } from '../tests/program/webdriver.mjs';

const [program, runsArg] = process.argv.slice(2);
const runs = Number(runsArg ?? 10);
const launcher = path.join(path.dirname(fileURLToPath(import.meta.url)), 'launch.sh');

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

async function memory(pid) {
  const rows = [];
  for (const p of await descendants(pid)) {
    const name = (await readFile(`/proc/${p}/comm`, 'utf8').catch(() => '?')).trim();
    const rollup = await readFile(`/proc/${p}/smaps_rollup`, 'utf8').catch(() => '');
    const kb = (field) => Number(rollup.match(new RegExp(`^${field}:\\s+(\\d+)`, 'm'))?.[1] ?? 0);
    rows.push({ pid: p, name, rssMiB: kb('Rss') / 1024, pssMiB: kb('Pss') / 1024 });
  }
  return rows;
}

const display = await startDisplay();
const driver = await startDriver(display.env);
const scratch = await mkdtemp(path.join(os.tmpdir(), 'fernway-bench-'));
const times = [];
let rows = [];
try {
  for (let i = 0; i < runs; i++) {
    const info = path.join(scratch, `run${i}`);
    const session = await Session.start(driver, launcher, [program, info, '--automation']);
    await session.navigate('fernway://localhost/index.html');
    const loadEnd = await session.execute(
      'return performance.timeOrigin + performance.timing.loadEventEnd - performance.timing.navigationStart',
    );
    const [pid, startNs] = (await readFile(info, 'utf8')).trim().split(' ').map(Number);
    times.push(loadEnd - startNs / 1e6);
    if (i === runs - 1) {
      await sleep(1000);
      rows = await memory(pid);
    }
    await session.end();
  }
} finally {
  await driver.stop();
  await display.stop();
  await rm(scratch, { recursive: true, force: true });
}

times.sort((a, b) => a - b);
const median = (times[(runs - 1) >> 1] + times[runs >> 1]) / 2;
console.log(`cold start to the home page's load event: median ${median.toFixed(0)} ms over ${runs} runs`);
console.log(`  (min ${times[0].toFixed(0)} ms, max ${times[runs - 1].toFixed(0)} ms)`);
console.log('memory once the home page shows:');
for (const r of rows) {
  console.log(`  ${r.name.padEnd(18)} PSS ${r.pssMiB.toFixed(1).padStart(7)} MiB   RSS ${r.rssMiB.toFixed(1).padStart(7)} MiB`);
}
const sum = (k) => rows.reduce((s, r) => s + r[k], 0);
console.log(`  ${'total'.padEnd(18)} PSS ${sum('pssMiB').toFixed(1).padStart(7)} MiB   RSS ${sum('rssMiB').toFixed(1).padStart(7)} MiB`);
