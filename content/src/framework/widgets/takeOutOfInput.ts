import type Phaser from 'phaser';

/**
 * Takes an object out of input until it is made interactive again. A disabled object hears no
 * pointer-out, so the hand it showed is put back to the default cursor here; it also forgets
 * that the pointer is over it, so that enabling it again shows the hand anew.
 */
export function takeOutOfInput(object: Phaser.GameObjects.GameObject): void {
  if (!object.input) return;
  const input = object.scene.input;
  if (object.input.cursor) input.manager.setDefaultCursor(input.manager.defaultCursor);
  input.disable(object);
}
