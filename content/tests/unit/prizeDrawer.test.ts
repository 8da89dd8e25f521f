import { describe, expect, it } from 'vitest';
import { GameDataStore } from '../../src/framework/rules/GameDataStore';
import { PrizeDrawer, pickByWholeWeight } from '../../src/games/quiz/PrizeDrawer';
import { PRIZES } from '../../src/games/quiz/prizes';
import { QUIZ_STORE } from '../../src/games/quiz/store';
import { makeRegistry, scripted, seeded } from './support';

function drawer(random: () => number, table = PRIZES) {
  const registry = makeRegistry();
  const store = new GameDataStore(registry, QUIZ_STORE);
  store.init();
  return { registry, store, drawer: new PrizeDrawer(registry, store, table, random) };
}

describe('pickByWholeWeight', () => {
  // r = 1 + floor(random × total); the first entry that brings r to 0 or below.
  const TABLE = [
    { name: 'two', weight: 2 },
    { name: 'none', weight: 0 },
    { name: 'three', weight: 3 },
  ];
  it.each([
    [0, 'two'], // r = 1
    [0.2, 'two'], // r = 2: 2 − 2 = 0 still takes the first
    [0.4, 'three'], // r = 3
    [0.9999999, 'three'], // r = 5
  ])('random %f draws %s', (random, name) => {
    expect(pickByWholeWeight(TABLE, scripted(random))?.name).toBe(name);
  });

  it.each([
    [0, 'prize_1'],
    [0.5, 'prize_4'],
    [0.9999999, 'prize_6'],
  ])('over the treasure table, random %f draws %s', (random, key) => {
    expect(pickByWholeWeight(PRIZES, scripted(random))?.key).toBe(key);
  });

  it('draws nothing from a table without weight', () => {
    expect(pickByWholeWeight([], scripted())).toBeUndefined();
    expect(pickByWholeWeight([{ weight: 0 }], scripted())).toBeUndefined();
  });

  it('gives every treasure about a sixth of the draws', () => {
    const random = seeded(11);
    const counts = new Map<string, number>();
    const runs = 60000;
    for (let i = 0; i < runs; i++) {
      const key = pickByWholeWeight(PRIZES, random)?.key as string;
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    for (const { key } of PRIZES) expect(Math.abs((counts.get(key) ?? 0) / runs - 1 / 6)).toBeLessThan(0.01);
  });
});

describe('PrizeDrawer.draw', () => {
  it('records every draw in order, repeats included, and adds each treasure’s points', () => {
    // prize_6, prize_2, prize_6: the table is never reduced.
    const { registry, store, drawer: d } = drawer(scripted(0.9, 0.2, 0.95));
    const scores = [d.draw(), d.draw(), d.draw()].map((p) => p?.score);
    expect(scores).toEqual([150, 110, 150]);
    expect(registry.get('drawPrizeList')).toEqual(['prize_6', 'prize_2', 'prize_6']);
    expect(registry.get('drawnNameList')).toEqual(['誠實松果', '國稅寶石', '誠實松果']);
    expect(store.get('score')).toBe(410);
  });

  it('returns the treasure’s key, name and points; the lists are absent before the first draw', () => {
    const { registry, drawer: d } = drawer(scripted(0));
    expect(registry.has('drawPrizeList')).toBe(false);
    expect(d.draw()).toEqual({ key: 'prize_1', name: '智慧發票菇', score: 100 });
  });

  it('from an empty table draws nothing and changes nothing', () => {
    const { registry, store, drawer: d } = drawer(scripted(), []);
    expect(d.draw()).toBeUndefined();
    expect(registry.has('drawPrizeList')).toBe(false);
    expect(store.get('score')).toBe(0);
  });
});
