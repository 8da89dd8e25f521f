/** A pending call on a clock; cancelling drops it without running it. */
export interface Pending {
  cancel(): void;
}

/**
 * Delayed calls on the owning scene's clock, so that pausing the scene freezes them. The rules
 * take this instead of Phaser so that tests can drive time by hand.
 */
export interface GameClock {
  delay(ms: number, callback: () => void): Pending;
  /**
   * Calls back every `ms`, the first time `ms` from now. Each call is due a whole number of
   * periods after the start, so a call that runs late does not put the later ones back.
   */
  repeat(ms: number, callback: () => void): Pending;
}
