import { describe, expect, it } from 'vitest';
import { SlowDown } from '../../src/games/squirrel/SlowDown';
import { SteerPresses } from '../../src/games/squirrel/SteerPresses';
import { TimedState } from '../../src/games/squirrel/TimedState';
import { ManualClock } from './support';

/** Records the tint after every change, as the sprite would show it. */
class TintLog {
  state: string | number = 0;
  tint: number | null = null;
  /** Every colour set, in order. */
  sets: number[] = [];
  set(colour: number) {
    this.tint = colour;
    this.sets.push(colour);
  }
  clear() {
    this.tint = null;
  }
}

const RED = 0xff0000;
const PURPLE = 0xad2f8c;
const YELLOW = 0xf5eb00;
const BLUE = 0x62c4db;

function setUp() {
  const clock = new ManualClock();
  const tint = new TintLog();
  const state = new TimedState(clock, tint, tint);
  /** The tint at each 100 ms blink step from now, sampled just after the step. */
  const tints = (steps: number) =>
    Array.from({ length: steps }, (_, i) => {
      if (i > 0) clock.advance(100);
      return tint.tint;
    });
  return { clock, tint, state, tints };
}

describe('the squirrel state rule', () => {
  it('hurt blinks red and untinted from the first step, and returns to normal after 500 ms', () => {
    const { clock, state, tints } = setUp();
    state.change('hurt', [RED], 500);
    expect(state.state).toBe('hurt');
    expect(state.stateToken).toBe(1);
    expect(tints(5)).toEqual([RED, null, RED, null, RED]);
    clock.advance(99);
    expect(state.state).toBe('hurt');
    clock.advance(1);
    expect(state.state).toBe('normal');
    expect(clock.pending).toBe(0);
  });

  it('invincible cycles its two colours without untinted steps', () => {
    const { clock, state, tints, tint } = setUp();
    state.change('invincible', [YELLOW, BLUE], 1500);
    expect(tints(6)).toEqual([YELLOW, BLUE, YELLOW, BLUE, YELLOW, BLUE]);
    clock.advance(1000);
    expect(state.state).toBe('normal');
    expect(tint.tint).toBeNull();
  });

  it('a newer state cuts the older one short: its blink stops and its return to normal is void', () => {
    const { clock, state, tint } = setUp();
    state.change('slow', [PURPLE], 3000);
    clock.advance(1200);
    state.change('hurt', [RED], 500);
    expect(state.stateToken).toBe(2);
    expect(tint.tint).toBe(RED);
    clock.advance(500);
    expect(state.state).toBe('normal');
    // The slow state's own end at 3000 ms finds a newer token and leaves the state alone.
    state.change('invincible', [YELLOW, BLUE], 1500);
    clock.advance(1300); // now at 3000 ms: the slow state's end is due and void
    expect(state.state).toBe('invincible');
    expect([YELLOW, BLUE]).toContain(tint.tint);
    clock.advance(200);
    expect(state.state).toBe('normal');
    expect(tint.tint).toBeNull();
    expect(clock.pending).toBe(0);
  });

  it('keeps every blink step on the state\'s own beat on a frame clock, and none outlasts the state', () => {
    // Steps run at the first frame end after they are due, as on a game's clock whose steps are a
    // little shorter than a sixtieth of a second: were each step timed from the one before, every
    // step would wait a seventh frame (116 ms), and 13 steps would fit into the state, not 15.
    const clock = new ManualClock(16.6);
    const tint = new TintLog();
    const state = new TimedState(clock, tint, tint);
    state.change('invincible', [YELLOW, BLUE], 1500);
    clock.advance(1600);
    expect(tint.sets).toEqual([YELLOW, BLUE, YELLOW, BLUE, YELLOW, BLUE, YELLOW, BLUE, YELLOW, BLUE, YELLOW, BLUE, YELLOW, BLUE, YELLOW]);
    expect([state.state, tint.tint]).toEqual(['normal', null]);
    expect(clock.pending).toBe(0);
  });

  it('the same state again restarts its full time', () => {
    const { clock, state } = setUp();
    state.change('invincible', [YELLOW, BLUE], 1500);
    clock.advance(1000);
    state.change('invincible', [YELLOW, BLUE], 1500);
    clock.advance(1000);
    expect(state.state).toBe('invincible');
    clock.advance(500);
    expect(state.state).toBe('normal');
  });
});

describe('the slow-down', () => {
  function slowSetUp() {
    const clock = new ManualClock();
    let speed = 6;
    const changes: number[] = [];
    const slow = new SlowDown(clock, (n) => {
      speed += n;
      changes.push(n);
    }, 3, 3000);
    return { clock, slow, changes, speed: () => speed };
  }

  it('lowers the speed once and restores it 3000 ms after the last mushroom', () => {
    const { clock, slow, changes, speed } = slowSetUp();
    slow.apply();
    expect(speed()).toBe(3);
    clock.advance(2000);
    slow.apply(); // a second mushroom 2 s later: not lowered again
    expect(speed()).toBe(3);
    clock.advance(2999);
    expect(speed()).toBe(3);
    clock.advance(1);
    expect(speed()).toBe(6);
    expect(changes).toEqual([-3, 3]);
    expect(slow.speedRestore).toBeUndefined();
  });

  it('after a restore, the next mushroom lowers again', () => {
    const { clock, slow, speed } = slowSetUp();
    slow.apply();
    clock.advance(3000);
    slow.apply();
    expect(speed()).toBe(3);
    clock.advance(3000);
    expect(speed()).toBe(6);
  });

  it("runs the squirrel's slow state between the lowering and the restore", () => {
    const { slow, speed } = slowSetUp();
    const seen: number[] = [];
    slow.apply(() => seen.push(speed()));
    expect(seen).toEqual([3]);
  });
});

describe('steering presses', () => {
  it.each([
    ['nothing held', [], undefined],
    ['left', [['press', -1, 'left']], 'left'],
    ['left, then right: right wins', [['press', -1, 'left'], ['press', 7, 'right']], 'right'],
    ['right released while left held: left again', [['press', -1, 'left'], ['press', 7, 'right'], ['release', 7]], 'left'],
    ['left re-pressed by the same id moves to the end', [['press', -1, 'left'], ['press', -3, 'right'], ['press', -1, 'left']], 'left'],
    ['releasing an older press keeps the latest', [['press', -1, 'left'], ['press', -3, 'right'], ['release', -1]], 'right'],
    ['a finger sliding from left to right button', [['press', 1, 'left'], ['press', 1, 'right']], 'right'],
    ['all released', [['press', 1, 'left'], ['press', -4, 'right'], ['release', 1], ['release', -4]], undefined],
    ['releasing what was never pressed', [['press', -2, 'left'], ['release', 99]], 'left'],
  ] as const)('%s', (_name, ops, expected) => {
    const presses = new SteerPresses();
    for (const op of ops) {
      if (op[0] === 'press') presses.press(op[1], op[2]);
      else presses.release(op[1]);
    }
    expect(presses.direction()).toBe(expected);
  });

  it('one id holds one press at most', () => {
    const presses = new SteerPresses();
    presses.press(1, 'left');
    presses.press(1, 'left');
    presses.press(1, 'right');
    expect(presses.size).toBe(1);
    presses.clear();
    expect(presses.direction()).toBeUndefined();
  });
});
