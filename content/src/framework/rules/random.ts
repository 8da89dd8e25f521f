/** A source of uniform numbers in [0, 1), like Math.random; tests pass a scripted one. */
export type RandomSource = () => number;

/** A whole number from min to max, both included (min and max whole). */
export function randomInt(min: number, max: number, random: RandomSource = Math.random): number {
  const n = min + Math.floor(random() * (max - min + 1));
  // A source that ever returns 1 must not step past the upper bound.
  return n > max ? max : n;
}
