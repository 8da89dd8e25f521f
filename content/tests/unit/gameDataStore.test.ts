import { describe, expect, it } from 'vitest';
import { GameDataStore, type StoreKeys } from '../../src/framework/rules/GameDataStore';
import { CATCH_STORE as CATCH } from '../../src/games/catch/store';
import { FLIP_STORE } from '../../src/games/flip/store';
import { QUIZ_STORE as QUIZ } from '../../src/games/quiz/store';
import { SORT_STORE as SORT } from '../../src/games/sort/store';
import { SQUIRREL_STORE } from '../../src/games/squirrel/store';
import { makeRegistry, seeded } from './support';

interface Heard {
  event: string;
  value: unknown;
  delta: unknown;
  argCount: number;
  readBack: number | undefined;
}

/** A store over a real registry, recording every change event (and every tamper report) it raises. */
function setUp<K extends string>(keys: StoreKeys<K>, seed = 1) {
  const registry = makeRegistry();
  const store = new GameDataStore(registry, keys, seeded(seed));
  store.init();
  const heard: Heard[] = [];
  const tampered: unknown[][] = [];
  const loose: GameDataStore = store;
  for (const key of new Set([...Object.keys(keys), 'hp', 'lives'])) {
    const event = `changedata-${key}`;
    registry.events.on(event, (...args: unknown[]) => {
      expect(args[0]).toBe(store);
      // A listener must already read the new value.
      heard.push({ event, value: args[1], delta: args[2], argCount: args.length, readBack: loose.get(key) });
    });
  }
  registry.events.on('tamper-detected', (...args: unknown[]) => tampered.push(args));
  return { registry, store, heard, tampered };
}

/** Every key some game declares, so that each named operation may be called in the table. */
type Op = (store: GameDataStore<'hp' | 'point' | 'speed' | 'score' | 'money' | 'quizCount'>) => void;

describe('GameDataStore changes, within the limits each game declares', () => {
  const cases: Array<[string, StoreKeys<string>, string, number, Op, number, number]> = [
    // name, the game's keys, key, start, operation, stored, reported change
    ['lives at the top report no change', CATCH, 'hp', 3, (s) => s.addHp(1), 3, 0],
    ['lives down to zero', CATCH, 'hp', 1, (s) => s.addHp(-1), 0, -1],
    ['lives report only the change made', CATCH, 'hp', 2, (s) => s.addHp(-5), 0, -2],
    ['Squirrel lives stop at 3 too', SQUIRREL_STORE, 'hp', 2, (s) => s.addHp(4), 3, 1],
    ['the score floors at 0 and reports the ask', CATCH, 'point', 0, (s) => s.addPoint(-1), 0, -1],
    ['the floor cuts a bigger loss', CATCH, 'point', 4, (s) => s.addPoint(-5), 0, -5],
    ['the score has no upper limit', CATCH, 'point', 995, (s) => s.addPoint(50), 1045, 50],
    ['Flip score floors at 0 too', FLIP_STORE, 'point', 3, (s) => s.addPoint(-50), 0, -50],
    ['speed is unlimited', CATCH, 'speed', 2, (s) => s.addSpeed(-5), -3, -5],
    ['add ignores the limits', CATCH, 'hp', 3, (s) => s.add('hp', 2), 5, 2],
    ['set emits even when the value is unchanged', CATCH, 'point', 7, (s) => s.set('point', 7, 0), 7, 0],
    ['set stores without clamping', CATCH, 'hp', 3, (s) => s.set('hp', 9, 6), 9, 6],
    ['Sort score goes below 0', SORT, 'score', 3, (s) => s.addScore(-10), -7, -10],
    ['Sort money', SORT, 'money', 0, (s) => s.addMoney(-4), -4, -4],
    ['Quiz score floors at 0', QUIZ, 'score', 3, (s) => s.addScore(-10), 0, -10],
    ['Quiz trials stop at 6', QUIZ, 'quizCount', 6, (s) => s.addQuizCount(1), 6, 0],
    ['Quiz trials stop at 0', QUIZ, 'quizCount', 1, (s) => s.addQuizCount(-3), 0, -1],
  ];

  it.each(cases)('%s', (_name, keys, key, start, op, stored, change) => {
    const { store, heard } = setUp(keys);
    store.set(key, start, 0);
    heard.length = 0;

    op(store);

    expect(store.get(key)).toBe(stored);
    // Exactly one event: the registry's own "changedata-<entry>" must not reach store listeners.
    expect(heard).toEqual([{ event: `changedata-${key}`, value: stored, delta: change, argCount: 3, readBack: stored }]);
  });
});

