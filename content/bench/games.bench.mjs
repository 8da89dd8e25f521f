// Figures for the game pages (printed, never asserted):
//   - time from a game page's navigation to its rules screen (real clock, median of 5);
//   - CPU time per game step during play (median over 600 steps), Canvas and WebGL, for every game
//     of the game list (bench/plays.mjs): Sort with its board's pulsing glow, Flip with a wrong pair
//     turning up and back over and over, and the Quiz game's magic hall (its heaviest screen:
//     sparks, turning vortex, glow);
//   - stored size (Brotli quality 11) of js/vendors.js and js/main.js.
// Run from content/: node bench/games.bench.mjs [--canvas]   (same server variables as the browser
// tests; --canvas leaves out the WebGL figures)
import { brotliCompressSync, constants } from 'node:zlib';
import { launchBrowser, openPage, runSteps, startContentServer, waitForScene } from '../tests/browser/harness.mjs';
import { PLAYS } from './plays.mjs';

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

async function cpuPerStep(browser, origin, play) {
  const { page, context } = await openPage(browser, `${origin}/${play.page}`, { clockAt: Date.UTC(2025, 0, 6) });
  await waitForScene(page, 'Menu', { maxSteps: 1200 });
  await page.evaluate(`(() => { ${play.start} })()`);
  await waitForScene(page, 'Main', { maxSteps: 60 });
  if (play.then) await page.evaluate(`(() => { ${play.then} })()`);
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
  for (const webgl of process.argv.includes('--canvas') ? [false] : [false, true]) {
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
