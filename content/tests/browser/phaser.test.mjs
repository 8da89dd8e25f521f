// What the games rely on in Phaser 3.80.1 beyond its public interface, checked on a running game
// with the Canvas renderer: the day Phaser is upgraded, a private member that moved fails here by
// name, with the module of framework/render that relies on it. Also, that the test harness hears
// Phaser's warnings of a missing picture, which Phaser otherwise only draws over.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectNoErrors, openPage, runSteps, useBrowserSession, waitForScene } from './harness.mjs';

const session = useBrowserSession();

async function openSquirrelRules() {
  const opened = await openPage(session.browser, `${session.origin}/squirrel.html`, { clockAt: Date.UTC(2025, 0, 6) });
  // The rules screen has a tile sprite (the trunk behind the board), images and an animation.
  await waitForScene(opened.page, 'Menu', { maxSteps: 1200 });
  return opened;
}

test("every private part of Phaser that framework/render relies on is still there and works as it did", async () => {
  const { page, context, errors } = await openSquirrelRules();
  const problems = await page.evaluate(() => {
    const Phaser = window.Phaser;
    const game = window.game;
    const scene = game.scene.getScene('Menu');
    const camera = scene.cameras.main;
    const renderer = game.renderer;
    const problems = [];
    const need = (module, member, ok) => {
      let holds = false;
      try {
        holds = Boolean(ok());
      } catch {
        holds = false;
      }
      if (!holds) problems.push(`${module}: ${member}`);
    };
    const isFunction = (f, length) => typeof f === 'function' && (length === undefined || f.length === length);

    need('canvasDrawing', 'the Canvas renderer is running', () => renderer instanceof Phaser.Renderer.Canvas.CanvasRenderer);
    need('canvasDrawing', 'camera.matrix, a TransformMatrix', () => camera.matrix instanceof Phaser.GameObjects.Components.TransformMatrix);
    const matrix = new Phaser.GameObjects.Components.TransformMatrix();
    for (const name of ['copyFrom', 'multiply', 'setToContext', 'applyITRS']) {
      need('canvasDrawing', `TransformMatrix.${name}`, () => isFunction(matrix[name]));
    }
    need('canvasDrawing', 'TransformMatrix e and f, its translation', () => {
      matrix.applyITRS(3, 4, 0, 1, 1);
      return matrix.e === 3 && matrix.f === 4;
    });
    need('canvasDrawing', 'camera.addToRenderList', () => isFunction(camera.addToRenderList));
    need('canvasDrawing', 'renderer.currentContext, the 2D context drawn on', () => renderer.currentContext instanceof CanvasRenderingContext2D);
    need('canvasDrawing', 'renderer.blendModes, composite operations by blend mode', () => renderer.blendModes[Phaser.BlendModes.NORMAL] === 'source-over');

    const image = scene.children.list.find((o) => o instanceof Phaser.GameObjects.Image);
    // Phaser's own drawing, which the framework's replacement on each object falls back to.
    const phaserDrawing = (object) => Object.getPrototypeOf(object).renderCanvas;
    need('canvasDrawing', 'an Image drawn by renderCanvas(renderer, src, camera, parentMatrix)', () => isFunction(phaserDrawing(image), 4));
    need('turnedCopies', 'Image.isCropped', () => image.isCropped === false);
    const frame = image.frame;
    for (const name of ['cutX', 'cutY', 'cutWidth', 'cutHeight', 'x', 'y', 'realWidth', 'realHeight']) {
      need('turnedCopies, tint', `Frame.${name}`, () => typeof frame[name] === 'number');
    }
    need('turnedCopies, tint', 'Frame.source.image, the picture cut from', () => frame.source.image instanceof HTMLImageElement);
    need('turnedCopies', 'Frame.source.resolution and scaleMode', () => frame.source.resolution === 1 && typeof frame.source.scaleMode === 'number');
    need('tint', 'Frame.trimmed and customPivot', () => frame.trimmed === false && frame.customPivot === false);
    need('tint', 'setFrame with a Frame object', () => {
      const other = game.textures.getFrame('item', 'board_1');
      const copy = scene.add.image(0, 0, 'item', 'hp_on');
      copy.setFrame(other, false, false);
      const same = copy.frame === other;
      copy.destroy();
      return same;
    });
    need('tint', 'textures.createCanvas with getContext, refresh and add', () => {
      const texture = game.textures.createCanvas('phaser-test-canvas', 4, 4);
      const ok = isFunction(texture.getContext) && isFunction(texture.refresh) && isFunction(texture.add);
      game.textures.remove(texture);
      return ok;
    });
    need('tint', 'the animation events it follows', () => {
      const events = Phaser.Animations.Events;
      return ['ANIMATION_START', 'ANIMATION_RESTART', 'ANIMATION_REPEAT', 'ANIMATION_UPDATE'].every((e) => typeof events[e] === 'string');
    });

    const tiles = scene.children.list.find((o) => o instanceof Phaser.GameObjects.TileSprite);
    need('directTiles', 'TileSprite.displayFrame, the frame it repeats', () => tiles.displayFrame instanceof Phaser.Textures.Frame);
    need('directTiles', 'a TileSprite drawn by renderCanvas(renderer, src, camera, parentMatrix)', () => isFunction(phaserDrawing(tiles), 4));
    need('directTiles', 'TileSprite tile position and scale', () =>
      ['tilePositionX', 'tilePositionY', 'tileScaleX', 'tileScaleY'].every((n) => typeof tiles[n] === 'number'),
    );

    const loop = game.loop;
    const raf = loop.raf;
    need('steadySteps', 'loop.targetFps', () => loop.targetFps === 60);
    need('steadySteps', 'loop.raf running on timers', () => raf.isRunning === true && raf.isSetTimeOut === true);
    need('steadySteps', 'raf.callback, the step', () => isFunction(raf.callback));
    need('steadySteps', 'raf.timeOutID, the pending timer', () => raf.timeOutID !== null && raf.timeOutID !== undefined);
    need('steadySteps', 'raf.stepTimeout, which start schedules', () =>
      isFunction(raf.stepTimeout) && /this\.stepTimeout/.test(Object.getPrototypeOf(raf).start.toString()),
    );

    // Game.step as drawOnChange repeats it, and what its print and its redraw counts read.
    need('drawOnChange', 'game.step replaced, game.pendingDestroy and runDestroy', () =>
      Object.hasOwn(game, 'step') && game.pendingDestroy === false && isFunction(game.runDestroy),
    );
    need('drawOnChange', "Game.step's order: pre-step, step, scenes, post-step, drawing, post-render", () =>
      /PRE_STEP[\s\S]*\.STEP,[\s\S]*scene\.update[\s\S]*POST_STEP[\s\S]*preRender\(\)[\s\S]*PRE_RENDER[\s\S]*scene\.render[\s\S]*postRender\(\)[\s\S]*POST_RENDER/.test(
        Object.getPrototypeOf(game).step.toString(),
      ),
    );
    need('drawOnChange', 'scene manager isProcessing, which its drawing clears', () =>
      game.scene.isProcessing === false && /isProcessing\s*=\s*(false|!1)/.test(Object.getPrototypeOf(game.scene).render.toString()),
    );
    need('drawOnChange', 'renderer.snapshotState.callback', () => 'callback' in renderer.snapshotState);
    need('drawOnChange', 'GameObject.RENDER_MASK, all of renderFlags', () => Phaser.GameObjects.GameObject.RENDER_MASK === 15);
    need('drawOnChange', 'GeometryMask.geometryMask', () => {
      const shape = scene.make.graphics({}, false);
      const ok = shape.createGeometryMask().geometryMask === shape;
      shape.destroy();
      return ok;
    });
    need('drawOnChange', 'ParticleEmitter.getAliveParticleCount', () =>
      isFunction(Phaser.GameObjects.Particles.ParticleEmitter.prototype.getAliveParticleCount),
    );
    for (const effect of ['fadeEffect', 'flashEffect', 'shakeEffect', 'panEffect', 'rotateToEffect', 'zoomEffect']) {
      need('drawOnChange', `camera.${effect}`, () => typeof camera[effect] === 'object' && camera[effect] !== null);
    }
    need('drawOnChange', 'Graphics.commandBuffer, the list its drawing reads', () => Array.isArray(scene.make.graphics({}, false).commandBuffer));
    need('drawOnChange', 'TileSprite._tilePosition, a Vector2 kept in place', () => tiles._tilePosition instanceof Phaser.Math.Vector2);
    return problems;
  });
  assert.deepEqual(problems, []);
  expectNoErrors(errors);
  await context.close();
});

