import Phaser from 'phaser';

const POP_MS = 300;
const POP_SCALE = 1.2;

/** The meters' pop: the text's height springs from 1.2 back to 1. */
export function popText(scene: Phaser.Scene, text: Phaser.GameObjects.GameObject): void {
  scene.tweens.killTweensOf(text);
  scene.tweens.add({ targets: text, scaleY: { from: POP_SCALE, to: 1 }, duration: POP_MS });
}
