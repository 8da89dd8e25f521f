import Phaser from 'phaser';

/** A game object's drawing on the Canvas renderer, as Phaser calls it. */
export type CanvasRender<T extends Phaser.GameObjects.GameObject> = (
  renderer: Phaser.Renderer.Canvas.CanvasRenderer,
  object: T,
  camera: Phaser.Cameras.Scene2D.Camera,
  parentMatrix?: Phaser.GameObjects.Components.TransformMatrix,
) => void;

// The private members of Phaser 3.80.1 that the Canvas drawing reads (the loop's timer is
// steadySteps' own); the browser test of Phaser's insides names every one that render/ relies on
// and fails when an upgrade moves it.
interface CameraInside {
  readonly matrix: Phaser.GameObjects.Components.TransformMatrix;
}

interface TileSpriteInside {
  readonly displayFrame: Phaser.Textures.Frame;
}

type Placed = Phaser.GameObjects.Image | Phaser.GameObjects.TileSprite;

const cameraMatrix = new Phaser.GameObjects.Components.TransformMatrix();
const objectMatrix = new Phaser.GameObjects.Components.TransformMatrix();

/** The camera's own transform (scroll not included). */
export function cameraView(camera: Phaser.Cameras.Scene2D.Camera): Phaser.GameObjects.Components.TransformMatrix {
  return (camera as unknown as CameraInside).matrix;
}

/** The frame a tile sprite repeats. */
export function repeatedFrame(sprite: Phaser.GameObjects.TileSprite): Phaser.Textures.Frame {
  return (sprite as unknown as TileSpriteInside).displayFrame;
}

const replaced = new WeakSet<Placed>();

/**
 * Puts `draw` in place of the object's Canvas drawing; returns Phaser's own, for the cases left to
 * it. An object keeps its first replacement when it is added to a scene again.
 */
export function replaceCanvasDrawing<T extends Placed>(object: T, draw: (phaserWay: CanvasRender<T>) => CanvasRender<T>): void {
  if (replaced.has(object)) return;
  replaced.add(object);
  const own = object as unknown as { renderCanvas: CanvasRender<T> };
  own.renderCanvas = draw(own.renderCanvas);
}

/**
 * Runs `draw` with the canvas set up as Phaser sets it for an object outside any container: the
 * camera and the object's place, angle and scale, its blend mode and alpha, pixels rounded where
 * the camera rounds them. Draws nothing for an object the camera sees fully transparent.
 * `rotation` replaces the object's own angle, for drawings already turned.
 */
export function drawPlaced(
  renderer: Phaser.Renderer.Canvas.CanvasRenderer,
  object: Placed,
  camera: Phaser.Cameras.Scene2D.Camera,
  draw: (ctx: CanvasRenderingContext2D) => void,
  rotation = object.rotation,
): void {
  camera.addToRenderList(object);
  const alpha = camera.alpha * object.alpha;
  if (alpha === 0) return;
  const ctx = renderer.currentContext;
  cameraMatrix.copyFrom(cameraView(camera));
  objectMatrix.applyITRS(object.x, object.y, rotation, object.scaleX, object.scaleY);
  objectMatrix.e -= camera.scrollX * object.scrollFactorX;
  objectMatrix.f -= camera.scrollY * object.scrollFactorY;
  cameraMatrix.multiply(objectMatrix);
  if (camera.roundPixels) {
    cameraMatrix.e = Math.round(cameraMatrix.e);
    cameraMatrix.f = Math.round(cameraMatrix.f);
  }
  ctx.save();
  cameraMatrix.setToContext(ctx);
  ctx.globalCompositeOperation = renderer.blendModes[object.blendMode as number] as GlobalCompositeOperation;
  ctx.globalAlpha = alpha;
  draw(ctx);
  ctx.restore();
}
