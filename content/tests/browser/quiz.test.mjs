// The Quiz game page: six trials with a mix of answers, the hall's summons (one per right
// answer, a quick second press and presses under a reveal reaching nothing), the book's slots
// and total; six right answers filling the book; six wrong answers going straight to the failed
// result; a bounded random play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  canvasPoint,
  clickCanvas,
  CLOCK_AT,
  expectNoErrors,
  openPage,
  recordDealtQuestions,
  runSteps,
  seededRandom,
  STEPS,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';

const START = { x: 360, y: 1006 };
const CONTINUE = { x: 360, y: 1040 };
const SUMMON = { x: 360, y: 770 };
const BOOK = { x: 360, y: 890 };
const REVEAL_CONFIRM = { x: 360, y: 790 };
const HOME = { x: 360, y: 1000 };
const PRIZE_POINTS = { prize_1: 100, prize_2: 110, prize_3: 120, prize_4: 130, prize_5: 140, prize_6: 150 };

const session = useBrowserSession();

async function openQuizGame() {
  const opened = await openPage(session.browser, `${session.origin}/quiz.html`, { clockAt: CLOCK_AT });
  await waitForScene(opened.page, 'Menu');
  // Note every question the dealer hands out.
  await recordDealtQuestions(opened.page);
  return opened;
}

/** Texts of a scene's objects, containers opened one level. */
function sceneTexts(page, key) {
  return page.evaluate(
    (k) =>
      window.game.scene
        .getScene(k)
        .children.list.flatMap((o) => (o.type === 'Container' ? [o, ...o.list] : [o]))
        .filter((o) => typeof o.text === 'string' && o.active)
        .map((o) => o.text),
    key,
  );
}

/** The game's state as the tests judge it, all read through window.game. */
function readGame(page) {
  return page.evaluate(() => {
    const game = window.game;
    const store = game.registry.get('data');
    const hud = game.scene.getScene('Hud');
    const main = game.scene.getScene('Main');
    const frameOf = (button) => button?.image?.frame?.name;
    return {
      active: ['Menu', 'Main', 'Hud', 'Quiz', 'Result'].filter((k) => game.scene.isActive(k)),
      point: store.get('point'),
      score: store.get('score'),
      quizCount: store.get('quizCount'),
      coinBoard: hud.coinMeter?.getValue(),
      progressBoard: hud.progressMeter?.getValue(),
      progressText: hud.progressMeter?.text?.text,
      lit: (hud.tabBar?.tabs ?? []).filter((t) => t.isOn()).map((t) => t.name),
      drawn: game.registry.get('drawPrizeList') ?? [],
      names: game.registry.get('drawnNameList') ?? [],
      hallOpen: Boolean(main.vortex?.active),
      revealOpen: Boolean(main.reveal),
      summonFrame: frameOf(main.summonButton),
      bookFrame: frameOf(main.bookButton),
      vortexRate: main.vortex ? game.scene.getScene('Main').tweens.getTweensOf(main.vortex).map((t) => t.timeScale) : [],
    };
  });
}

/** The option rows of the open question, top to bottom. */
function optionRows(page) {
  return page.evaluate(() =>
    window.game.scene
      .getScene('Quiz')
      .children.list.filter((o) => o.type === 'Zone' && o.input?.enabled)
      .map((z) => ({ x: z.x, y: z.y }))
      .sort((a, b) => a.y - b.y),
  );
}

/** Answers the open trial right or wrong; returns the question. */
async function answer(page, right) {
  await runSteps(page, 2);
  const question = await page.evaluate(() => window.dealt.at(-1));
  const rows = await optionRows(page);
  assert.equal(rows.length, 4, 'four option rows');
  const index = right ? question.answer - 1 : question.answer % 4;
  await clickCanvas(page, rows[index].x, rows[index].y);
  return question;
}

async function pressContinue(page) {
  await runSteps(page, 2);
  await clickCanvas(page, CONTINUE.x, CONTINUE.y);
  await runSteps(page, STEPS.button);
}

async function startTrials(page) {
  await clickCanvas(page, START.x, START.y);
  await waitForScene(page, 'Quiz', { maxSteps: 60 });
}

