// What the web process keeps after a game: in one run of the real program, each game is played for
// a while, then left the page's own way (location.assign('./'), as its buttons do), and the
// memory is read on the home page at several moments after, with the web process's and the
// program's PSS by kind of mapping (anonymous memory, the malloc heap, libraries, fonts, shared
// memory). With --collect, the home page then allocates short-lived garbage until the script
// engine collects, which shows what a collection of the left page would give back.
//
//   dbus-run-session -- node host/bench/memory-after-play.mjs PROGRAM [--games sort,flip]
//     [--play SECONDS] [--waits 1,5,15,35] [--collect]
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { GAME_NAMES } from '../../content/src/games.mjs';
import { sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { memoryKiB } from '../tests/program/processes.mjs';
import { startAttached } from '../tests/program/webdriver.mjs';

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    games: { type: 'string', default: GAME_NAMES.join(',') },
    play: { type: 'string', default: '12' },
    waits: { type: 'string', default: '1,5,15,35' },
    collect: { type: 'boolean', default: false },
  },
});
const [program] = positionals;
if (!program) throw new Error('usage: memory-after-play.mjs PROGRAM [--games a,b] [--play S] [--waits 1,5] [--collect]');
const games = options.games.split(',');
const waits = options.waits.split(',').map(Number);
const ORIGIN = 'fernway://localhost';
const START_PLAY = "window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');";
// Each array is dropped as the next ones come: garbage only, about 300 MB of it in all.
const MAKE_GARBAGE =
  'let kept = []; for (let i = 0; i < 400; i++) { kept.push(new Array(100000).fill(i + 0.5)); if (kept.length > 20) kept.shift(); }';
const mib = (kib) => Math.round(kib / 1024);

/** PSS by kind of mapping, from /proc/PID/smaps: the kinds above 2 MiB, largest first. */
async function byMapping(pid) {
  const text = await readFile(`/proc/${pid}/smaps`, 'utf8').catch(() => '');
  const kinds = {};
  let kind = null;
  for (const line of text.split('\n')) {
    const mapping = /^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/.exec(line);
    if (mapping) {
      const name = mapping[1].replace(' (deleted)', '');
      if (name === '') kind = 'anonymous';
      else if (name.startsWith('[')) kind = name;
      else if (name.includes('/fonts/')) kind = 'fonts';
      else if (/\.so[.\d]*$/.test(name)) kind = 'libraries';
      else if (name.startsWith('/memfd:') || name.startsWith('/SYSV')) kind = 'shared memory';
      else kind = 'other files';
      continue;
    }
    const pss = /^Pss:\s+(\d+)/.exec(line);
    if (pss && kind) kinds[kind] = (kinds[kind] ?? 0) + Number(pss[1]);
  }
  return Object.entries(kinds)
    .filter(([, kib]) => kib > 2048)
    .sort((a, b) => b[1] - a[1])
    .map(([k, kib]) => `${k} ${mib(kib)}`)
    .join(', ');
}

const display = await startDisplay({ width: 1920, height: 1080 });
const running = await startAttached(program, display.env).catch(async (error) => {
  await display.stop();
  throw error;
});
const { session } = running;
async function memory(detail) {
  const processes = await running.processes();
  const parts = [];
  let total = 0;
  for (const p of processes) {
    const { pss } = await memoryKiB(p.pid);
    total += pss;
    parts.push(`${p.name} ${mib(pss)}`);
  }
  let line = `${mib(total)} MiB (${parts.join(', ')})`;
  if (detail) {
    for (const p of processes.filter((q) => q.name === 'WebKitWebProces' || q.name === path.basename(program).slice(0, 15))) {
      line += `\n      ${p.name}: ${await byMapping(p.pid)}`;
    }
  }
  return line;
}

try {
  await session.navigate(`${ORIGIN}/index.html`);
  await sleep(5000);
  console.log(`PSS, MiB; home page at start: ${await memory(true)}`);
  for (const game of games) {
    await session.execute(`location.assign('./${game}.html')`);
    await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Menu'))").catch(() => false), 'the rules screen');
    await session.execute(START_PLAY);
    await sleep(Number(options.play) * 1000);
    console.log(`${game}, in play: ${await memory(true)}`);
    await session.leaveForHome();
    const left = Date.now();
    for (const [i, s] of waits.entries()) {
      await sleep(Math.max(0, s * 1000 - (Date.now() - left)));
      console.log(`  home page ${s} s after: ${await memory(i === waits.length - 1)}`);
    }
    if (options.collect) {
      await session.execute(MAKE_GARBAGE);
      await sleep(10_000);
      console.log(`  10 s after a collection: ${await memory(true)}`);
    }
  }
} finally {
  await running.stop();
  await display.stop();
}
