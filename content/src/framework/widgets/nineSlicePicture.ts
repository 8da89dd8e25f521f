import Phaser from 'phaser';
import NinePatch from 'phaser3-rex-plugins/plugins/ninepatch.js';

/**
 * A framed picture whose corners keep their size while its middle stretches. Phaser's NineSlice
 * draws only under WebGL, so the Canvas renderer gets rex's nine-patch, which draws the nine
 * parts into a render texture. Both resize through `setSize`/`resize` (rex sizers use them).
 */
export type NineSlicePicture = Phaser.GameObjects.NineSlice | NinePatch;

interface PatchLook {
  readonly texture: string;
  readonly left: number;
  readonly right: number;
  readonly top: number;
  readonly bottom: number;
}

/** The nine-patch keeps its texture and slices in a private form; a new frame needs them again. */
const patchLooks = new WeakMap<NinePatch, PatchLook>();

/** Adds a nine-slice picture centred on (x, y), drawn by whichever renderer the game runs on. */
export function addNineSlicePicture(
  scene: Phaser.Scene,
  x: number,
  y: number,
  texture: string,
  frame: string | number | undefined,
  width: number,
  height: number,
  left: number,
  right: number,
  top: number,
  bottom: number,
): NineSlicePicture {
  if (scene.sys.renderer.type === Phaser.WEBGL) {
    return scene.add.nineslice(x, y, texture, frame, width, height, left, right, top, bottom);
  }
  const patch = new NinePatch(scene, x, y, width, height, {
    key: texture,
    baseFrame: frame === undefined ? undefined : String(frame),
    columns: [left, undefined, right],
    rows: [top, undefined, bottom],
  });
  patchLooks.set(patch, { texture, left, right, top, bottom });
  return scene.add.existing(patch);
}

/** Shows another frame of the same texture, with the same slices and size. */
export function setNineSliceFrame(picture: NineSlicePicture, frame: string): NineSlicePicture {
  if (picture instanceof Phaser.GameObjects.NineSlice) {
    const { width, height, leftWidth, rightWidth, topHeight, bottomHeight } = picture;
    return picture
      .setFrame(frame, false, false)
      .setSlices(width, height, leftWidth, rightWidth, topHeight, bottomHeight);
  }
  const look = patchLooks.get(picture);
  if (!look) throw new Error('this nine-patch was not made by addNineSlicePicture');
  const { texture, left, right, top, bottom } = look;
  return picture.setBaseTexture(texture, frame, [left, undefined, right], [top, undefined, bottom]);
}
