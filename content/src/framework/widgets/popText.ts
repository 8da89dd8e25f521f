import Phaser from 'phaser';
import { GAME_FONTS } from '../GameLayout';
import { addMarkupText, type MarkupText } from './markupText';

const POP_MS = 300;
const POP_SCALE = 1.2;
const METER_TEXT_DY = 2;
export const METER_FONT_SIZE = 56;
const METER_TEXT_COLOR = '#4a2a27';

/** The digits of a meter board: centred `dx` right of and 2 px below the board's centre. */
export function addMeterText(scene: Phaser.Scene, x: number, y: number, dx: number): MarkupText {
  return addMarkupText(scene, x + dx, y + METER_TEXT_DY, '', {
    fontFamily: GAME_FONTS.en,
    fontSize: `${METER_FONT_SIZE}px`,
    color: METER_TEXT_COLOR,
  }).setOrigin(0.5);
}

/** The meters' pop: the text's height springs from 1.2 back to 1. */
export function popText(scene: Phaser.Scene, text: Phaser.GameObjects.GameObject): void {
  scene.tweens.killTweensOf(text);
  scene.tweens.add({ targets: text, scaleY: { from: POP_SCALE, to: 1 }, duration: POP_MS });
}
