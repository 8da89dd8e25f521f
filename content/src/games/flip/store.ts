import type { StoreKeys } from '../../framework/rules/GameDataStore';

/** Lives, score and play speed, as in the games that fall; only the score moves in this one. */
export const FLIP_STORE = {
  hp: { default: 3, min: 0, max: 3, reports: 'made' },
  point: { default: 0, min: 0 },
  speed: { default: 0 },
} as const satisfies StoreKeys<string>;
