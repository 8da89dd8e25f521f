// How long the home page takes to come after a game, now that it comes in a fresh page process,
// against the home page loaded again in the process it is shown in: from the page's own
// location.assign('./') until the home page's document is complete, ROUNDS times each.
//
//   dbus-run-session -- node host/bench/home-after-game.mjs PROGRAM [ROUNDS] [GAME]
import { sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { startAttached } from '../tests/program/webdriver.mjs';

const [program, roundsArg, game = 'sort'] = process.argv.slice(2);
if (!program) throw new Error('usage: home-after-game.mjs PROGRAM [ROUNDS] [GAME]');
const rounds = Number(roundsArg ?? 5);

const display = await startDisplay({ width: 1920, height: 1080 });
const running = await startAttached(program, display.env).catch(async (error) => {
  await display.stop();
  throw error;
});
const { session } = running;
const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

async function timeHome() {
  const started = Date.now();
  await session.leaveForHome();
  return Date.now() - started;
}

try {
  await session.navigate('fernway://localhost/index.html');
  await sleep(3000);
  const same = [];
  const fresh = [];
  for (let i = 0; i < rounds; i++) {
    same.push(await timeHome());
    await sleep(1500);
    await session.execute(`location.assign('./${game}.html')`);
    await waitFor(() => session.execute("return Boolean(window.game?.scene.isActive('Menu'))").catch(() => false), `the ${game} game`);
    await sleep(1500);
    fresh.push(await timeHome());
    await sleep(1500);
  }
  console.log(`home page, ms from location.assign('./') to a complete document (median of ${rounds}):`);
  console.log(`  again from the home page, same process: ${median(same)} [${same.join(', ')}]`);
  console.log(`  from the ${game} game, fresh process:    ${median(fresh)} [${fresh.join(', ')}]`);
} finally {
  await running.stop();
  await display.stop();
}