describe('GameDataStore defaults and reset', () => {
  it('reset brings back every default without announcing it', () => {
    const { store, heard } = setUp(CATCH);
    store.addWithin('hp', -2);
    store.addWithin('point', 120);
    store.addWithin('speed', 6);
    heard.length = 0;

    store.reset();

    expect([store.get('hp'), store.get('point'), store.get('speed')]).toEqual([3, 0, 0]);
    expect(heard).toEqual([]);
  });

  it('a key the game did not declare is a type error, and at run time reads as nothing and is ignored', () => {
    const { store, heard, registry } = setUp(SORT);
    // @ts-expect-error The Sort game has no lives.
    store.addWithin('hp', 1);
    // @ts-expect-error Nor an operation on them.
    store.addHp(1);
    // @ts-expect-error Nor a count of trials.
    store.addQuizCount(1);
    // @ts-expect-error Nor any game a key of this name.
    store.add('lives', 1);
    // @ts-expect-error Nor any game a key of this name.
    store.set('lives', 4, 4);

    // @ts-expect-error The Sort game has no lives.
    expect(store.get('hp')).toBeUndefined();
    // @ts-expect-error Nor any game a key of this name.
    expect(store.get('lives')).toBeUndefined();
    expect(heard).toEqual([]);
    expect(Object.keys(registry.getAll()).length).toBe(3);
  });

  it('knows whether it was made from a game\'s keys and whether it holds a key', () => {
    const { store } = setUp(SQUIRREL_STORE);
    expect(store.isMadeFrom(SQUIRREL_STORE)).toBe(true);
    // The same keys declared apart are another game's.
    expect(store.isMadeFrom(CATCH)).toBe(false);
    expect([store.holds('hp'), store.holds('money')]).toEqual([true, false]);
  });
});

describe('GameDataStore tamper evidence', () => {
  const tamperings: Array<[string, (registry: ReturnType<typeof makeRegistry>, store: GameDataStore) => void]> = [
    ['a plain number written over the entry', (registry) => {
      for (const k of Object.keys(registry.getAll())) registry.set(k, 999);
    }],
    ['a sealed value with a forged value', (registry) => {
      for (const [k, v] of Object.entries(registry.getAll())) registry.set(k, { ...(v as object), value: 999 });
    }],
    ['a sealed value from another store', (registry) => {
      const other = makeRegistry();
      const otherStore = new GameDataStore(other, QUIZ, seeded(99));
      otherStore.set('point', 999, 0);
      otherStore.set('score', 999, 0);
      otherStore.set('quizCount', 999, 0);
      for (const [k, v] of Object.entries(other.getAll())) registry.set(k, v);
    }],
  ];

  it.each(tamperings)('%s reads as the default and is reset', (_name, tamper) => {
    const { registry, store, heard, tampered } = setUp(QUIZ);
    store.addWithin('point', 40);
    heard.length = 0;

    tamper(registry, store);

    expect(store.get('point')).toBe(0);
    expect(tampered.length).toBe(1);
    expect(tampered[0]?.[1]).toBe('point');
    // Reset for good: a second read is clean.
    expect(store.get('point')).toBe(0);
    expect(tampered.length).toBe(1);
    expect(heard).toEqual([]);
  });

  it('moving one key\'s sealed value to another key fails its check', () => {
    const { registry, store, tampered } = setUp(QUIZ);
    store.addWithin('quizCount', 5);
    const entries = Object.entries(registry.getAll());
    const countEntry = entries.find(([, v]) => (v as { value: number }).value === 5);
    const pointKey = entries.find(([k]) => k !== countEntry?.[0] && k.endsWith('point'))?.[0];
    expect(countEntry && pointKey).toBeTruthy();
    registry.set(pointKey as string, countEntry?.[1]);

    expect(store.get('point')).toBe(0);
    expect(tampered.length).toBe(1);
  });

  it.each([
    ['add', (s: GameDataStore) => s.add('speed', Number.NaN), 'speed', 0],
    ['addWithin a floor', (s: GameDataStore) => s.addPoint(Number.POSITIVE_INFINITY), 'point', 0],
    ['addWithin both limits', (s: GameDataStore) => s.addHp(Number.NaN), 'hp', 3],
  ] as const)('%s with a sum that is not finite is refused without a change event', (_name, op, key, expected) => {
    const { store, heard, tampered } = setUp(CATCH);
    store.set('speed', 6, 6);
    store.set('point', 12, 12);
    store.set('hp', 1, -2);
    heard.length = 0;

    op(store);

    expect(store.get(key)).toBe(expected);
    expect(heard).toEqual([]);
    expect(tampered.length).toBe(1);
  });
});

