/** Trials in one play; the count in the store never passes it. */
export const TRIALS = 6;
/** Coins for a right answer; one summon costs the same. */
export const COINS_PER_RIGHT = 100;
export const SUMMON_COST = 100;
