import type { StoreKeys } from '../../framework/rules/GameDataStore';

/** Only `point` moves in play; `score` and `money` are kept without limits and never change. */
export const SORT_STORE = {
  score: { default: 0 },
  money: { default: 0 },
  point: { default: 0, min: 0 },
} as const satisfies StoreKeys<string>;
