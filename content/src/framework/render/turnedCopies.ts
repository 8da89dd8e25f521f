import Phaser from 'phaser';
import { cameraView, drawPlaced, replaceCanvasDrawing } from './canvasDrawing';
import { drawNextStepToo } from './drawOnChange';

/** A picture's frame drawn turned once, and where the picture's origin lies in it. */
interface TurnedCopy {
  frame: Phaser.Textures.Frame;
  rotation: number;
  /** Drawn with the frame's box rounded to whole pixels, as Phaser does for a rounding camera. */
  rounded: boolean;
  canvas: HTMLCanvasElement;
  originX: number;
  originY: number;
}

/**
 * On the Canvas renderer, draws a still, turned picture from a copy of its frame turned once.
 * Drawing a picture turned makes the 2D canvas sample every pixel through the rotation each
 * step; sixteen fragments tilted up to 30 degrees cost the web view about 9 ms a step without a
 * GPU. A copy is made once the picture has kept its frame and angle for two draws, so a picture
 * turning in a tween is drawn as usual. WebGL keeps Phaser's way, and so does a picture that is
 * scaled, flipped, cropped, masked, inside a container, seen by a turned or zoomed camera, or
 * showing a dynamic texture, which may be drawn on after its copy is made.
 */
export function drawTurnedFromCopies(picture: Phaser.GameObjects.Image): void {
  if (picture.scene.sys.game.renderer.type !== Phaser.CANVAS) return;
  const copies: TurnedCopy[] = [];
  let lastFrame: Phaser.Textures.Frame | undefined;
  let lastRotation = 0;
  replaceCanvasDrawing(picture, (phaserWay) => (renderer, src, camera, parentMatrix) => {
    const { frame, rotation } = src;
    const steady = lastFrame === frame && lastRotation === rotation;
    lastFrame = frame;
    lastRotation = rotation;
    const view = cameraView(camera);
    const plain =
      !parentMatrix && !src.isCropped && !src.mask && !src.flipX && !src.flipY && src.scaleX === 1 && src.scaleY === 1 &&
      view.a === 1 && view.b === 0 && view.c === 0 && view.d === 1 && rotation !== 0 &&
      !(frame.texture instanceof Phaser.Textures.DynamicTexture);
    const rounded = camera.roundPixels;
    const copy = plain
      ? (copies.find((c) => c.frame === frame && c.rotation === rotation && c.rounded === rounded) ??
        (steady ? turnedCopy(src, rounded, copies) : undefined))
      : undefined;
    if (!copy) {
      // Standing still, it is drawn from its copy at the next draw: that frame must come.
      if (plain) drawNextStepToo();
      phaserWay.call(src, renderer, src, camera, parentMatrix);
      return;
    }
    // The copy is turned already; its place and alpha are the picture's.
    drawPlaced(renderer, src, camera, (ctx) => ctx.drawImage(copy.canvas, -copy.originX, -copy.originY), 0);
  });
}

/** Turns the picture's frame at its angle into a canvas of its own, kept with the others. */
function turnedCopy(picture: Phaser.GameObjects.Image, rounded: boolean, copies: TurnedCopy[]): TurnedCopy {
  const { frame, rotation } = picture;
  const res = frame.source.resolution;
  const round = rounded ? Math.round : (v: number) => v;
  const left = round(-picture.displayOriginX + frame.x);
  const top = round(-picture.displayOriginY + frame.y);
  const [w, h] = [round(frame.cutWidth / res), round(frame.cutHeight / res)];
  const cos = Math.cos(rotation);
  const sin = Math.sin(rotation);
  const xs: number[] = [];
  const ys: number[] = [];
  for (const [x, y] of [[left, top], [left + w, top], [left, top + h], [left + w, top + h]] as const) {
    xs.push(x * cos - y * sin);
    ys.push(x * sin + y * cos);
  }
  // A pixel to spare on every side: filtering spreads the turned edges a little past the box.
  const originX = 1 - Math.floor(Math.min(...xs));
  const originY = 1 - Math.floor(Math.min(...ys));
  const canvas = document.createElement('canvas');
  canvas.width = Math.ceil(Math.max(...xs)) + originX + 1;
  canvas.height = Math.ceil(Math.max(...ys)) + originY + 1;
  const ctx = canvas.getContext('2d');
  if (!ctx) throw new Error('no 2D context for a turned copy');
  ctx.imageSmoothingEnabled = !frame.source.scaleMode;
  ctx.setTransform(cos, sin, -sin, cos, originX, originY);
  ctx.drawImage(frame.source.image as CanvasImageSource, frame.cutX, frame.cutY, frame.cutWidth, frame.cutHeight, left, top, w, h);
  const copy = { frame, rotation, rounded, canvas, originX, originY };
  // A fragment shows two frames (resting and held) at one angle at a time; older angles go.
  if (copies.length >= 4) copies.shift();
  copies.push(copy);
  return copy;
}
