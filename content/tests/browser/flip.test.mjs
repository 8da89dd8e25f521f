// The Flip page: the rules and a face-down board, a wrong pair turning back while clicks are
// dropped, a won play (three pairs, the question over the frozen countdown, the time bonus), a
// play lost on time, and a bounded random play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  assertDrawnTinted,
  canvasPoint,
  clickCanvas,
  CLOCK_AT,
  dragCanvas,
  expectNoErrors,
  openPage,
  randomPlaySeed,
  recordDealtQuestions,
  runSteps,
  seededRandom,
  STEP_MS,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';
import { pictureColoursInPage } from './probes.mjs';

const MENU_BUTTON = { x: 360, y: 1130 };
const CONFIRM = { x: 360, y: 1100 };
/** A turn is two tweens of 150 ms, each starting a frame late. */
const TURN_STEPS = Math.ceil(300 / STEP_MS) + 4;
const FEEDBACK_STEPS = Math.ceil(600 / STEP_MS);
const GRID = { xs: [250, 470], ys: [320, 592, 864, 1136] };
const PAIRS = [['card_1', 'card_6'], ['card_2', 'card_5'], ['card_3', 'card_8']];

const session = useBrowserSession();

/** Everything the tests read of the running game, through window.game. */
function readGame(page) {
  return page.evaluate(() => {
    const game = window.game;
    const main = game.scene.getScene('Main');
    const hud = game.scene.getScene('Hud');
    const store = game.registry.get('data');
    const grid = main.grid;
    return {
      active: ['Preload', 'Menu', 'Main', 'Hud', 'Quiz', 'Result'].filter((k) => game.scene.isActive(k)),
      paused: ['Main', 'Hud'].filter((k) => game.scene.isPaused(k)),
      point: store.get('point'),
      hp: store.get('hp'),
      speed: store.get('speed'),
      timer: hud.timerMeter?.getValue(),
      busy: grid?.busy,
      matchedCount: grid?.matchedCount,
      cards: (grid?.cards ?? []).map((c) => ({
        id: c.cardData.id,
        key: c.cardData.matchKey,
        x: c.x,
        y: c.y,
        open: c.isOpen,
        matched: c.isMatched,
        flipping: c.isFlipping,
        faceShown: c.face.visible,
        backShown: c.back.visible,
        scaleX: c.scaleX,
        frame: c.cardData.frame,
        tint: c.face.tintTopLeft,
        takesInput: Boolean(c.input?.enabled),
      })),
      tags: main.children.list.filter((o) => /^tag_/.test(o.frame?.name)).map((o) => ({ frame: o.frame.name, x: o.x, y: o.y, alpha: o.alpha })),
    };
  });
}

const card = (state, id) => state.cards.find((c) => c.id === id);

/** How a card's face was last drawn, beside its own frame's colours. */
function faceColours(page, state, id) {
  const c = card(state, id);
  const index = state.cards.indexOf(c);
  return page.evaluate(pictureColoursInPage, { scene: 'Main', path: ['grid', 'cards', index, 'face'], frame: { key: 'item', name: c.frame } });
}

/** Releases the pointer over a card, wherever it lies on this board. */
async function clickCard(page, state, id) {
  const { x, y } = card(state, id);
  await clickCanvas(page, x, y);
}

/** Clicks a card and lets its turn finish. */
async function turnUp(page, state, id) {
  await clickCard(page, state, id);
  await runSteps(page, TURN_STEPS);
}

async function startPlay() {
  const opened = await openPage(session.browser, `${session.origin}/flip.html`, { clockAt: CLOCK_AT });
  const { page } = opened;
  await waitForScene(page, 'Menu');
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main', { maxSteps: 60 });
  await runSteps(page, 2);
  return opened;
}

function sceneContent(page, key) {
  return page.evaluate(
    (k) =>
      window.game.scene.getScene(k).children.list.flatMap((o) => (o.type === 'Container' ? [o, ...o.list] : [o])).map((o) => ({
        text: typeof o.text === 'string' ? o.text : undefined,
        frame: o.frame?.name,
        x: o.x,
        y: o.y,
        top: o.getBounds?.().top,
        bottom: o.getBounds?.().bottom,
      })),
    key,
  );
}

