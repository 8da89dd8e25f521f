// The question scene on the Catch page: scoring, the right option's text after a wrong choice,
// the scroll bar and scrolling, the click guards and the single "確定".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  canvasPoint,
  clickCanvas,
  CLOCK_AT,
  dragCanvas,
  expectNoErrors,
  LONG_QUESTION,
  openPage,
  recordDealtQuestions,
  runSteps,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';

const CONFIRM = { x: 360, y: 1100 };
/** The Catch rules board's button, on both steps. */
const MENU_BUTTON = { x: 360, y: 1114 };
const COUNTDOWN_STEPS = 30 * 60;

const SHORT = {
  type: 'fixture',
  id: 1,
  answer: 2,
  text: '哪一個是第二個選項？',
  options: ['A.甲', 'B.乙', 'C.丙', 'D.丁'],
};

const session = useBrowserSession();

async function openCatch() {
  const opened = await openPage(session.browser, `${session.origin}/catch.html`, { clockAt: CLOCK_AT });
  await waitForScene(opened.page, 'Menu');
  return opened;
}

/** Opens "Quiz" straight from the rules screen with `question` as the only record dealt. */
async function openQuizWith(page, question) {
  await page.evaluate((q) => {
    window.game.registry.set('quizManager', { getNext: () => q });
    window.game.scene.getScene('Menu').scene.start('Quiz');
  }, question);
  await waitForScene(page, 'Quiz');
  await runSteps(page, 2);
}

/** What the player sees of the open view: rows, texts, scroll state. */
function readQuiz(page) {
  return page.evaluate(() => {
    const scene = window.game.scene.getScene('Quiz');
    const list = scene.children.list;
    const panel = list.find((o) => o.type === 'rexScrollablePanel' && o.active);
    const slider = panel?.getElement('slider');
    const block = panel?.getElement('scrollableBlock')?.getBounds();
    return {
      point: window.game.registry.get('data').get('point'),
      rows: list
        .filter((o) => o.type === 'Zone' && o.input?.enabled)
        .map((z) => ({ x: z.x, y: z.y }))
        .sort((a, b) => a.y - b.y),
      texts: list.filter((o) => o.type === 'rexBBCodeText').map((t) => ({ text: t.text, y: t.y })),
      sliderVisible: Boolean(slider?.visible),
      childOY: panel?.childOY,
      bottomChildOY: panel?.bottomChildOY,
      view: block && { top: block.top, bottom: block.bottom },
      cursor: window.game.canvas.style.cursor,
    };
  });
}

test('the Hud opens the question at the countdown end; a right answer adds 50 at once', async () => {
  const { page, context, errors } = await openCatch();
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main');
  // Note the record the real dealer hands out.
  await recordDealtQuestions(page);
  await runSteps(page, COUNTDOWN_STEPS);
  await waitForScene(page, 'Quiz', { maxSteps: 60 });
  await runSteps(page, 2);

  const [dealt] = await page.evaluate(() => window.dealt);
  assert.equal(dealt.options.length, 4);
  const before = await readQuiz(page);
  assert.equal(before.rows.length, 4);
  const paused = await page.evaluate(() => ['Hud', 'Main'].map((k) => window.game.scene.isPaused(k)));
  assert.deepEqual(paused, [true, true]);

  const right = before.rows[dealt.answer - 1];
  await clickCanvas(page, right.x, right.y);
  const after = await readQuiz(page);
  assert.equal(after.point, before.point + 50, 'points are added on release, before any step');
  assert.ok(after.texts.some((t) => t.text.includes('答題正確!積分 +50')));
  assert.ok(!after.texts.some((t) => t.text.includes('正解是：')));
  assert.equal(after.rows.length, 0, 'the answer view has no clickable rows');

  // The new button takes input from the next step on.
  await runSteps(page, 2);
  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await waitForScene(page, 'Result', { maxSteps: 60 });
  const state = await page.evaluate(() => ({
    quiz: window.game.scene.isActive('Quiz'),
    outcome: window.game.scene.getScene('Result').sys.settings.data?.result,
  }));
  assert.deepEqual(state, { quiz: false, outcome: undefined });
  expectNoErrors(errors);
  await context.close();
});