test('six trials with a mix of answers, one summon per right answer, the book in draw order', async () => {
  const { page, context, errors } = await openQuizGame();
  assert.equal(await page.evaluate(() => window.game.config.gameVersion), 'v1.0.3');
  const rules = await sceneTexts(page, 'Menu');
  assert.ok(rules.includes('v1.0.3') && rules.includes('[b]開始挑戰[/b]'), `rules screen: ${rules}`);

  await startTrials(page);
  let state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud', 'Quiz']);
  assert.deepEqual([state.point, state.quizCount, state.progressText, state.lit], [0, 0, '0/6', []]);

  const plan = [true, false, true, true, false, false];
  let coins = 0;
  for (const [k, right] of plan.entries()) {
    const question = await answer(page, right);
    if (right) coins += 100;
    state = await readGame(page);
    assert.deepEqual(
      [state.point, state.coinBoard, state.quizCount, state.progressText],
      [coins, coins, k + 1, `${k + 1}/6`],
      `after trial ${k + 1}`,
    );
    const texts = await sceneTexts(page, 'Quiz');
    if (right) {
      assert.ok(texts.includes('[b]靈氣採集成功!金幣+100[/b]'), `right verdict: ${texts}`);
    } else {
      const rightOption = question.options[question.answer - 1];
      assert.ok(texts.includes('[b]試煉失敗[/b]'), `wrong verdict: ${texts}`);
      assert.ok(
        texts.some((t) => t.replace(/\n/g, '') === `[b]正解是：${rightOption}[/b]`.replace(/\n/g, '')),
        `names the right option ${rightOption}: ${texts}`,
      );
    }
    const label = k === 5 ? '[b]前進魔法殿堂[/b]' : '[b]下一場試煉[/b]';
    assert.ok(texts.includes(label), `continue button of trial ${k + 1}: ${texts}`);
    // The answer view takes no choice: a click on an old row changes nothing.
    await clickCanvas(page, 360, 500);
    assert.equal((await readGame(page)).quizCount, k + 1);
    await pressContinue(page);
  }
  const dealtIds = await page.evaluate(() => window.dealt.map((q) => q.id));
  assert.equal(new Set(dealtIds).size, 6, 'six different questions');

  await runSteps(page, 2);
  state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud']);
  assert.equal(state.hallOpen, true);
  assert.deepEqual(state.lit, ['redeem']);
  assert.deepEqual([state.summonFrame, state.bookFrame], ['btn_4', 'btn_5']);
  // The book button does nothing before the coins are spent.
  await clickCanvas(page, BOOK.x, BOOK.y);
  await runSteps(page, STEPS.button);
  assert.deepEqual((await readGame(page)).active, ['Main', 'Hud']);

  for (let summon = 1; summon <= 3; summon++) {
    await clickCanvas(page, SUMMON.x, SUMMON.y);
    await runSteps(page, STEPS.button);
    state = await readGame(page);
    assert.equal(state.point, 300 - summon * 100, 'the coins are taken at once');
    assert.ok(Math.max(...state.vortexRate) > 1, `the vortex spins up: ${state.vortexRate}`);
    // A quick second press during the spin-up does nothing.
    await clickCanvas(page, SUMMON.x, SUMMON.y);
    await runSteps(page, STEPS.summon);
    state = await readGame(page);
    assert.equal(state.point, 300 - summon * 100);
    assert.equal(state.drawn.length, summon, 'one draw per press');
    assert.equal(state.revealOpen, true);
    assert.deepEqual(state.vortexRate, [1, 1], 'back to its normal rate');
    const reveal = await sceneTexts(page, 'Main');
    const last = state.drawn.at(-1);
    assert.ok(reveal.includes(`[b]獲得積分[color=#f1bb36]+${PRIZE_POINTS[last]}[/color][/b]`), `points line: ${reveal}`);
    assert.ok(reveal.includes('[b]魔法殿堂光芒閃爍，召喚出祕寶:[/b]'));
    // Presses on the hall's buttons under the open reveal reach nothing, not even the book
    // button that the last summon has just made active.
    await clickCanvas(page, BOOK.x, BOOK.y);
    await clickCanvas(page, 360, 1020);
    await runSteps(page, STEPS.summon);
    state = await readGame(page);
    assert.equal(state.drawn.length, summon);
    assert.deepEqual(state.active, ['Main', 'Hud']);
    assert.equal(state.bookFrame, summon === 3 ? 'btn_4' : 'btn_5');
    await clickCanvas(page, REVEAL_CONFIRM.x, REVEAL_CONFIRM.y);
    await runSteps(page, STEPS.button);
    assert.equal((await readGame(page)).revealOpen, false);
  }
  state = await readGame(page);
  assert.deepEqual([state.summonFrame, state.bookFrame], ['btn_5', 'btn_4']);
  // The summon button stays inactive for good.
  await clickCanvas(page, SUMMON.x, SUMMON.y);
  await runSteps(page, STEPS.summon);
  assert.equal((await readGame(page)).drawn.length, 3);
  const score = state.drawn.reduce((sum, key) => sum + PRIZE_POINTS[key], 0);
  assert.equal(state.score, score);

  await clickCanvas(page, BOOK.x, BOOK.y);
  await waitForScene(page, 'Result', { maxSteps: 60 });
  await runSteps(page, 2);
  state = await readGame(page);
  assert.deepEqual(state.lit, ['book']);
  assert.equal(state.hallOpen, false, 'the hall is gone');
  const book = await page.evaluate(() => {
    const scene = window.game.scene.getScene('Result');
    const at = (o) => `${o.x},${o.y}`;
    const list = scene.children.list;
    return {
      prizes: list.filter((o) => o.type === 'Image' && o.frame.name.startsWith('prize_')).map((o) => [o.frame.name, at(o), o.scale]),
      tags: list.filter((o) => o.type === 'Image' && o.frame.name === 'tag_1').length,
    };
  });
  assert.deepEqual(
    book.prizes,
    state.drawn.map((key, n) => [key, `${[150, 360, 570][n % 3]},${[560, 770][Math.floor(n / 3)] - 10}`, 0.8]),
  );
  assert.equal(book.tags, 3);
  const texts = await sceneTexts(page, 'Result');
  assert.ok(texts.includes('[b]完成挑戰[/b]'));
  assert.ok(texts.includes(`[b]共獲得${score}積分[/b]`), `total: ${texts}`);
  for (const name of state.names) assert.ok(texts.includes(`[b]${name}[/b]`), `name ${name} in the book`);

  await Promise.all([page.waitForURL(`${session.origin}/`), clickCanvas(page, HOME.x, HOME.y).then(() => runSteps(page, STEPS.button))]);
  expectNoErrors(errors);
  await context.close();
});

