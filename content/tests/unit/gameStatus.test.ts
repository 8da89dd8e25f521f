import { describe, expect, it } from 'vitest';
import { GameStatus } from '../../src/framework/rules/GameStatus';
import { makeRegistry } from './support';

describe('GameStatus', () => {
  it('announces a change before and after storing it, and ignores a repeat', () => {
    const registry = makeRegistry();
    const status = new GameStatus(registry);
    status.init();
    const heard: Array<[string, unknown, string | undefined]> = [];
    for (const event of ['gamestate:before-change', 'gamestate:changed', 'gamestate:enter-onProgress']) {
      registry.events.on(event, (payload: unknown) => heard.push([event, payload, status.getStatus()]));
    }

    status.start();
    status.start();

    expect(heard).toEqual([
      ['gamestate:before-change', { prev: 'boot', next: 'onProgress' }, 'boot'],
      ['gamestate:changed', { prev: 'boot', next: 'onProgress' }, 'onProgress'],
      ['gamestate:enter-onProgress', { from: 'boot' }, 'onProgress'],
    ]);
    expect(status.is('onProgress')).toBe(true);
  });

  it('init keeps a status already stored', () => {
    const registry = makeRegistry();
    new GameStatus(registry).init('ready');
    const status = new GameStatus(registry);
    status.init();
    expect(status.getStatus()).toBe('ready');
  });
});
