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
 * The squirrel's state with its tint blink and its timed return to "normal". Every change stops
 * the blink before it and raises a token; a return whose token is no longer current does
 * nothing, so a newer state cuts the older one short.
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
    this.blink(colours, duration);
    this.clock.delay(duration, () => {
      if (this.stateToken !== token) return;
      this.target.state = 'normal';
      // A blink step due at the same moment may not have run yet; none may outlast the state.
      this.stopBlink();
    });
  }

  /**
   * The blink: one colour alternates with no tint (tinted first); several cycle in order. Step n
   * is due n × 100 ms after the state began, whenever the step before it ran, so the steps of a
   * frame clock do not drift later one after another.
   */
  private blink(colours: readonly number[], duration: number): void {
    let index = 0;
    const step = (): void => {
      if (index * BLINK_STEP_MS >= duration) {
        this.stopBlink();
        return;
      }
      if (colours.length === 1) {
        if (index % 2 === 0) this.tint.set(colours[0]);
        else this.tint.clear();
      } else {
        this.tint.set(colours[index % colours.length]);
      }
      index += 1;
    };
    step();
    this.blinkTimer = this.clock.repeat(BLINK_STEP_MS, step);
  }

  private stopBlink(): void {
    this.blinkTimer?.cancel();
    this.blinkTimer = undefined;
    this.tint.clear();
  }
}