test('six right answers buy six summons; the sixth reveal completes the book, repeats included', async () => {
  const { page, context, errors } = await openQuizGame();
  await startTrials(page);
  for (let k = 0; k < 6; k++) {
    await answer(page, true);
    await pressContinue(page);
  }
  await runSteps(page, 2);
  assert.equal((await readGame(page)).point, 600);
  for (let summon = 1; summon <= 6; summon++) {
    await clickCanvas(page, SUMMON.x, SUMMON.y);
    await runSteps(page, STEPS.button + STEPS.summon);
    const heading = (await sceneTexts(page, 'Main')).filter((t) => t.includes('完成圖鑑收藏') || t.includes('召喚出祕寶'));
    assert.deepEqual(heading, [summon === 6 ? '[b]完成圖鑑收藏!![/b]' : '[b]魔法殿堂光芒閃爍，召喚出祕寶:[/b]']);
    await clickCanvas(page, REVEAL_CONFIRM.x, REVEAL_CONFIRM.y);
    await runSteps(page, STEPS.button);
  }
  await clickCanvas(page, BOOK.x, BOOK.y);
  await waitForScene(page, 'Result', { maxSteps: 60 });
  await runSteps(page, 2);
  const state = await readGame(page);
  assert.equal(state.drawn.length, 6);
  assert.equal(state.score, state.drawn.reduce((sum, key) => sum + PRIZE_POINTS[key], 0));
  const shown = await page.evaluate(() =>
    window.game.scene.getScene('Result').children.list.filter((o) => o.type === 'Image' && o.frame.name.startsWith('prize_')).map((o) => o.frame.name),
  );
  assert.deepEqual(shown, state.drawn, 'one slot per draw, in draw order');
  expectNoErrors(errors);
  await context.close();
});

