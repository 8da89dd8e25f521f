// The Sort page: the rules, a whole play with real drags (a wrong drop at 0 points, the sixteen
// right drops, the three questions, the won result), a play lost on time, the drop rules at the
// balls' edges and a pointer leaving the canvas mid-drag, and a bounded random play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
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
  STEPS,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';

/** The rules board's button, on both steps; the question's "確定" sits at the same place. */
const MENU_BUTTON = { x: 360, y: 1100 };
const CONFIRM = { x: 360, y: 1100 };
const BALL = { n: { x: 180, y: 1100 }, l: { x: 540, y: 1100 } };
const OTHER = { n: 'l', l: 'n' };
const LAST_SECONDS_STEPS = 3 * 60 + 2;
const FLY_BACK_STEPS = Math.ceil(350 / STEP_MS) + 2;
const FEEDBACK_STEPS = Math.ceil(1500 / STEP_MS) + 2;

const session = useBrowserSession();

/** Everything the tests read of the running game, through window.game. */
function readGame(page) {
  return page.evaluate(() => {
    const game = window.game;
    const main = game.scene.getScene('Main');
    const hud = game.scene.getScene('Hud');
    const ball = (b) =>
      b && {
        frame: b.ball.frame.name,
        feedback: { frame: b.feedback.frame.name, alpha: b.feedback.alpha, y: b.feedback.y },
        rect: [b.minX, b.maxX, b.minY, b.maxY],
      };
    const shown = main.children;
    return {
      active: ['Preload', 'Menu', 'Main', 'Hud', 'Quiz', 'Result'].filter((k) => game.scene.isActive(k)),
      paused: ['Main', 'Hud'].filter((k) => game.scene.isPaused(k)),
      point: game.registry.get('data').get('point'),
      timer: hud.timerMeter?.getValue(),
      board: hud.pointMeter?.getValue(),
      balls: { n: ball(main.areaN), l: ball(main.areaL) },
      fragments: (main.blocks?.getChildren() ?? []).map((f) => ({
        id: f.frame.name.replace(/_off$/, ''),
        key: f.frame.name,
        kind: f.kind,
        x: f.x,
        y: f.y,
        angle: f.angle,
        w: f.width,
        h: f.height,
        held: f.held,
        depth: f.depth,
        order: shown.getIndex(f),
      })),
    };
  });
}

/** The fragment drawn on top: nothing covers its centre. */
function topFragment(state) {
  return state.fragments.reduce((a, b) => (b.depth > a.depth || (b.depth === a.depth && b.order > a.order) ? b : a));
}

/** Presses at `from`, moves to `to` in a few steps with a game step after each, releases. */
const drag = (page, from, to, options) => dragCanvas(page, from, to, { steps: 6, settle: false, ...options });

/** Pointer positions pass through page pixels, so a dragged centre lands within a pixel or two. */
function assertNear(actual, expected, what) {
  assert.ok(Math.abs(actual - expected) <= 2, `${what}: ${actual}, expected about ${expected}`);
}

function assertInPool(f) {
  for (const v of [f.x, f.y, f.angle]) assert.ok(Number.isInteger(v), `${f.key} at ${f.x}, ${f.y}, ${f.angle}`);
  assert.ok(f.x >= Math.floor(f.w / 2 + 20) && f.x <= Math.ceil(700 - f.w / 2), `${f.key} x ${f.x}`);
  assert.ok(f.y >= Math.floor(120 + f.h / 2) && f.y <= Math.ceil(830 - f.h / 2), `${f.key} y ${f.y}`);
  assert.ok(Math.abs(f.angle) <= 30, `${f.key} angle ${f.angle}`);
}

/** Opens the page and plays through both rules steps into a fresh board. */
async function startPlay() {
  const opened = await openPage(session.browser, `${session.origin}/sort.html`, { clockAt: CLOCK_AT });
  const { page } = opened;
  await waitForScene(page, 'Menu');
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main', { maxSteps: 60 });
  await runSteps(page, 2);
  await page.evaluate(() => {
    window.pointChanges = [];
    window.game.registry.events.on('changedata-point', (_s, value, delta) => window.pointChanges.push([value, delta]));
  });
  return opened;
}

