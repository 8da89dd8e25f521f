import Phaser from 'phaser';
import { ATLAS_KEY } from '../atlas';
import { speakAs } from '../access/spoken';

const ICON_SCALE = 0.675;

export interface IconMeterOptions {
  scene: Phaser.Scene;
  x: number;
  y: number;
  count: number;
  spacing?: number;
  /** "reverse": icons go off from the left. */
  direction?: 'forward' | 'reverse';
  onTexture: string;
  offTexture: string;
}

/** A row of on/off icons (lives). */
export class IconMeter {
  readonly icons: Phaser.GameObjects.Image[] = [];
  private value = 0;

  constructor(private readonly options: IconMeterOptions) {
    const { scene, x, y, count, spacing = 50, onTexture } = options;
    this.value = count;
    for (let i = 0; i < count; i += 1) {
      this.icons.push(scene.add.image(x + i * spacing, y, ATLAS_KEY, onTexture).setScale(ICON_SCALE));
    }
    // The row is said once, by its first icon.
    const said = () => `生命 ${this.value}`;
    this.icons.forEach((icon, i) => speakAs(icon, i === 0 ? { text: said, news: said } : { text: () => '' }));
  }

  setValue(v: number): void {
    const { count, direction = 'forward', onTexture, offTexture } = this.options;
    this.value = Math.min(count, Math.max(0, v));
    this.icons.forEach((icon, i) => {
      const k = direction === 'forward' ? i : count - 1 - i;
      icon.setFrame(k < this.value ? onTexture : offTexture);
    });
  }

  getValue(): number {
    return this.value;
  }
}
