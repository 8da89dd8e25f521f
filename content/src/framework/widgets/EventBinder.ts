import Phaser from 'phaser';
import type { GameDataStore } from '../rules/GameDataStore';

// eslint-disable-next-line @typescript-eslint/no-explicit-any
type Listener = (...args: any[]) => void;

/**
 * Registers listeners on a long-lived emitter and removes them together, by default when the
 * given scene shuts down. The shutdown signal can come twice; the second finds nothing left.
 */
export class EventBinder {
  private bindings: Array<{ event: string; listener: Listener }> = [];

  constructor(
    private readonly emitter: Phaser.Events.EventEmitter,
    scene?: Phaser.Scene,
  ) {
    if (scene) {
      scene.events.once(Phaser.Scenes.Events.SHUTDOWN, () => this.offAll());
      scene.events.once(Phaser.Scenes.Events.DESTROY, () => this.offAll());
    }
  }

  on<A extends unknown[]>(event: string, listener: (...args: A) => void): this {
    this.emitter.on(event, listener);
    this.bindings.push({ event, listener });
    return this;
  }

  once<A extends unknown[]>(event: string, listener: (...args: A) => void): this {
    this.emitter.once(event, listener);
    this.bindings.push({ event, listener });
    return this;
  }

  /** Hears every change of one of the store's keys, with the new value and the change. */
  onChange<K extends string>(
    store: GameDataStore<K>,
    key: NoInfer<K>,
    listener: (value: number, delta: number) => void,
  ): this {
    return this.on<[GameDataStore, number, number]>(store.changeEvent(key), (_store, value, delta) => listener(value, delta));
  }

  offAll(): void {
    for (const { event, listener } of this.bindings) this.emitter.off(event, listener);
    this.bindings = [];
  }
}
