import Phaser from 'phaser';
import { makeGameConfig } from './GameConfig';
import { GameContext } from './GameContext';
import type { GameProfile, GameScenes } from './GameProfile';
import { KeyFocus } from './keys/KeyFocus';
import { ScreenMirror } from './access/ScreenMirror';
import { SceneKey } from './SceneKeys';
import { patchGame, type FrameGate } from './render/phaserPatches';

/** The one game instance of a game page, with its six scenes in drawing order. */
export class GameShell extends Phaser.Game {
  /** What every scene of this game reaches the shared parts and the other scenes through. */
  readonly gameContext: GameContext;
  /** Draws a frame only when something shown changed; counts the frames drawn. */
  readonly frames: FrameGate;

  constructor(
    readonly profile: GameProfile,
    scenes: GameScenes,
    gameElement: HTMLElement,
  ) {
    super(makeGameConfig(profile));
    this.frames = patchGame(this);
    const keys = new KeyFocus(this);
    this.gameContext = new GameContext(this.registry, this.scene, keys);
    new ScreenMirror(this, keys, this.frames, gameElement, profile.name);
    // Registered before the framework boots; it starts "Preload" once it has.
    for (const key of Object.values(SceneKey)) {
      // The game's own `GameProfileWith` checked that each of its scenes takes its profile.
      const scene = new scenes[key](this.gameContext, profile as never);
      const ownKey = scene.sys.settings.key;
      if (ownKey !== key) throw new Error(`the scene given for "${key}" calls itself "${ownKey}"`);
      this.scene.add(key, scene, key === SceneKey.Preload);
    }
    this.gameContext.setEntryLink(gameElement.dataset.entry ?? '');
  }
}
