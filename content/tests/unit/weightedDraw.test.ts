import { describe, expect, it } from 'vitest';
import { drawWeighted } from '../../src/framework/rules/weightedDraw';
import { randomInt } from '../../src/framework/rules/random';
import { scripted, seeded } from './support';

const DROPS = [
  { frame: 'obj_1', weight: 1 },
  { frame: 'obj_2', weight: 1 },
  { frame: 'obj_3', weight: 1 },
  { frame: 'obj_4', weight: 2 },
];

describe('drawWeighted', () => {
  it.each([
    // r = random × 5; the first entry at which the running r reaches 0 or less.
    [0, 'obj_1'],
    [0.2, 'obj_1'],
    [0.2001, 'obj_2'],
    [0.4, 'obj_2'],
    [0.6, 'obj_3'],
    [0.6001, 'obj_4'],
    [0.9999999, 'obj_4'],
  ])('random %f draws %s', (r, frame) => {
    expect(drawWeighted(DROPS, scripted(r)).frame).toBe(frame);
  });

  it('draws in proportion to the weights', () => {
    const random = seeded(3);
    const counts: Record<string, number> = {};
    const runs = 50000;
    for (let i = 0; i < runs; i++) {
      const { frame } = drawWeighted(DROPS, random);
      counts[frame] = (counts[frame] ?? 0) + 1;
    }
    for (const { frame, weight } of DROPS) {
      expect(Math.abs((counts[frame] ?? 0) / runs - weight / 5)).toBeLessThan(0.01);
    }
  });

  it('never draws an entry of weight 0', () => {
    const table = [{ weight: 0, name: 'none' }, { weight: 1, name: 'one' }];
    expect(drawWeighted(table, scripted(0)).name).toBe('one');
  });
});

describe('randomInt', () => {
  it.each([
    [0, 200],
    [0.5, 250],
    [0.9999999, 300],
  ])('random %f gives %i from 200..300', (r, expected) => {
    expect(randomInt(200, 300, scripted(r))).toBe(expected);
  });
});
