// The Catch game page: a whole play from the home card to the result and back home with real
// drags of the phone; the phone's drag rules; the page frame (masks and rotate hint) on the
// game pages at a few window shapes; one WebGL smoke run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  canvasPoint,
  clickCanvas,
  CLOCK_AT,
  expectNoErrors,
  launchBrowser,
  openPage,
  recordDealtQuestions,
  runSteps,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';

/** The rules board's button (board bottom 1254.5 − 140), on both steps. */
const MENU_BUTTON = { x: 360, y: 1114 };
const CONFIRM = { x: 360, y: 1100 };
/** "回遊戲選單": board bottom 1254.5 − 200. */
const HOME_BUTTON = { x: 360, y: 1054 };
const PHONE = { x: 360, y: 1100 };
/** Inside the result's score box (centre 360, 827; 480 x 160), clear of its frame and text. */
const SCORE_BOX_INSIDE = [{ x: 170, y: 827 }, { x: 550, y: 827 }, { x: 360, y: 772 }];

const session = useBrowserSession();

/** What the test reads of the running game, all through window.game. */
function readGame(page) {
  return page.evaluate(() => {
    const game = window.game;
    const store = game.registry.get('data');
    const hud = game.scene.getScene('Hud');
    const main = game.scene.getScene('Main');
    const active = ['Preload', 'Menu', 'Main', 'Hud', 'Quiz', 'Result'].filter((k) => game.scene.isActive(k));
    const paused = ['Main', 'Hud'].filter((k) => game.scene.isPaused(k));
    return {
      active,
      paused,
      point: store.get('point'),
      speed: store.get('speed'),
      hp: store.get('hp'),
      timer: hud.timerMeter?.getValue(),
      timerText: hud.timerMeter?.text?.text,
      timerColor: hud.timerMeter?.text?.style?.color,
      board: hud.pointMeter?.getValue(),
      boardText: hud.pointMeter?.text?.text,
      phoneX: main.player?.x,
      dragging: main.controller?.dragging,
      items: (main.spawner?.pool.getChildren() ?? [])
        .filter((i) => i.active)
        .map((i) => ({ x: i.x, y: i.y, frame: i.frame.name, falling: i.body.enable })),
    };
  });
}

function sceneTexts(page, key) {
  return page.evaluate(
    (k) =>
      window.game.scene
        .getScene(k)
        .children.list.flatMap((o) => (o.type === 'Container' ? [o, ...o.list] : [o]))
        .filter((o) => typeof o.text === 'string')
        .map((o) => o.text),
    key,
  );
}

function sceneFrames(page, key) {
  return page.evaluate(
    (k) =>
      window.game.scene
        .getScene(k)
        .children.list.flatMap((o) => (o.type === 'Container' ? [o, ...o.list] : [o]))
        .filter((o) => o.type === 'Image' || o.type === 'NineSlice')
        .map((o) => o.frame.name),
    key,
  );
}