test('the framework, not the game, draws every tile sprite and picture of a shared scene its own way on the Canvas renderer', async () => {
  const { page, context, errors } = await openSquirrelRules();
  const drawn = await page.evaluate(() => {
    const Phaser = window.Phaser;
    const scene = window.game.scene.getScene('Menu');
    const own = (o) => Object.hasOwn(o, 'renderCanvas') && o.renderCanvas !== Object.getPrototypeOf(o).renderCanvas;
    const kinds = { 'tile sprite': Phaser.GameObjects.TileSprite, picture: Phaser.GameObjects.Image };
    // What the rules screen made, and one of each added now.
    const list = [...scene.children.list, scene.add.image(0, 0, 'item', 'hp_on'), scene.add.tileSprite(0, 0, 8, 8, 'item', 'hp_on')];
    return Object.entries(kinds).map(([kind, type]) => {
      const objects = list.filter((o) => o instanceof type);
      return { kind, objects: objects.length, ownWay: objects.filter(own).length };
    });
  });
  for (const { kind, objects, ownWay } of drawn) {
    assert.ok(objects >= 2, `${kind}: ${objects} on the rules screen`);
    assert.equal(ownWay, objects, `${kind}: drawn the framework's way`);
  }
  expectNoErrors(errors);
  await context.close();
});

test('the harness fails a page whose game asks for a frame or a texture that is not there', async () => {
  const { page, context, errors } = await openSquirrelRules();
  await page.evaluate(() => {
    const scene = window.game.scene.getScene('Menu');
    scene.add.image(0, 0, 'item', 'board_9');
    scene.add.image(0, 0, 'no-such-texture', 'board_1');
    scene.anims.generateFrameNames('item', { prefix: 'no_such_frame_', start: 1, end: 1 });
  });
  await runSteps(page, 2);
  assert.equal(errors.length, 3, errors.join('\n'));
  assert.ok(errors.every((e) => e.startsWith('missing picture: ')), errors.join('\n'));
  assert.throws(() => expectNoErrors(errors), /board_9/);
  await context.close();
});