function sceneContent(page, key) {
  return page.evaluate(
    (k) =>
      window.game.scene
        .getScene(k)
        .children.list.flatMap((o) => (o.type === 'Container' ? [o, ...o.list] : [o]))
        .map((o) => ({ text: typeof o.text === 'string' ? o.text : undefined, frame: o.frame?.name, x: o.x, y: o.y, texture: o.texture?.key })),
    key,
  );
}

test('the rules: two steps in place, then a board of sixteen fragments and two balls', async () => {
  const { page, context, errors } = await openPage(session.browser, `${session.origin}/sort.html`, { clockAt: CLOCK_AT });
  await waitForScene(page, 'Menu');
  let menu = await sceneContent(page, 'Menu');
  assert.ok(menu.some((o) => o.text === 'v1.1.3'));
  assert.deepEqual(menu.find((o) => o.frame === 'intro_1'), { text: undefined, frame: 'intro_1', x: 360, y: 747, texture: 'item' });
  assert.ok(menu.some((o) => o.texture === 'board'), 'the separate board picture');

  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  menu = await sceneContent(page, 'Menu');
  assert.deepEqual(menu.find((o) => o.frame === 'intro_2')?.y, 777);
  assert.ok(!menu.some((o) => o.frame === 'intro_1'));
  assert.deepEqual(menu.filter((o) => /下一步|開始遊戲/.test(o.text ?? '')).map((o) => o.text), ['[b]開始遊戲[/b]']);

  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main', { maxSteps: 60 });
  await runSteps(page, 2);
  const state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud']);
  assert.deepEqual([state.point, state.timer, state.board], [0, 60, 0]);
  assert.deepEqual(state.balls.n.rect, [25, 335, 924, 1276]);
  assert.deepEqual(state.balls.l.rect, [385, 695, 924, 1276]);
  assert.deepEqual([state.balls.n.frame, state.balls.l.frame], ['ball_1_off', 'ball_2_off']);
  assert.deepEqual(
    state.fragments.map((f) => `${f.key}:${f.kind}`),
    [1, 2, 3, 4, 6, 7, 8, 9, 10].map((n) => `item_n_${n}_off:n`).concat([1, 2, 3, 4, 5, 6, 7].map((n) => `item_l_${n}_off:l`)),
  );
  state.fragments.forEach(assertInPool);
  assert.deepEqual(
    state.fragments.map((f) => f.order),
    [...state.fragments.map((f) => f.order)].sort((a, b) => a - b),
    'drawn in build order',
  );
  const main = await sceneContent(page, 'Main');
  assert.deepEqual(main[0], { text: undefined, frame: '__BASE', x: 360, y: 647, texture: 'effect' }, 'the glow is drawn first');
  expectNoErrors(errors);
  await context.close();
});

