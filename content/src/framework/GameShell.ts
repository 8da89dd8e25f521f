import Phaser from 'phaser';
import { makeGameConfig } from './GameConfig';
import type { GameProfile, GameScenes } from './GameProfile';
import { RegistryKey } from './RegistryKeys';
import { SceneKey } from './SceneKeys';
import { keepStepsOnBeat } from './steadySteps';

/** The one game instance of a game page, with its six scenes in drawing order. */
export class GameShell extends Phaser.Game {
  constructor(
    readonly profile: GameProfile,
    scenes: GameScenes,
    gameElement: HTMLElement,
  ) {
    super(makeGameConfig(profile));
    keepStepsOnBeat(this.loop);
    // Registered before the framework boots; it starts "Preload" once it has.
    for (const key of Object.values(SceneKey)) {
      const scene = new scenes[key](profile);
      const ownKey = scene.sys.settings.key;
      if (ownKey !== key) throw new Error(`the scene given for "${key}" calls itself "${ownKey}"`);
      this.scene.add(key, scene, key === SceneKey.Preload);
    }
    this.registry.set(RegistryKey.entryLink, gameElement.dataset.entry ?? '');
  }
}
