import type Phaser from 'phaser';
import { describe, expect, it } from 'vitest';
import { GameContext } from '../../src/framework/GameContext';
import { GameDataStore } from '../../src/framework/rules/GameDataStore';
import { GameStatus } from '../../src/framework/rules/GameStatus';
import { QuizManager } from '../../src/framework/rules/QuizManager';
import { questionSetOf } from '../../src/framework/rules/questions';
import { CATCH_STORE } from '../../src/games/catch/store';
import { SQUIRREL_STORE } from '../../src/games/squirrel/store';
import { makeRegistry } from './support';

/** Scenes as the context sees them: found by key, told apart by what they can do. */
const hud = { key: 'Hud', secondsLeft: () => 12 } as unknown as Phaser.Scene;
const main = { key: 'Main' } as unknown as Phaser.Scene;
const hasCountdown = (scene: Phaser.Scene): scene is Phaser.Scene & { secondsLeft(): number } =>
  'secondsLeft' in scene && typeof scene.secondsLeft === 'function';

function setUp() {
  const registry = makeRegistry();
  const scenes: Record<string, Phaser.Scene> = { Hud: hud, Main: main };
  const context = new GameContext(registry, { getScene: (key) => scenes[key] ?? null });
  const store = new GameDataStore(registry, CATCH_STORE);
  const status = new GameStatus(registry);
  const dealer = new QuizManager(questionSetOf('catch'));
  return { registry, context, store, status, dealer };
}

describe('GameContext', () => {
  it('keeps the shared parts under the registry keys that tools and tests read', () => {
    const { registry, context, store, status, dealer } = setUp();
    context.install({ status, store, dealer });
    context.setEntryLink('');

    expect([registry.get('data'), registry.get('state'), registry.get('quizManager'), registry.get('entry-link')]).toEqual([
      store,
      status,
      dealer,
      '',
    ]);
    expect([context.store, context.storeOf(CATCH_STORE), context.status, context.dealer, context.entryLink]).toEqual([
      store,
      store,
      status,
      dealer,
      '',
    ]);
  });

  it('reads the registry afresh, so a dealer put there later is the one used', () => {
    const { registry, context, store, status, dealer } = setUp();
    context.install({ status, store, dealer });
    const stand = { getNext: () => dealer.getNext() };
    registry.set('quizManager', stand);
    expect(context.dealer).toBe(stand);
  });

  it.each<[string, (registry: Phaser.Data.DataManager) => void, (context: GameContext) => unknown]>([
    ['no store before "Preload"', () => {}, (c) => c.store],
    ['a store entry that is no store', (r) => r.set('data', { get: () => 0 }), (c) => c.store],
    ['a dealer that cannot deal', (r) => r.set('quizManager', { next: () => undefined }), (c) => c.dealer],
    ['a status that is a plain text', (r) => r.set('state', 'boot'), (c) => c.status],
    ['an entry link that is no text', (r) => r.set('entry-link', 0), (c) => c.entryLink],
  ])('refuses %s with an error naming the entry', (_name, put, read) => {
    const { registry, context } = setUp();
    put(registry);
    expect(() => read(context)).toThrow(/registry entry "(data|quizManager|state|entry-link)"/);
  });

  it("hands out the store with a game's keys only to that game", () => {
    const { context, store, status, dealer } = setUp();
    context.install({ status, store, dealer });
    expect(() => context.storeOf(SQUIRREL_STORE)).toThrow(/other keys/);
  });

  it('hands over another scene only as what the caller needs', () => {
    const { context } = setUp();
    expect(context.scene('Hud', hasCountdown).secondsLeft()).toBe(12);
    expect(() => context.scene('Main', hasCountdown)).toThrow(/"Main"/);
    expect(() => context.scene('Result', hasCountdown)).toThrow(/"Result"/);
  });
});
