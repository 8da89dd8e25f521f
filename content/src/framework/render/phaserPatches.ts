import Phaser from 'phaser';
import { drawTilesDirect } from './directTiles';
import { FrameGate } from './drawOnChange';
import { keepStepsOnBeat } from './steadySteps';
import { drawTurnedFromCopies } from './turnedCopies';

export type { FrameGate };

/**
 * The framework's replacements of Phaser's private parts that run for a whole game: its steady
 * beat, and frames drawn only when they would change.
 */
export function patchGame(game: Phaser.Game): FrameGate {
  keepStepsOnBeat(game.loop);
  return new FrameGate(game);
}

/**
 * The framework's replacements of Phaser's Canvas drawing, as a scene plugin that every scene of
 * every game gets (`makeGameConfig`): each tile sprite and picture the scene adds is drawn the
 * framework's way, which falls back to Phaser's where it does not apply; on WebGL none is put on.
 */
export class CanvasDrawingPlugin extends Phaser.Plugins.ScenePlugin {
  // Booted with its scene, before the scene's own code adds anything.
  override boot(): void {
    this.systems?.events.on(Phaser.Scenes.Events.ADDED_TO_SCENE, drawOurWay);
  }
}

function drawOurWay(object: Phaser.GameObjects.GameObject): void {
  if (object instanceof Phaser.GameObjects.TileSprite) drawTilesDirect(object);
  else if (object instanceof Phaser.GameObjects.Image) drawTurnedFromCopies(object);
}
