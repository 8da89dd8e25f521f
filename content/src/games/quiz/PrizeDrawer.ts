import type { GameDataStore, RegistryLike } from '../../framework/rules/GameDataStore';
import { randomInt, type RandomSource } from '../../framework/rules/random';
import { totalWeight, walkWeights } from '../../framework/rules/weightedDraw';
import { PRIZES, PrizeRegistryKey, type Prize } from './prizes';

/** What one summon brought: the treasure's key, name and points. */
export interface DrawnPrize {
  readonly key: Prize['key'];
  readonly name: string;
  readonly score: number;
}

/** The store whose `score` a draw raises. */
export type ScoreStore = GameDataStore<'score'>;

/** The treasures drawn so far, keys and names in draw order, as the registry's two lists keep them. */
export class DrawnPrizes {
  constructor(private readonly registry: RegistryLike) {}

  keys(): readonly string[] {
    return this.list(PrizeRegistryKey.drawPrizeList);
  }

  names(): readonly string[] {
    return this.list(PrizeRegistryKey.drawnNameList);
  }

  get count(): number {
    return this.keys().length;
  }

  add(prize: Prize): void {
    this.registry.set(PrizeRegistryKey.drawPrizeList, [...this.keys(), prize.key]);
    this.registry.set(PrizeRegistryKey.drawnNameList, [...this.names(), prize.name]);
  }

  /** A stored list, or an empty one before the first draw. */
  private list(key: string): readonly string[] {
    const value = this.registry.get(key);
    return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
  }
}

/**
 * Draws treasures from a table that is never reduced, so any treasure may come again. Each
 * draw is recorded in the registry's two lists and its points go to the store's score.
 */
export class PrizeDrawer {
  readonly drawn: DrawnPrizes;

  constructor(
    registry: RegistryLike,
    private readonly store: ScoreStore,
    private readonly table: readonly Prize[] = PRIZES,
    private readonly random: RandomSource = Math.random,
  ) {
    this.drawn = new DrawnPrizes(registry);
  }

  /** One treasure, or nothing from an empty table. */
  draw(): DrawnPrize | undefined {
    const prize = pickByWholeWeight(this.table, this.random);
    if (!prize) return undefined;
    this.drawn.add(prize);
    this.store.addScore(prize.score);
    return { key: prize.key, name: prize.name, score: prize.score };
  }
}

/** A whole number r from 1 to the total of the whole-number weights, then the walk over them. */
export function pickByWholeWeight<T extends { weight: number }>(
  table: readonly T[],
  random: RandomSource = Math.random,
): T | undefined {
  const total = totalWeight(table);
  return total > 0 ? walkWeights(table, randomInt(1, total, random)) : undefined;
}
