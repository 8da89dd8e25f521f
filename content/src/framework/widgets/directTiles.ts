import Phaser from 'phaser';

type CanvasRender = (
  renderer: Phaser.Renderer.Canvas.CanvasRenderer,
  sprite: Phaser.GameObjects.TileSprite,
  camera: Phaser.Cameras.Scene2D.Camera,
  parentMatrix?: Phaser.GameObjects.Components.TransformMatrix,
) => void;

/** What the drawing reads that Phaser's typings leave out. */
interface CameraInside {
  readonly matrix: Phaser.GameObjects.Components.TransformMatrix;
}

const cameraMatrix = new Phaser.GameObjects.Components.TransformMatrix();
const spriteMatrix = new Phaser.GameObjects.Components.TransformMatrix();

/**
 * On the Canvas renderer, draws a tile sprite's repeats of its frame straight onto the game
 * canvas. Phaser's own way fills a canvas of the sprite's size with a pattern and then draws that
 * canvas: for a full-height background that scrolls every step, three passes over a million
 * pixels a step where this makes one. WebGL draws tile sprites in one pass and keeps its way, and
 * so does a sprite that is scaled, flipped, cropped, masked or inside a container.
 */
export function drawTilesDirect(sprite: Phaser.GameObjects.TileSprite): void {
  if (sprite.scene.sys.game.renderer.type !== Phaser.CANVAS) return;
  const own = sprite as unknown as { renderCanvas: CanvasRender };
  const phaserWay = own.renderCanvas;
  own.renderCanvas = (renderer, src, camera, parentMatrix) => {
    if (parentMatrix || src.isCropped || src.mask || src.flipX || src.flipY || src.tileScaleX !== 1 || src.tileScaleY !== 1) {
      phaserWay.call(src, renderer, src, camera, parentMatrix);
      return;
    }
    camera.addToRenderList(src);
    const alpha = camera.alpha * src.alpha;
    if (alpha === 0) return;
    const ctx = renderer.currentContext;
    cameraMatrix.copyFrom((camera as unknown as CameraInside).matrix);
    spriteMatrix.applyITRS(src.x, src.y, src.rotation, src.scaleX, src.scaleY);
    spriteMatrix.e -= camera.scrollX * src.scrollFactorX;
    spriteMatrix.f -= camera.scrollY * src.scrollFactorY;
    cameraMatrix.multiply(spriteMatrix);
    if (camera.roundPixels) {
      cameraMatrix.e = Math.round(cameraMatrix.e);
      cameraMatrix.f = Math.round(cameraMatrix.f);
    }
    ctx.save();
    cameraMatrix.setToContext(ctx);
    ctx.globalCompositeOperation = renderer.blendModes[src.blendMode as number] as GlobalCompositeOperation;
    ctx.globalAlpha = alpha;
    const frame = (src as unknown as { displayFrame: Phaser.Textures.Frame }).displayFrame;
    ctx.imageSmoothingEnabled = !frame.source.scaleMode;
    drawRepeats(ctx, frame, src.tilePositionX, src.tilePositionY, -src.displayOriginX, -src.displayOriginY, src.width, src.height);
    ctx.restore();
  };
}

/**
 * Covers the box (left, top, width, height) with repeats of `frame`, the pattern shifted by the
 * tile position as Phaser's pattern fill shifts it: each piece cut from the frame, so nothing is
 * drawn outside the box.
 */
function drawRepeats(
  ctx: CanvasRenderingContext2D,
  frame: Phaser.Textures.Frame,
  tileX: number,
  tileY: number,
  left: number,
  top: number,
  width: number,
  height: number,
): void {
  const { cutX, cutY, cutWidth: tw, cutHeight: th } = frame;
  const image = frame.source.image as CanvasImageSource;
  const startX = -(((tileX % tw) + tw) % tw);
  const startY = -(((tileY % th) + th) % th);
  for (let y = startY; y < height; y += th) {
    const y0 = Math.max(y, 0);
    const y1 = Math.min(y + th, height);
    for (let x = startX; x < width; x += tw) {
      const x0 = Math.max(x, 0);
      const x1 = Math.min(x + tw, width);
      ctx.drawImage(image, cutX + x0 - x, cutY + y0 - y, x1 - x0, y1 - y0, left + x0, top + y0, x1 - x0, y1 - y0);
    }
  }
}
