// The Sort board as data, and the two rules of its play that need no Phaser: where a fragment
// lands at random, and which ball a drop falls into.
import type { RandomSource } from '../../framework/rules/random';

/** "n": a national tax; "l": a local tax. */
export type TaxKind = 'n' | 'l';

/** A rectangle in canvas pixels. */
export interface Bounds {
  readonly minX: number;
  readonly maxX: number;
  readonly minY: number;
  readonly maxY: number;
}

export interface FragmentSpec {
  /** The held look's frame; the resting look is this key followed by "_off". */
  readonly key: string;
  readonly kind: TaxKind;
}

export const RESTING_SUFFIX = '_off';

// "item_n_5" is a fragment without a caption and never goes on the board.
const NATIONAL = [1, 2, 3, 4, 6, 7, 8, 9, 10];
const LOCAL = [1, 2, 3, 4, 5, 6, 7];

/** The fragments in build (and drawing) order: the national ones, then the local ones. */
export const FRAGMENTS: readonly FragmentSpec[] = [
  ...NATIONAL.map((n) => ({ key: `item_n_${n}`, kind: 'n' as const })),
  ...LOCAL.map((n) => ({ key: `item_l_${n}`, kind: 'l' as const })),
];

/** Where every fragment is scattered: the upper part of the canvas. */
export const POOL: Bounds = { minX: 0, maxX: 720, minY: 100, maxY: 850 };

/** Space kept between a fragment's unrotated picture and the pool's edges. */
const POOL_MARGIN = 20;
const MAX_TILT_DEGREES = 30;

/** floor(r × (high − low + 1) + low): a whole number from low to high when both are whole. */
export function wholeBetween(low: number, high: number, random: RandomSource): number {
  return Math.floor(random() * (high - low + 1) + low);
}

export interface Placement {
  readonly x: number;
  readonly y: number;
  /** Degrees. */
  readonly angle: number;
}

/** A random centre and tilt for a fragment of the given (unrotated) size inside the pool. */
export function randomPlacement(
  pool: Bounds,
  width: number,
  height: number,
  random: RandomSource = Math.random,
): Placement {
  const x = wholeBetween(pool.minX + width / 2 + POOL_MARGIN, pool.maxX - width / 2 - POOL_MARGIN, random);
  const y = wholeBetween(pool.minY + height / 2 + POOL_MARGIN, pool.maxY - height / 2 - POOL_MARGIN, random);
  const angle = wholeBetween(-MAX_TILT_DEGREES, MAX_TILT_DEGREES, random);
  return { x, y, angle };
}

/** The first target whose rectangle strictly holds the point; only the fragment's centre counts. */
export function findTarget<T extends Bounds>(targets: readonly T[], x: number, y: number): T | undefined {
  return targets.find((t) => t.minX < x && x < t.maxX && t.minY < y && y < t.maxY);
}
