// Shared pieces of the Quiz game's screens: the backdrop panel, its buttons and its text styles.
import type Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { GAME_FONTS } from '../../framework/GameLayout';
import { BoxPanel } from '../../framework/widgets/BoxPanel';
import { Button } from '../../framework/widgets/Button';
import { addMarkupText, type MarkupText } from '../../framework/widgets/markupText';

export const TITLE_COLOR = '#f1bb36';
export const TITLE_SIZE = 52;
/** The gold button's label colour, and the grey of an inactive one. */
export const BUTTON_LABEL_COLOR = '#231815';
export const IDLE_LABEL_COLOR = '#9fa0a0';
export const GOLD_BUTTON = 'btn_4' satisfies FrameOf<'quiz'>;
export const IDLE_BUTTON = 'btn_5' satisfies FrameOf<'quiz'>;

const BACKDROP = { x: 360, y: 640, width: 685, height: 1172, frame: 'ns_1' satisfies FrameOf<'quiz'>, inset: 60 };
/** This game centres its button labels on the button. */
export const LABEL_OFFSET_Y = 0;

/** The night panel behind the rules, the trials, the hall and the book. */
export function addBackdrop(scene: Phaser.Scene): BoxPanel {
  const { x, y, width, height, frame, inset } = BACKDROP;
  return new BoxPanel(scene, x, y, width, height).setNineSlice(ATLAS_KEY, frame, inset, inset, inset, inset);
}

/** A button with a picture of the atlas and a centred bold label. */
export function addButton(
  scene: Phaser.Scene,
  x: number,
  y: number,
  frame: FrameOf<'quiz'>,
  labelSize: number,
  labelColor: string,
  label: string,
): Button {
  return new Button(scene, x, y, { labelOffsetY: LABEL_OFFSET_Y })
    .setImage(ATLAS_KEY, frame)
    .setLabel(labelSize, labelColor, label);
}

/** Bold text in the Chinese font, centred on (x, y). */
export function addBoldText(
  scene: Phaser.Scene,
  x: number,
  y: number,
  text: string,
  size: number,
  color: string,
): MarkupText {
  return addMarkupText(scene, x, y, `[b]${text}[/b]`, {
    fontFamily: GAME_FONTS.tw,
    fontSize: `${size}px`,
    color,
    align: 'center',
  }).setOrigin(0.5);
}

/** A screen's title in gold. */
export function addTitle(scene: Phaser.Scene, y: number, text: string): MarkupText {
  return addBoldText(scene, scene.scale.gameSize.width / 2, y, text, TITLE_SIZE, TITLE_COLOR);
}
