import type { StoreKeys } from '../../framework/rules/GameDataStore';

/** Only the score moves; `score` and `money` are kept without limits and never change in play. */
export const SORT_STORE = {
  score: { default: 0 },
  money: { default: 0 },
  point: { default: 0, min: 0 },
} as const satisfies StoreKeys<string>;
