import Phaser from 'phaser';
import { ATLAS_KEY } from '../../framework/AtlasKey';
import { addMarkupText, type MarkupText } from '../../framework/widgets/markupText';
import type { NineSlicePicture } from '../../framework/widgets/nineSlicePicture';
import { popText } from '../../framework/widgets/popText';
import { addHudBoard, BOARD_PADDING, DIGIT_FONT, LABEL_FONT } from './hudBoards';
import { TRIALS } from './trials';

const WIDTH = 200;
const STAR_FRAME = 'icon_star';
const LABEL = { markup: '[b]進度:[/b]', gap: 5, color: '#fff' };
const VALUE_COLOR = '#68bcaf';
const FONT_SIZE = 32;

/** The progress board: a star, "進度:" and the trials answered out of six. */
export class ProgressMeter {
  readonly board: NineSlicePicture;
  readonly star: Phaser.GameObjects.Image;
  readonly label: MarkupText;
  readonly text: MarkupText;
  private value = 0;

  constructor(
    private readonly scene: Phaser.Scene,
    x: number,
    y: number,
  ) {
    this.board = addHudBoard(scene, x, y, WIDTH);
    const left = x - WIDTH / 2 + BOARD_PADDING;
    this.star = scene.add.image(left, y, ATLAS_KEY, STAR_FRAME).setOrigin(0, 0.5);
    this.label = addMarkupText(scene, left + this.star.width + LABEL.gap, y, LABEL.markup, {
      fontFamily: LABEL_FONT,
      fontSize: `${FONT_SIZE}px`,
      color: LABEL.color,
    }).setOrigin(0, 0.5);
    this.text = addMarkupText(scene, x + WIDTH / 2 - BOARD_PADDING, y, '', {
      fontFamily: DIGIT_FONT,
      fontSize: `${FONT_SIZE}px`,
      color: VALUE_COLOR,
    }).setOrigin(1, 0.5);
    this.show();
  }

  setValue(n: number): void {
    this.value = n;
    this.show();
    popText(this.scene, this.text);
  }

  getValue(): number {
    return this.value;
  }

  private show(): void {
    this.text.setText(`${this.value}/${TRIALS}`);
  }
}
