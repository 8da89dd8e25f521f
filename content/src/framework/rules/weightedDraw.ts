import type { RandomSource } from './random';

/** The sum of the positive weights of a table. */
export function totalWeight(table: readonly { weight: number }[]): number {
  let total = 0;
  for (const entry of table) if (entry.weight > 0) total += entry.weight;
  return total;
}

/**
 * Walks the table in order taking each positive weight from `r`; the first entry that brings
 * `r` to 0 or below is drawn. Nothing when `r` is more than the total weight.
 */
export function walkWeights<T extends { weight: number }>(table: readonly T[], r: number): T | undefined {
  let left = r;
  for (const entry of table) {
    if (entry.weight <= 0) continue;
    left -= entry.weight;
    if (left <= 0) return entry;
  }
  return undefined;
}

/**
 * Draws one entry with probability weight / total: r uniform in [0, total), then the walk over
 * the weights. Entries weighing 0 or less are never drawn.
 */
export function drawWeighted<T extends { weight: number }>(table: readonly T[], random: RandomSource = Math.random): T {
  const total = totalWeight(table);
  const last = [...table].reverse().find((entry) => entry.weight > 0);
  if (last === undefined) {
    throw new RangeError('drawWeighted needs at least one entry with a positive weight');
  }
  // Rounding in the running subtraction can leave r a hair above 0 after the last entry.
  return walkWeights(table, random() * total) ?? last;
}