test('the rules on the parchment board, then eight cards face down on a fresh board', async () => {
  const { page, context, errors } = await openPage(session.browser, `${session.origin}/flip.html`, { clockAt: CLOCK_AT });
  await waitForScene(page, 'Menu');
  let menu = await sceneContent(page, 'Menu');
  assert.ok(menu.some((o) => o.frame === 'board_3' && o.x === 360 && o.y === 647));
  assert.ok(menu.some((o) => o.frame === 'tag_intro' && o.y === 84 + 100));
  assert.ok(menu.some((o) => o.text === 'v1.0.6'));
  let text = menu.find((o) => o.text?.startsWith('[b]於指定時間內'));
  assert.equal(menu.find((o) => o.frame === 'intro_1').top, text.bottom, 'the first picture starts where the text ends');

  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  menu = await sceneContent(page, 'Menu');
  text = menu.find((o) => o.text?.startsWith('[b]時間內完成全部配對'));
  assert.ok(!menu.some((o) => o.frame === 'intro_1'));
  assert.equal(menu.find((o) => o.frame === 'intro_2').top, text.bottom + 40);
  assert.deepEqual(menu.filter((o) => /下一步|開始遊戲/.test(o.text ?? '')).map((o) => o.text), ['[b]開始遊戲[/b]']);

  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main', { maxSteps: 60 });
  await runSteps(page, 2);
  const state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud']);
  assert.deepEqual([state.timer, state.point, state.hp, state.speed], [60, 0, 3, 0]);
  assert.deepEqual(
    state.cards.map((c) => `${c.x},${c.y}`),
    GRID.ys.flatMap((y) => GRID.xs.map((x) => `${x},${y}`)),
  );
  assert.deepEqual(state.cards.map((c) => c.id).sort(), [1, 2, 3, 4, 5, 6, 7, 8].map((n) => `card_${n}`));
  for (const c of state.cards) {
    assert.deepEqual([c.open, c.matched, c.flipping, c.faceShown, c.backShown, c.takesInput], [false, false, false, false, true, true]);
  }
  // The hand shows over a card; a press that begins beside the board and ends over a card chooses it.
  const first = state.cards[0];
  const beside = await canvasPoint(page, 60, first.y);
  const over = await canvasPoint(page, first.x + 90, first.y + 120);
  await page.mouse.move(beside.x, beside.y);
  assert.equal(await page.evaluate(() => window.game.canvas.style.cursor), '');
  await page.mouse.down();
  await page.mouse.move(over.x, over.y, { steps: 3 });
  assert.equal(await page.evaluate(() => window.game.canvas.style.cursor), 'pointer');
  await page.mouse.up();
  await runSteps(page, 2);
  assert.deepEqual([card(await readGame(page), first.id).open, card(await readGame(page), first.id).flipping], [true, true]);

  const hud = await sceneContent(page, 'Hud');
  assert.ok(hud.some((o) => o.frame === 'board_time' && o.x === 360 && o.y === 60));
  assert.ok(!hud.some((o) => o.frame === 'board_point'), 'no score board');
  expectNoErrors(errors);
  await context.close();
});

test('a wrong pair shows its tag and turns back 600 ms later; clicks meanwhile are dropped', async () => {
  const { page, context, errors } = await startPlay();
  let state = await readGame(page);

  // A click while the first card turns up is dropped, not queued.
  await clickCard(page, state, 'card_4');
  await runSteps(page, 4);
  await clickCard(page, state, 'card_1');
  await runSteps(page, TURN_STEPS);
  state = await readGame(page);
  assert.deepEqual([card(state, 'card_4').open, card(state, 'card_4').faceShown, card(state, 'card_4').scaleX], [true, true, 1]);
  assert.deepEqual([card(state, 'card_1').open, state.busy], [false, false]);

  // The card that waits for its partner takes no click.
  await turnUp(page, state, 'card_4');
  assert.equal((await readGame(page)).cards.filter((c) => c.open).length, 1);

  // March and September never pair.
  await turnUp(page, state, 'card_7');
  state = await readGame(page);
  assert.deepEqual(state.tags.map((t) => [t.frame, t.x, t.y]), [['tag_wrong', 360, 150]]);
  assert.ok(state.busy);
  await clickCard(page, state, 'card_2');
  await runSteps(page, FEEDBACK_STEPS - 8);
  state = await readGame(page);
  assert.deepEqual(['card_4', 'card_7'].map((id) => [card(state, id).open, card(state, id).flipping]), [[true, false], [true, false]]);
  assert.equal(card(state, 'card_2').open, false, 'dropped while the wrong pair is shown');
  await runSteps(page, 12);
  state = await readGame(page);
  assert.deepEqual(['card_4', 'card_7'].map((id) => [card(state, id).open, card(state, id).flipping]), [[false, true], [false, true]], 'both turn back together');
  await clickCard(page, state, 'card_2');
  await runSteps(page, TURN_STEPS);
  state = await readGame(page);
  assert.equal(card(state, 'card_2').open, false, 'dropped while the wrong pair turns back');
  assert.deepEqual(state.tags, [], 'the tag faded and is gone');
  for (const id of ['card_4', 'card_7']) {
    const c = card(state, id);
    assert.deepEqual([c.open, c.flipping, c.faceShown, c.backShown, c.takesInput], [false, false, false, true, true]);
  }
  assert.deepEqual([state.busy, state.matchedCount, state.point], [false, 0, 0]);
  expectNoErrors(errors);
  await context.close();
});

