import Phaser from 'phaser';
import { ATLAS_KEY } from '../../framework/AtlasKey';
import { addMarkupText, type MarkupText } from '../../framework/widgets/markupText';
import type { NineSlicePicture } from '../../framework/widgets/nineSlicePicture';
import { popText } from '../../framework/widgets/popText';
import { addHudBoard, BOARD_PADDING, DIGIT_FONT } from './hudBoards';

const WIDTH = 180;
const COIN = { frame: 'icon_coin', dx: -70 };
const COLOR = '#f1bb36';
const FONT_SIZE = 44;
/** From this many digits on the value shrinks to fit the board. */
const SHRINK_DIGITS = 5;
const SHRUNK_FONT_SIZE = 36;

/** The coin board: a coin and the coins held, right-aligned. */
export class CoinMeter {
  readonly board: NineSlicePicture;
  readonly coin: Phaser.GameObjects.Image;
  readonly text: MarkupText;
  private value = 0;

  constructor(
    private readonly scene: Phaser.Scene,
    x: number,
    y: number,
  ) {
    this.board = addHudBoard(scene, x, y, WIDTH);
    this.coin = scene.add.image(x + COIN.dx, y, ATLAS_KEY, COIN.frame);
    this.text = addMarkupText(scene, x + WIDTH / 2 - BOARD_PADDING, y, '', {
      fontFamily: DIGIT_FONT,
      fontSize: `${FONT_SIZE}px`,
      color: COLOR,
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
    const digits = String(this.value);
    this.text.setFontSize(digits.length >= SHRINK_DIGITS ? SHRUNK_FONT_SIZE : FONT_SIZE);
    this.text.setText(`[b]${digits}[/b]`);
  }
}
