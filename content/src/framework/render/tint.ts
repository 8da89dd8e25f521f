import Phaser from 'phaser';

/** A picture that can carry a tint: an image or a sprite. */
export type TintablePicture = Phaser.GameObjects.Image | Phaser.GameObjects.Sprite;

/** What a picture shows while a tint is drawn by a tinted copy of its frame. */
interface CopyTint {
  colour: number;
  /** The frame the picture would show untinted. */
  base: Phaser.Textures.Frame;
  /** The tinted copy of `base` it shows instead. */
  shown: Phaser.Textures.Frame;
}

const copyTints = new WeakMap<TintablePicture, CopyTint>();
/** Every event after which an animation has put an untinted frame back on its sprite. */
const FRAME_CHANGES = [
  Phaser.Animations.Events.ANIMATION_START,
  Phaser.Animations.Events.ANIMATION_RESTART,
  Phaser.Animations.Events.ANIMATION_REPEAT,
  Phaser.Animations.Events.ANIMATION_UPDATE,
];
const COPY_FRAME = 'tinted';

/**
 * Tints a picture: each of its pixels multiplied by `colour`, its alpha kept. The WebGL renderer
 * does this itself; the Canvas renderer ignores tints, so there the picture shows a tinted copy
 * of its frame, made once per frame and colour, and follows its animation frame by frame.
 */
export function setPictureTint(picture: TintablePicture, colour: number): void {
  // Kept on Canvas too, so that the picture's tint fields say what it shows.
  picture.setTint(colour);
  if (!drawsTintsItself(picture)) showCopy(picture, colour);
}

/** Takes a picture's tint away, giving back its own frame where a tinted copy stood in. */
export function clearPictureTint(picture: TintablePicture): void {
  picture.clearTint();
  const copy = copyTints.get(picture);
  if (!copy) return;
  copyTints.delete(picture);
  for (const event of FRAME_CHANGES) picture.off(event, followAnimation, picture);
  // A frame set on the picture meanwhile is its own and stays.
  if (picture.frame === copy.shown) picture.setFrame(copy.base, false, false);
}

function drawsTintsItself(picture: TintablePicture): boolean {
  return picture.scene.sys.game.renderer.type === Phaser.WEBGL;
}

function showCopy(picture: TintablePicture, colour: number): void {
  let copy = copyTints.get(picture);
  if (!copy) {
    for (const event of FRAME_CHANGES) picture.on(event, followAnimation, picture);
    copy = { colour, base: picture.frame, shown: picture.frame };
    copyTints.set(picture, copy);
  }
  copy.colour = colour;
  if (picture.frame !== copy.shown) copy.base = picture.frame;
  copy.shown = tintedFrame(picture.scene.sys.textures, copy.base, colour);
  picture.setFrame(copy.shown, false, false);
}

function followAnimation(this: TintablePicture): void {
  const copy = copyTints.get(this);
  if (copy && this.frame !== copy.shown) showCopy(this, copy.colour);
}

/** The tinted copy of a frame, drawn on first use into a canvas texture of its own. */
function tintedFrame(textures: Phaser.Textures.TextureManager, frame: Phaser.Textures.Frame, colour: number): Phaser.Textures.Frame {
  const hex = colour.toString(16).padStart(6, '0');
  const key = `${frame.texture.key}\u241f${String(frame.name)}\u241f${hex}`;
  if (textures.exists(key)) return textures.getFrame(key, COPY_FRAME);

  const { cutX, cutY, cutWidth: width, cutHeight: height } = frame;
  const texture = textures.createCanvas(key, width, height);
  if (!texture) throw new Error(`cannot make the canvas texture ${key}`);
  const context = texture.getContext();
  const source = frame.source.image as CanvasImageSource;
  context.drawImage(source, cutX, cutY, width, height, 0, 0, width, height);
  context.globalCompositeOperation = 'multiply';
  context.fillStyle = `#${hex}`;
  context.fillRect(0, 0, width, height);
  // The fill covered the transparent pixels too; the frame's own alpha cuts them out again.
  context.globalCompositeOperation = 'destination-in';
  context.drawImage(source, cutX, cutY, width, height, 0, 0, width, height);
  context.globalCompositeOperation = 'source-over';
  texture.refresh();

  const copy = texture.add(COPY_FRAME, 0, 0, 0, width, height);
  if (!copy) throw new Error(`cannot add a frame to ${key}`);
  if (frame.trimmed) copy.setTrim(frame.realWidth, frame.realHeight, frame.x, frame.y, width, height);
  if (frame.customPivot) {
    copy.customPivot = true;
    copy.pivotX = frame.pivotX;
    copy.pivotY = frame.pivotY;
  }
  return copy;
}
