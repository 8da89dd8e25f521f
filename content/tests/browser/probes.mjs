// Functions that run inside a game page and read its game through window.game only. Browser
// tests pass them to page.evaluate; tools that drive the real program send them as script text.

/**
 * What a player can press now: every enabled, visible interactive object of the running scenes,
 * with its scene, its centre in logical canvas points (x, y) and in the page's CSS pixels
 * (clientX, clientY).
 */
export function pressTargetsInPage() {
  const game = window.game;
  if (!game) return [];
  const rect = game.canvas.getBoundingClientRect();
  const scale = rect.width / game.scale.width;
  return game.scene.getScenes(true).flatMap((scene) =>
    (scene.input?._list ?? [])
      .filter((o) => o.input?.enabled && o.active && o.visible && typeof o.getBounds === 'function')
      .map((o) => {
        const b = o.getBounds();
        return {
          scene: scene.sys.settings.key,
          x: b.centerX,
          y: b.centerY,
          clientX: rect.left + b.centerX * scale,
          clientY: rect.top + b.centerY * scale,
        };
      }),
  );
}

/** Where the game's canvas lies in the page's CSS pixels and its scale from logical points; null without a game. */
export function canvasRectInPage() {
  const game = window.game;
  if (!game) return null;
  const rect = game.canvas.getBoundingClientRect();
  return { left: rect.left, top: rect.top, scale: rect.width / game.scale.width, width: game.scale.width, height: game.scale.height };
}

/**
 * The mean colour of a picture's opaque pixels as its frame holds them (`own`) and as the
 * game's Canvas renderer last drew them (`drawn`), sampled on a grid over the frame. `path`
 * leads from the scene to the picture; `frame` ({ key, name }) is the untinted frame it stands
 * for, or omitted for a sprite's current animation frame.
 */
export function pictureColoursInPage({ scene, path, frame }) {
  const game = window.game;
  const picture = path.reduce((o, k) => o[k], game.scene.getScene(scene));
  const f = frame ? game.textures.getFrame(frame.key, frame.name) : picture.anims.currentFrame.frame;
  const scratch = document.createElement('canvas');
  scratch.width = f.cutWidth;
  scratch.height = f.cutHeight;
  const scratchContext = scratch.getContext('2d');
  scratchContext.drawImage(f.source.image, f.cutX, f.cutY, f.cutWidth, f.cutHeight, 0, 0, f.cutWidth, f.cutHeight);
  const own = scratchContext.getImageData(0, 0, f.cutWidth, f.cutHeight).data;
  const drawn = game.canvas.getContext('2d').getImageData(0, 0, game.canvas.width, game.canvas.height);
  const toCanvas = picture.getWorldTransformMatrix();
  const GRID = 16;
  const sums = { own: [0, 0, 0], drawn: [0, 0, 0] };
  let count = 0;
  for (let i = 0; i < GRID; i++) {
    for (let j = 0; j < GRID; j++) {
      const u = Math.floor(((i + 0.5) * f.cutWidth) / GRID);
      const v = Math.floor(((j + 0.5) * f.cutHeight) / GRID);
      const at = (v * f.cutWidth + u) * 4;
      if (own[at + 3] < 255) continue;
      const p = toCanvas.transformPoint(u + 0.5 + f.x - picture.displayOriginX, v + 0.5 + f.y - picture.displayOriginY);
      const x = Math.floor(p.x);
      const y = Math.floor(p.y);
      if (x < 0 || y < 0 || x >= drawn.width || y >= drawn.height) continue;
      const on = (y * drawn.width + x) * 4;
      for (let c = 0; c < 3; c++) {
        sums.own[c] += own[at + c];
        sums.drawn[c] += drawn.data[on + c];
      }
      count += 1;
    }
  }
  const mean = (s) => s.map((v) => (count ? v / count : NaN));
  return { count, own: mean(sums.own), drawn: mean(sums.drawn), renderer: game.renderer.type };
}

/**
 * The canvas as the game last drew it against a full redraw of the game's present state, pixel
 * for pixel (Canvas renderer; null elsewhere or without a game): how many pixels differ, the box
 * around them, and the frames drawn and steps run so far, before the redraw. A frame that the
 * next step redraws anyway (a turned picture drawn before its copy is made, a change made after
 * the drawing by a promise's continuation) is `provisional` and compared with nothing.
 */
export function drawnAgainstRedrawInPage() {
  const game = window.game;
  const context = game?.context;
  if (!game?.frames || !(context instanceof CanvasRenderingContext2D)) return null;
  const { width, height } = game.canvas;
  const counts = { drawn: game.frames.framesDrawn, steps: game.loop.frame, last: game.frames.lastDrawnStep };
  if (game.frames.redrawsNextStep) return { provisional: true, differing: 0, box: null, ...counts };
  const shown = context.getImageData(0, 0, width, height).data;
  game.frames.drawNow();
  const redrawn = context.getImageData(0, 0, width, height).data;
  let differing = 0;
  const box = { left: width, top: height, right: -1, bottom: -1 };
  for (let i = 0; i < shown.length; i += 4) {
    if (shown[i] === redrawn[i] && shown[i + 1] === redrawn[i + 1] && shown[i + 2] === redrawn[i + 2] && shown[i + 3] === redrawn[i + 3]) continue;
    differing++;
    const x = (i / 4) % width;
    const y = Math.floor(i / 4 / width);
    box.left = Math.min(box.left, x);
    box.right = Math.max(box.right, x);
    box.top = Math.min(box.top, y);
    box.bottom = Math.max(box.bottom, y);
  }
  return { provisional: false, differing, box: differing ? box : null, ...counts };
}
