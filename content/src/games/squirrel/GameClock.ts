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
}
