import Phaser from 'phaser';
import { GAME_FONTS } from '../GameLayout';
import { addMarkupText, type MarkupText } from './markupText';
import { popText } from './popText';

const TEXT_DY = 2;
const TEXT_COLOR = '#4a2a27';
const FONT_SIZE = 56;
const SHRUNK_FONT_SIZE = 44;

export interface PointMeterLook {
  boardFrame: string;
  /** The text's horizontal offset from the board's centre. */
  textOffset: number;
  /** From this many digits on the text shrinks to fit the board. */
  shrinkLength: number;
}

/** The score board. */
export class PointMeter {
  readonly board: Phaser.GameObjects.Image;
  readonly text: MarkupText;
  private value: number;

  constructor(
    private readonly scene: Phaser.Scene,
    x: number,
    y: number,
    initial = 0,
    private readonly look: PointMeterLook = { boardFrame: 'board_point', textOffset: 28, shrinkLength: 4 },
  ) {
    this.board = scene.add.image(x, y, 'item', look.boardFrame);
    this.text = addMarkupText(scene, x + look.textOffset, y + TEXT_DY, '', {
      fontFamily: GAME_FONTS.en,
      fontSize: `${FONT_SIZE}px`,
      color: TEXT_COLOR,
    }).setOrigin(0.5);
    this.value = initial;
    this.show();
  }

  setValue(v: number): void {
    this.value = v;
    this.show();
  }

  getValue(): number {
    return this.value;
  }

  private show(): void {
    const digits = String(this.value);
    this.text.setFontSize(digits.length >= this.look.shrinkLength ? SHRUNK_FONT_SIZE : FONT_SIZE);
    this.text.setText(`[b]${digits}[/b]`);
    popText(this.scene, this.text);
  }
}
