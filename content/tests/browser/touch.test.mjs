// The program by touch alone, in Chromium with touch input and no mouse: the home page's leave
// button, and one play of every game from its home card to its result and home again. Buttons,
// cards and answer rows are tapped; the Catch phone and the Sort fragments are dragged by a
// finger while a second finger lands and moves; a long question is scrolled by a finger.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  CLOCK_AT,
  dropOnSquirrel,
  expectNoErrors,
  LONG_QUESTION,
  openPage,
  pressTargets,
  runSteps,
  STEPS,
  useBrowserSession,
  useFingers,
  waitForScene,
} from './harness.mjs';

const session = useBrowserSession();

const isActive = (page, key) => page.evaluate((k) => window.game.scene.isActive(k), key);
const point = (page) => page.evaluate(() => window.game.registry.get('data').get('point'));

/** The home page with touch input, its `n`-th card (1 to 5) tapped: the game's rules, and fingers on it. */
async function openGameByTap(n) {
  const opened = await openPage(session.browser, `${session.origin}/`, { clockAt: CLOCK_AT, hasTouch: true });
  const { page } = opened;
  await Promise.all([page.waitForURL(/\.html$/), page.locator(`.game__event--e${n}`).tap()]);
  await waitForScene(page, 'Menu');
  await runSteps(page, 2);
  return { ...opened, fingers: await useFingers(page) };
}

/** Taps the rules' one button, step after step, until `scene` runs. */
async function tapThroughRules(page, fingers, scene) {
  for (let step = 0; step < 4 && !(await isActive(page, scene)); step++) {
    const buttons = (await pressTargets(page)).filter((t) => t.scene === 'Menu');
    assert.equal(buttons.length, 1, 'the rules offer one button');
    await fingers.tap(buttons[0]);
    await runSteps(page, STEPS.button);
  }
  await waitForScene(page, scene, { maxSteps: 30 });
}

/** Taps the button whose label holds `label`. */
async function tapButton(page, fingers, label) {
  const at = await page.evaluate((l) => {
    for (const scene of window.game.scene.getScenes(true)) {
      const button = (scene.input?._list ?? []).find((o) => o.input?.enabled && o.visible && o.text?.text?.includes(l));
      if (button) return { x: button.getBounds().centerX, y: button.getBounds().centerY };
    }
    return null;
  }, label);
  assert.ok(at, `a button "${label}" to tap`);
  await fingers.tap(at);
  await runSteps(page, STEPS.button);
}

/** The open question's rows: whether right, and the middle of the part shown in the panel (`inView` when 40 px show). */
function questionRows(page) {
  return page.evaluate(() => {
    const quiz = window.game.scene.getScene('Quiz');
    const view = quiz.view.getElement('scrollableBlock').getBounds();
    return quiz.rows.map((row) => {
      const b = row.zone.getBounds();
      const [top, bottom] = [Math.max(b.top, view.top), Math.min(b.bottom, view.bottom)];
      return { x: b.centerX, y: (top + bottom) / 2, right: row.right, inView: bottom - top >= 40 };
    });
  });
}

/**
 * Taps the right option, or a wrong one; a row out of view is first scrolled into it by a
 * finger dragging the question, which chooses nothing.
 */
async function answerByTap(page, fingers, right) {
  await runSteps(page, STEPS.rowGuard);
  for (let drags = 0; ; drags++) {
    const rows = await questionRows(page);
    const row = rows.find((r) => r.right === right && r.inView);
    if (row) {
      await fingers.tap(row);
      assert.equal((await questionRows(page)).length, 0, 'the tap chose its row');
      return;
    }
    assert.ok(drags < 6, 'the row came into view');
    const from = rows.find((r) => r.inView);
    const scrolled = () => page.evaluate(() => window.game.scene.getScene('Quiz').view.childOY);
    const before = await scrolled();
    // A second finger lands beside the first and goes the other way.
    const second = { from: { x: from.x + 200, y: from.y }, to: { x: from.x + 200, y: from.y + 100 } };
    await fingers.drag(from, { x: from.x, y: from.y - 200 }, { second });
    assert.ok((await scrolled()) < before, 'the question scrolls the first finger’s way');
    assert.equal((await questionRows(page)).length, 4, 'a drag chooses no row');
  }
}

