import type Phaser from 'phaser';
import { addMarkupText, type MarkupText } from '../../framework/widgets/markupText';
import type { NineSlicePicture } from '../../framework/widgets/nineSlicePicture';
import { popText } from '../../framework/widgets/popText';
import { addHudBoard, BOARD_PADDING, DIGIT_FONT } from './hudBoards';

/** How a meter writes its value on the board's right side. */
export interface HudMeterLook {
  readonly width: number;
  readonly color: string;
  readonly fontSize: number;
  /** The value as written, markup included, and the font size it needs. */
  readonly format: (value: number) => { readonly text: string; readonly fontSize: number };
}

/**
 * A board of the Quiz game's display: a night pill with the value right-aligned inside its
 * right edge; every new value pulses.
 */
export class HudMeter {
  readonly board: NineSlicePicture;
  readonly text: MarkupText;
  private value = 0;

  constructor(
    protected readonly scene: Phaser.Scene,
    x: number,
    y: number,
    private readonly look: HudMeterLook,
  ) {
    this.board = addHudBoard(scene, x, y, look.width);
    this.text = addMarkupText(scene, x + look.width / 2 - BOARD_PADDING, y, '', {
      fontFamily: DIGIT_FONT,
      fontSize: `${look.fontSize}px`,
      color: look.color,
    }).setOrigin(1, 0.5);
    this.show();
  }

  setValue(v: number): void {
    this.value = v;
    this.show();
    popText(this.scene, this.text);
  }

  getValue(): number {
    return this.value;
  }

  private show(): void {
    const { text, fontSize } = this.look.format(this.value);
    this.text.setFontSize(fontSize);
    this.text.setText(text);
  }
}
