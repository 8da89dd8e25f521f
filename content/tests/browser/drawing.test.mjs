// Frames drawn only when something shown changed: still screens draw nothing however long they
// stand; a screen where something moves is drawn every step; every kind of change is drawn in
// the step it happens, the canvas then being what a full redraw of the same moment draws; the
// same on WebGL, whose skipped frames leave the last one on the screen; and random play of every
// game with the canvas held against a full redraw at random moments.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  canvasPoint,
  CLOCK_AT,
  expectNoErrors,
  launchBrowser,
  openPage,
  randomPlaySeed,
  runSteps,
  useBrowserSession,
  waitForScene,
} from './harness.mjs';
import { drawnAgainstRedrawInPage, pressTargetsInPage } from './probes.mjs';
import { GAME_NAMES } from '../../src/games.mjs';

const session = useBrowserSession();

const START_PLAY = () => window.game.scene.getScene('Menu').scene.start('Hud').launch('Main');
// The Hud's own end of the countdown: a question (Catch) or the result (Flip), as at 0 seconds.
const TIME_UP = () => window.game.scene.getScene('Hud').onTimeUp();
/** Steps for a screen's opening tweens to end. */
const SETTLE_STEPS = 180;
/** Steps a still screen is watched for. */
const STILL_STEPS = 600;

const counts = (page) => page.evaluate(() => ({ drawn: window.game.frames.framesDrawn, steps: window.game.loop.frame }));

/** Opens `game`'s page on its rules screen, then runs `then` ([scene key, page function] pairs) in turn. */
async function openScreen(browser, game, then = [], options = {}) {
  const opened = await openPage(browser, `${session.origin}/${game}.html`, { clockAt: CLOCK_AT, ...options });
  await waitForScene(opened.page, 'Menu', { maxSteps: 1200 });
  for (const [key, act] of then) {
    await opened.page.evaluate(act);
    await waitForScene(opened.page, key);
  }
  await runSteps(opened.page, SETTLE_STEPS);
  return opened;
}

describe('what is drawn', () => {
  const STILL = [
    ...['sort', 'catch', 'flip', 'quiz'].map((game) => ({ name: `the ${game} rules`, game })),
    { name: 'a question waiting for its answer', game: 'catch', then: [['Main', START_PLAY], ['Quiz', TIME_UP]] },
    { name: 'a result', game: 'flip', then: [['Main', START_PLAY], ['Result', TIME_UP]] },
  ];
  for (const { name, game, then } of STILL) {
    test(`${name} draws no frame in ${STILL_STEPS} steps`, async () => {
      const { page, context, errors } = await openScreen(session.browser, game, then);
      const before = await counts(page);
      await runSteps(page, STILL_STEPS);
      const after = await counts(page);
      assert.equal(after.steps - before.steps, STILL_STEPS);
      assert.equal(after.drawn - before.drawn, 0);
      expectNoErrors(errors);
      await context.close();
    });
  }

  test('the Flip table between moves draws nothing between the pops of its countdown', async () => {
    const { page, context, errors } = await openScreen(session.browser, 'flip', [['Main', START_PLAY]]);
    const seconds = () => page.evaluate(() => window.game.scene.getScene('Hud').timerMeter.text.text);
    for (let round = 0; round < 3; round++) {
      // Up to the next second shown, then past its pop.
      const shown = await seconds();
      for (let i = 0; i < 61 && (await seconds()) === shown; i++) await runSteps(page, 1);
      const popped = await counts(page);
      await runSteps(page, 20);
      assert.ok((await counts(page)).drawn > popped.drawn, 'the new second is drawn');
      const quiet = await counts(page);
      await runSteps(page, 30);
      assert.equal((await counts(page)).drawn, quiet.drawn, `no frame in the rest of second ${await seconds()}`);
    }
    expectNoErrors(errors);
    await context.close();
  });

  const MOVING = [
    { name: "the Squirrel rules, over the trunk's scroll", game: 'squirrel' },
    { name: "the Sort board, with its glow's pulse", game: 'sort', then: [['Main', START_PLAY]] },
    { name: "Catch's play", game: 'catch', then: [['Main', START_PLAY]] },
  ];
  for (const { name, game, then } of MOVING) {
    test(`${name} is drawn every step`, async () => {
      const { page, context, errors } = await openScreen(session.browser, game, then);
      const before = await counts(page);
      await runSteps(page, 120);
      const after = await counts(page);
      assert.equal(after.drawn - before.drawn, after.steps - before.steps);
      expectNoErrors(errors);
      await context.close();
    });
  }
});

