// How long the home page takes to come after a game, against the home page loaded again in the
// process it is shown in, ROUNDS times each, in two measures:
// - from the page's own location.assign('./') until WebDriver finds the home page's document
//   complete. This includes WebDriver's own new session when the page's process has changed,
//   several tenths of a second that the window does not wait for;
// - the window's own: from its letting the navigation go until the loaded page is first drawn
//   (the "page drawn" line it logs with G_MESSAGES_DEBUG=fernway): what the player sees.
//
//   dbus-run-session -- node host/bench/home-after-game.mjs PROGRAM [ROUNDS] [GAME]
import { sleep, startDisplay, waitFor } from '../tests/program/display.mjs';
import { startAttached } from '../tests/program/webdriver.mjs';

const [program, roundsArg, game = 'sort'] = process.argv.slice(2);
if (!program) throw new Error('usage: home-after-game.mjs PROGRAM [ROUNDS] [GAME]');
const rounds = Number(roundsArg ?? 5);
const STAY_MS = 8000;

const display = await startDisplay({ width: 1920, height: 1080 });
const running = await startAttached(program, { ...display.env, G_MESSAGES_DEBUG: 'fernway' }).catch(async (error) => {
  await display.stop();
  throw error;
});
const { session } = running;
const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];
const drawnLines = () => [...running.log().matchAll(/page drawn (\d+) ms after its navigation/g)];

/** Both measures of one way home: [WebDriver's ms, the window's ms or NaN]. */
async function timeHome() {
  const before = drawnLines().length;
  const started = Date.now();
  await session.leaveForHome();
  const driver = Date.now() - started;
  const lines = await waitFor(async () => {
    const now = drawnLines();
    return now.length > before ? now : (await sleep(50), null);
  }, 'the window to draw the home page', 5000).catch(() => []);
  return [driver, Number(lines.at(-1)?.[1] ?? NaN)];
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
    // A player's least stay: long enough to read the rules. The window starts the home page's
    // spare process 3 s after the game page has loaded; a player leaving sooner gets a fresh one.
    await sleep(STAY_MS);
    fresh.push(await timeHome());
    await sleep(1500);
  }
  const line = (label, rows, at) => `${label} ${median(rows.map((r) => r[at]))} [${rows.map((r) => r[at]).join(', ')}]`;
  console.log(`home page, ms (median of ${rounds}) from location.assign('./') to a complete document seen by WebDriver:`);
  console.log(line('  again from the home page, same process:', same, 0));
  console.log(line(`  from the ${game} game:                   `, fresh, 0));
  console.log(`and from the window's letting the navigation go to the page's first drawing after its load:`);
  console.log(line('  again from the home page, same process:', same, 1));
  console.log(line(`  from the ${game} game:                   `, fresh, 1));
} finally {
  await running.stop();
  await display.stop();
}
