import type { FrameOf } from '../../framework/atlas';

/** One treasure of the magic hall; `key` is also its picture's atlas frame. */
export interface Prize {
  readonly key: FrameOf<'quiz'>;
  readonly name: string;
  readonly weight: number;
  readonly score: number;
}

/** The treasure table, in draw order: the order matters for the walk over the weights. */
export const PRIZES: readonly Prize[] = Object.freeze([
  { key: 'prize_1', name: '智慧發票菇', weight: 1, score: 100 },
  { key: 'prize_2', name: '國稅寶石', weight: 1, score: 110 },
  { key: 'prize_3', name: '地方稅樹葉', weight: 1, score: 120 },
  { key: 'prize_4', name: '建設蜂巢', weight: 1, score: 130 },
  { key: 'prize_5', name: '福利果實', weight: 1, score: 140 },
  { key: 'prize_6', name: '誠實松果', weight: 1, score: 150 },
]);

/** Registry entries of the draws: keys and names of the treasures drawn, in draw order. */
export const PrizeRegistryKey = {
  drawPrizeList: 'drawPrizeList',
  drawnNameList: 'drawnNameList',
} as const;

/** The book has one slot per summon; six right answers buy six summons. */
export const BOOK_SLOTS = 6;