/**
 * Each change made on the still Catch rules screen, in turn: `act(page)` makes it; `steps` are
 * watched after it. After each step the canvas must be what a full redraw draws, so a change that
 * shows is drawn in the very step it shows. `shows: false` marks a resize, which moves no pixel of
 * the canvas (it must be drawn in its first step all the same); each other change must show.
 * Each starts from a still screen, except after one that `keepsMoving` (the focus marker breathes).
 */
const inPage = (f) => (page) => page.evaluate(f);
const CHANGES = [
  {
    name: 'a pointer pressed on a button',
    act: async (page) => {
      const [button] = await page.evaluate(pressTargetsInPage);
      await page.mouse.move(button.clientX, button.clientY);
      await page.mouse.down();
    },
    steps: 2,
  },
  { name: 'the pointer let go: the button springs back', act: (page) => page.mouse.up(), steps: 20 },
  { name: 'a key: Tab shows the focus marker', act: (page) => page.keyboard.press('Tab'), steps: 2, keepsMoving: true },
  { name: 'the focus marker breathes', act: () => {}, steps: 30, keepsMoving: true },
  {
    name: 'a pointer pressed outside every button hides the focus marker',
    act: async (page) => {
      const corner = await canvasPoint(page, 4, 4);
      await page.mouse.click(corner.x, corner.y);
    },
    steps: 2,
  },
  {
    name: 'a tween starts',
    act: inPage(() => {
      const image = window.probe.image();
      image.scene.tweens.add({ targets: image, x: image.x + 30, alpha: 0.5, duration: 200 });
    }),
    steps: 20,
  },
  {
    name: 'a picture is added',
    act: inPage(() => {
      const scene = window.game.scene.getScene('Menu');
      const [first, second] = window.game.textures.get('item').getFrameNames();
      window.game.anims.create({ key: 'probe', frames: [first, second].map((frame) => ({ key: 'item', frame })), frameRate: 10, repeat: -1 });
      window.probe.sprite = scene.add.sprite(200, 300, 'item', first);
    }),
    steps: 2,
  },
  { name: 'an animation starts', act: inPage(() => window.probe.sprite.play('probe')), steps: 20, keepsMoving: true },
  { name: 'an animation stops on another frame', act: inPage(() => window.probe.sprite.stop().setFrame(window.game.textures.get('item').getFrameNames()[2])), steps: 2 },
  {
    name: 'a timed event fires',
    act: inPage(() => window.game.scene.getScene('Menu').time.delayedCall(100, () => window.probe.image().setVisible(false))),
    steps: 12,
  },
  { name: 'a text changes', act: inPage(() => window.probe.text().setText('換了一段字')), steps: 2 },
  {
    name: 'a picture changes its frame',
    act: inPage(() => window.probe.sprite.setFrame(window.game.textures.get('item').getFrameNames()[3])),
    steps: 2,
  },
  {
    name: 'a graphics object is drawn again in place',
    act: inPage(() => {
      const g = (window.probe.graphics ??= window.game.scene.getScene('Menu').add.graphics());
      g.clear().fillStyle(window.probe.graphicsRuns++ % 2 ? 0xff0000 : 0x0000ff).fillRect(20, 20, 80, 80);
    }),
    steps: 2,
  },
  { name: 'the graphics object is drawn again in place, in another colour', act: inPage(() => {
      window.probe.graphics.clear().fillStyle(0x00ff00).fillRect(20, 20, 80, 80);
    }), steps: 2 },
  {
    name: 'a canvas texture is drawn on in place',
    act: inPage(() => {
      const texture = window.probe.canvas;
      const context = texture.getContext();
      context.fillStyle = '#00ffff';
      context.fillRect(0, 0, 32, 32);
      texture.refresh();
    }),
    steps: 2,
  },
  { name: 'a render texture is drawn on in place', act: inPage(() => window.probe.rendered.fill(0xff00ff, 1, 0, 0, 40, 40)), steps: 2 },
  { name: 'a child moves inside its container', act: inPage(() => (window.probe.container.list[0].x += 25)), steps: 2 },
  { name: "a mask's shape moves", act: inPage(() => (window.probe.maskShape.x += 30)), steps: 2 },
  { name: 'the camera scrolls', act: inPage(() => (window.game.scene.getScene('Menu').cameras.main.scrollY = 12)), steps: 2 },
  { name: "the camera's background changes", act: inPage(() => window.game.scene.getScene('Menu').cameras.main.setBackgroundColor('#336699')), steps: 2 },
  { name: 'a scene starts over the screen', act: inPage(() => window.game.scene.getScene('Menu').scene.launch('Result', { outcome: 'win' })), steps: 30 },
  { name: 'that scene stops', act: inPage(() => window.game.scene.getScene('Menu').scene.stop('Result')), steps: 2 },
  { name: 'the window is resized', act: (page) => resize(page, { width: 1280, height: 720 }), steps: 3, shows: false },
  { name: 'the window is resized back', act: (page) => resize(page, { width: 1920, height: 940 }), steps: 3, shows: false },
];

