import type Phaser from 'phaser';
import type { GameClock } from './GameClock';

/** The scene's own clock as a GameClock: calls wait while the scene is paused. */
export function sceneClock(scene: Phaser.Scene): GameClock {
  return {
    delay(ms, callback) {
      const event = scene.time.delayedCall(ms, callback);
      return { cancel: () => event.remove(false) };
    },
  };
}
