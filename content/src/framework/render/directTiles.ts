import Phaser from 'phaser';
import { drawPlaced, repeatedFrame, replaceCanvasDrawing } from './canvasDrawing';

/**
 * On the Canvas renderer, draws a tile sprite's repeats of its frame straight onto the game
 * canvas. Phaser's own way fills a canvas of the sprite's size with a pattern and then draws that
 * canvas: for a full-height background that scrolls every step, three passes over a million
 * pixels a step where this makes one. WebGL draws tile sprites in one pass and keeps its way, and
 * so does a sprite that is scaled, flipped, cropped, masked or inside a container.
 */
export function drawTilesDirect(sprite: Phaser.GameObjects.TileSprite): void {
  if (sprite.scene.sys.game.renderer.type !== Phaser.CANVAS) return;
  replaceCanvasDrawing(sprite, (phaserWay) => (renderer, src, camera, parentMatrix) => {
    if (parentMatrix || src.isCropped || src.mask || src.flipX || src.flipY || src.tileScaleX !== 1 || src.tileScaleY !== 1) {
      phaserWay.call(src, renderer, src, camera, parentMatrix);
      return;
    }
    const frame = repeatedFrame(src);
    drawPlaced(renderer, src, camera, (ctx) => {
      ctx.imageSmoothingEnabled = !frame.source.scaleMode;
      drawRepeats(ctx, frame, src.tilePositionX, src.tilePositionY, -src.displayOriginX, -src.displayOriginY, src.width, src.height);
    });
  });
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
