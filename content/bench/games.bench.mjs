// Figures for the game pages (printed, never asserted):
//   - time from a game page's navigation to its rules screen (real clock, median of 5);
//   - CPU time per game step during play (median over 600 steps), Canvas and WebGL: Catch, Squirrel, Sort
//     (the board with its pulsing glow), Flip (a wrong pair turning up and back over and over), and the
//     Quiz game's magic hall (its heaviest screen: sparks, turning vortex, glow);
//   - stored size (Brotli quality 11) of js/vendors.js and js/main.js.
// Run from content/: node bench/games.bench.mjs   (same server variables as the browser tests)
import { brotliCompressSync, constants } from 'node:zlib';
import { launchBrowser, openPage, runSteps, startContentServer, waitForScene } from '../tests/browser/harness.mjs';

const RUNS = 5;
const STEPS = 600;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function timeToRules(browser, origin) {
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const context = await browser.newContext({ viewport: { width: 1920, height: 940 } });
    const page = await context.newPage();
    const start = performance.now();
    await page.goto(`${origin}/catch.html`);
    await page.waitForFunction(() => window.game?.scene.isActive('Menu'), null, { polling: 5, timeout: 30000 });
    times.push(performance.now() - start);
    await context.close();
  }
  return median(times);
}

/** From the rules screen straight into play, as "開始遊戲" does. */
async function startPlay(page) {
  await page.evaluate(() => window.game.scene.getScene('Menu').scene.start('Hud').launch('Main'));
  await waitForScene(page, 'Main', { maxSteps: 60 });
}

/** Each game's play as measured: its page and how to get from the rules screen into play. */
const PLAYS = {
  Catch: { page: 'catch.html', enter: startPlay },
  // The squirrel touches nothing, so that no scroll opens a question and no log ends the play;
  // the trunk, the spawns and the falling objects run as in any play.
  Squirrel: {
    page: 'squirrel.html',
    enter: async (page) => {
      await startPlay(page);
      await page.evaluate(() => window.game.scene.getScene('Main').player.disableBody(false, false));
    },
  },
  Sort: { page: 'sort.html', enter: startPlay },
  // A wrong pair turned up and back again and again (distractors never pair), so that cards turn
  // and the tag fades in most of the measured steps.
  Flip: {
    page: 'flip.html',
    enter: async (page) => {
      await startPlay(page);
      await page.evaluate(() => {
        const main = window.game.scene.getScene('Main');
        const [march, september] = ['card_4', 'card_7'].map((id) => main.grid.cards.find((c) => c.cardData.id === id));
        const again = async () => {
          await main.grid.choose(march);
          await main.grid.choose(september);
          main.time.delayedCall(100, again);
        };
        void again();
      });
    },
  },
  // Six right answers' worth of coins and the hall open, as after the trials.
  'Quiz hall': {
    page: 'quiz.html',
    enter: async (page) => {
      await startPlay(page);
      await page.evaluate(() => {
        window.game.registry.get('data').addPoint(600);
        window.game.scene.getScene('Hud').toRedeem();
      });
    },
  },
};

async function cpuPerStep(browser, origin, play) {
  const { page, context } = await openPage(browser, `${origin}/${play.page}`, { clockAt: Date.UTC(2025, 0, 6) });
  await waitForScene(page, 'Menu', { maxSteps: 1200 });
  await play.enter(page);
  await runSteps(page, 60);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const taskTime = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const measure = async () => {
    const perStep = [];
    for (let i = 0; i < STEPS; i++) {
      const before = await taskTime();
      await runSteps(page, 1);
      perStep.push((await taskTime()) - before);
    }
    return median(perStep) * 1000;
  };
  const task = await measure();
  // The same with the game loop asleep: what driving the test clock costs by itself.
  await page.evaluate(() => window.game.loop.sleep());
  const clock = await measure();
  await context.close();
  return { task, clock };
}

async function storedSizes(origin) {
  const sizes = {};
  for (const file of ['js/vendors.js', 'js/main.js']) {
    const body = Buffer.from(await (await fetch(`${origin}/${file}`)).arrayBuffer());
    const stored = brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    });
    sizes[file] = { bytes: body.length, stored: stored.length };
  }
  return sizes;
}

const server = await startContentServer();
try {
  for (const [file, { bytes, stored }] of Object.entries(await storedSizes(server.origin))) {
    console.log(`${file}: ${(bytes / 1024).toFixed(1)} KB, stored ${(stored / 1024).toFixed(1)} KB (Brotli 11)`);
  }
  for (const webgl of [false, true]) {
    const renderer = webgl ? 'WebGL' : 'Canvas';
    const browser = await launchBrowser({ webgl });
    try {
      console.log(`${renderer}: navigation to rules screen, median of ${RUNS}: ${(await timeToRules(browser, server.origin)).toFixed(0)} ms`);
      for (const [name, play] of Object.entries(PLAYS)) {
        const { task, clock } = await cpuPerStep(browser, server.origin, play);
        console.log(
          `${renderer}: CPU per game step during ${name} play, median of ${STEPS}: ${(task - clock).toFixed(2)} ms ` +
            `(page main-thread task time ${task.toFixed(2)} ms, of which driving the test clock ${clock.toFixed(2)} ms)`,
        );
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.stop();
}
