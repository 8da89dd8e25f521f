import Phaser from 'phaser';
import type { BoardY, PictureRef } from '../placement';
import type { GameLayout } from '../GameLayout';
import { ATLAS_KEY } from '../atlas';

/** The label colour of the buttons on the rules, question and result boards. */
export const BOARD_BUTTON_LABEL_COLOR = '#803e29';

/** A board picture centred on the canvas, with its top (T) and bottom (E) edges. */
export interface PlacedBoard {
  image: Phaser.GameObjects.Image;
  top: number;
  bottom: number;
}

export function addPicture(scene: Phaser.Scene, x: number, y: number, picture: PictureRef): Phaser.GameObjects.Image {
  return 'frame' in picture ? scene.add.image(x, y, ATLAS_KEY, picture.frame) : scene.add.image(x, y, picture.image);
}

/** Centres the board on the canvas; its edges come from the picture's own size. */
export function addBoard(scene: Phaser.Scene, layout: GameLayout, picture: PictureRef): PlacedBoard {
  const image = addPicture(scene, layout.cX, layout.cY, picture);
  const half = image.displayHeight / 2;
  return { image, top: layout.cY - half, bottom: layout.cY + half };
}

export function resolveY(y: BoardY, board: PlacedBoard): number {
  if ('at' in y) return y.at;
  if ('fromTop' in y) return board.top + y.fromTop;
  return board.bottom - y.fromBottom;
}
