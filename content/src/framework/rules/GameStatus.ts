import type { RegistryLike } from './GameDataStore';

/** Registry entry holding the status string. */
export const STATUS_KEY = 'gameStatus';

export const GameStatusName = {
  boot: 'boot',
  entering: 'entering',
  onProgress: 'onProgress',
  paused: 'paused',
  finished: 'finished',
  leaving: 'leaving',
  ready: 'ready',
} as const;

/** The game's status string in the registry, announcing each change on the registry's emitter. */
export class GameStatus {
  constructor(private readonly registry: RegistryLike) {}

  /** Sets the status only when none is stored yet. */
  init(initial: string = GameStatusName.boot): void {
    if (!this.registry.has(STATUS_KEY)) {
      this.registry.set(STATUS_KEY, initial);
    }
  }

  /**
   * "gamestate:before-change" {prev, next}, store, then "gamestate:changed" {prev, next} and
   * "gamestate:enter-<next>" {from}. Setting the current status again does nothing.
   */
  setStatus(next: string): void {
    const prev = this.getStatus();
    if (next === prev) return;
    const events = this.registry.events;
    events.emit('gamestate:before-change', { prev, next });
    this.registry.set(STATUS_KEY, next);
    events.emit('gamestate:changed', { prev, next });
    events.emit(`gamestate:enter-${next}`, { from: prev });
  }

  /** The stored status; undefined before `init`. */
  getStatus(): string | undefined {
    const status = this.registry.get(STATUS_KEY);
    return typeof status === 'string' ? status : undefined;
  }

  is(status: string): boolean {
    return this.getStatus() === status;
  }

  enter(): void {
    this.setStatus(GameStatusName.entering);
  }

  start(): void {
    this.setStatus(GameStatusName.onProgress);
  }

  pause(): void {
    this.setStatus(GameStatusName.paused);
  }

  finish(): void {
    this.setStatus(GameStatusName.finished);
  }

  leave(): void {
    this.setStatus(GameStatusName.leaving);
  }

  ready(): void {
    this.setStatus(GameStatusName.ready);
  }
}
