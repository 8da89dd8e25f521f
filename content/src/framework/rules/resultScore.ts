// What a play's result screen shows, from what the scene that ended the play passed on.

export type Outcome = 'win' | 'lose';

/** The start data of "Result": what the ending scene knew when the play stopped. */
export interface ResultStart {
  readonly outcome?: Outcome;
  /** The countdown's whole seconds left when the play stopped. */
  readonly secondsLeft?: number;
  /** Whether the play board was emptied (every piece placed). */
  readonly boardCleared?: boolean;
}

/** The start data of "Quiz": what it hands on to "Result" after the play. */
export interface QuizStart {
  readonly result?: ResultStart;
}

export interface ResultRule {
  /** A play counts as won by the outcome given, or by a cleared board. */
  readonly wonBy: 'outcome' | 'boardCleared';
  /** A won play adds the seconds left to the points; a lost one shows 0. */
  readonly timeBonus: boolean;
}

export interface ResultScore {
  readonly won: boolean;
  readonly points: number;
  /** Seconds turned into points, shown on a line of their own; only with a time bonus and a win. */
  readonly bonusSeconds?: number;
}

/** The outcome and the points shown, from the points in the store and the start data. */
export function scoreResult(rule: ResultRule, storedPoints: number, start: ResultStart = {}): ResultScore {
  const won = rule.wonBy === 'outcome' ? start.outcome === 'win' : start.boardCleared === true;
  if (!rule.timeBonus) return { won, points: storedPoints };
  if (start.outcome !== 'win') return { won, points: 0 };
  const bonusSeconds = Math.max(0, Math.floor(start.secondsLeft ?? 0));
  return { won, points: storedPoints + bonusSeconds, bonusSeconds };
}
