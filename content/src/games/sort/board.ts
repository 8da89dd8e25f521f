// The Sort board as data, and the two rules of its play that need no Phaser: where a fragment
// lands at random, and which ball a drop falls into.
import type { FrameOf } from '../../framework/atlas';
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

/** A fragment's two looks and its tax. */
export interface FragmentSpec {
  /** The held look's frame. */
  readonly key: FrameOf<'sort'>;
  /** The resting look's frame: the held one followed by "_off". */
  readonly resting: FrameOf<'sort'>;
  readonly kind: TaxKind;
}

// "item_n_5" is a fragment without a caption and never goes on the board.
const NATIONAL = [1, 2, 3, 4, 6, 7, 8, 9, 10] as const;
const LOCAL = [1, 2, 3, 4, 5, 6, 7] as const;

/** The fragments in build (and drawing) order: the national ones, then the local ones. */
export const FRAGMENTS: readonly FragmentSpec[] = [
  ...NATIONAL.map((n): FragmentSpec => ({ key: `item_n_${n}`, resting: `item_n_${n}_off`, kind: 'n' })),
  ...LOCAL.map((n): FragmentSpec => ({ key: `item_l_${n}`, resting: `item_l_${n}_off`, kind: 'l' })),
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
