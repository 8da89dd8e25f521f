import Phaser from 'phaser';
import type { MarkupText } from './markupText';
import { addMeterText, popText } from './popText';
import { ATLAS_KEY } from '../atlas';
import { speakAs } from '../access/spoken';

const TICK_MS = 1000;
const TEXT_DX = 28;
const LOW_COLOR = '#ff0000';
const LOW_BELOW = 10;
/** The live region says the time every ten seconds and each of the last five. */
const NEWS_EVERY = 10;
const NEWS_LAST = 5;

/** The countdown board; it counts whole seconds on the scene's clock, so a paused scene stops it. */
export class TimerMeter {
  readonly board: Phaser.GameObjects.Image;
  readonly text: MarkupText;
  private value: number;
  private readonly initial: number;
  private event?: Phaser.Time.TimerEvent;

  constructor(
    private readonly scene: Phaser.Scene,
    x: number,
    y: number,
    seconds: number,
    private readonly onEnd: (() => void) | undefined,
    boardFrame: string,
  ) {
    this.value = seconds;
    this.initial = seconds;
    this.board = scene.add.image(x, y, ATLAS_KEY, boardFrame);
    this.text = addMeterText(scene, x, y, TEXT_DX);
    const said = () => `剩餘 ${this.value} 秒`;
    speakAs(this.text, {
      text: said,
      news: () => (this.value % NEWS_EVERY === 0 || this.value <= NEWS_LAST ? said() : undefined),
    });
    this.show();
    this.event = scene.time.addEvent({
      delay: TICK_MS,
      loop: true,
      paused: true,
      callback: () => this.tick(),
    });
  }

  resume(): void {
    if (this.event) this.event.paused = false;
  }

  pause(): void {
    if (this.event) this.event.paused = true;
  }

  getValue(): number {
    return this.value;
  }

  isRunning(): boolean {
    return this.event !== undefined && !this.event.paused;
  }

  addTime(n: number): void {
    this.value = Math.max(0, this.value + n);
    this.show();
    popText(this.scene, this.text);
  }

  reset(value = this.initial): void {
    this.value = value;
    this.show();
    popText(this.scene, this.text);
  }

  destroy(): void {
    this.event?.remove(false);
    this.event = undefined;
    this.text.destroy();
  }

  private tick(): void {
    this.value -= 1;
    if (this.value <= 0) {
      this.value = 0;
      this.event?.remove(false);
      this.event = undefined;
      this.show();
      this.onEnd?.();
      return;
    }
    this.show();
    popText(this.scene, this.text);
  }

  private show(): void {
    this.text.setText(`[b]${this.value}[/b]`);
    if (this.value < LOW_BELOW) this.text.setColor(LOW_COLOR);
  }
}
