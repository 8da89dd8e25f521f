// The Squirrel game page: plays steered with the keyboard on the page clock (a scroll's question
// over the frozen play, logs costing lives with a camera shake, the end by lives and the end by
// the countdown), the steering rules with keys, mouse and two fingers, and a bounded random play.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  assertDrawnTinted,
  canvasPoint,
  clickCanvas,
  CLOCK_AT,
  dropOnSquirrel,
  expectNoErrors,
  openPage,
  recordDealtQuestions,
  runSteps,
  seededRandom,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';
import { pictureColoursInPage } from './probes.mjs';

/** The rules board's button: board bottom 1255 − 140. */
const MENU_BUTTON = { x: 360, y: 1115 };
const CONFIRM = { x: 360, y: 1100 };
const LEFT_BUTTON = { x: 100, y: 1000 };
const RIGHT_BUTTON = { x: 620, y: 1000 };
const MIN_X = 214;
const MAX_X = 506;
const SQUIRREL_Y = 1000;

const session = useBrowserSession();

/** A page whose Math.random is seeded, so that a play's objects come the same way every run. */
async function openSquirrel(seed, options = {}) {
  const opened = await openPage(session.browser, `${session.origin}/squirrel.html`, {
    clockAt: CLOCK_AT,
    ...options,
    beforeLoad: (page) =>
      page.addInitScript((s) => {
        let a = s >>> 0;
        Math.random = () => {
          a = (a + 0x6d2b79f5) >>> 0;
          let t = a;
          t = Math.imul(t ^ (t >>> 15), t | 1);
          t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
          return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
        };
      }, seed),
  });
  await waitForScene(opened.page, 'Menu');
  return opened;
}

/** Straight into a play, as the rules screen's last button does. */
async function startPlay(page) {
  await page.evaluate(() => {
    const menu = window.game.scene.getScene('Menu');
    menu.scene.start('Hud');
    menu.scene.launch('Main');
  });
  await waitForScene(page, 'Main', { maxSteps: 60 });
}

/** What the test reads of the running game, all through window.game. */
function readGame(page) {
  return page.evaluate(() => {
    const game = window.game;
    const store = game.registry.get('data');
    const hud = game.scene.getScene('Hud');
    const main = game.scene.getScene('Main');
    return {
      active: ['Main', 'Hud', 'Quiz', 'Result'].filter((k) => game.scene.isActive(k)),
      paused: ['Main', 'Hud'].filter((k) => game.scene.isPaused(k)),
      hp: store.get('hp'),
      point: store.get('point'),
      speed: store.get('speed'),
      timer: hud.timerMeter?.getValue(),
      lives: hud.iconMeter?.icons.map((i) => i.frame.name),
      x: main.player?.x,
      vx: main.player?.body.velocity.x,
      state: main.player?.state,
      held: main.controller?.presses.size,
      trunkY: main.trunk?.tilePositionY,
      items: (main.spawner?.pool.getChildren() ?? [])
        .filter((i) => i.active)
        .map((i) => ({ x: i.x, y: i.y, frame: i.frame.name, falling: i.body.enable })),
    };
  });
}

/** Holds the arrow key for `direction` ('left', 'right' or undefined), releasing the other. */
function keySteer() {
  let held;
  return async (page, direction) => {
    const want = direction === 'left' ? 'ArrowLeft' : direction === 'right' ? 'ArrowRight' : undefined;
    if (want === held) return;
    if (held) await page.keyboard.up(held);
    if (want) await page.keyboard.down(want);
    held = want;
  };
}

/** Records every life change with what the play showed at that moment. */
function watchPlay(page) {
  return page.evaluate(() => {
    window.lifeChanges = [];
    window.shakes = 0;
    const main = window.game.scene.getScene('Main');
    main.cameras.main.on('camerashakestart', () => (window.shakes += 1));
    window.game.registry.events.on('changedata-hp', (_store, value, delta) => {
      const labels = main.children.list
        .filter((o) => o.type === 'rexBBCodeText')
        .map((t) => t.text);
      const pictures = main.children.list.filter((o) => o.type === 'Image' && o.depth === 9).map((o) => o.frame.name);
      window.lifeChanges.push({
        value,
        delta,
        state: main.player.state,
        shaking: main.cameras.main.shakeEffect.isRunning,
        labels,
        pictures,
      });
    });
  }).then(() => recordDealtQuestions(page));
}