/** Taps the result's button: the home page again. Asserts the game never saw a mouse press. */
async function homeByTap(page, fingers) {
  assert.equal(await page.evaluate(() => window.game.input.mousePointer.downTime), 0, 'the mouse was never pressed');
  await Promise.all([page.waitForURL((url) => url.pathname === '/'), tapButton(page, fingers, '回遊戲選單')]);
}

/** The Hud's countdown set to its last second. */
const lastSecond = (page) => page.evaluate(() => window.game.scene.getScene('Hud').timerMeter.reset(1));

describe('the home page by touch', () => {
  test('a tap on the leave button sends one close request', async () => {
    const { page, context, errors } = await openPage(session.browser, `${session.origin}/`, { hasTouch: true });
    await page.evaluate(() => {
      window.calls = [];
      window.shell = { invoke: (command, args) => (window.calls.push([command, args]), new Promise(() => {})) };
    });
    await page.locator('.btn').tap();
    assert.deepEqual(await page.evaluate(() => window.calls), [['window.close', { label: 'main' }]]);
    expectNoErrors(errors);
    await context.close();
  });
});

describe('a whole play by touch alone', () => {
  test('Squirrel: the steering buttons held, a question tapped, the result, home', async () => {
    const { page, context, errors, fingers } = await openGameByTap(1);
    await tapThroughRules(page, fingers, 'Main');
    const squirrelX = () => page.evaluate(() => window.game.scene.getScene('Main').player.x);
    const start = await squirrelX();
    await fingers.tap({ x: 100, y: 1000 }, { steps: 15 });
    const left = await squirrelX();
    assert.ok(left < start - 40, `the left button steers left: ${start} → ${left}`);
    await fingers.tap({ x: 620, y: 1000 }, { steps: 15 });
    assert.ok((await squirrelX()) > left + 40, 'the right button steers right');
    await dropOnSquirrel(page, 'obj_1');
    await waitForScene(page, 'Quiz', { maxSteps: 10 });
    const before = await point(page);
    await answerByTap(page, fingers, true);
    assert.equal(await point(page), before + 50);
    await tapButton(page, fingers, '確定');
    assert.equal(await isActive(page, 'Main'), true, 'the play goes on');
    await lastSecond(page);
    await waitForScene(page, 'Result', { maxSteps: 120 });
    await homeByTap(page, fingers);
    expectNoErrors(errors);
    await context.close();
  });

  test('Sort: sixteen fragments dragged by a finger, a second finger taking none, three questions, home', async () => {
    const { page, context, errors, fingers } = await openGameByTap(2);
    await tapThroughRules(page, fingers, 'Main');
    const ball = { n: { x: 180, y: 1100 }, l: { x: 540, y: 1100 } };
    // The fragments drawn on top first: nothing covers their centres.
    const fragments = () =>
      page.evaluate(() => {
        const main = window.game.scene.getScene('Main');
        return main.blocks
          .getChildren()
          .map((f) => ({ key: f.frame.name, kind: f.kind, x: f.x, y: f.y, held: f.held, drawn: [f.depth, main.children.getIndex(f)] }))
          .sort((a, b) => b.drawn[0] - a.drawn[0] || b.drawn[1] - a.drawn[1]);
      });
    for (let left = 16; left > 0; left--) {
      const [top, other] = await fragments();
      // The first drag: a second finger lands on another fragment and drags it upwards.
      const second = left === 16 ? { from: other, to: { x: other.x, y: other.y - 100 } } : undefined;
      await fingers.drag(top, ball[top.kind], { second });
      if (second) {
        const still = (await fragments()).find((f) => f.key === other.key);
        assert.deepEqual([still.x, still.y, still.held], [other.x, other.y, false], 'the second finger takes no fragment');
      }
      assert.equal(await page.evaluate(() => window.game.scene.getScene('Main').blocks.getLength()), left - 1, `${top.key} sorted`);
    }
    assert.equal(await point(page), 80);
    await waitForScene(page, 'Quiz', { maxSteps: 10 });
    for (let q = 0; q < 3; q++) {
      await answerByTap(page, fingers, q !== 1);
      await tapButton(page, fingers, '確定');
    }
    await waitForScene(page, 'Result', { maxSteps: 30 });
    assert.equal(await point(page), 180);
    await homeByTap(page, fingers);
    expectNoErrors(errors);
    await context.close();
  });

  test('Catch: the phone dragged by a finger, a second finger moving nothing, a long question scrolled, home', async () => {
    const { page, context, errors, fingers } = await openGameByTap(3);
    await tapThroughRules(page, fingers, 'Main');
    const phoneX = () => page.evaluate(() => window.game.scene.getScene('Main').player.x);
    const cases = [
      { to: 150, second: { from: { x: 600, y: 500 }, to: { x: 650, y: 500 } } },
      { to: 560, second: { from: { x: 100, y: 500 }, to: { x: 80, y: 500 } } },
    ];
    for (const c of cases) {
      const from = { x: await phoneX(), y: 1100 };
      await fingers.drag(from, { x: c.to, y: 1100 }, { second: c.second });
      const x = await phoneX();
      assert.ok(Math.abs(x - c.to) <= 2, `the phone follows the first finger to ${c.to}, not the second: ${x}`);
    }
    await page.evaluate((q) => window.game.registry.set('quizManager', { getNext: () => q }), LONG_QUESTION);
    await lastSecond(page);
    await waitForScene(page, 'Quiz', { maxSteps: 120 });
    const before = await point(page);
    await answerByTap(page, fingers, true);
    assert.equal(await point(page), before + 50, 'the right option, scrolled into view by a finger, chosen');
    await tapButton(page, fingers, '確定');
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await homeByTap(page, fingers);
    expectNoErrors(errors);
    await context.close();
  });

  test('Flip: three pairs tapped, the question, a won result, home', async () => {
    const { page, context, errors, fingers } = await openGameByTap(4);
    await tapThroughRules(page, fingers, 'Main');
    const cards = await page.evaluate(() =>
      window.game.scene.getScene('Main').grid.cards.map((c) => ({ key: c.cardData.matchKey ?? null, x: c.x, y: c.y })),
    );
    for (const pair of ['c1', 'c2', 'c3']) {
      for (const card of cards.filter((c) => c.key === pair)) {
        await fingers.tap(card);
        await runSteps(page, STEPS.turn);
      }
    }
    assert.equal(await page.evaluate(() => window.game.scene.getScene('Main').grid.matchedCount), 6, 'every card paired');
    await waitForScene(page, 'Quiz', { maxSteps: 10 });
    await answerByTap(page, fingers, false);
    await tapButton(page, fingers, '確定');
    await waitForScene(page, 'Result', { maxSteps: 30 });
    await homeByTap(page, fingers);
    expectNoErrors(errors);
    await context.close();
  });

  test('Quiz game: six trials tapped, two summons in the hall, the book, home', async () => {
    const { page, context, errors, fingers } = await openGameByTap(5);
    await tapThroughRules(page, fingers, 'Quiz');
    for (let trial = 1; trial <= 6; trial++) {
      await answerByTap(page, fingers, trial <= 2);
      await tapButton(page, fingers, trial === 6 ? '前進魔法殿堂' : '下一場試煉');
    }
    for (let summon = 0; summon < 2; summon++) {
      await tapButton(page, fingers, '召喚祕寶');
      await runSteps(page, STEPS.summon);
      await tapButton(page, fingers, '確定');
    }
    await tapButton(page, fingers, '前往圖鑑結算');
    await waitForScene(page, 'Result', { maxSteps: 30 });
    assert.equal(await page.evaluate(() => window.game.registry.get('drawPrizeList').length), 2);
    await homeByTap(page, fingers);
    expectNoErrors(errors);
    await context.close();
  });
});
