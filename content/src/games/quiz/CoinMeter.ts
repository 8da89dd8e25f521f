import Phaser from 'phaser';
import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';
import { speakAs } from '../../framework/access/spoken';
import { HudMeter } from './HudMeter';

const WIDTH = 180;
const COIN = { frame: 'icon_coin' satisfies FrameOf<'quiz'>, dx: -70 };
const FONT_SIZE = 44;
/** From this many digits on the value shrinks to fit the board. */
const SHRINK_DIGITS = 5;
const SHRUNK_FONT_SIZE = 36;

/** The coin board: a coin and the coins held, in bold gold digits. */
export class CoinMeter extends HudMeter {
  readonly coin: Phaser.GameObjects.Image;

  constructor(scene: Phaser.Scene, x: number, y: number) {
    super(scene, x, y, {
      width: WIDTH,
      color: '#f1bb36',
      fontSize: FONT_SIZE,
      format: (value) => {
        const digits = String(value);
        return { text: `[b]${digits}[/b]`, fontSize: digits.length >= SHRINK_DIGITS ? SHRUNK_FONT_SIZE : FONT_SIZE };
      },
    });
    this.coin = scene.add.image(x + COIN.dx, y, ATLAS_KEY, COIN.frame);
    // The coin picture says what the digits count.
    speakAs(this.text, { text: () => `金幣 ${this.getValue()}` });
  }
}
