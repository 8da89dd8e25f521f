import type { RegistryLike } from '../../framework/rules/GameDataStore';
import { randomInt, type RandomSource } from '../../framework/rules/random';
import { PRIZES, PrizeRegistryKey, type Prize } from './prizes';

/** What one summon brought: the treasure's key, name and points. */
export interface DrawnPrize {
  readonly key: string;
  readonly name: string;
  readonly score: number;
}

/** The part of the data store a draw changes. */
export interface ScoreStore {
  addScore(n: number): void;
}

/**
 * Draws treasures from a table that is never reduced, so any treasure may come again. Each
 * draw is recorded in the registry's two lists and its points go to the store's score.
 */
export class PrizeDrawer {
  constructor(
    private readonly registry: RegistryLike,
    private readonly store: ScoreStore,
    private readonly table: readonly Prize[] = PRIZES,
    private readonly random: RandomSource = Math.random,
  ) {}

  /** One treasure, or nothing from an empty table. */
  draw(): DrawnPrize | undefined {
    const prize = pickByWholeWeight(this.table, this.random);
    if (!prize) return undefined;
    const keys = this.list(PrizeRegistryKey.drawPrizeList);
    const names = this.list(PrizeRegistryKey.drawnNameList);
    this.registry.set(PrizeRegistryKey.drawPrizeList, [...keys, prize.key]);
    this.registry.set(PrizeRegistryKey.drawnNameList, [...names, prize.name]);
    this.store.addScore(prize.score);
    return { key: prize.key, name: prize.name, score: prize.score };
  }

  /** A stored list, or an empty one before the first draw. */
  private list(key: string): readonly string[] {
    const value = this.registry.get(key);
    return Array.isArray(value) ? (value as string[]) : [];
  }
}

/**
 * A whole number r from 1 to the total weight, then the table walked in order, taking each
 * weight from r; the first entry that brings r to 0 or below is drawn.
 */
export function pickByWholeWeight<T extends { readonly weight: number }>(
  table: readonly T[],
  random: RandomSource = Math.random,
): T | undefined {
  const total = table.reduce((sum, entry) => sum + Math.max(0, entry.weight), 0);
  if (total <= 0) return undefined;
  let r = randomInt(1, total, random);
  for (const entry of table) {
    if (entry.weight <= 0) continue;
    r -= entry.weight;
    if (r <= 0) return entry;
  }
  return undefined;
}
