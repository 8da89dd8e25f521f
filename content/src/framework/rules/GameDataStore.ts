import type { RandomSource } from './random';

/** The part of Phaser's game registry (a DataManager) the rules use. */
export interface RegistryLike {
  get(key: string): unknown;
  set(key: string, value: unknown): unknown;
  has(key: string): boolean;
  events: { emit(event: string, ...args: unknown[]): boolean };
}

/** A game's store keys with their defaults, and whether its `addScore` floors at 0. */
export interface StoreProfile {
  defaults: Readonly<Record<string, number>>;
  scoreFloor: boolean;
}

/** Emitted on the registry's emitter when a stored value fails its check or a sum is not finite. */
export const TAMPER_EVENT = 'tamper-detected';

/** Prefix of the store's own registry entries; never the plain key, whose "changedata-<key>" belongs to us. */
const ENTRY_PREFIX = 'dataStore.';

const HP_MAX = 3;
const QUIZ_COUNT_MAX = 6;

interface SealedValue {
  readonly value: number;
  readonly check: number;
}

function clamp(n: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, n));
}

/**
 * The numbers a play is about, kept in the game registry in a sealed form (value plus a checksum
 * keyed by a per-store salt), announcing every change as "changedata-<key>" with
 * (store, new value, change) after storing it.
 */
export class GameDataStore {
  readonly #registry: RegistryLike;
  readonly #profile: StoreProfile;
  readonly #salt: number;

  constructor(registry: RegistryLike, profile: StoreProfile, random: RandomSource = Math.random) {
    this.#registry = registry;
    this.#profile = profile;
    this.#salt = Math.floor(random() * 0x100000000) >>> 0;
  }

  /** Gives every key without a stored value its default. */
  init(): void {
    for (const key of this.keys()) {
      if (this.#registry.get(ENTRY_PREFIX + key) === undefined) {
        this.#store(key, this.#default(key));
      }
    }
  }

  /** The current value; the default when none is stored; undefined for a key outside the store. */
  get(key: string): number | undefined {
    if (!this.#owns(key)) return undefined;
    const entry = this.#registry.get(ENTRY_PREFIX + key);
    if (entry === undefined) return this.#default(key);
    if (!this.#isSound(key, entry)) {
      this.#refuse(key);
      return this.#default(key);
    }
    return (entry as SealedValue).value;
  }

  /** Stores `value` as given, then announces it with `delta`. A non-finite value is refused. */
  set(key: string, value: number, delta: number): void {
    if (!this.#owns(key)) return;
    if (typeof value !== 'number' || !Number.isFinite(value)) {
      this.#refuse(key);
      return;
    }
    this.#store(key, value);
    this.#registry.events.emit(`changedata-${key}`, this, value, delta);
  }

  add(key: string, n: number): void {
    const old = this.get(key);
    if (old === undefined) return;
    this.set(key, old + n, n);
  }

  /** Lives stay within 0..3; reports the change actually made. */
  addHp(n: number): void {
    this.#addClamped('hp', n, HP_MAX);
  }

  /** Never below 0; reports the change asked for, even where the floor cut it. */
  addPoint(n: number): void {
    this.#addFloored('point', n);
  }

  addSpeed(n: number): void {
    this.add('speed', n);
  }

  /** Floors at 0 in games whose profile says so (Quiz); unlimited otherwise (Sort). */
  addScore(n: number): void {
    if (this.#profile.scoreFloor) {
      this.#addFloored('score', n);
    } else {
      this.add('score', n);
    }
  }

  addMoney(n: number): void {
    this.add('money', n);
  }

  /** Questions answered stay within 0..6; reports the change actually made. */
  addQuizCount(n: number): void {
    this.#addClamped('quizCount', n, QUIZ_COUNT_MAX);
  }

  /** Every key back to its default, silently: boards keep their text until the next change. */
  reset(): void {
    for (const key of this.keys()) {
      this.#store(key, this.#default(key));
    }
  }

  /** The store's keys, in the profile's order. */
  keys(): string[] {
    return Object.keys(this.#profile.defaults);
  }

  #addClamped(key: string, n: number, max: number): void {
    const old = this.get(key);
    if (old === undefined) return;
    const next = clamp(old + n, 0, max);
    this.set(key, next, next - old);
  }

  #addFloored(key: string, n: number): void {
    const old = this.get(key);
    if (old === undefined) return;
    this.set(key, Math.max(0, old + n), n);
  }

  #owns(key: string): boolean {
    return Object.prototype.hasOwnProperty.call(this.#profile.defaults, key);
  }

  #default(key: string): number {
    return this.#profile.defaults[key] as number;
  }

  #store(key: string, value: number): void {
    const sealed: SealedValue = Object.freeze({ value, check: this.#checksum(key, value) });
    this.#registry.set(ENTRY_PREFIX + key, sealed);
  }

  #isSound(key: string, entry: unknown): boolean {
    if (typeof entry !== 'object' || entry === null) return false;
    const { value, check } = entry as Partial<SealedValue>;
    return typeof value === 'number' && Number.isFinite(value) && check === this.#checksum(key, value);
  }

  /** Puts the key back to its default and reports the refusal; no change event. */
  #refuse(key: string): void {
    this.#store(key, this.#default(key));
    this.#registry.events.emit(TAMPER_EVENT, this, key);
  }

  /** FNV-1a over key and value, seeded with the salt, finished with a 32-bit avalanche mix. */
  #checksum(key: string, value: number): number {
    const text = `${key}\u0000${value}`;
    let h = (0x811c9dc5 ^ this.#salt) >>> 0;
    for (let i = 0; i < text.length; i++) {
      h ^= text.charCodeAt(i);
      h = Math.imul(h, 0x01000193);
    }
    h ^= this.#salt;
    h ^= h >>> 16;
    h = Math.imul(h, 0x85ebca6b);
    h ^= h >>> 13;
    h = Math.imul(h, 0xc2b2ae35);
    h ^= h >>> 16;
    return h >>> 0;
  }
}