test('six wrong answers go straight to 挑戰失敗 with 0 points and six empty slots', async () => {
  const { page, context, errors } = await openQuizGame();
  await startTrials(page);
  for (let k = 0; k < 6; k++) {
    await answer(page, false);
    await pressContinue(page);
  }
  await waitForScene(page, 'Result', { maxSteps: 60 });
  await runSteps(page, 2);
  const state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud', 'Result']);
  assert.deepEqual([state.point, state.coinBoard, state.progressText], [0, 0, '6/6']);
  assert.equal(state.hallOpen, false, 'the hall never opens');
  assert.deepEqual(state.lit, [], 'no tab is lit');
  assert.deepEqual(state.drawn, []);
  const texts = await sceneTexts(page, 'Result');
  assert.ok(texts.includes('[b]挑戰失敗[/b]') && texts.includes('[b]共獲得0積分[/b]'), `${texts}`);
  const prizes = await page.evaluate(() =>
    window.game.scene.getScene('Result').children.list.filter((o) => o.type === 'Image' && o.frame.name.startsWith('prize_')).length,
  );
  assert.equal(prizes, 0);
  expectNoErrors(errors);
  await context.close();
});

test('a bounded random play of presses, drags and keys raises no error and keeps the store in range', async () => {
  const { page, context, errors } = await openQuizGame();
  // The way home answers "no content", so the page stays and the play can be checked to the end.
  let homeRequests = 0;
  await page.route(`${session.origin}/`, (route) => {
    homeRequests += 1;
    return route.fulfill({ status: 204 });
  });
  // Seeded, so that a failure can be replayed.
  const random = seededRandom(20250106);
  const point = () => ({ x: Math.floor(random() * 720), y: Math.floor(random() * 1280) });
  // Mostly presses where the screens have their buttons and rows, some anywhere.
  const hotSpots = [START, CONTINUE, SUMMON, BOOK, REVEAL_CONFIRM, { x: 360, y: 500 }, { x: 360, y: 640 }, { x: 360, y: 760 }];
  const keys = ['Space', 'Enter', 'ArrowUp', 'ArrowDown', 'Escape', 'a'];
  const checkStore = async (step) => {
    const s = await readGame(page);
    assert.ok(s.point >= 0 && s.point <= 600 && s.point % 100 === 0, `coins ${s.point} at action ${step}`);
    assert.ok(s.quizCount >= 0 && s.quizCount <= 6, `trials ${s.quizCount} at action ${step}`);
    assert.ok(s.drawn.length <= 6 && s.drawn.length === s.names.length, `draws ${s.drawn.length} at action ${step}`);
    const drawnScore = s.drawn.reduce((sum, key) => sum + PRIZE_POINTS[key], 0);
    assert.equal(s.score, drawnScore, `points equal the treasures drawn at action ${step}`);
    assert.ok(s.point / 100 + s.drawn.length <= s.quizCount, `no more coins and draws than trials at action ${step}`);
  };
  for (let step = 0; step < 150; step++) {
    const kind = random();
    if (kind < 0.6) {
      const p = random() < 0.7 ? hotSpots[Math.floor(random() * hotSpots.length)] : point();
      const at = await canvasPoint(page, p.x, p.y);
      await page.mouse.click(at.x, at.y);
    } else if (kind < 0.8) {
      const from = await canvasPoint(page, ...Object.values(point()));
      const to = await canvasPoint(page, ...Object.values(point()));
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await runSteps(page, 1);
      await page.mouse.move(to.x, to.y, { steps: 3 });
      await runSteps(page, 1);
      await page.mouse.up();
    } else if (kind < 0.9) {
      await page.keyboard.press(keys[Math.floor(random() * keys.length)]);
    } else {
      await page.mouse.wheel(0, random() < 0.5 ? -200 : 200);
    }
    await runSteps(page, 1 + Math.floor(random() * 20));
    if (step % 20 === 0) await checkStore(step);
  }
  await checkStore('end');
  assert.ok(homeRequests <= 1, 'the way home is asked for at most once');
  expectNoErrors(errors);
  await context.close();
});
