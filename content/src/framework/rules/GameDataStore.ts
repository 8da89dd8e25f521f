import type { RandomSource } from './random';

/** The part of Phaser's game registry (a DataManager) the rules use. */
export interface RegistryLike {
  get(key: string): unknown;
  set(key: string, value: unknown): unknown;
  has(key: string): boolean;
  events: { emit(event: string, ...args: unknown[]): boolean };
}

/** One key of a game's store: its default and the limits that `addWithin` keeps it in. */
export interface StoreKey {
  readonly default: number;
  readonly min?: number;
  readonly max?: number;
  /**
   * The change that `addWithin` announces: the amount asked for (the default, so that a loss cut
   * by the floor is still reported whole), or the change actually made.
   */
  readonly reports?: 'asked' | 'made';
}

/** A game's store keys; the store walks them in this order. */
export type StoreKeys<K extends string> = { readonly [P in K]: StoreKey };

/** Emitted on the registry's emitter when a stored value fails its check or a sum is not finite. */
export const TAMPER_EVENT = 'tamper-detected';

/** Prefix of the store's own registry entries; never the plain key, whose "changedata-<key>" belongs to us. */
const ENTRY_PREFIX = 'dataStore.';
const CHANGE_PREFIX = 'changedata-';

interface SealedValue {
  readonly value: number;
  readonly check: number;
}

/**
 * The numbers a play is about, kept in the game registry in a sealed form (value plus a checksum
 * keyed by a per-store salt), announcing every change as "changedata-<key>" with
 * (store, new value, change) after storing it. Its keys and their limits are the game's: a key
 * the game did not declare is a type error, and at run time it reads as nothing and is ignored.
 */
export class GameDataStore<K extends string = string> {
  readonly #registry: RegistryLike;
  readonly #keys: StoreKeys<K>;
  readonly #salt: number;

  constructor(registry: RegistryLike, keys: StoreKeys<K>, random: RandomSource = Math.random) {
    this.#registry = registry;
    this.#keys = keys;
    this.#salt = Math.floor(random() * 0x100000000) >>> 0;
  }

  /** Whether this store was made from `keys`, and so holds exactly the keys they declare. */
  isMadeFrom<D extends string>(keys: StoreKeys<D>): this is GameDataStore<D> {
    return Object.is(this.#keys, keys);
  }

  /** Whether the store holds `key`. */
  holds<X extends string>(key: X): this is GameDataStore<K | X> {
    return isOwnKey(this.#keys, key);
  }

  /** Gives every key without a stored value its default. */
  init(): void {
    for (const key of ownKeys(this.#keys)) {
      if (this.#registry.get(ENTRY_PREFIX + key) === undefined) {
        this.#store(key, this.#rule(key).default);
      }
    }
  }

  /** The current value; the default when none is stored. */
  get(key: K): number;
  get(key: string): number | undefined {
    if (!isOwnKey(this.#keys, key)) return undefined;
    const entry = this.#registry.get(ENTRY_PREFIX + key);
    if (entry === undefined) return this.#rule(key).default;
    if (!this.#isSound(key, entry)) {
      this.#refuse(key);
      return this.#rule(key).default;
    }
    return entry.value;
  }

  /** The event on the registry's emitter that announces each change of `key`, with (store, new value, change). */
  changeEvent(key: K): string {
    return CHANGE_PREFIX + key;
  }

  /** Stores `value` as given, then announces it with `delta`. A non-finite value is refused. */
  set(key: K, value: number, delta: number): void {
    if (!isOwnKey(this.#keys, key)) return;
    if (typeof value !== 'number' || !Number.isFinite(value)) {
      this.#refuse(key);
      return;
    }
    this.#store(key, value);
    this.#registry.events.emit(this.changeEvent(key), this, value, delta);
  }

  /** Adds `n` without regard to the key's limits and reports `n`. */
  add(key: K, n: number): void {
    if (!isOwnKey(this.#keys, key)) return;
    this.set(key, this.get(key) + n, n);
  }

  /** Adds `n` within the key's declared limits and reports the change as the key declares. */
  addWithin(key: K, n: number): void {
    if (!isOwnKey(this.#keys, key)) return;
    const { min = -Infinity, max = Infinity, reports } = this.#rule(key);
    const old = this.get(key);
    const next = Math.min(max, Math.max(min, old + n));
    this.set(key, next, reports === 'made' ? next - old : n);
  }

  // The store's named operations, each over its key's declared limits; a store without that key
  // cannot be asked (a type error).

  /** Lives: kept within the game's limits; reports the change made. */
  addHp(this: GameDataStore<'hp'>, n: number): void {
    this.addWithin('hp', n);
  }

  /** The score shown on the Hud and the result (the Quiz game's coins). */
  addPoint(this: GameDataStore<'point'>, n: number): void {
    this.addWithin('point', n);
  }

  /** Play speed in pixels per step. */
  addSpeed(this: GameDataStore<'speed'>, n: number): void {
    this.addWithin('speed', n);
  }

  addScore(this: GameDataStore<'score'>, n: number): void {
    this.addWithin('score', n);
  }

  addMoney(this: GameDataStore<'money'>, n: number): void {
    this.addWithin('money', n);
  }

  /** Trials answered in the Quiz game. */
  addQuizCount(this: GameDataStore<'quizCount'>, n: number): void {
    this.addWithin('quizCount', n);
  }

  /** Every key back to its default, silently: boards keep their text until the next change. */
  reset(): void {
    for (const key of ownKeys(this.#keys)) this.#store(key, this.#rule(key).default);
  }

  #rule(key: K): StoreKey {
    return this.#keys[key];
  }

  #store(key: K, value: number): void {
    const sealed: SealedValue = Object.freeze({ value, check: this.#checksum(key, value) });
    this.#registry.set(ENTRY_PREFIX + key, sealed);
  }

  #isSound(key: K, entry: unknown): entry is SealedValue {
    if (typeof entry !== 'object' || entry === null || !('value' in entry) || !('check' in entry)) return false;
    const { value, check } = entry;
    return typeof value === 'number' && Number.isFinite(value) && check === this.#checksum(key, value);
  }

  /** Puts the key back to its default and reports the refusal; no change event. */
  #refuse(key: K): void {
    this.#store(key, this.#rule(key).default);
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

// Outside the class, so that a store with more keys still counts as one with fewer.
function isOwnKey<K extends string>(keys: StoreKeys<K>, key: string): key is K {
  return Object.prototype.hasOwnProperty.call(keys, key);
}

function ownKeys<K extends string>(keys: StoreKeys<K>): K[] {
  return Object.keys(keys).filter((key) => isOwnKey(keys, key));
}
