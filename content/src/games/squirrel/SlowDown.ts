import type { GameClock, Pending } from './GameClock';

/**
 * The poison mushroom's slow-down: the speed drops once, and comes back a fixed time after the
 * last mushroom; a mushroom while it runs only pushes the restore further out.
 */
export class SlowDown {
  speedRestore: Pending | undefined;

  constructor(
    private readonly clock: GameClock,
    private readonly addSpeed: (n: number) => void,
    private readonly drop: number,
    private readonly ms: number,
  ) {}

  /** Lowers the speed unless already lowered, runs `meanwhile`, then (re)schedules the restore. */
  apply(meanwhile?: () => void): void {
    if (!this.speedRestore) this.addSpeed(-this.drop);
    meanwhile?.();
    this.speedRestore?.cancel();
    this.speedRestore = this.clock.delay(this.ms, () => {
      this.speedRestore = undefined;
      this.addSpeed(this.drop);
    });
  }
}