test('a wrong answer names the right option; later clicks and a second 確定 do nothing', async () => {
  const { page, context, errors } = await openCatch();
  await openQuizWith(page, SHORT);
  const question = await readQuiz(page);
  assert.equal(question.rows.length, 4);
  assert.equal(question.sliderVisible, false, 'content shorter than the panel shows no scroll bar');

  // The hand cursor over a row, the default off it.
  const onRow = await canvasPoint(page, question.rows[0].x, question.rows[0].y);
  await page.mouse.move(onRow.x, onRow.y);
  assert.equal((await readQuiz(page)).cursor, 'pointer');
  const offRows = await canvasPoint(page, 360, 1250);
  await page.mouse.move(offRows.x, offRows.y);
  assert.notEqual((await readQuiz(page)).cursor, 'pointer');

  // Choose C, then at once B (the right one), then B again well after 300 ms.
  await clickCanvas(page, question.rows[2].x, question.rows[2].y);
  await clickCanvas(page, question.rows[1].x, question.rows[1].y);
  await runSteps(page, 30);
  await clickCanvas(page, question.rows[1].x, question.rows[1].y);
  const answer = await readQuiz(page);
  assert.equal(answer.point, 0);
  const feedback = answer.texts.filter((t) => /答題|正解是/.test(t.text)).sort((a, b) => a.y - b.y);
  assert.deepEqual(
    feedback.map((t) => t.text),
    ['[b]答題錯誤!積分 +0[/b]', '[b]正解是：B.乙[/b]'],
  );
  assert.equal(answer.sliderVisible, false);

  // "確定" pressed twice: "Result" is created once.
  await page.evaluate(() => {
    window.resultCreated = 0;
    window.game.scene.getScene('Result').sys.events.on('create', () => (window.resultCreated += 1));
  });
  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await runSteps(page, 1);
  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await waitForScene(page, 'Result', { maxSteps: 60 });
  await runSteps(page, 30);
  assert.equal(await page.evaluate(() => window.resultCreated), 1);
  expectNoErrors(errors);
  await context.close();
});

test('a long question scrolls by drag and wheel; its answer opens scrolled to the bottom', async () => {
  const { page, context, errors } = await openCatch();
  await openQuizWith(page, LONG_QUESTION);
  const start = await readQuiz(page);
  assert.equal(start.sliderVisible, true);
  assert.equal(start.childOY, 0);
  const visibleRow = start.rows.find((r) => r.y > start.view.top + 40 && r.y < start.view.bottom - 40);
  assert.ok(visibleRow, 'some option row is in view');

  // Dragging from a row scrolls the content and is no click.
  await dragCanvas(page, visibleRow, { x: visibleRow.x, y: visibleRow.y - 200 });
  const dragged = await readQuiz(page);
  assert.ok(dragged.childOY <= -150, `dragged by ${dragged.childOY}`);
  assert.equal(dragged.rows.length, 4, 'still the question view');

  const wheelAt = await canvasPoint(page, 360, 700);
  await page.mouse.move(wheelAt.x, wheelAt.y);
  await page.mouse.wheel(0, 100);
  await runSteps(page, 2);
  const wheeled = await readQuiz(page);
  assert.ok(wheeled.childOY < dragged.childOY, `wheel moved ${dragged.childOY} to ${wheeled.childOY}`);

  // Scrolled to the bottom, the first row lies partly above the view: a click there, on the
  // board around the heading, is no choice.
  await page.evaluate(() => {
    const panel = window.game.scene.getScene('Quiz').children.list.find((o) => o.type === 'rexScrollablePanel');
    panel.scrollToBottom();
  });
  await runSteps(page, 1);
  const bottom = await readQuiz(page);
  const first = bottom.rows[0];
  assert.ok(first.y < bottom.view.top, 'the first row is above the view');
  await clickCanvas(page, first.x, first.y);
  assert.equal((await readQuiz(page)).rows.length, 4);

  // The last option, the right one, is in view.
  const last = bottom.rows[3];
  assert.ok(last.y < bottom.view.bottom && last.y > bottom.view.top);
  await clickCanvas(page, last.x, last.y);
  await runSteps(page, 1);
  const answer = await readQuiz(page);
  assert.equal(answer.point, 50);
  assert.equal(answer.sliderVisible, true);
  assert.equal(answer.childOY, answer.bottomChildOY, 'the answer view starts at its bottom');
  const verdict = answer.texts.find((t) => t.text.includes('答題正確'));
  assert.ok(verdict.y > answer.view.top && verdict.y < answer.view.bottom, 'the feedback is in view');
  expectNoErrors(errors);
  await context.close();
});