test('a whole won play: a wrong drop at 0, sixteen right drops, three questions, the result', async () => {
  const { page, context, errors } = await startPlay();

  // A wrong drop at 0 points: the score stays 0, the other ball says so, the fragment flies back.
  let state = await readGame(page);
  let top = topFragment(state);
  const wrongBall = OTHER[top.kind];
  await drag(page, top, BALL[wrongBall]);
  await runSteps(page, 2);
  state = await readGame(page);
  assert.equal(state.point, 0);
  assert.deepEqual(await page.evaluate(() => window.pointChanges), [[0, -5]]);
  assert.equal(state.balls[wrongBall].feedback.frame, 'tag_wrong');
  assert.ok(state.balls[wrongBall].feedback.alpha > 0.9);
  assert.match(state.balls[wrongBall].frame, /_off$/, 'a wrong drop lights nothing');
  assert.equal(state.fragments.length, 16);
  await runSteps(page, FLY_BACK_STEPS);
  state = await readGame(page);
  const back = state.fragments.find((f) => f.id === top.id);
  assertInPool(back);
  assert.equal(back.depth, 0);
  await runSteps(page, FEEDBACK_STEPS);
  state = await readGame(page);
  assert.deepEqual(
    [state.balls[wrongBall].feedback.alpha, state.balls[wrongBall].feedback.y],
    [0, -240],
    'the feedback rose 100 px and faded',
  );

  // Sixteen right drops, always the fragment on top.
  for (let sorted = 1; sorted <= 16; sorted++) {
    state = await readGame(page);
    top = topFragment(state);
    await drag(page, top, BALL[top.kind]);
    state = await readGame(page);
    assert.equal(state.point, 5 * sorted);
    assert.equal(state.fragments.length, 16 - sorted);
    if (sorted < 16) {
      assert.equal(state.balls[top.kind].feedback.frame, 'tag_right');
      assert.match(state.balls[top.kind].frame, /_on$/);
      assert.deepEqual(state.active, ['Main', 'Hud']);
      await runSteps(page, 2);
    }
  }
  // The last drop stops play at once, with the countdown still running.
  const timerAtEnd = state.timer;
  assert.ok(timerAtEnd > 0);
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  await recordDealtQuestions(page);
  await waitForScene(page, 'Quiz', { maxSteps: 20 });
  await runSteps(page, 2);

  // Three questions, one "確定" at a time: right, wrong, right.
  for (const [i, answerRight] of [true, false, true].entries()) {
    const question = await readQuestion(page);
    assert.equal(question.rows.length, 4, `question ${i + 1} shows four options`);
    const dealt = (await page.evaluate(() => window.dealt))[i];
    const pick = answerRight ? dealt.answer - 1 : dealt.answer % 4;
    const row = await rowInView(page, pick);
    const before = (await readGame(page)).point;
    await clickCanvas(page, row.x, row.y);
    await runSteps(page, 2);
    const answered = await readQuestion(page);
    assert.equal(answered.rows.length, 0);
    assert.equal(answered.confirmButtons, 1, 'one 確定 on screen');
    assert.equal((await readGame(page)).point, before + (answerRight ? 50 : 0));
    await clickCanvas(page, CONFIRM.x, CONFIRM.y);
    // A button fires 100 ms after its release animation.
    await runSteps(page, 16);
    if (i < 2) {
      assert.deepEqual((await readGame(page)).active, ['Quiz']);
      assert.equal((await readQuestion(page)).confirmButtons, 0);
      // The next rows take a click 300 ms after this one, which the steps above only just make.
      await runSteps(page, STEPS.rowGuard);
    }
  }
  await waitForScene(page, 'Result', { maxSteps: 30 });
  state = await readGame(page);
  assert.deepEqual(state.active, ['Result']);
  assert.equal(state.timer, timerAtEnd, 'the countdown stood still');
  assert.equal(state.point, 180);
  const result = await sceneContent(page, 'Result');
  assert.ok(result.some((o) => o.frame === 'tag_win' && o.x === 360 && o.y === 367));
  assert.ok(result.some((o) => o.text === '[b]成功合成記憶水晶[/b]'));
  assert.ok(result.some((o) => o.text === '[b]獲得 180 積分[/b]'));
  expectNoErrors(errors);
  await context.close();
});

/** The open question: clickable rows (in the open view) and "確定" buttons. */
function readQuestion(page) {
  return page.evaluate(() => {
    const list = window.game.scene.getScene('Quiz').children.list;
    return {
      rows: list.filter((o) => o.type === 'Zone' && o.input?.enabled).map((z) => ({ x: z.x, y: z.y })).sort((a, b) => a.y - b.y),
      confirmButtons: list.filter((o) => o.type === 'Container' && o.list.some((c) => c.text === '[b]確定[/b]')).length,
    };
  });
}

/** Row `index`, scrolled into the view first if the question is long. */
async function rowInView(page, index) {
  const inView = () =>
    page.evaluate((i) => {
      const list = window.game.scene.getScene('Quiz').children.list;
      const panel = list.find((o) => o.type === 'rexScrollablePanel' && o.active);
      const view = panel.getElement('scrollableBlock').getBounds();
      const rows = list.filter((o) => o.type === 'Zone' && o.input?.enabled).sort((a, b) => a.y - b.y);
      const r = rows[i];
      return r.y - r.height / 2 > view.top && r.y + r.height / 2 < view.bottom ? { x: r.x, y: r.y } : null;
    }, index);
  let row = await inView();
  if (!row) {
    await page.evaluate(() => {
      const panel = window.game.scene.getScene('Quiz').children.list.find((o) => o.type === 'rexScrollablePanel' && o.active);
      panel.scrollToBottom();
    });
    await runSteps(page, 1);
    row = await inView();
  }
  assert.ok(row, `option ${index + 1} can be brought into view`);
  return row;
}