test('a whole Catch play: home card, rules, dragging the phone, question, result, home', async () => {
  const { page, context, errors } = await openPage(session.browser, `${session.origin}/index.html`, { clockAt: CLOCK_AT });
  await Promise.all([page.waitForURL(/catch\.html$/), page.click('a[href="./catch.html"]')]);
  await waitForScene(page, 'Menu');

  const boot = await page.evaluate(() => ({
    status: window.game.registry.get('gameStatus'),
    entry: window.game.registry.get('entry-link'),
    version: window.game.config.gameVersion,
  }));
  assert.deepEqual(boot, { status: 'boot', entry: '', version: 'v1.0.6' });
  assert.ok((await sceneTexts(page, 'Menu')).includes('v1.0.6'), 'the rules screen prints the version');

  // "下一步" pressed twice quickly builds the second step once and starts nothing.
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await runSteps(page, 12);
  let state = await readGame(page);
  assert.deepEqual(state.active, ['Menu'], 'only the rules screen runs');
  const labels = (await sceneTexts(page, 'Menu')).filter((t) => t.includes('下一步') || t.includes('開始遊戲'));
  assert.deepEqual(labels, ['[b]開始遊戲[/b]']);

  await page.evaluate(() => {
    window.pointChanges = [];
    window.game.registry.events.on('changedata-point', (_s, value, delta) => window.pointChanges.push({ value, delta }));
  });
  await recordDealtQuestions(page);
  await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
  await waitForScene(page, 'Main', { maxSteps: 60 });
  state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud']);
  assert.deepEqual([state.hp, state.point, state.speed, state.timer], [3, 0, 6, 30]);

  // Hold the phone and keep it under the lowest item still above its catch strip.
  const grab = await canvasPoint(page, PHONE.x, PHONE.y);
  await page.mouse.move(grab.x, grab.y);
  await page.mouse.down();
  await runSteps(page, 1);
  for (;;) {
    state = await readGame(page);
    if (state.timer <= 1) break;
    const target = state.items.filter((i) => i.falling && i.y < 990).sort((a, b) => b.y - a.y)[0];
    if (target) {
      const p = await canvasPoint(page, target.x, PHONE.y);
      await page.mouse.move(p.x, p.y);
    }
    await runSteps(page, 3);
  }
  // Let go before the question board appears over the field.
  await page.mouse.up();
  await waitForScene(page, 'Quiz', { maxSteps: 120 });
  await runSteps(page, 2);

  const changes = await page.evaluate(() => window.pointChanges);
  assert.ok(changes.filter((c) => c.delta === 5).length >= 3, `carriers were caught: ${JSON.stringify(changes)}`);
  let expected = 0;
  for (const { delta, value } of changes) {
    assert.ok(delta === 5 || delta === -1, `a catch changes the score by +5 or -1, not ${delta}`);
    expected = Math.max(0, expected + delta);
    assert.equal(value, expected, 'the score never falls below 0');
  }
  state = await readGame(page);
  assert.equal(state.point, expected);
  assert.equal(state.board, expected, 'the score board follows every catch');
  assert.equal(state.boardText, `[b]${expected}[/b]`);

  // The countdown ended at 0, in red, and everything under the question stands still.
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  assert.equal(state.timer, 0);
  assert.equal(state.timerColor, '#ff0000');
  assert.equal(state.dragging, false);
  await runSteps(page, 120);
  const frozen = await readGame(page);
  assert.deepEqual(frozen.items, state.items, 'nothing on the field moves during the question');
  assert.equal(frozen.timer, 0);

  // A right answer adds 50 at once, and the paused board shows it.
  const [dealt] = await page.evaluate(() => window.dealt);
  assert.equal(dealt.type, '雲端發票');
  const rows = await page.evaluate(() =>
    window.game.scene
      .getScene('Quiz')
      .children.list.filter((o) => o.type === 'Zone' && o.input?.enabled)
      .map((z) => ({ x: z.x, y: z.y }))
      .sort((a, b) => a.y - b.y),
  );
  assert.equal(rows.length, 4);
  const right = rows[dealt.answer - 1];
  await clickCanvas(page, right.x, right.y);
  await runSteps(page, 2);
  state = await readGame(page);
  assert.equal(state.point, expected + 50);
  assert.equal(state.board, expected + 50);

  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await waitForScene(page, 'Result', { maxSteps: 60 });
  await runSteps(page, 2);
  const texts = await sceneTexts(page, 'Result');
  assert.ok(texts.includes(`[b]獲得 ${expected + 50} 積分[/b]`), `the result shows the points: ${texts}`);
  const frames = await sceneFrames(page, 'Result');
  assert.ok(frames.includes('head_end_2') && frames.includes('end_img_win') && !frames.includes('head_end_1'));
  // The score box is drawn on the Canvas renderer too: light parchment under the black points.
  const inside = await page.evaluate(
    (points) => points.map(({ x, y }) => [...window.game.canvas.getContext('2d').getImageData(x, y, 1, 1).data]),
    SCORE_BOX_INSIDE,
  );
  assert.ok(inside.every(([r, g, b]) => Math.min(r, g, b) > 190), `parchment, not the board: ${inside}`);

  await Promise.all([page.waitForURL(`${session.origin}/`), clickCanvas(page, HOME_BUTTON.x, HOME_BUTTON.y).then(() => runSteps(page, 12))]);
  await page.waitForSelector('.game__event--e3');
  expectNoErrors(errors);
  await context.close();
});