/** Clicks the right option of the question on screen. */
async function answerRight(page) {
  const { rows, answer } = await page.evaluate(() => ({
    answer: window.dealt[window.dealt.length - 1].answer,
    rows: window.game.scene
      .getScene('Quiz')
      .children.list.filter((o) => o.type === 'Zone' && o.input?.enabled)
      .map((z) => ({ x: z.x, y: z.y }))
      .sort((a, b) => a.y - b.y),
  }));
  assert.equal(rows.length, 4);
  const row = rows[answer - 1];
  await clickCanvas(page, row.x, row.y);
  await runSteps(page, 2);
}

function sceneContent(page, key) {
  return page.evaluate((k) => {
    const list = window.game.scene.getScene(k).children.list.flatMap((o) => (o.type === 'Container' ? [o, ...o.list] : [o]));
    return {
      texts: list.filter((o) => typeof o.text === 'string').map((o) => o.text),
      frames: list.filter((o) => o.type === 'Image' || o.type === 'NineSlice').map((o) => o.frame.name),
    };
  }, key);
}

/** The lowest falling object of one of `frames` still above the squirrel's reach. */
function nextTarget(state, frames) {
  return state.items
    .filter((i) => i.falling && frames.includes(i.frame) && i.y < SQUIRREL_Y - 40)
    .sort((a, b) => b.y - a.y)[0];
}

function towards(x, targetX) {
  if (targetX < x - 4) return 'left';
  if (targetX > x + 4) return 'right';
  return undefined;
}

