import { describe, expect, it } from 'vitest';
import { QuizManager } from '../../src/framework/rules/QuizManager';
import { shuffleInPlace } from '../../src/framework/rules/shuffle';
import { scripted, seeded } from './support';

const SET = Array.from({ length: 20 }, (_, i) => ({ id: i + 1 }));

describe('shuffleInPlace', () => {
  it.each([
    // Always j = 0: each element in turn swaps with the first, from the end.
    ['always the lowest pick', [0, 0, 0], ['b', 'c', 'd', 'a']],
    // Always j = k: nothing moves.
    ['always the highest pick', [0.99, 0.99, 0.99], ['a', 'b', 'c', 'd']],
    // k = 3 picks 1 (a d c b), k = 2 picks 2 (no move), k = 1 picks 0 (d a c b).
    ['mixed picks', [0.3, 0.7, 0.1], ['d', 'a', 'c', 'b']],
  ])('walks from the end: %s', (_name, draws, expected) => {
    expect(shuffleInPlace(['a', 'b', 'c', 'd'], scripted(...draws))).toEqual(expected);
  });

  it('gives every order of three about equally often', () => {
    const random = seeded(7);
    const counts = new Map<string, number>();
    const runs = 60000;
    for (let i = 0; i < runs; i++) {
      const order = shuffleInPlace([1, 2, 3], random).join('');
      counts.set(order, (counts.get(order) ?? 0) + 1);
    }
    expect(counts.size).toBe(6);
    for (const count of counts.values()) {
      expect(Math.abs(count - runs / 6)).toBeLessThan(runs / 6 / 20);
    }
  });
});

describe('QuizManager', () => {
  it.each([1, 2, 3, 4, 5])('deals all 20 once per round, for several rounds (seed %i)', (seed) => {
    const given = [...SET];
    const dealer = new QuizManager(given, seeded(seed));
    for (let round = 0; round < 3; round++) {
      const ids = Array.from({ length: 20 }, () => dealer.getNext().id);
      expect(new Set(ids).size).toBe(20);
    }
    expect(given).toEqual(SET);
  });

  it('starts each new round by reshuffling the previous order, not the list as given', () => {
    const dealer = new QuizManager(SET, seeded(11));
    const twin = seeded(11);
    const first = shuffleInPlace([...SET], twin);
    const second = shuffleInPlace([...first], twin);
    const other = seeded(11);
    shuffleInPlace([...SET], other);
    const secondFromGiven = shuffleInPlace([...SET], other);
    // Same draws, different starting lists: the two readings of "reshuffle" part ways here.
    expect(second).not.toEqual(secondFromGiven);

    const dealt = Array.from({ length: 40 }, () => dealer.getNext());

    expect(dealt.slice(0, 20)).toEqual(first);
    expect(dealt.slice(20)).toEqual(second);
  });
});
