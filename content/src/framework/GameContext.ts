import type Phaser from 'phaser';
import type { KeyFocus } from './keys/KeyFocus';
import { RegistryKey } from './RegistryKeys';
import type { SceneKeyName } from './SceneKeys';
import { GameDataStore, type RegistryLike, type StoreKeys } from './rules/GameDataStore';
import { GameStatus } from './rules/GameStatus';
import type { Question } from './rules/questions';

/** What the question scenes need of the dealer: the next question. */
export interface QuestionDealer {
  getNext(): Question;
}

/** How the context finds a scene: the game's scene manager. */
export interface SceneLookup {
  getScene(key: string): Phaser.Scene | null;
}

/** What "Preload" makes once per page and puts in the registry. */
export interface SharedParts {
  readonly status: GameStatus;
  readonly store: GameDataStore;
  readonly dealer: QuestionDealer;
}

/**
 * The one way a scene reaches what the game's scenes share: the data store, the question
 * dealer, the status record, the page's entry link and the other scenes. The entries stay in
 * the game registry under the keys tools and tests read; every read checks what it finds.
 */
export class GameContext {
  constructor(
    private readonly registry: Phaser.Data.DataManager,
    private readonly scenes: SceneLookup,
    private readonly keyFocus?: KeyFocus,
  ) {}

  /** The keyboard's focus, to which each screen declares what Tab reaches and its own keys. */
  get keys(): KeyFocus {
    if (!this.keyFocus) throw new Error('this game has no keyboard focus');
    return this.keyFocus;
  }

  /** The registry's emitter, on which the store and the status announce their changes. */
  get events(): Phaser.Events.EventEmitter {
    return this.registry.events;
  }

  /** The registry itself, for a game's own entries kept by a class of their own. */
  get entries(): RegistryLike {
    return this.registry;
  }

  /** Done by "Preload": the shared parts under their registry keys, for the life of the page. */
  install({ status, store, dealer }: SharedParts): void {
    this.registry.set(RegistryKey.state, status);
    this.registry.set(RegistryKey.data, store);
    this.registry.set(RegistryKey.quizManager, dealer);
  }

  setEntryLink(link: string): void {
    this.registry.set(RegistryKey.entryLink, link);
  }

  /** The page's `data-entry`. */
  get entryLink(): string {
    return this.read(RegistryKey.entryLink, (value) => typeof value === 'string');
  }

  /** The store as the framework knows it: every game keeps its score in `point`. */
  get store(): GameDataStore<'point'> {
    const store = this.read(RegistryKey.data, isStore);
    if (!store.holds('point')) throw new Error('the game data store has no "point"');
    return store;
  }

  /** The store with the keys the game declared in `keys`, which it must have been made from. */
  storeOf<K extends string>(keys: StoreKeys<K>): GameDataStore<K> {
    const store = this.read(RegistryKey.data, isStore);
    if (!store.isMadeFrom(keys)) throw new Error('the game data store was made from other keys');
    return store;
  }

  get dealer(): QuestionDealer {
    return this.read(RegistryKey.quizManager, isDealer);
  }

  get status(): GameStatus {
    return this.read(RegistryKey.state, (value) => value instanceof GameStatus);
  }

  /** Another scene of the game, as the caller means to use it. */
  scene<T extends Phaser.Scene>(key: SceneKeyName, is: (scene: Phaser.Scene) => scene is T): T {
    const scene = this.scenes.getScene(key);
    if (!scene || !is(scene)) throw new Error(`the scene "${key}" is not what its caller needs`);
    return scene;
  }

  private read<T>(key: string, is: (value: unknown) => value is T): T {
    const value: unknown = this.registry.get(key);
    if (!is(value)) throw new Error(`the registry entry "${key}" is missing or of another kind`);
    return value;
  }
}

function isStore(value: unknown): value is GameDataStore {
  return value instanceof GameDataStore;
}

function isDealer(value: unknown): value is QuestionDealer {
  return typeof value === 'object' && value !== null && 'getNext' in value && typeof value.getNext === 'function';
}