test('a tap that slides a little chooses where nothing scrolls, and is no choice where the panel scrolls', async () => {
  // 15 logical pixels sideways: past the drag threshold, yet no scroll in a vertical panel.
  const slide = (row) => dragCanvas(page, row, { x: row.x + 15, y: row.y }, { steps: 3 });
  const { page, context, errors } = await openCatch();
  await openQuizWith(page, LONG_QUESTION);
  const long = await readQuiz(page);
  const inView = long.rows.find((r) => r.y > long.view.top + 40 && r.y < long.view.bottom - 40);
  await slide(inView);
  await runSteps(page, 30);
  assert.equal((await readQuiz(page)).rows.length, 4, 'a scrollable question stays open');

  await openQuizWith(page, SHORT);
  const short = await readQuiz(page);
  assert.equal(short.sliderVisible, false);
  await slide(short.rows[1]);
  const answer = await readQuiz(page);
  assert.equal(answer.rows.length, 0, 'the answer view replaced the question');
  assert.equal(answer.point, 50);
  expectNoErrors(errors);
  await context.close();
});

/** Gives the Catch page's question scene another game's "確定" behaviour. */
async function setQuizFlow(page, flow) {
  await page.evaluate((f) => {
    const scene = window.game.scene.getScene('Quiz');
    scene.profile = { ...scene.profile, question: { ...scene.profile.question, ...f } };
  }, flow);
}

test('three questions per visit: 確定 shows the next until the third, then the outcome; rows wait 300 ms', async () => {
  const { page, context, errors } = await openCatch();
  await setQuizFlow(page, { questionsPerVisit: 3, onConfirm: { kind: 'result', outcome: 'win' } });
  await openQuizWith(page, SHORT);
  const buttons = () =>
    page.evaluate(() => window.game.scene.getScene('Quiz').children.list.filter((o) => o.type === 'Container').length);

  for (let asked = 1; asked <= 3; asked++) {
    const { rows } = await readQuiz(page);
    assert.equal(rows.length, 4, `question ${asked} is open`);
    await clickCanvas(page, rows[1].x, rows[1].y);
    await runSteps(page, 2);
    assert.equal((await readQuiz(page)).point, 50 * asked);
    assert.equal(await buttons(), 1, 'one 確定 on screen');
    await clickCanvas(page, CONFIRM.x, CONFIRM.y);
    await runSteps(page, 9);
    if (asked < 3) {
      // The next question is up well within 300 ms of the last row click: its rows wait.
      const next = await readQuiz(page);
      await clickCanvas(page, next.rows[1].x, next.rows[1].y);
      assert.equal((await readQuiz(page)).rows.length, 4, 'a click within 300 ms is ignored');
      await runSteps(page, 12);
    }
    assert.equal(await page.evaluate(() => window.game.scene.isActive('Result')), asked === 3);
  }
  const outcome = await page.evaluate(() => window.game.scene.getScene('Result').sys.settings.data?.outcome);
  assert.equal(outcome, 'win');
  expectNoErrors(errors);
  await context.close();
});

test('a question during play goes back to the frozen Hud and Main on 確定', async () => {
  const { page, context, errors } = await openCatch();
  await setQuizFlow(page, { onConfirm: { kind: 'resumePlay' } });
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main');
  await page.evaluate((q) => {
    const { game } = window;
    game.registry.set('quizManager', { getNext: () => q });
    for (const key of ['Main', 'Hud']) game.scene.pause(key);
    game.scene.getScene('Main').scene.launch('Quiz');
  }, SHORT);
  await waitForScene(page, 'Quiz');
  await runSteps(page, 2);
  const { rows } = await readQuiz(page);
  await clickCanvas(page, rows[0].x, rows[0].y);
  await runSteps(page, 2);
  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await runSteps(page, 12);
  const state = await page.evaluate(() =>
    ['Main', 'Hud', 'Quiz', 'Result'].map((k) => window.game.scene.isActive(k)),
  );
  assert.deepEqual(state, [true, true, false, false]);
  expectNoErrors(errors);
  await context.close();
});