describe('every game declares the keys, defaults, limits and reported changes of the data-store table', () => {
  type AnyKey = 'hp' | 'point' | 'speed' | 'score' | 'money' | 'quizCount';
  /** A key as the table gives it: its default, what its operation keeps it within, and whether
   * the change it reports is the one made or the one asked for. */
  interface Row {
    default: number;
    min?: number;
    max?: number;
    reports: 'made' | 'asked';
  }
  const lives: Row = { default: 3, min: 0, max: 3, reports: 'made' };
  const floored: Row = { default: 0, min: 0, reports: 'asked' };
  const unlimited: Row = { default: 0, reports: 'asked' };
  const trials: Row = { default: 0, min: 0, max: 6, reports: 'made' };
  const games: Array<[string, StoreKeys<string>, Partial<Record<AnyKey, Row>>]> = [
    ['Catch', CATCH, { hp: lives, point: floored, speed: unlimited }],
    ['Flip', FLIP_STORE, { hp: lives, point: floored, speed: unlimited }],
    ['Squirrel', SQUIRREL_STORE, { hp: lives, point: floored, speed: unlimited }],
    ['Sort', SORT, { score: unlimited, money: unlimited, point: floored }],
    ['Quiz', QUIZ, { point: floored, score: floored, quizCount: trials }],
  ];
  // Each key's own operation, as the games call it.
  const operation: Record<AnyKey, (store: GameDataStore<AnyKey>, n: number) => void> = {
    hp: (s, n) => s.addHp(n),
    point: (s, n) => s.addPoint(n),
    speed: (s, n) => s.addSpeed(n),
    score: (s, n) => s.addScore(n),
    money: (s, n) => s.addMoney(n),
    quizCount: (s, n) => s.addQuizCount(n),
  };

  it.each(games)('%s', (_game, keys, table) => {
    const { store: declared, heard } = setUp(keys);
    const store = declared as unknown as GameDataStore<AnyKey>;
    expect(Object.keys(keys).sort()).toEqual(Object.keys(table).sort());
    for (const [key, row] of Object.entries(table) as Array<[AnyKey, Row]>) {
      expect(store.get(key)).toBe(row.default);
      // Far past either limit, up then down: kept within them, and the change reported as declared.
      for (const n of [1000, -5000]) {
        const old = store.get(key);
        heard.length = 0;
        operation[key](store, n);
        const kept = Math.min(row.max ?? Infinity, Math.max(row.min ?? -Infinity, old + n));
        const change = row.reports === 'made' ? kept - old : n;
        expect(store.get(key), `${key} ${n}`).toBe(kept);
        expect(heard, `${key} ${n}`).toEqual([
          { event: `changedata-${key}`, value: kept, delta: change, argCount: 3, readBack: kept },
        ]);
      }
    }
    heard.length = 0;
    store.reset();
    for (const [key, row] of Object.entries(table) as Array<[AnyKey, Row]>) expect(store.get(key)).toBe(row.default);
    expect(heard).toEqual([]);
  });
});
