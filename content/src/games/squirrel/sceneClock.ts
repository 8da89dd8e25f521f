import type Phaser from 'phaser';
import type { GameClock } from './GameClock';

/** The scene's own clock as a GameClock: calls wait while the scene is paused. */
export function sceneClock(scene: Phaser.Scene): GameClock {
  return {
    delay(ms, callback) {
      const event = scene.time.delayedCall(ms, callback);
      return { cancel: () => event.remove(false) };
    },
    repeat(ms, callback) {
      // A looping timer keeps what a late call overshot, so its calls stay on the start's beat.
      const event = scene.time.addEvent({ delay: ms, loop: true, callback });
      return { cancel: () => event.remove(false) };
    },
  };
}
