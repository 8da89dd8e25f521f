import Phaser from 'phaser';
import type { MarkupText } from './markupText';
import { addMeterText, METER_FONT_SIZE, popText } from './popText';
import { ATLAS_KEY } from '../atlas';
import { speakAs } from '../access/spoken';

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
    initial: number,
    private readonly look: PointMeterLook,
  ) {
    this.board = scene.add.image(x, y, ATLAS_KEY, look.boardFrame);
    this.text = addMeterText(scene, x, y, look.textOffset);
    this.value = initial;
    const said = () => `積分 ${this.value}`;
    speakAs(this.text, { text: said, news: said });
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
    this.text.setFontSize(digits.length >= this.look.shrinkLength ? SHRUNK_FONT_SIZE : METER_FONT_SIZE);
    this.text.setText(`[b]${digits}[/b]`);
    popText(this.scene, this.text);
  }
}
