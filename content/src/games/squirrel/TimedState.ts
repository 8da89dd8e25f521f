import type { GameClock, Pending } from './GameClock';

export type SquirrelState = 'normal' | 'hurt' | 'slow' | 'invincible';

/** What carries the state: the squirrel's picture. */
export interface StateHolder {
  state: string | number;
}

/** What shows the blink on the squirrel's picture. */
export interface TintShow {
  set(colour: number): void;
  clear(): void;
}

export const BLINK_STEP_MS = 100;

/**
 * The squirrel's state with its tint blink and its timed return to "normal". Every change
 * raises a token; a blink step or return whose token is no longer current does nothing, so a
 * newer state cuts the older one short.
 */
export class TimedState {
  stateToken = 0;
  blinkTimer: Pending | undefined;

  constructor(
    private readonly clock: GameClock,
    private readonly target: StateHolder,
    private readonly tint: TintShow,
  ) {
    target.state = 'normal';
  }

  get state(): SquirrelState {
    return this.target.state as SquirrelState;
  }

  change(name: Exclude<SquirrelState, 'normal'>, colours: readonly number[], duration: number): void {
    this.target.state = name;
    this.stateToken += 1;
    const token = this.stateToken;
    this.blinkTimer?.cancel();
    this.blinkTimer = undefined;
    this.tint.clear();
    this.blink(token, colours, duration, 0, 0);
    this.clock.delay(duration, () => {
      if (this.stateToken !== token) return;
      this.target.state = 'normal';
      // Chained blink steps each land a little late on a frame clock; none may outlast the state.
      this.blinkTimer?.cancel();
      this.blinkTimer = undefined;
      this.tint.clear();
    });
  }

  /** One blink step: one colour alternates with no tint (tinted first); several cycle in order. */
  private blink(token: number, colours: readonly number[], duration: number, elapsed: number, index: number): void {
    if (this.stateToken !== token) return;
    if (elapsed >= duration) {
      this.blinkTimer = undefined;
      this.tint.clear();
      return;
    }
    if (colours.length === 1) {
      if (index % 2 === 0) this.tint.set(colours[0] as number);
      else this.tint.clear();
    } else {
      this.tint.set(colours[index % colours.length] as number);
    }
    this.blinkTimer = this.clock.delay(BLINK_STEP_MS, () =>
      this.blink(token, colours, duration, elapsed + BLINK_STEP_MS, index + 1),
    );
  }
}