test('the hand comes back over a card as soon as it takes clicks again, without a pointer move', async () => {
  const { page, context, errors } = await startPlay();
  const state = await readGame(page);
  const cursor = () => page.evaluate(() => window.game.canvas.style.cursor);
  await turnUp(page, state, 'card_4');
  // The pointer rests on the second card of a pair that never matches.
  await clickCard(page, state, 'card_7');
  await runSteps(page, 2);
  assert.equal(await cursor(), '', 'no hand over a turning card');
  await runSteps(page, TURN_STEPS + FEEDBACK_STEPS);
  assert.equal(await cursor(), '', 'nor over one turning back');
  await runSteps(page, TURN_STEPS);
  assert.equal(card(await readGame(page), 'card_7').takesInput, true);
  assert.equal(await cursor(), 'pointer');
  expectNoErrors(errors);
  await context.close();
});

test('three pairs open the question over the frozen countdown; the seconds left become a bonus', async () => {
  const { page, context, errors } = await startPlay();
  await recordDealtQuestions(page);
  // Let a few seconds pass so that the bonus differs from the full minute.
  await runSteps(page, 4 * 60);
  let state = await readGame(page);
  for (const [i, [a, b]] of PAIRS.entries()) {
    await turnUp(page, state, a);
    assertDrawnTinted(await faceColours(page, state, a), null, `${a} open, not yet matched`);
    await turnUp(page, state, b);
    state = await readGame(page);
    assert.equal(state.matchedCount, 2 * (i + 1));
    for (const id of [a, b]) {
      const c = card(state, id);
      assert.deepEqual([c.matched, c.open, c.faceShown, c.tint, c.takesInput], [true, true, true, 0x727272, false]);
      // Drawn dimmed on the Canvas renderer too, which ignores Phaser's own tint. The last
      // pair lies under the question's shade at once.
      if (i < 2) assertDrawnTinted(await faceColours(page, state, id), 0x727272, `${id} matched`);
    }
    const tag = state.tags.at(-1);
    assert.deepEqual([tag.frame, tag.x, tag.y], ['tag_right', 360, 150]);
    assert.ok(tag.alpha > 0, 'the tag still fades');
    if (i < 2) {
      // A right pair frees the board at once; a matched card takes no click.
      assert.equal(state.busy, false);
      await clickCard(page, state, a);
      await runSteps(page, 1);
      assert.equal((await readGame(page)).busy, false);
    }
  }
  // The last pair stops play at once, with both distractors still face down.
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  assert.deepEqual(['card_4', 'card_7'].map((id) => card(state, id).open), [false, false]);
  const secondsLeft = state.timer;
  assert.ok(secondsLeft > 0 && secondsLeft <= 56, `${secondsLeft} seconds left`);
  const fading = state.tags.at(-1).alpha;
  await waitForScene(page, 'Quiz', { maxSteps: 20 });
  await runSteps(page, 5 * 60);
  state = await readGame(page);
  assert.deepEqual([state.timer, state.tags.at(-1).alpha], [secondsLeft, fading], 'the countdown and the fade stand still');

  // A right answer: 50 points in the store, the bonus only on the result.
  const [dealt] = await page.evaluate(() => window.dealt);
  assert.match(dealt.type, /^(使用牌照稅|房屋稅|地價稅|繳稅管道|稅捐稽徵法|綜合所得稅|營利事業所得稅)$/);
  const row = await rightRow(page, dealt.answer - 1);
  await clickCanvas(page, row.x, row.y);
  await runSteps(page, 2);
  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await waitForScene(page, 'Result', { maxSteps: 60 });
  await runSteps(page, 2);
  state = await readGame(page);
  assert.deepEqual([state.point, state.timer], [50, secondsLeft]);
  const result = await sceneContent(page, 'Result');
  const texts = result.map((o) => o.text).filter(Boolean);
  assert.ok(texts.includes(`[b]剩餘${secondsLeft}秒額外獲得${secondsLeft}分[/b]`), texts.join(' | '));
  assert.ok(texts.includes(`[b]獲得 ${50 + secondsLeft} 積分[/b]`), texts.join(' | '));
  assert.ok(result.some((o) => o.frame === 'end_img_win' && o.y === 547));
  assert.ok(result.some((o) => o.frame === 'head_end_1'));
  expectNoErrors(errors);
  await context.close();
});

