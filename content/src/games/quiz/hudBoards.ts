// What the coin and progress boards share: their nine-slice pill and the fonts of their texts.
import type Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { GAME_FONTS } from '../../framework/GameLayout';
import { addNineSlicePicture, type NineSlicePicture } from '../../framework/widgets/nineSlicePicture';

const BOARD_FRAME: FrameOf<'quiz'> = 'ns_5';
const BOARD_INSET = 26;
export const BOARD_HEIGHT = 52;
/** Texts keep this far inside the board's left and right edges. */
export const BOARD_PADDING = 20;
export const DIGIT_FONT = GAME_FONTS.en;
export const LABEL_FONT = GAME_FONTS.tw;

/** The pill board of a Hud meter, centred on (x, y). */
export function addHudBoard(scene: Phaser.Scene, x: number, y: number, width: number): NineSlicePicture {
  const i = BOARD_INSET;
  return addNineSlicePicture(scene, x, y, ATLAS_KEY, BOARD_FRAME, width, BOARD_HEIGHT, i, i, i, i);
}
