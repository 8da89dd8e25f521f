import { describe, expect, it } from 'vitest';
import { GameDataStore, type StoreProfile } from '../../src/framework/rules/GameDataStore';
import { makeRegistry, seeded } from './support';

const CATCH: StoreProfile = { defaults: { hp: 3, point: 0, speed: 0 }, scoreFloor: false };
const SORT: StoreProfile = { defaults: { score: 0, money: 0, point: 0 }, scoreFloor: false };
const QUIZ: StoreProfile = { defaults: { point: 0, score: 0, quizCount: 0 }, scoreFloor: true };

interface Heard {
  event: string;
  value: unknown;
  delta: unknown;
  argCount: number;
  readBack: number | undefined;
}

/** A store over a real registry, recording every change event (and every tamper report) it raises. */
function setUp(profile: StoreProfile, seed = 1) {
  const registry = makeRegistry();
  const store = new GameDataStore(registry, profile, seeded(seed));
  store.init();
  const heard: Heard[] = [];
  const tampered: unknown[][] = [];
  for (const key of new Set([...Object.keys(profile.defaults), 'hp', 'lives'])) {
    const event = `changedata-${key}`;
    registry.events.on(event, (...args: unknown[]) => {
      expect(args[0]).toBe(store);
      // A listener must already read the new value.
      heard.push({ event, value: args[1], delta: args[2], argCount: args.length, readBack: store.get(key) });
    });
  }
  registry.events.on('tamper-detected', (...args: unknown[]) => tampered.push(args));
  return { registry, store, heard, tampered };
}

type Op = (store: GameDataStore) => void;

describe('GameDataStore changes', () => {
  const cases: Array<[string, StoreProfile, string, number, Op, number, number]> = [
    // name, profile, key, start, operation, stored, reported change
    ['addHp at the top reports no change', CATCH, 'hp', 3, (s) => s.addHp(1), 3, 0],
    ['addHp to zero', CATCH, 'hp', 1, (s) => s.addHp(-1), 0, -1],
    ['addHp reports only the change made', CATCH, 'hp', 2, (s) => s.addHp(-5), 0, -2],
    ['addPoint floors at 0 and reports the ask', CATCH, 'point', 0, (s) => s.addPoint(-1), 0, -1],
    ['addPoint floor cuts a bigger loss', CATCH, 'point', 4, (s) => s.addPoint(-5), 0, -5],
    ['addPoint has no upper limit', CATCH, 'point', 995, (s) => s.addPoint(50), 1045, 50],
    ['addSpeed is unlimited', CATCH, 'speed', 2, (s) => s.addSpeed(-5), -3, -5],
    ['set emits even when the value is unchanged', CATCH, 'point', 7, (s) => s.set('point', 7, 0), 7, 0],
    ['set stores without clamping', CATCH, 'hp', 3, (s) => s.set('hp', 9, 6), 9, 6],
    ['Sort addScore goes below 0', SORT, 'score', 3, (s) => s.addScore(-10), -7, -10],
    ['Sort addMoney', SORT, 'money', 0, (s) => s.addMoney(-4), -4, -4],
    ['Quiz addScore floors at 0', QUIZ, 'score', 3, (s) => s.addScore(-10), 0, -10],
    ['Quiz addQuizCount at 6', QUIZ, 'quizCount', 6, (s) => s.addQuizCount(1), 6, 0],
    ['Quiz addQuizCount below 0', QUIZ, 'quizCount', 1, (s) => s.addQuizCount(-3), 0, -1],
  ];

  it.each(cases)('%s', (_name, profile, key, start, op, stored, change) => {
    const { store, heard } = setUp(profile);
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
    store.addHp(-2);
    store.addPoint(120);
    store.addSpeed(6);
    heard.length = 0;

    store.reset();

    expect([store.get('hp'), store.get('point'), store.get('speed')]).toEqual([3, 0, 0]);
    expect(heard).toEqual([]);
  });

  it('keys outside the profile give undefined and are ignored', () => {
    const { store, heard, registry } = setUp(SORT);
    store.addHp(1);
    store.add('lives', 1);
    store.set('lives', 4, 4);

    expect(store.get('hp')).toBeUndefined();
    expect(store.get('lives')).toBeUndefined();
    expect(heard).toEqual([]);
    expect(Object.keys(registry.getAll()).length).toBe(3);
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
    store.addPoint(40);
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
    store.addQuizCount(5);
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
    ['addPoint', (s: GameDataStore) => s.addPoint(Number.POSITIVE_INFINITY), 'point', 0],
    ['addHp', (s: GameDataStore) => s.addHp(Number.NaN), 'hp', 3],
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