test('the phone moves only when grabbed, keeps its grab offset, stays in 70..650 and lets go off the canvas', async () => {
  const { page, context, errors } = await openPage(session.browser, `${session.origin}/catch.html`, { clockAt: CLOCK_AT });
  await waitForScene(page, 'Menu');
  await page.evaluate(() => window.game.scene.getScene('Menu').scene.start('Main'));
  await waitForScene(page, 'Main', { maxSteps: 60 });
  // Mouse positions land on whole page pixels, a little off the logical points.
  const phoneX = async () => Math.round((await readGame(page)).phoneX);
  const move = async (x, y) => {
    const p = await canvasPoint(page, x, y);
    await page.mouse.move(p.x, p.y);
    await runSteps(page, 1);
  };

  // Pressed beside the phone: nothing moves.
  await move(600, 1100);
  await page.mouse.down();
  await move(200, 1100);
  await page.mouse.up();
  assert.equal(await phoneX(), 360);

  // Grabbed 40 px right of its centre: it keeps that offset, and its centre stops at the limits.
  await move(400, 1100);
  await page.mouse.down();
  await move(300, 1150);
  assert.equal(await phoneX(), 260);
  await move(5, 1100);
  assert.equal(await phoneX(), 70);
  await move(715, 1100);
  assert.equal(await phoneX(), 650);

  // Leaving the canvas ends the drag; coming back does not pick the phone up again.
  await move(500, 1100);
  const left = await phoneX();
  const outside = await canvasPoint(page, 500, 1100);
  await page.mouse.move(outside.x, -5);
  await runSteps(page, 1);
  await move(300, 1100);
  assert.equal(await phoneX(), left);
  await page.mouse.up();
  expectNoErrors(errors);
  await context.close();
});

const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148';

test('masks and rotate hint on the game pages at a few window shapes', async () => {
  const cases = [
    { page: 'catch', viewport: { width: 1920, height: 940 }, hint: false, game: true, resizeTo: { width: 1600, height: 700 } },
    { page: 'catch', viewport: { width: 390, height: 844 }, mobile: true, hint: false, game: true },
    { page: 'catch', viewport: { width: 844, height: 390 }, mobile: true, hint: true, game: true },
    { page: 'catch', viewport: { width: 992, height: 600 }, mobile: true, hint: false, game: true },
    { page: 'catch', viewport: { width: 800, height: 500 }, hint: false, game: true },
    { page: 'quiz', viewport: { width: 844, height: 390 }, mobile: true, hint: true, game: true },
    { page: 'squirrel', viewport: { width: 1280, height: 800 }, hint: false, game: true },
  ];
  for (const c of cases) {
    const mobile = c.mobile ? { hasTouch: true, isMobile: true, userAgent: IPHONE } : {};
    const { page, context, errors } = await openPage(session.browser, `${session.origin}/${c.page}.html`, {
      viewport: c.viewport,
      clockAt: CLOCK_AT,
      ...mobile,
    });
    if (c.game) await waitForScene(page, 'Menu');
    else await runSteps(page, 10);
    const frame = await page.evaluate(() => {
      const hint = document.querySelector('.app__rotate');
      const masks = [...document.querySelectorAll('.app__bg1, .app__bg2')];
      return {
        hint: getComputedStyle(hint).display !== 'none',
        hintText: hint.textContent,
        masks: masks.map((m) => [m.style.width, m.style.height]),
        canvas: document.querySelector('canvas')?.clientWidth,
        hasGame: window.game !== undefined,
        viewport: document.querySelector('meta[name=viewport]').content,
      };
    });
    const name = `${c.page} ${c.viewport.width}x${c.viewport.height}`;
    assert.equal(frame.hint, c.hint, `${name}: hint`);
    assert.equal(frame.hintText, '請將裝置轉向操作');
    assert.equal(frame.hasGame, c.game, `${name}: only pages with play build a game`);
    assert.equal(frame.viewport, 'width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no');
    assert.equal(frame.masks.length, 2);
    if (c.game) {
      const band = `${Math.max(0, (c.viewport.width - frame.canvas) / 2)}px`;
      assert.deepEqual(frame.masks, [[band, `${c.viewport.height}px`], [band, `${c.viewport.height}px`]], name);
    }
    if (c.resizeTo) {
      // The bands follow a resized window at once, fitted to the refitted canvas.
      await page.setViewportSize(c.resizeTo);
      const { width, height } = c.resizeTo;
      for (let i = 0; i < 30 && (await page.evaluate(() => window.innerWidth)) !== width; i++) await runSteps(page, 1);
      // The resize event and the refit come on later frames; a loaded machine may need several.
      const fitted = Math.min(width, Math.round((height * 720) / 1294));
      const readFrame = () =>
        page.evaluate(() => ({
          masks: [...document.querySelectorAll('.app__bg1, .app__bg2')].map((m) => [m.style.width, m.style.height]),
          canvas: document.querySelector('canvas').clientWidth,
        }));
      let after = await readFrame();
      for (let i = 0; i < 30 && (after.canvas !== fitted || after.masks[0][1] !== `${height}px`); i++) {
        await runSteps(page, 1);
        after = await readFrame();
      }
      assert.equal(after.canvas, fitted, `${name}: refitted`);
      const band = `${(width - after.canvas) / 2}px`;
      assert.deepEqual(after.masks, [[band, `${height}px`], [band, `${height}px`]], `${name} resized`);
    }
    expectNoErrors(errors);
    await context.close();
  }
});

