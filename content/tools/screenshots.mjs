// Screenshots of every screen at two moments each, on the paused page clock with Math.random
// seeded, so that two content trees can be compared byte for byte (a change meant to leave every
// picture as it was, say):
//   FERNWAY_CONTENT_TREE=<built tree> node tools/screenshots.mjs OUT_DIR [--webgl]
//   cmp OUT_A/<screen>.png OUT_B/<screen>.png
// Without FERNWAY_CONTENT_TREE the pages come from build/host/fernway-content-server.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { GAME_NAMES } from '../src/games.mjs';
import { CLOCK_AT, launchBrowser, openPage, runSteps, startContentServer, waitForScene } from '../tests/browser/harness.mjs';

const [out, flag] = process.argv.slice(2);
if (!out) throw new Error('usage: screenshots.mjs OUT_DIR [--webgl]');
const MOMENTS = [30, 200];

function seedRandom() {
  let s = 12345;
  Math.random = () => {
    s = (s * 1664525 + 1013904223) >>> 0;
    return s / 4294967296;
  };
}
const START = () => window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');
// The Hud's own end of the countdown: a question or the result, as at 0 seconds.
const TIME_UP = () => window.game.scene.getScene('Hud').onTimeUp();
const HALL = () => {
  window.game.registry.get('data').addPoint(600);
  window.game.scene.getScene('Hud').toRedeem();
};

/** Each screen: its name, its page, and [scene key, page function] steps from the rules screen. */
const SCREENS = [
  ['home', 'index.html', null],
  ...GAME_NAMES.flatMap((g) => [
    [`${g}-rules`, `${g}.html`, []],
    [`${g}-play`, `${g}.html`, [['Main', START]]],
  ]),
  ['catch-question', 'catch.html', [['Main', START], ['Quiz', TIME_UP]]],
  ['flip-result', 'flip.html', [['Main', START], ['Result', TIME_UP]]],
  ['sort-result', 'sort.html', [['Main', START], ['Result', TIME_UP]]],
  ['quiz-hall', 'quiz.html', [['Main', START], ['Main', HALL]]],
];

await mkdir(out, { recursive: true });
const server = await startContentServer();
const browser = await launchBrowser({ webgl: flag === '--webgl' });
try {
  for (const [name, page, steps] of SCREENS) {
    const opened = await openPage(browser, `${server.origin}/${page}`, {
      clockAt: CLOCK_AT,
      beforeLoad: (p) => p.addInitScript(seedRandom),
    });
    // Checked every step, so that each screen is shot the same number of steps after it opened.
    if (steps) await waitForScene(opened.page, 'Menu', { maxSteps: 1200, every: 1 });
    for (const [key, act] of steps ?? []) {
      await opened.page.evaluate(act);
      await waitForScene(opened.page, key, { every: 1 });
    }
    let at = 0;
    for (const moment of MOMENTS) {
      await runSteps(opened.page, moment - at);
      at = moment;
      await writeFile(path.join(out, `${name}-${moment}.png`), await opened.page.screenshot());
    }
    if (opened.errors.length > 0) throw new Error(`${name}: ${opened.errors.join('\n')}`);
    await opened.context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
console.log(`${SCREENS.length * MOMENTS.length} screenshots in ${out}`);
