// Memory of the real program over rounds of the five games: each game's play runs for a while,
// then the home page, and the PSS of the program and its web view processes is read back home.
// Quicker than the soak for telling memory that levels off from memory that keeps growing.
//   node host/bench/memory-rounds.mjs PROGRAM [ROUNDS] [PLAY_SECONDS]
import { GAME_NAMES } from '../../content/src/games.mjs';
import { sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { pssKiB } from '../tests/program/processes.mjs';
import { startAttached } from '../tests/program/webdriver.mjs';

const [program, roundsArg, secondsArg] = process.argv.slice(2);
if (!program) throw new Error('usage: memory-rounds.mjs PROGRAM [ROUNDS] [PLAY_SECONDS]');
const rounds = Number(roundsArg ?? 3);
const playMs = Number(secondsArg ?? 15) * 1000;
const ORIGIN = 'fernway://localhost';
const START_PLAY = "window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');";

const display = await startDisplay({ width: 1920, height: 1080 });
const running = await startAttached(program, display.env).catch(async (error) => {
  await display.stop();
  throw error;
});
const { session } = running;
const mib = (kib) => Math.round(kib / 1024);
async function pss() {
  const byName = {};
  for (const p of await running.processes()) byName[p.name] = (byName[p.name] ?? 0) + (await pssKiB(p.pid));
  const total = Object.values(byName).reduce((a, b) => a + b, 0);
  return `${mib(total)} (web ${mib(byName.WebKitWebProces ?? 0)})`;
}
try {
  await session.navigate(`${ORIGIN}/index.html`);
  await sleep(3000);
  console.log(`PSS in MiB, program and web view processes (the web process alone), on the home page after each play`);
  console.log(`start: ${await pss()}`);
  for (let r = 1; r <= rounds; r++) {
    const line = [];
    for (const game of GAME_NAMES) {
      await session.navigate(`${ORIGIN}/${game}.html`);
      await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Menu'))"), 'the rules screen');
      await session.execute(START_PLAY);
      await sleep(playMs);
      await session.leaveForHome();
      await sleep(1000);
      line.push(`${game} ${await pss()}`);
    }
    console.log(`round ${r}: ${line.join(', ')}`);
  }
} finally {
  await running.stop();
  await display.stop();
}
