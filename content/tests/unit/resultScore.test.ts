import { describe, expect, it } from 'vitest';
import { scoreResult, type ResultRule, type ResultStart } from '../../src/framework/rules/resultScore';

const BY_OUTCOME: ResultRule = { wonBy: 'outcome', timeBonus: false };
const BY_BOARD: ResultRule = { wonBy: 'boardCleared', timeBonus: false };
const WITH_BONUS: ResultRule = { wonBy: 'outcome', timeBonus: true };

describe('scoreResult', () => {
  const cases: Array<[string, ResultRule, number, ResultStart | undefined, ReturnType<typeof scoreResult>]> = [
    ['no start data: lost, points as stored', BY_OUTCOME, 35, undefined, { won: false, points: 35 }],
    ['outcome win', BY_OUTCOME, 120, { outcome: 'win', secondsLeft: 0 }, { won: true, points: 120 }],
    ['outcome lose keeps the points', BY_OUTCOME, 40, { outcome: 'lose', secondsLeft: 12 }, { won: false, points: 40 }],
    ['seconds left ignored without a bonus', BY_OUTCOME, 10, { outcome: 'win', secondsLeft: 25 }, { won: true, points: 10 }],
    ['board cleared wins', BY_BOARD, 130, { boardCleared: true }, { won: true, points: 130 }],
    ['board not cleared at time-up loses', BY_BOARD, 30, { secondsLeft: 0 }, { won: false, points: 30 }],
    ['an outcome does not decide a board game', BY_BOARD, 0, { outcome: 'win' }, { won: false, points: 0 }],
    ['win adds the seconds left', WITH_BONUS, 50, { outcome: 'win', secondsLeft: 17 }, { won: true, points: 67, bonusSeconds: 17 }],
    ['win with no second left', WITH_BONUS, 0, { outcome: 'win', secondsLeft: 0 }, { won: true, points: 0, bonusSeconds: 0 }],
    ['win without a countdown reading adds nothing', WITH_BONUS, 50, { outcome: 'win' }, { won: true, points: 50, bonusSeconds: 0 }],
    ['loss shows 0 whatever was stored', WITH_BONUS, 50, { outcome: 'lose', secondsLeft: 0 }, { won: false, points: 0 }],
    ['no outcome with a bonus counts as lost', WITH_BONUS, 50, {}, { won: false, points: 0 }],
  ];
  it.each(cases)('%s', (_name, rule, stored, start, expected) => {
    expect(scoreResult(rule, stored, start)).toEqual(expected);
  });
});
