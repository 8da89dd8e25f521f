import type { StoreKeys } from '../../framework/rules/GameDataStore';

/** Lives, score and play speed in pixels per step. */
export const SQUIRREL_STORE = {
  hp: { default: 3, min: 0, max: 3, reports: 'made' },
  point: { default: 0, min: 0 },
  speed: { default: 0 },
} as const satisfies StoreKeys<string>;
