// The calls the Quiz game's Hud, hall and trials make on each other, so that none imports
// another; each comes with the check the game context makes before handing a scene over.
import type Phaser from 'phaser';

/** The hall, as the Hud opens it. */
export interface HallLink {
  createRedeem(): void;
}

/** The Hud, as the trials and the hall hand over to it. */
export interface HudLink {
  /** After the sixth trial: the hall, or the failed result without coins to spend. */
  toRedeem(): void;
  /** After the hall: the book. */
  toBook(): void;
}

export function isHallLink(scene: Phaser.Scene): scene is Phaser.Scene & HallLink {
  return 'createRedeem' in scene && typeof scene.createRedeem === 'function';
}

export function isHudLink(scene: Phaser.Scene): scene is Phaser.Scene & HudLink {
  return (
    'toRedeem' in scene && typeof scene.toRedeem === 'function' && 'toBook' in scene && typeof scene.toBook === 'function'
  );
}
