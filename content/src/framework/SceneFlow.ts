import Phaser from 'phaser';
import type { QuizStart, ResultStart } from './rules/resultScore';
import { SceneKey, type SceneKeyName } from './SceneKeys';

/** The start data of the scenes that are shown over the play. */
export interface SceneStarts {
  readonly [SceneKey.Quiz]: QuizStart;
  readonly [SceneKey.Result]: ResultStart;
}

/**
 * Moves the whole game from one stage to the next on behalf of one scene.
 *
 * Pause, resume and stop go through the game's scene manager and act at once; start and
 * launch go through the caller's own scene controller and are queued to the next step, so a
 * list of keys is created one after the other in list order.
 */
export class SceneFlow {
  constructor(private readonly scene: Phaser.Scene) {}

  private get manager(): Phaser.Scenes.SceneManager {
    return this.scene.game.scene;
  }

  /** Scenes in registration order. */
  private scenes(): Phaser.Scene[] {
    return [...this.manager.scenes];
  }

  start(keys: readonly SceneKeyName[]): void {
    this.stopAll();
    const plugin = this.scene.scene;
    keys.forEach((key, i) => {
      if (i === 0) plugin.start(key);
      else plugin.launch(key);
    });
  }

  /** Exactly `start`, under the other name the scene flow offers; the games use `start`. */
  reset(keys: readonly SceneKeyName[]): void {
    this.start(keys);
  }

  /**
   * Stops every scene. The shutdown event is emitted here and again by the stop itself, so
   * every shutdown listener must act only once.
   */
  stopAll(): void {
    for (const scene of this.scenes()) {
      const key = scene.sys.settings.key;
      if (scene.sys.isPaused()) this.manager.resume(key);
      scene.sys.events.emit(Phaser.Scenes.Events.SHUTDOWN, scene.sys);
      this.manager.stop(key);
    }
  }

  pauseAll(except: readonly string[] = []): void {
    for (const scene of this.scenes()) {
      const key = scene.sys.settings.key;
      if (!except.includes(key) && scene.sys.isActive()) this.manager.pause(key);
    }
  }

  resume(keys: readonly SceneKeyName[]): void {
    for (const key of keys) {
      const scene = this.manager.getScene(key);
      if (scene && scene.sys.isPaused()) this.manager.resume(key);
    }
  }

  /**
   * Freezes every running scene, the caller included, and opens `key` over them at the next
   * step: the way a question or a result is shown over the play.
   */
  showOver<K extends keyof SceneStarts>(key: K, data?: SceneStarts[K]): void {
    this.pauseAll();
    this.scene.scene.launch(key, data);
  }

  /** Shows the result over the frozen play, rebuilding it when it already shows. */
  endGame(result: ResultStart): void {
    this.pauseAll([SceneKey.Result]);
    this.scene.scene.stop(SceneKey.Result);
    this.scene.scene.launch(SceneKey.Result, result);
  }
}