test('time runs out with fragments left: the lost result, no questions', async () => {
  const { page, context, errors } = await startPlay();
  let state = await readGame(page);
  const top = topFragment(state);
  await drag(page, top, BALL[top.kind]);
  assert.equal((await readGame(page)).point, 5);
  await page.evaluate(() => {
    window.game.scene.getScene('Quiz').sys.events.once('create', () => (window.quizOpened = true));
    // A whole minute of play costs minutes of test time under the Canvas renderer: let the
    // countdown run its last three seconds only.
    window.game.scene.getScene('Hud').timerMeter.reset(3);
  });
  await runSteps(page, LAST_SECONDS_STEPS);
  await waitForScene(page, 'Result', { maxSteps: 30 });
  const quizOpened = await page.evaluate(() => Boolean(window.quizOpened));
  state = await readGame(page);
  assert.equal(quizOpened, false);
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  assert.equal(state.timer, 0);
  assert.equal(state.fragments.length, 15);
  const result = await sceneContent(page, 'Result');
  assert.ok(result.some((o) => o.frame === 'tag_lose' && o.y === 367));
  assert.ok(result.some((o) => o.text === '[b]再接再厲[/b]'));
  assert.ok(result.some((o) => o.text === '[b]獲得 5 積分[/b]'));
  expectNoErrors(errors);
  await context.close();
});

test('drops: centre just outside a ball, lit ball and feedback restart, leaving the canvas', async () => {
  const { page, context, errors } = await startPlay();

  // The first-built fragment, raised to the top of the heap for the test, let go with its
  // centre 6 px above the national ball: most of its picture covers the ball, nothing happens,
  // and it goes back below the fragments built after it.
  let state = await readGame(page);
  const first = state.fragments[0];
  await page.evaluate(() => {
    const main = window.game.scene.getScene('Main');
    main.children.bringToTop(main.blocks.getChildren()[0]);
  });
  // Input finds the topmost object in the list drawn last, so draw once first.
  await runSteps(page, 1);
  await drag(page, first, { x: 180, y: 918 });
  await runSteps(page, FLY_BACK_STEPS);
  state = await readGame(page);
  let same = state.fragments.find((f) => f.id === first.id);
  assertNear(same.x, 180, 'x');
  assertNear(same.y, 918, 'y');
  assert.ok(same.y < 924, 'the centre is outside the ball');
  assert.deepEqual([same.angle, same.held, same.depth], [first.angle, false, 0]);
  assert.deepEqual([state.point, state.balls.n.feedback.alpha], [0, 0]);
  assert.deepEqual(await page.evaluate(() => window.pointChanges), []);
  assert.ok(state.fragments.slice(1).every((f) => f.order > same.order), 'back among the others in build order');

  // Two right drops into one ball 300 ms apart: lit until 500 ms after the second.
  const kind = first.kind;
  const pair = state.fragments.filter((f) => f.kind === kind).slice(-2);
  await page.evaluate((keys) => {
    const main = window.game.scene.getScene('Main');
    // Bring the two to the top of the heap so that the mouse takes exactly them.
    for (const f of main.blocks.getChildren().filter((f) => keys.includes(f.frame.name))) main.children.bringToTop(f);
  }, pair.map((f) => f.key));
  await runSteps(page, 1);
  assert.equal(state.point, 0);
  const ballFrame = () => page.evaluate((k) => window.game.scene.getScene('Main')[k === 'n' ? 'areaN' : 'areaL'].ball.frame.name, kind);
  state = await readGame(page);
  await drag(page, state.fragments.find((f) => f.id === pair[1].id), BALL[kind], { steps: 2 });
  await runSteps(page, 18 - 3);
  state = await readGame(page);
  await drag(page, state.fragments.find((f) => f.id === pair[0].id), BALL[kind], { steps: 2 });
  await runSteps(page, 1);
  const restarted = (await readGame(page)).balls[kind].feedback;
  assert.ok(restarted.alpha > 0.95 && restarted.y > -145, `the feedback starts again: ${JSON.stringify(restarted)}`);
  await runSteps(page, 26);
  assert.match(await ballFrame(), /_on$/, 'still lit 450 ms after the second drop');
  await runSteps(page, 6);
  assert.match(await ballFrame(), /_off$/, 'dark 550 ms after it');

  // Leaving the canvas mid-drag: the fragment stops there, rests, and is judged on release.
  state = await readGame(page);
  const top = topFragment(state);
  const stopAt = BALL[top.kind];
  await drag(page, top, stopAt, { release: false });
  state = await readGame(page);
  assert.ok(state.fragments.find((f) => f.id === top.id).held);
  const rect = await page.locator('canvas').boundingBox();
  await page.mouse.move(rect.x - 40, rect.y + rect.height / 2);
  await runSteps(page, 1);
  state = await readGame(page);
  same = state.fragments.find((f) => f.id === top.id);
  assertNear(same.x, stopAt.x, 'x');
  assertNear(same.y, stopAt.y, 'y');
  assert.deepEqual([same.held, same.key], [false, `${top.id}_off`]);
  const stoppedAt = { x: same.x, y: same.y };
  const elsewhere = await canvasPoint(page, 360, 400);
  await page.mouse.move(elsewhere.x, elsewhere.y, { steps: 3 });
  await runSteps(page, 2);
  state = await readGame(page);
  same = state.fragments.find((f) => f.id === top.id);
  assert.deepEqual({ x: same.x, y: same.y }, stoppedAt, 'no longer follows the pointer');
  const before = state.point;
  await page.mouse.up();
  await runSteps(page, 1);
  state = await readGame(page);
  assert.equal(state.point, before + 5, 'judged where it stopped: a right drop');
  assert.ok(!state.fragments.some((f) => f.id === top.id));
  expectNoErrors(errors);
  await context.close();
});

