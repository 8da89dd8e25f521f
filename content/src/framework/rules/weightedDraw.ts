import type { RandomSource } from './random';

/**
 * Draws one entry with probability weight / total: r uniform in [0, total), walk the table in
 * order subtracting each weight, take the first entry at which r <= 0. Entries weighing 0 or
 * less are never drawn.
 */
export function drawWeighted<T extends { weight: number }>(table: readonly T[], random: RandomSource = Math.random): T {
  let total = 0;
  let last: T | undefined;
  for (const entry of table) {
    if (entry.weight > 0) {
      total += entry.weight;
      last = entry;
    }
  }
  if (last === undefined) {
    throw new RangeError('drawWeighted needs at least one entry with a positive weight');
  }
  let r = random() * total;
  for (const entry of table) {
    if (entry.weight <= 0) continue;
    r -= entry.weight;
    if (r <= 0) return entry;
  }
  // Rounding in the running subtraction can leave r a hair above 0 after the last entry.
  return last;
}
