import type { StoreKeys } from '../../framework/rules/GameDataStore';
import { TRIALS } from './trials';

/** Coins (`point`), the treasures' points (`score`) and the trials answered. */
export const QUIZ_STORE = {
  point: { default: 0, min: 0 },
  score: { default: 0, min: 0 },
  quizCount: { default: 0, min: 0, max: TRIALS, reports: 'made' },
} as const satisfies StoreKeys<string>;