test('WebGL smoke: the Catch rules screen comes up on the WebGL renderer', async () => {
  const webgl = await launchBrowser({ webgl: true });
  try {
    const { page, errors } = await openPage(webgl, `${session.origin}/catch.html`, { clockAt: CLOCK_AT });
    await waitForScene(page, 'Menu', { maxSteps: 1200 });
    await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
    await runSteps(page, 12);
    const renderer = await page.evaluate(() => window.game.renderer.type);
    assert.equal(renderer, 2, 'Phaser.WEBGL');
    assert.ok((await sceneTexts(page, 'Menu')).includes('[b]開始遊戲[/b]'));
    expectNoErrors(errors);
  } finally {
    await webgl.close();
  }
});

test('a button left on screen after its click gives the hand cursor back, and shows it again once enabled', async () => {
  const { page, context, errors } = await openPage(session.browser, `${session.origin}/catch.html`, { clockAt: CLOCK_AT });
  await waitForScene(page, 'Menu');
  // The rules screen's own button is destroyed after its click; this one stays, as a screen that enables it again keeps it.
  await page.evaluate(() => {
    const menu = window.game.scene.getScene('Menu');
    const Button = menu.children.list.find((o) => o.type === 'Container').constructor;
    window.fired = 0;
    window.kept = new Button(menu, 360, 300).setImage('item', 'btn_1').onClick(() => (window.fired += 1));
  });
  await runSteps(page, 1);
  const read = () => page.evaluate(() => ({ cursor: window.game.canvas.style.cursor, fired: window.fired }));
  const on = await canvasPoint(page, 360, 300);
  const off = await canvasPoint(page, 100, 700);
  const clickKept = async () => {
    await page.mouse.move(on.x, on.y);
    await runSteps(page, 2);
    assert.equal((await read()).cursor, 'pointer');
    await page.mouse.down();
    await page.mouse.up();
    // Past the release animation and the button's 200 ms guard against a second click.
    await runSteps(page, 15);
    await page.mouse.move(off.x, off.y);
    await runSteps(page, 2);
  };

  await clickKept();
  assert.deepEqual(await read(), { cursor: '', fired: 1 });
  await page.evaluate(() => window.kept.enable());
  await clickKept();
  assert.deepEqual(await read(), { cursor: '', fired: 2 });
  expectNoErrors(errors);
  await context.close();
});