test('a bounded random play raises no error and keeps the score in range', async () => {
  const seed = randomPlaySeed();
  const random = seededRandom(seed);
  const { page, context, errors } = await startPlay();
  const keys = ['Space', 'Enter', 'ArrowLeft', 'ArrowRight', 'Escape', 'a'];
  for (let i = 0; i < 80; i++) {
    const state = await readGame(page);
    assert.ok(state.point >= 0 && state.point <= 230 && state.point % 5 === 0, `seed ${seed}: point ${state.point}`);
    assert.ok(state.fragments.length <= 16);
    if (!state.active.includes('Main')) break;
    const r = random();
    const somewhere = () => ({ x: Math.floor(random() * 720), y: 130 + Math.floor(random() * 1160) });
    if (r < 0.55 && state.fragments.length > 0) {
      const f = state.fragments[Math.floor(random() * state.fragments.length)];
      const to = random() < 0.6 ? BALL[random() < 0.5 ? 'n' : 'l'] : somewhere();
      await drag(page, f, to, { steps: 1 + Math.floor(random() * 4) });
    } else if (r < 0.8) {
      const p = somewhere();
      await clickCanvas(page, p.x, p.y);
    } else {
      await page.keyboard.press(keys[Math.floor(random() * keys.length)]);
    }
    await runSteps(page, Math.floor(random() * 12));
  }
  expectNoErrors(errors);
  await context.close();
});

test('on the Canvas renderer the tilted fragments drawn from turned copies look as Phaser draws them', async () => {
  const { page, context, errors } = await startPlay();
  const tilted = await page.evaluate(() => {
    for (const key of ['Main', 'Hud']) window.game.scene.getScene(key).scene.pause();
    const c = window.game.canvas;
    window.canvasPixels = () => c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    return window.game.scene.getScene('Main').blocks.getChildren().filter((f) => f.angle !== 0).length;
  });
  assert.ok(tilted >= 10, `${tilted} of the sixteen fragments are tilted`);
  await runSteps(page, 2);
  await page.evaluate(() => {
    window.fromCopies = window.canvasPixels();
    for (const f of window.game.scene.getScene('Main').blocks.getChildren()) {
      f.renderCanvas = Object.getPrototypeOf(f).renderCanvas;
    }
  });
  await runSteps(page, 1);
  const { worst, mean } = await page.evaluate(() => {
    const [a, b] = [window.fromCopies, window.canvasPixels()];
    let most = 0;
    let sum = 0;
    for (let i = 0; i < a.length; i++) {
      const d = Math.abs(a[i] - b[i]);
      most = Math.max(most, d);
      sum += d;
    }
    return { worst: most, mean: sum / a.length };
  });
  // A copy's half-transparent edge pixels are rounded once more (drawn onto the copy, then onto
  // the canvas), so single edge pixels may differ by a lot (up to 85 seen); only the mean tells.
  // A fragment out of place by half a pixel already makes it 1.8.
  assert.ok(mean < 0.05, `the canvas differs by ${mean} a channel on average (worst ${worst})`);
  expectNoErrors(errors);
  await context.close();
});
