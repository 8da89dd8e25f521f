import Phaser from 'phaser';
import { makeGameConfig } from './GameConfig';
import type { GameProfile } from './GameProfile';
import { RegistryKey } from './RegistryKeys';
import { SceneKey } from './SceneKeys';
import { PreloadScene } from './scenes/PreloadScene';
import { MenuScene } from './scenes/MenuScene';
import { HudScene } from './scenes/HudScene';
import { ResultScene } from './scenes/ResultScene';
import { QuizScene } from './quiz/QuizScene';

/** The one game instance of a game page, with its six scenes in drawing order. */
export class GameShell extends Phaser.Game {
  constructor(
    readonly profile: GameProfile,
    createMain: () => Phaser.Scene,
    gameElement: HTMLElement,
  ) {
    super(makeGameConfig(profile));
    const scenes: Phaser.Scene[] = [
      new PreloadScene(profile),
      new MenuScene(profile),
      createMain(),
      new HudScene(profile),
      new QuizScene(profile),
      new ResultScene(profile),
    ];
    // Registered before the framework boots; it starts "Preload" once it has.
    for (const scene of scenes) {
      const key = scene.sys.settings.key;
      this.scene.add(key, scene, key === SceneKey.Preload);
    }
    this.registry.set(RegistryKey.entryLink, gameElement.dataset.entry ?? '');
  }
}