test('a keyboard play: a scroll opens the question over the frozen play, logs cost lives, the last one ends as lost', async () => {
  const { page, context, errors } = await openSquirrel(7);
  for (let i = 0; i < 3; i++) {
    await clickCanvas(page, MENU_BUTTON.x, MENU_BUTTON.y);
    await runSteps(page, 12);
  }
  await waitForScene(page, 'Main', { maxSteps: 60 });
  let state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud']);
  assert.deepEqual([state.hp, state.point, state.speed, state.timer, state.x], [3, 0, 6, 30, 360]);
  assert.deepEqual(state.lives, ['hp_on', 'hp_on', 'hp_on']);
  await watchPlay(page);
  const steer = keySteer();

  // Catch a scroll, holding the key that takes the squirrel there.
  for (let i = 0; ; i++) {
    assert.ok(i < 600, 'a scroll came down within the countdown');
    state = await readGame(page);
    if (state.active.includes('Quiz')) break;
    const target = nextTarget(state, ['obj_1']);
    if (target && target.y > 830 && Math.abs(target.x - state.x) <= 30) {
      // Just before it arrives, press towards it: the question opens with a key held down.
      await steer(page, target.x >= state.x ? 'right' : 'left');
    } else {
      await steer(page, target ? towards(state.x, target.x) : undefined);
    }
    await runSteps(page, 1);
  }
  await runSteps(page, 2);
  state = await readGame(page);
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  assert.equal(state.held, 0, 'nothing is held under the question');
  assert.equal(state.vx, 0);
  const frozen = state;
  await runSteps(page, 120);
  state = await readGame(page);
  assert.equal(state.timer, frozen.timer, 'the countdown stands still during the question');
  assert.deepEqual(state.items, frozen.items, 'nothing on the trunk moves');
  assert.equal(state.trunkY, frozen.trunkY);
  assert.equal((await page.evaluate(() => window.dealt))[0].type, '稅收用途');

  await answerRight(page);
  assert.equal((await readGame(page)).point, frozen.point + 50, 'a right answer adds 50 at once');
  await clickCanvas(page, CONFIRM.x, CONFIRM.y);
  await runSteps(page, 12);
  state = await readGame(page);
  assert.deepEqual(state.active, ['Main', 'Hud'], 'the play goes on after 確定');
  // The arrow key may still be down, but nothing is held until it is pressed again.
  const resumedX = state.x;
  await runSteps(page, 30);
  state = await readGame(page);
  assert.equal(state.held, 0);
  assert.equal(state.x, resumedX, 'the squirrel stays put after the question');
  assert.ok(state.timer < frozen.timer, 'the countdown runs again');
  await steer(page, undefined);

  // Run into every log until the lives are gone.
  for (let i = 0; ; i++) {
    assert.ok(i < 1000, 'the lives ran out before the countdown');
    state = await readGame(page);
    if (state.active.includes('Result')) break;
    if (state.active.includes('Quiz')) {
      await steer(page, undefined);
      await answerRight(page);
      await clickCanvas(page, CONFIRM.x, CONFIRM.y);
      await runSteps(page, 12);
      continue;
    }
    const target = nextTarget(state, ['obj_6']);
    await steer(page, target ? towards(state.x, target.x) : undefined);
    await runSteps(page, 3);
  }
  await steer(page, undefined);
  await runSteps(page, 2);

  const changes = await page.evaluate(() => window.lifeChanges);
  const losses = changes.filter((c) => c.delta === -1);
  assert.ok(losses.length >= 3, `logs took lives: ${JSON.stringify(changes)}`);
  for (const loss of losses) {
    assert.equal(loss.state, 'hurt');
    assert.ok(loss.shaking, 'the camera shakes when a log hits');
    assert.ok(loss.labels.includes('[b][stroke]-1[/stroke][/b]'), 'a -1 label rises');
    assert.ok(loss.pictures.includes('hp_on'), 'beside a heart');
  }
  assert.equal(await page.evaluate(() => window.shakes), losses.length, 'one shake per life lost');
  assert.equal(changes[changes.length - 1].value, 0);

  state = await readGame(page);
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  assert.equal(state.hp, 0);
  assert.deepEqual(state.lives, ['hp_off', 'hp_off', 'hp_off']);
  const { texts, frames } = await sceneContent(page, 'Result');
  assert.ok(texts.includes(`[b]獲得 ${state.point} 積分[/b]`), `the result shows the points: ${texts}`);
  assert.ok(frames.includes('end_lose') && frames.includes('head_end_2') && !frames.includes('head_end_1'));
  const timerAtEnd = state.timer;
  await runSteps(page, 120);
  assert.equal((await readGame(page)).timer, timerAtEnd, 'the countdown stays where the lives ran out');
  expectNoErrors(errors);
  await context.close();
});