/** The option row at `index`, brought into the question's view if the question is long. */
async function rightRow(page, index) {
  return page.evaluate((i) => {
    const list = window.game.scene.getScene('Quiz').children.list;
    const panel = list.find((o) => o.type === 'rexScrollablePanel' && o.active);
    const rows = () => list.filter((o) => o.type === 'Zone' && o.input?.enabled).sort((a, b) => a.y - b.y);
    const view = panel.getElement('scrollableBlock').getBounds();
    if (rows()[i].y + rows()[i].height / 2 > view.bottom) panel.scrollToBottom();
    const r = rows()[i];
    return { x: r.x, y: r.y };
  }, index);
}

test('time runs out with pairs still hidden: the lost result with 0 points', async () => {
  const { page, context, errors } = await startPlay();
  let state = await readGame(page);
  await turnUp(page, state, 'card_2');
  await turnUp(page, state, 'card_5');
  await turnUp(page, state, 'card_3');
  await page.evaluate(() => {
    window.game.scene.getScene('Quiz').sys.events.once('create', () => (window.quizOpened = true));
    // A whole minute costs a lot of test time under the Canvas renderer: run the last seconds only.
    window.game.scene.getScene('Hud').timerMeter.reset(2);
  });
  await runSteps(page, 2 * 60 + 2);
  await waitForScene(page, 'Result', { maxSteps: 30 });
  state = await readGame(page);
  assert.equal(await page.evaluate(() => Boolean(window.quizOpened)), false);
  assert.deepEqual([state.timer, state.matchedCount], [0, 2]);
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  assert.equal(card(state, 'card_3').open, true, 'the board stays as it was');
  const result = await sceneContent(page, 'Result');
  const texts = result.map((o) => o.text).filter(Boolean);
  assert.ok(texts.includes('[b]獲得 0 積分[/b]'), texts.join(' | '));
  assert.ok(!texts.some((t) => t.includes('剩餘')), 'no bonus line');
  assert.ok(result.some((o) => o.frame === 'end_img_lose' && o.y === 547));
  assert.ok(result.some((o) => o.frame === 'head_end_2'));
  expectNoErrors(errors);
  await context.close();
});

test('a bounded random play raises no error and keeps the board and the store consistent', async () => {
  const seed = randomPlaySeed();
  const random = seededRandom(seed);
  const { page, context, errors } = await startPlay();
  const keys = ['Space', 'Enter', 'ArrowLeft', 'ArrowRight', 'Escape', 'a'];
  for (let i = 0; i < 120; i++) {
    const state = await readGame(page);
    const why = `seed ${seed}, move ${i}`;
    assert.ok([0, 50].includes(state.point) && state.hp === 3 && state.speed === 0, `${why}: store ${state.point}/${state.hp}/${state.speed}`);
    const matched = state.cards.filter((c) => c.matched);
    assert.equal(matched.length, state.matchedCount, why);
    assert.ok(matched.every((c) => matched.filter((m) => m.key === c.key).length === 2), `${why}: matched cards come in pairs`);
    assert.ok(state.cards.filter((c) => c.open && !c.matched).length <= 2, `${why}: at most a pair waits face up`);
    if (!state.active.includes('Main')) break;
    const r = random();
    if (r < 0.6) {
      const c = state.cards[Math.floor(random() * state.cards.length)];
      await clickCanvas(page, c.x + (random() - 0.5) * 220, c.y + (random() - 0.5) * 280);
    } else if (r < 0.75) {
      const from = { x: Math.floor(random() * 720), y: Math.floor(random() * 1294) };
      const to = { x: Math.floor(random() * 720), y: Math.floor(random() * 1294) };
      await dragCanvas(page, from, to, { steps: 1 + Math.floor(random() * 4) });
    } else {
      await page.keyboard.press(keys[Math.floor(random() * keys.length)]);
    }
    await runSteps(page, Math.floor(random() * 30));
  }
  expectNoErrors(errors);
  await context.close();
});
