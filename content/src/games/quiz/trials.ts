/** Trials in one play; the count in the store never passes it. */
export const TRIALS = 6;
/** Coins for a right answer; one summon costs the same. */
export const COINS_PER_RIGHT = 100;
export const SUMMON_COST = 100;
/** The button under an answer: on to the next trial, or after the sixth to the hall. */
export const NEXT_TRIAL_LABEL = '下一場試煉';
export const TO_HALL_LABEL = '前進魔法殿堂';
