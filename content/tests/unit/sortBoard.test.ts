import { describe, expect, it } from 'vitest';
import { FRAGMENTS, POOL, findTarget, randomPlacement, wholeBetween } from '../../src/games/sort/board';
import { scripted, seeded } from './support';

// The two balls as the play scene places them: (180, 1100) and (540, 1100), 310 x 352.
const NATIONAL = { name: 'n', minX: 25, maxX: 335, minY: 924, maxY: 1276 };
const LOCAL = { name: 'l', minX: 385, maxX: 695, minY: 924, maxY: 1276 };
const BALLS = [NATIONAL, LOCAL];

describe('findTarget', () => {
  it.each([
    ['inside the national ball', 180, 1100, 'n'],
    ['inside the local ball', 540, 1100, 'l'],
    ['just inside the left edge', 25.01, 1100, 'n'],
    ['just inside the bottom edge', 690, 1275.99, 'l'],
    ['on the left edge', 25, 1100, undefined],
    ['on the right edge', 335, 1100, undefined],
    ['on the top edge', 180, 924, undefined],
    ['on the bottom edge', 540, 1276, undefined],
    ['between the balls', 360, 1100, undefined],
    ['above both balls', 180, 900, undefined],
  ])('%s (%d, %d)', (_what, x, y, expected) => {
    expect(findTarget(BALLS, x, y)?.name).toBe(expected);
  });

  it('tests the national ball first when the rectangles overlap', () => {
    const overlapping = { ...LOCAL, minX: 0 };
    expect(findTarget([NATIONAL, overlapping], 100, 1000)?.name).toBe('n');
  });
});

describe('random placement', () => {
  it('draws floor(r × (high − low + 1) + low)', () => {
    expect(wholeBetween(-30, 30, () => 0)).toBe(-30);
    expect(wholeBetween(-30, 30, () => 0.9999999)).toBe(30);
    expect(wholeBetween(-30, 30, () => 0.5)).toBe(0);
    // Half-pixel bounds (an odd picture width) still give whole numbers.
    expect(wholeBetween(160.5, 559.5, () => 0)).toBe(160);
    expect(wholeBetween(160.5, 559.5, () => 0.9999999)).toBe(560);
  });

  it('keeps a fragment 20 px inside the pool, at most 30 degrees off', () => {
    // 284 x 137, the widest caption's fragment; extremes of the source.
    const low = randomPlacement(POOL, 284, 137, scripted(0, 0, 0));
    expect(low).toEqual({ x: 162, y: 188, angle: -30 });
    const high = randomPlacement(POOL, 284, 137, scripted(0.9999999, 0.9999999, 0.9999999));
    expect(high).toEqual({ x: 558, y: 762, angle: 30 });
    // An odd size: centre from w/2 + 20 to 700 − w/2 (rounded outwards to whole pixels).
    const odd = randomPlacement(POOL, 313, 137, scripted(0, 0.9999999, 0.5));
    expect(odd).toEqual({ x: 176, y: 762, angle: 0 });
  });

  it('gives whole numbers within the bounds for every fragment size', () => {
    const random = seeded(9);
    for (const [w, h] of [[284, 137], [313, 137], [208, 149], [237, 127], [281, 134]] as const) {
      for (let i = 0; i < 500; i++) {
        const { x, y, angle } = randomPlacement(POOL, w, h, random);
        for (const v of [x, y, angle]) expect(Number.isInteger(v)).toBe(true);
        expect(x).toBeGreaterThanOrEqual(Math.floor(w / 2 + 20));
        expect(x).toBeLessThanOrEqual(Math.ceil(700 - w / 2));
        expect(y).toBeGreaterThanOrEqual(Math.floor(120 + h / 2));
        expect(y).toBeLessThanOrEqual(Math.ceil(830 - h / 2));
        expect(Math.abs(angle)).toBeLessThanOrEqual(30);
      }
    }
  });
});

describe('the board', () => {
  it('holds 9 national then 7 local fragments, never the caption-less item_n_5', () => {
    expect(FRAGMENTS).toHaveLength(16);
    expect(FRAGMENTS.filter((f) => f.kind === 'n')).toHaveLength(9);
    expect(FRAGMENTS.map((f) => f.key)).not.toContain('item_n_5');
    expect(FRAGMENTS.slice(0, 9).every((f) => f.kind === 'n' && f.key.startsWith('item_n_'))).toBe(true);
    expect(FRAGMENTS.slice(9).every((f) => f.kind === 'l' && f.key.startsWith('item_l_'))).toBe(true);
  });
});
