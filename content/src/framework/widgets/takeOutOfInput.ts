import Phaser from 'phaser';

/**
 * Takes an object out of input until it is put back. A disabled object hears no pointer-out, so
 * the hand it showed is put back to the default cursor here; it also forgets that the pointer is
 * over it, so that putting it back shows the hand anew.
 */
export function takeOutOfInput(object: Phaser.GameObjects.GameObject): void {
  if (!object.input) return;
  const input = object.scene.input;
  if (object.input.cursor) input.manager.setDefaultCursor(input.manager.defaultCursor);
  input.disable(object);
}

/**
 * Lets an object take input again (made interactive with `config` the first time). Phaser asks
 * what lies under the pointer only when the pointer moves, so a pointer already resting on the
 * object would show its hand only after the next move: the scene's input looks again at the next
 * two steps (a step that handled a pointer event of its own skips the look).
 */
export function putBackIntoInput(object: Phaser.GameObjects.GameObject, config?: Phaser.Types.Input.InputConfiguration): void {
  const input = object.scene.input;
  if (object.input) input.enable(object);
  else object.setInteractive(config);
  if (input.pollRate !== -1) return;
  input.setPollAlways();
  const events = object.scene.game.events;
  let looks = 2;
  const afterStep = (): void => {
    looks -= 1;
    if (looks > 0) return;
    events.off(Phaser.Core.Events.POST_RENDER, afterStep);
    input.setPollOnMove();
  };
  events.on(Phaser.Core.Events.POST_RENDER, afterStep);
}
