import { describe, expect, it } from 'vitest';
import { FocusRing, type RingScreen } from '../../src/framework/keys/FocusRing';
import { gridNeighbour } from '../../src/games/flip/deck';

/** A target with switches for the two things the ring asks of it. */
interface Fake {
  readonly name: string;
  present: boolean;
  focusable: boolean;
}

const fake = (name: string, focusable = true): Fake => ({ name, present: true, focusable });
const screen = (owner: string, targets: Fake[], autofocus = false): RingScreen<Fake> => ({ owner, targets, autofocus });

function ring() {
  const changes: Array<[string | undefined, string | undefined]> = [];
  const r = new FocusRing<Fake>(
    { present: (t) => t.present, focusable: (t) => t.focusable },
    (from, to) => changes.push([from?.name, to?.name]),
  );
  return { r, changes };
}

describe('Tab and Shift+Tab', () => {
  // One play screen under a display: fragments a, b (c takes no press now), then the home button.
  const walk = (directions: Array<1 | -1>) => {
    const a = fake('a');
    const b = fake('b');
    const c = fake('c', false);
    const home = fake('home');
    const screens = [screen('Main', [a, b, c]), screen('Hud', [home])];
    const { r } = ring();
    return directions.map((d) => r.move(screens, d)?.name);
  };

  it.each([
    ['Tab from nothing starts at the first, walks over what takes no press and wraps', [1, 1, 1, 1], ['a', 'b', 'home', 'a']],
    ['Shift+Tab from nothing starts at the last', [-1, -1, -1], ['home', 'b', 'a']],
    ['Shift+Tab from the first wraps to the last', [1, -1], ['a', 'home']],
  ] as const)('%s', (_why, directions, expected) => {
    expect(walk([...directions])).toEqual(expected);
  });

  it('stays put where nothing takes a press, and reports each change once', () => {
    const only = fake('only');
    const off = fake('off', false);
    const { r, changes } = ring();
    expect(r.move([screen('Menu', [off])], 1)).toBeUndefined();
    r.move([screen('Menu', [only, off])], 1);
    r.move([screen('Menu', [only, off])], 1);
    expect(changes).toEqual([[undefined, 'only']]);
  });
});

describe('when the screens change', () => {
  it('a screen that gives its only way on takes the focus at once, the top one first', () => {
    const { r } = ring();
    const start = fake('開始遊戲');
    r.refresh([screen('Main', [fake('card')]), screen('Hud', [fake('home')])]);
    expect(r.current).toBeUndefined();
    r.refresh([screen('Menu', [start], true)]);
    expect(r.current?.name).toBe('開始遊戲');
    const confirm = fake('確定');
    const { r: r2 } = ring();
    r2.refresh([screen('Hud', [fake('home')], true), screen('Quiz', [confirm], true)]);
    expect(r2.current?.name).toBe('確定');
  });

  it('a focused target that goes away hands on to the next of its own screen, never to another screen', () => {
    const [a, b, c] = [fake('a'), fake('b'), fake('c')];
    const home = fake('home');
    const { r } = ring();
    const screens = () => [screen('Main', [a, b, c].filter((t) => t.present)), screen('Hud', [home])];
    r.move(screens(), 1);
    r.move(screens(), 1);
    expect(r.current?.name).toBe('b');
    b.present = false;
    r.refresh(screens());
    expect(r.current?.name).toBe('c');
    // The last of its screen wraps round to the first of the same screen.
    c.present = false;
    r.refresh(screens());
    expect(r.current?.name).toBe('a');
    a.present = false;
    r.refresh(screens());
    expect(r.current).toBeUndefined();
  });

  it('a paused screen takes its focus with it; nothing comes back by itself', () => {
    const home = fake('home');
    const { r } = ring();
    r.move([screen('Hud', [home])], 1);
    r.refresh([screen('Quiz', [fake('row')])]);
    expect(r.current).toBeUndefined();
    r.refresh([screen('Hud', [home])]);
    expect(r.current).toBeUndefined();
  });

  it('keeps a focused button that takes no press for a moment, unless its screen offers another', () => {
    const summon = fake('summon');
    const book = fake('book', false);
    const { r } = ring();
    const hall = () => screen('Main', [summon, book], true);
    r.refresh([hall()]);
    summon.focusable = false; // spinning
    r.refresh([hall()]);
    expect(r.current?.name).toBe('summon');
    book.focusable = true; // the coins ran out
    r.refresh([hall()]);
    expect(r.current?.name).toBe('book');
  });
});

describe('arrow keys over the Flip grid (2 columns, 8 cards)', () => {
  const matched = new Set([2, 4]);
  const usable = (i: number) => !matched.has(i);
  it.each([
    // Paired cards on every straight way out of card 4 still leave card 7 within reach.
    [4, 0, 1, [2, 3, 5, 6], 7],
    [4, 1, 0, [2, 3, 5, 6], 7],
    [4, 0, -1, [0, 1, 2, 3, 5, 6], undefined],
  ])('from %i by (%i, %i) with %j paired to %s', (from, dx, dy, paired, to) => {
    expect(gridNeighbour(from, 8, 2, dx, dy, (i) => !paired.includes(i))).toBe(to);
  });

  it.each([
    [0, 1, 0, 1],
    [1, -1, 0, 0],
    [0, -1, 0, undefined], // the left edge
    [1, 1, 0, undefined], // the right edge: no wrapping
    [0, 0, 1, 6], // over the two paired cards below
    [7, 0, 1, undefined], // the bottom edge
    [6, 0, -1, 0],
    [3, 0, -1, 1],
  ])('from %i by (%i, %i) to %s', (from, dx, dy, to) => {
    expect(gridNeighbour(from, 8, 2, dx, dy, usable)).toBe(to);
  });
});
