import { randomInt, type RandomSource } from './random';

/** The game's spacing: each later gap is drawn from gapMin..gapMax, the first is fixed. */
export interface DropScheduleOptions {
  readonly gapMin: number;
  readonly gapMax: number;
  readonly firstGap: number;
}

/**
 * Spaces spawns by fall distance, not time: each step adds the speed, and once the distance
 * reaches the gap a spawn is due, the distance restarts at 0 (the excess is dropped) and the
 * next gap is drawn from gapMin..gapMax.
 */
export class DropSchedule {
  private readonly gapMin: number;
  private readonly gapMax: number;
  private distanceSoFar = 0;
  private gap: number;

  constructor(private readonly random: RandomSource, options: DropScheduleOptions) {
    this.gapMin = options.gapMin;
    this.gapMax = options.gapMax;
    this.gap = options.firstGap;
  }

  /** Fall distance since the last spawn. */
  get distance(): number {
    return this.distanceSoFar;
  }

  /** Distance at which the next spawn is due. */
  get nextGap(): number {
    return this.gap;
  }

  /** One step at `speed` pixels; true when an item should spawn in this step. */
  advance(speed: number): boolean {
    this.distanceSoFar += speed;
    if (this.distanceSoFar < this.gap) return false;
    this.distanceSoFar = 0;
    this.gap = randomInt(this.gapMin, this.gapMax, this.random);
    return true;
  }
}
