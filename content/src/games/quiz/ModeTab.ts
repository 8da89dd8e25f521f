import Phaser from 'phaser';

import { ATLAS_KEY, type FrameOf } from '../../framework/atlas';

/** One tab of the bar at the foot of the screen. */
export type ModeName = 'quiz' | 'redeem' | 'book';

/** Its highlight, drawn first, and its label picture over it. */
export interface ModeTabLook {
  readonly highlight: FrameOf<'quiz'>;
  readonly label: FrameOf<'quiz'>;
}

/**
 * An indicator of where the player is: trials, magic hall or collection book. A lit tab shows
 * its highlight under its label. Nothing reacts to a press on it: its zone is never interactive.
 */
export class ModeTab {
  readonly highlight: Phaser.GameObjects.Image;
  readonly label: Phaser.GameObjects.Image;
  private readonly zone: Phaser.GameObjects.Zone;

  constructor(
    scene: Phaser.Scene,
    readonly name: ModeName,
    x: number,
    y: number,
    look: ModeTabLook,
  ) {
    this.highlight = scene.add.image(x, y, ATLAS_KEY, look.highlight);
    this.label = scene.add.image(x, y, ATLAS_KEY, look.label);
    this.zone = scene.add.zone(x, y, this.highlight.width, this.highlight.height);
    this.setOff();
  }

  setOn(): this {
    this.highlight.setAlpha(1);
    return this;
  }

  setOff(): this {
    this.highlight.setAlpha(0);
    return this;
  }

  isOn(): boolean {
    return this.highlight.alpha === 1;
  }

  getZone(): Phaser.GameObjects.Zone {
    return this.zone;
  }
}