/** The x in reach farthest from every object coming down near the squirrel's height. */
function dodge(state) {
  const threats = state.items.filter((i) => i.falling && i.frame !== 'obj_2' && i.y > 650 && i.y < SQUIRREL_Y + 80);
  if (threats.length === 0) return undefined;
  let best = state.x;
  let bestScore = -Infinity;
  for (let x = MIN_X; x <= MAX_X; x += 8) {
    const gap = Math.min(...threats.map((t) => Math.abs(t.x - x)));
    const score = Math.min(gap, 110) - Math.abs(x - state.x) * 0.05;
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

test('a play that dodges to the end of the countdown is won, with its lives left', async () => {
  const { page, context, errors } = await openSquirrel(11);
  await startPlay(page);
  await watchPlay(page);
  const steer = keySteer();
  let state;
  for (let i = 0; ; i++) {
    assert.ok(i < 600, 'the countdown ended');
    state = await readGame(page);
    if (state.active.includes('Result')) break;
    if (state.active.includes('Quiz')) {
      await steer(page, undefined);
      await answerRight(page);
      await clickCanvas(page, CONFIRM.x, CONFIRM.y);
      await runSteps(page, 12);
      continue;
    }
    const target = dodge(state);
    await steer(page, target === undefined ? undefined : towards(state.x, target));
    await runSteps(page, 4);
  }
  await steer(page, undefined);
  await runSteps(page, 2);
  state = await readGame(page);
  assert.equal(state.timer, 0);
  assert.ok(state.hp >= 1, `lives left: ${state.hp}`);
  assert.deepEqual(state.paused, ['Main', 'Hud']);
  const { texts, frames } = await sceneContent(page, 'Result');
  assert.ok(frames.includes('end_win') && frames.includes('head_end_1') && !frames.includes('head_end_2'));
  assert.ok(texts.includes(`[b]獲得 ${state.point} 積分[/b]`));
  expectNoErrors(errors);
  await context.close();
});

test('the first object comes in step 50 at y -100 and falls 6 px a step, within reach', async () => {
  const { page, context, errors } = await openSquirrel(3);
  await startPlay(page);
  let first;
  for (let i = 0; i < 120 && !first; i++) {
    await runSteps(page, 1);
    first = await page.evaluate(() => {
      const main = window.game.scene.getScene('Main');
      const items = main.spawner.pool.getChildren().filter((o) => o.active);
      // The trunk moves 6 px in every step of the play, so it counts the steps.
      const steps = -main.trunk.tilePositionY / 6;
      return items.length > 0 ? { steps, y: items[0].y, x: items[0].x, count: items.length } : undefined;
    });
  }
  assert.ok(first, 'an object came');
  assert.equal(first.count, 1);
  const stepsSinceSpawn = (first.y + 100) / 6;
  assert.ok(Number.isInteger(stepsSinceSpawn) && stepsSinceSpawn >= 1, `fell 6 px a step: y ${first.y}`);
  assert.equal(first.steps - stepsSinceSpawn + 1, 50, 'spawned in step 50, ending that step at y -94');
  assert.ok(first.x >= MIN_X && first.x <= MAX_X && Number.isInteger(first.x), `x ${first.x}`);
  expectNoErrors(errors);
  await context.close();
});

test('what each object does on touch, invincible or not; the slow-down lowers once and ends 3 s after the last mushroom', async () => {
  const { page, context, errors } = await openSquirrel(13);
  await startPlay(page);
  await page.evaluate(() => {
    window.game.scene.getScene('Main').spawner.schedule.advance = () => false;
    window.shakes = 0;
    window.game.scene.getScene('Main').cameras.main.on('camerashakestart', () => (window.shakes += 1));
  });
  const read = async () => ({ ...(await readGame(page)), shakes: await page.evaluate(() => window.shakes) });
  const knocked = (state, frame) => state.items.some((i) => i.frame === frame && !i.falling);

  // A potion at 3 lives shows +1 but the lives stay 3; an acorn adds 5.
  await dropOnSquirrel(page, 'obj_5');
  let state = await read();
  assert.equal(state.hp, 3);
  assert.ok(knocked(state, 'obj_5'));
  assert.ok((await sceneContent(page, 'Main')).texts.includes('[b][stroke]+1[/stroke][/b]'));
  await dropOnSquirrel(page, 'obj_2');
  assert.equal((await read()).point, 5);

  // Invincible: a log and a mushroom are knocked away and do nothing else.
  await dropOnSquirrel(page, 'obj_4');
  assert.equal((await read()).state, 'invincible');
  await dropOnSquirrel(page, 'obj_6');
  await dropOnSquirrel(page, 'obj_3');
  state = await read();
  assert.deepEqual([state.hp, state.speed, state.shakes, state.state], [3, 6, 0, 'invincible']);
  assert.ok(knocked(state, 'obj_6') && knocked(state, 'obj_3'));
  await runSteps(page, 92);
  assert.equal((await read()).state, 'normal', 'invincible for 1500 ms');

  // A mushroom slows to 3; a shield then makes the squirrel invincible without ending the
  // slow-down; a second mushroom 2 s after the first keeps the speed at 3 until 3 s after it.
  await dropOnSquirrel(page, 'obj_3');
  state = await read();
  assert.deepEqual([state.speed, state.state], [3, 'slow']);
  await dropOnSquirrel(page, 'obj_4');
  state = await read();
  assert.deepEqual([state.speed, state.state], [3, 'invincible']);
  await runSteps(page, 120);
  assert.equal((await read()).state, 'normal');
  await dropOnSquirrel(page, 'obj_3');
  await runSteps(page, 150);
  assert.equal((await read()).speed, 3, 'still slow 2.5 s after the second mushroom');
  await runSteps(page, 40);
  assert.equal((await read()).speed, 6, 'back to 6 once 3 s have passed since the last mushroom');

  // A log while slowed: hurt, shaken, a life lost; a mushroom during that slow-down does not
  // lower the speed below 3.
  await dropOnSquirrel(page, 'obj_3');
  await dropOnSquirrel(page, 'obj_6');
  state = await read();
  assert.deepEqual([state.hp, state.state, state.shakes, state.speed], [2, 'hurt', 1, 3]);
  await dropOnSquirrel(page, 'obj_3');
  state = await read();
  assert.deepEqual([state.speed, state.state], [3, 'slow']);
  await runSteps(page, 200);
  assert.equal((await read()).speed, 6);
  expectNoErrors(errors);
  await context.close();
});

test('the state blinks are drawn on the Canvas renderer, following the run animation, and the own colours come back', async () => {
  const { page, context, errors } = await openSquirrel(13);
  await startPlay(page);
  await page.evaluate(() => (window.game.scene.getScene('Main').spawner.schedule.advance = () => false));
  const UNTINTED = 0xffffff;
  const blinks = [
    { state: 'invincible', ms: 1500, tints: [0xf5eb00, 0x62c4db] },
    { state: 'hurt', ms: 500, tints: [0xff0000, UNTINTED] },
  ];
  for (const blink of blinks) {
    await page.evaluate((name) => window.game.scene.getScene('Main').player[name](), blink.state);
    const seen = { tints: new Set(), frames: new Set() };
    for (let ms = 0; ms < blink.ms - 50; ms += 50) {
      await runSteps(page, 3);
      const { tint, frame } = await page.evaluate(() => {
        const player = window.game.scene.getScene('Main').player;
        return { tint: player.tintTopLeft, frame: player.anims.currentFrame.frame.name };
      });
      const colours = await page.evaluate(pictureColoursInPage, { scene: 'Main', path: ['player'] });
      assert.ok(blink.tints.includes(tint), `${blink.state} at ${ms} ms: tint ${tint.toString(16)}`);
      assertDrawnTinted(colours, tint === UNTINTED ? null : tint, `${blink.state} at ${ms} ms, frame ${frame}`);
      seen.tints.add(tint);
      seen.frames.add(frame);
    }
    assert.equal(seen.tints.size, 2, `${blink.state} blinks both ways`);
    assert.equal(seen.frames.size, 2, `${blink.state} runs through both frames`);
    await runSteps(page, 12);
    assert.equal((await readGame(page)).state, 'normal');
    assertDrawnTinted(await page.evaluate(pictureColoursInPage, { scene: 'Main', path: ['player'] }), null, `after ${blink.state}`);
    assert.equal(await page.evaluate(() => window.game.scene.getScene('Main').player.texture.key), 'item');
  }
  expectNoErrors(errors);
  await context.close();
});

test('steering: the latest key wins, the centre stays in 214..506, a finger sliding off lets go, two fingers', async () => {
  const { page, context, errors } = await openSquirrel(5, { hasTouch: true });
  await startPlay(page);
  // Nothing comes down the trunk during this test.
  await page.evaluate(() => {
    window.game.scene.getScene('Main').spawner.schedule.advance = () => false;
  });
  const x = async () => (await readGame(page)).x;
  const samples = [];
  const run = async (steps) => {
    for (let i = 0; i < steps; i++) {
      await runSteps(page, 1);
      samples.push(await x());
    }
  };

  // Left held, then D pressed: right wins; D released while left is held: left again.
  await page.keyboard.down('ArrowLeft');
  await run(10);
  const afterLeft = await x();
  assert.ok(afterLeft < 360 - 40, `moved left: ${afterLeft}`);
  await page.keyboard.down('d');
  await run(20);
  const afterRight = await x();
  assert.ok(afterRight > afterLeft + 60, `right wins: ${afterLeft} -> ${afterRight}`);
  await page.keyboard.up('d');
  await run(70);
  assert.equal(await x(), MIN_X, 'stops at the left limit');
  await page.keyboard.up('ArrowLeft');
  await page.keyboard.down('ArrowRight');
  await run(70);
  assert.equal(await x(), MAX_X, 'stops at the right limit');
  await page.keyboard.up('ArrowRight');
  assert.ok(samples.every((s) => s >= MIN_X && s <= MAX_X), `the centre never left 214..506: ${Math.min(...samples)}..${Math.max(...samples)}`);
  // About 300 px per second: one second from the right limit towards the left.
  await page.keyboard.down('a');
  await runSteps(page, 60);
  await page.keyboard.up('a');
  const moved = MAX_X - (await x());
  assert.ok(moved > 260 && moved <= 292, `moved ${moved} px in one second`);

  // The mouse on the right button moves right until it slides off the button.
  const start = await x();
  const onRight = await canvasPoint(page, RIGHT_BUTTON.x, RIGHT_BUTTON.y);
  await page.mouse.move(onRight.x, onRight.y);
  await page.mouse.down();
  await runSteps(page, 10);
  const pressed = await x();
  assert.ok(pressed > start + 20, 'the right button steers right');
  const off = await canvasPoint(page, RIGHT_BUTTON.x, 700);
  await page.mouse.move(off.x, off.y);
  await runSteps(page, 10);
  const slid = await x();
  await runSteps(page, 10);
  assert.equal(await x(), slid, 'sliding off the button stops the move');
  await page.mouse.up();
  assert.equal((await readGame(page)).held, 0);

  // Two fingers: one on each button; the later one wins, and when it slides off its button the
  // first finger steers again.
  const cdp = await context.newCDPSession(page);
  const left = await canvasPoint(page, LEFT_BUTTON.x, LEFT_BUTTON.y);
  const right = await canvasPoint(page, RIGHT_BUTTON.x, RIGHT_BUTTON.y);
  const rightOff = await canvasPoint(page, RIGHT_BUTTON.x, 700);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const first = { x: left.x, y: left.y, id: 0 };
  await touch('touchStart', [first]);
  await runSteps(page, 10);
  const oneFinger = await x();
  assert.ok(oneFinger < slid - 20, 'the left finger steers left');
  await touch('touchStart', [first, { x: right.x, y: right.y, id: 1 }]);
  await runSteps(page, 10);
  const twoFingers = await x();
  assert.ok(twoFingers > oneFinger + 20, 'the second finger wins');
  await touch('touchMove', [first, { x: rightOff.x, y: rightOff.y, id: 1 }]);
  await runSteps(page, 10);
  assert.ok((await x()) < twoFingers - 20, 'with the second finger off its button, the first steers again');
  await touch('touchEnd', []);
  await runSteps(page, 2);
  assert.equal((await readGame(page)).held, 0);
  expectNoErrors(errors);
  await context.close();
});

test('a bounded random play raises no error and keeps the store in range', async () => {
  const { page, context, errors } = await openSquirrel(23);
  await startPlay(page);
  // A separate seeded source for the player's own moves.
  const rand = seededRandom(99);
  const keys = ['ArrowLeft', 'ArrowRight', 'a', 'd'];
  // Anywhere on the canvas but the Hud's way home, which would end the page.
  const anywhere = () => {
    const x = rand() * 720;
    const y = rand() * 1294;
    return x > 580 && y < 120 ? { x: x - 300, y } : { x, y };
  };
  const down = new Set();
  const checks = [];
  for (let i = 0; i < 160; i++) {
    const r = rand();
    if (r < 0.25) {
      const key = keys[Math.floor(rand() * keys.length)];
      if (down.has(key)) {
        await page.keyboard.up(key);
        down.delete(key);
      } else {
        await page.keyboard.down(key);
        down.add(key);
      }
    } else if (r < 0.5) {
      const button = rand() < 0.5 ? LEFT_BUTTON : RIGHT_BUTTON;
      const p = await canvasPoint(page, button.x, button.y);
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      await runSteps(page, 1 + Math.floor(rand() * 20));
      await page.mouse.up();
    } else if (r < 0.65) {
      const a = anywhere();
      const b = anywhere();
      const from = await canvasPoint(page, a.x, a.y);
      const to = await canvasPoint(page, b.x, b.y);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (let k = 1; k <= 4; k++) {
        await page.mouse.move(from.x + ((to.x - from.x) * k) / 4, from.y + ((to.y - from.y) * k) / 4);
        await runSteps(page, 1);
      }
      await page.mouse.up();
    } else {
      const p = anywhere();
      await clickCanvas(page, p.x, p.y);
    }
    await runSteps(page, 1 + Math.floor(rand() * 12));
    const state = await page.evaluate(() => {
      const store = window.game.registry.get('data');
      return { hp: store.get('hp'), point: store.get('point'), speed: store.get('speed'), url: location.pathname };
    }).catch(() => undefined);
    if (!state || !state.url.endsWith('squirrel.html')) break; // the result's button leads home
    checks.push(state);
  }
  for (const key of down) await page.keyboard.up(key);
  assert.ok(checks.length > 50, 'the play ran for a while');
  for (const { hp, point, speed } of checks) {
    assert.ok(hp >= 0 && hp <= 3, `hp ${hp}`);
    assert.ok(point >= 0, `point ${point}`);
    assert.ok([0, 3, 6].includes(speed), `speed ${speed}`);
  }
  expectNoErrors(errors);
  await context.close();
});

test('on the Canvas renderer the trunk drawn straight onto the canvas looks as Phaser draws it, at every tile offset', async () => {
  const { page, context, errors } = await openSquirrel(5);
  await startPlay(page);
  await page.evaluate(() => {
    const g = window.game;
    g.scene.getScene('Main').scene.pause();
    g.scene.getScene('Hud').scene.pause();
    window.canvasPixels = () => {
      const c = g.canvas;
      return c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    };
  });
  // Whole frames, one pixel either side of a frame's height (1088), past two frames, and upwards.
  for (const offset of [0, -1, -545, -1087, -1088, -1089, -2177, -3000, 7, 1100]) {
    await page.evaluate((v) => {
      const trunk = window.game.scene.getScene('Main').trunk;
      trunk.tilePositionY = v;
      trunk.renderCanvas = trunk.directRender ?? trunk.renderCanvas;
    }, offset);
    await runSteps(page, 1);
    await page.evaluate(() => {
      window.directPixels = window.canvasPixels();
      const trunk = window.game.scene.getScene('Main').trunk;
      trunk.directRender = trunk.renderCanvas;
      trunk.renderCanvas = Object.getPrototypeOf(trunk).renderCanvas;
      trunk.dirty = true;
    });
    await runSteps(page, 1);
    const { worst, drawn } = await page.evaluate(() => {
      const [a, b] = [window.directPixels, window.canvasPixels()];
      let most = 0;
      let opaque = 0;
      for (let i = 0; i < a.length; i++) most = Math.max(most, Math.abs(a[i] - b[i]));
      for (let i = 3; i < a.length; i += 4) opaque += a[i] > 0 ? 1 : 0;
      return { worst: most, drawn: opaque };
    });
    assert.ok(worst <= 2, `tile offset ${offset}: a channel differs by ${worst}`);
    assert.ok(drawn > 0, 'something is drawn');
  }
  expectNoErrors(errors);
  await context.close();
});