/**
 * A new window size, once the page has heard of it. Chromium delivers the resize at a frame of its
 * own, which the page clock does not run and which may come after several steps on a busy machine,
 * so no step is run until then: the step that follows is the first in which the game can refit.
 */
async function resize(page, size) {
  await page.evaluate(() => {
    window.probe.resizeHeardAt = null;
    window.addEventListener('resize', () => (window.probe.resizeHeardAt = window.game.loop.frame), { once: true });
  });
  await page.setViewportSize(size);
  const heardBy = Date.now() + RESIZE_HEARD_WITHIN_MS;
  while ((await page.evaluate(() => window.probe.resizeHeardAt)) === null) {
    assert.ok(Date.now() < heardBy, `the page hears of the window's new size ${JSON.stringify(size)}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}
/** Real time the browser may take to deliver a resize to the page. */
const RESIZE_HEARD_WITHIN_MS = 30_000;

/** Objects on the rules screen for the changes to work on, each shown steadily before its change. */
function setUpProbes() {
  const game = window.game;
  const scene = game.scene.getScene('Menu');
  // The rules' own objects go with their page: each change takes one that shows then.
  const image = () => scene.children.list.find((o) => o.type === 'Image' && o.visible && o.alpha === 1 && o.texture.key === 'item');
  const text = () => scene.children.list.find((o) => typeof o.setText === 'function' && o.visible && o.text);
  const canvas = game.textures.createCanvas('probe-canvas', 32, 32);
  canvas.getContext().fillStyle = '#ff0000';
  canvas.getContext().fillRect(0, 0, 32, 32);
  canvas.refresh();
  scene.add.image(600, 200, 'probe-canvas');
  const rendered = scene.add.renderTexture(600, 300, 40, 40).fill(0xffff00);
  const frame = image().frame.name;
  const container = scene.add.container(100, 900, [scene.add.image(0, 0, 'item', frame)]);
  const maskShape = scene.make.graphics({}, false).fillStyle(0xffffff).fillRect(500, 800, 120, 120);
  scene.add.image(560, 860, 'item', frame).setMask(maskShape.createGeometryMask());
  // The steps whose own drawing ran (a full redraw between steps is no step's frame).
  const drawnSteps = [];
  let drawnBefore = 0;
  game.events.on('prerender', () => (drawnBefore = game.frames.framesDrawn));
  game.events.on('postrender', () => {
    if (game.frames.framesDrawn > drawnBefore) drawnSteps.push(game.loop.frame);
  });
  window.probe = { image, text, canvas, rendered, container, maskShape, graphicsRuns: 0, drawnSteps };
  return Boolean(image() && text());
}

test('every kind of change is drawn in the step it shows, as a full redraw draws it', async () => {
  const { page, context, errors } = await openScreen(session.browser, 'catch');
  assert.ok(await page.evaluate(setUpProbes), 'the rules screen has a picture and a text to change');
  await runSteps(page, 2);
  const pixels = () => page.evaluate(() => window.game.canvas.toDataURL());
  let moving = false;
  for (const { name, act, steps, shows = true, keepsMoving = false } of CHANGES) {
    if (!moving) {
      const still = await counts(page);
      await runSteps(page, 5);
      assert.equal((await counts(page)).drawn, still.drawn, `before "${name}" the screen stands still`);
    }
    moving = keepsMoving;
    const before = await pixels();
    await act(page);
    for (let step = 1; step <= steps; step++) {
      await runSteps(page, 1);
      const drawn = await page.evaluate(drawnAgainstRedrawInPage);
      assert.equal(drawn.differing, 0, `${name}, step ${step}: the canvas differs from a full redraw in ${JSON.stringify(drawn.box)}`);
    }
    if (shows) assert.notEqual(await pixels(), before, `${name}: the change shows`);
    else {
      // A step is numbered by the steps run before it, as the page counted them when it heard.
      const { resizeHeardAt, drawnSteps } = await page.evaluate(() => window.probe);
      assert.ok(drawnSteps.includes(resizeHeardAt), `${name}: the first step after it, ${resizeHeardAt}, is drawn; drawn in steps ${drawnSteps.join(', ')}`);
    }
    // Whatever it set going ends; then the screen stands still again.
    if (!keepsMoving) await runSteps(page, 30);
  }
  expectNoErrors(errors);
  await context.close();
});

test('on WebGL a still screen draws nothing and keeps its last frame on the screen; a key is drawn at once', async () => {
  const webgl = await launchBrowser({ webgl: true });
  try {
    const { page, context, errors } = await openScreen(webgl, 'catch');
    assert.equal(await page.evaluate(() => window.game.renderer.type), 2, 'WebGL');
    await page.evaluate(() => window.game.frames.drawNow());
    const drawnNow = await page.screenshot();
    const before = await counts(page);
    await runSteps(page, 60);
    const after = await counts(page);
    assert.equal(after.drawn, before.drawn, 'no frame drawn');
    assert.ok((await page.screenshot()).equals(drawnNow), 'the frame drawn last still shows');
    await page.keyboard.press('Tab');
    await runSteps(page, 1);
    const marked = await counts(page);
    assert.equal(marked.drawn, after.drawn + 1, 'the focus marker drawn in the step after the key');
    const shown = await page.screenshot();
    assert.ok(!shown.equals(drawnNow), 'the marker shows');
    await page.evaluate(() => window.game.frames.drawNow());
    assert.ok((await page.screenshot()).equals(shown), 'a full redraw draws the frame shown');
    expectNoErrors(errors);
    await context.close();
  } finally {
    await webgl.close();
  }
});

test('random play of every game shows, at random moments, what a full redraw of that moment draws', async () => {
  const tool = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/random-play.mjs');
  const seed = randomPlaySeed();
  const child = spawn(process.execPath, [tool, '--actions', '150', '--seed', String(seed), '--games', GAME_NAMES.join(',')], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let output = '';
  for (const stream of [child.stdout, child.stderr]) stream.on('data', (d) => (output += d));
  const [code] = await once(child, 'exit');
  assert.equal(code, 0, output);
  for (const game of GAME_NAMES) {
    const done = output.split('\n').find((line) => line.startsWith(`${game} done:`)) ?? '';
    const held = Number(/(\d+) frames held against a redraw/.exec(done)?.[1] ?? 0);
    assert.ok(held > 0, `${game}: frames held against a redraw\n${output}`);
  }
});
