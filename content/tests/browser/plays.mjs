// One whole play of every game on the keyboard, from its rules to its result, calling `seen`
// at each screen a player reads: the walk behind the screen reader's tests and their notes.
import assert from 'node:assert/strict';
import { CLOCK_AT, dropOnSquirrel, openPage, runSteps, STEPS, waitForScene } from './harness.mjs';

/** Math.random from a fixed seed, so that two runs deal the same questions and lay the same cards. */
export function seedRandomScript(seed = 20250106) {
  return `{ let s = ${seed} >>> 0; Math.random = () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; }; }`;
}

/** One key pressed and let go, a game step after each (Phaser hands keys to scenes once a step). */
export async function key(page, name, { shift = false } = {}) {
  if (shift) await page.keyboard.down('Shift');
  await page.keyboard.down(name);
  await runSteps(page, 1);
  await page.keyboard.up(name);
  await runSteps(page, 1);
  if (shift) await page.keyboard.up('Shift');
}

/** A button pressed with Enter and its click given time to fire. */
export async function enter(page) {
  await key(page, 'Enter');
  await runSteps(page, STEPS.button);
}

/** Answers the open question with the key of its right option, or of a wrong one, once its rows take keys. */
export async function answer(page, right) {
  await runSteps(page, STEPS.rowGuard);
  const index = await page.evaluate(
    (r) => window.game.scene.getScene('Quiz').rows.findIndex((row) => row.right === r),
    right,
  );
  assert.ok(index >= 0, 'a question is open');
  await key(page, 'abcd'[index]);
  await runSteps(page, 2);
}

/** A game page opened straight, with a seeded Math.random, at its rules screen. */
export async function openSeeded(browser, origin, name) {
  const opened = await openPage(browser, `${origin}/${name}.html`, {
    clockAt: CLOCK_AT,
    beforeLoad: (page) => page.addInitScript(seedRandomScript()),
  });
  const { page } = opened;
  // The game boots and its files load in real time while the page clock stands: wait for each
  // without stepping, so that every run has its rules show in the same step at the same time.
  const until = async (what) => {
    while (!(await page.evaluate(what))) await new Promise((resolve) => setTimeout(resolve, 10));
  };
  await until(() => window.game?.isRunning === true);
  const loadingOrLoaded = () => window.game.scene.getScene('Preload').load.isLoading() || window.game.registry.has('data');
  while (!(await page.evaluate(loadingOrLoaded))) await runSteps(page, 1);
  await until(() => window.game.registry.has('data'));
  await waitForScene(page, 'Menu', { every: 1 });
  await runSteps(page, 2);
  return opened;
}

async function rules(page, seen, steps) {
  for (let i = 1; i <= steps; i++) {
    await seen(`rules ${i}`);
    await enter(page);
  }
  await waitForScene(page, 'Main', { maxSteps: 30 });
  await runSteps(page, 2);
}

async function question(page, seen, name, right) {
  await runSteps(page, STEPS.rowGuard);
  await seen(`${name}`);
  await answer(page, right);
  await seen(`${name}, answered`);
  await enter(page);
}

/** Each game's play; `seen(name)` is awaited at every screen. */
export const PLAYS = {
  async squirrel(page, seen) {
    await rules(page, seen, 3);
    await runSteps(page, 60);
    await seen('play');
    await dropOnSquirrel(page, 'obj_1');
    await waitForScene(page, 'Quiz', { maxSteps: 10, every: 1 });
    await question(page, seen, 'question', true);
    await runSteps(page, 60);
    await dropOnSquirrel(page, 'obj_6');
    await runSteps(page, 30);
    await seen('play, a life lost');
    // Till the countdown ends, answering any scroll the squirrel runs into on the way.
    for (let i = 0; i < 40 && !(await page.evaluate(() => window.game.scene.isActive('Result'))); i++) {
      await runSteps(page, 60);
      if (await page.evaluate(() => window.game.scene.isActive('Quiz'))) {
        await answer(page, true);
        await enter(page);
      }
    }
    await waitForScene(page, 'Result', { maxSteps: 60 });
    await seen('result');
  },
  async sort(page, seen) {
    await rules(page, seen, 2);
    await seen('play');
    await key(page, 'Tab');
    await seen('play, a fragment chosen');
    const ballKeys = { n: '1', l: '2' };
    for (let i = 0; i < 16; i++) {
      const kind = await page.evaluate(() => window.game.gameContext.keys.current?.object.kind);
      await key(page, ballKeys[kind]);
      await runSteps(page, 1);
    }
    await waitForScene(page, 'Quiz', { maxSteps: 30 });
    for (let q = 1; q <= 3; q++) {
      await question(page, seen, `question ${q}`, q !== 2);
      await runSteps(page, 20);
    }
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await seen('result');
  },
  async catch(page, seen) {
    await rules(page, seen, 2);
    await seen('play');
    await runSteps(page, 60 * 30);
    await waitForScene(page, 'Quiz', { maxSteps: 60 });
    await question(page, seen, 'question', false);
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await seen('result');
  },
  async flip(page, seen) {
    await rules(page, seen, 2);
    await seen('play');
    const board = await page.evaluate(() => window.game.scene.getScene('Main').grid.cards.map((c) => c.cardData.matchKey));
    const turn = async (i) => {
      await page.evaluate((n) => window.game.gameContext.keys.set(window.game.scene.getScene('Main').grid.cards[n]), i);
      await key(page, 'Enter');
      await runSteps(page, STEPS.turn);
    };
    const [a0, a1] = board.flatMap((k, i) => (k === 'c1' ? [i] : []));
    await turn(a0);
    await seen('play, a card face up');
    await turn(a1);
    await runSteps(page, 2);
    await seen('play, a pair found');
    for (const pair of ['c2', 'c3']) {
      for (const i of board.flatMap((k, j) => (k === pair ? [j] : []))) await turn(i);
    }
    await waitForScene(page, 'Quiz', { maxSteps: 40 });
    await question(page, seen, 'question', true);
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await seen('result');
  },
  async quiz(page, seen) {
    await seen('rules');
    await enter(page);
    await waitForScene(page, 'Quiz', { maxSteps: 30 });
    for (let trial = 1; trial <= 6; trial++) {
      await runSteps(page, STEPS.rowGuard);
      if (trial <= 2 || trial === 6) await seen(`trial ${trial}`);
      await answer(page, trial <= 2);
      if (trial <= 2 || trial === 6) await seen(`trial ${trial}, answered`);
      await enter(page);
    }
    await seen('hall');
    for (let summon = 1; summon <= 2; summon++) {
      await key(page, 'Enter');
      await runSteps(page, STEPS.summon);
      await seen(`hall, treasure ${summon}`);
      await enter(page);
    }
    await seen('hall, coins spent');
    await enter(page);
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await runSteps(page, 30);
    await seen('book');
  },
};
