// The Flip game's deck and its layout, without Phaser: which cards pair, how many must be found,
// and where a freshly shuffled board puts each card.
import type { FrameOf } from '../../framework/atlas';
import type { RandomSource } from '../../framework/rules/random';
import { shuffleInPlace } from '../../framework/rules/shuffle';

/** One card of the deck. */
export interface CardData {
  readonly id: string;
  /** The face picture in the atlas. */
  readonly frame: FrameOf<'flip'>;
  /** The pair the card belongs to; a card without one never pairs. */
  readonly matchKey?: string;
}

/** The deck and how its cards are laid out. */
export interface CardGridConfig {
  readonly cardBackFrame: FrameOf<'flip'>;
  readonly columns: number;
  readonly cardWidth: number;
  readonly cardHeight: number;
  readonly gapX: number;
  readonly gapY: number;
  /** The deck's own order; the board shows a new shuffle of it every time. */
  readonly cards: readonly CardData[];
}

/** The three periodic local taxes and their levy months, with two months that pair with nothing. */
export const FLIP_DECK: CardGridConfig = {
  cardBackFrame: 'card_0',
  columns: 2,
  cardWidth: 200,
  cardHeight: 252,
  gapX: 20,
  gapY: 20,
  cards: [
    { id: 'card_1', frame: 'card_1', matchKey: 'c1' }, // vehicle licence tax
    { id: 'card_6', frame: 'card_6', matchKey: 'c1' }, // April
    { id: 'card_2', frame: 'card_2', matchKey: 'c2' }, // house tax
    { id: 'card_5', frame: 'card_5', matchKey: 'c2' }, // May
    { id: 'card_3', frame: 'card_3', matchKey: 'c3' }, // land value tax
    { id: 'card_8', frame: 'card_8', matchKey: 'c3' }, // November
    { id: 'card_4', frame: 'card_4' }, // March
    { id: 'card_7', frame: 'card_7' }, // September
  ],
};

/** Two cards pair when both carry a key and the keys are equal. */
export function cardsPair(a: CardData, b: CardData): boolean {
  return a.matchKey !== undefined && b.matchKey !== undefined && a.matchKey === b.matchKey;
}

/** The cards a board needs turned to be complete: every card that belongs to a pair. */
export function countRequired(cards: readonly CardData[]): number {
  return cards.filter((card) => card.matchKey !== undefined).length;
}

/** A card and the centre it is dealt to. */
export interface DealtCard {
  readonly card: CardData;
  readonly x: number;
  readonly y: number;
}

/**
 * Shuffles a copy of the deck and lays it out in rows of `columns`, centred on `originX`, the
 * first row's centre at `originY`. The deck keeps its own order.
 */
export function dealCards(
  config: CardGridConfig,
  originX: number,
  originY: number,
  random: RandomSource = Math.random,
): DealtCard[] {
  const { columns, cardWidth, cardHeight, gapX, gapY } = config;
  const firstX = originX - (columns * cardWidth + (columns - 1) * gapX) / 2 + cardWidth / 2;
  return shuffleInPlace([...config.cards], random).map((card, i) => ({
    card,
    x: firstX + (i % columns) * (cardWidth + gapX),
    y: originY + Math.floor(i / columns) * (cardHeight + gapY),
  }));
}

/**
 * Where an arrow key takes the focus on a board of `count` cards in rows of `columns`: the
 * usable card that way from `from`, straight on first (over the cards `usable` turns down),
 * else the nearest one beside that line, so that no card still in play is out of reach.
 * Undefined when no usable card lies that way: the board's edges do not wrap.
 */
export function gridNeighbour(
  from: number,
  count: number,
  columns: number,
  dx: number,
  dy: number,
  usable: (index: number) => boolean,
): number | undefined {
  const at = { column: from % columns, row: Math.floor(from / columns) };
  let best: { index: number; across: number; along: number } | undefined;
  for (let index = 0; index < count; index++) {
    const column = index % columns;
    const row = Math.floor(index / columns);
    const along = dx !== 0 ? (column - at.column) * dx : (row - at.row) * dy;
    if (along <= 0 || !usable(index)) continue;
    const across = dx !== 0 ? Math.abs(row - at.row) : Math.abs(column - at.column);
    if (!best || across < best.across || (across === best.across && along < best.along)) best = { index, across, along };
  }
  return best?.index;
}
