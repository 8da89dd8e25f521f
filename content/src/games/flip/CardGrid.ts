import { cardsPair, countRequired, dealCards, type CardData, type CardGridConfig } from './deck';
import type { RandomSource } from '../../framework/rules/random';

/** The wait before a wrong pair turns back, which is also how long a verdict tag fades. */
export const FEEDBACK_MS = 600;

/** What the grid needs of a card on the board. */
export interface PlayCard<Self> {
  readonly cardData: CardData;
  readonly isOpen: boolean;
  readonly isMatched: boolean;
  readonly isFlipping: boolean;
  open(): Promise<void>;
  close(): Promise<void>;
  setMatched(): void;
  setClickHandler(handler: ((card: Self) => void) | undefined): Self;
  destroy(): void;
}

/** Where the grid plays: it puts cards down, shows verdicts and waits, all on the play's clock. */
export interface CardTable<C> {
  /** Puts a card face down with its centre at (x, y). */
  placeCard(x: number, y: number, card: CardData, deck: CardGridConfig): C;
  /** Shows the right or wrong tag, which fades out on its own over FEEDBACK_MS. */
  showVerdict(right: boolean): void;
  /** Resolves after `ms` of the play's own time, which stands still while the play is paused. */
  wait(ms: number): Promise<void>;
}

/** Handed to the complete handler when the last pair has been found. */
export interface MatchSummary {
  readonly matchedCardCount: number;
  readonly requiredCardCount: number;
  readonly totalCardCount: number;
}

/**
 * Lays out a shuffled deck and pairs the cards the player opens. The busy flag is the only lock:
 * a click while a card turns up or while a pair is dealt with is dropped, not queued.
 */
export class CardGrid<C extends PlayCard<C>> {
  /** Every card on the board, in the order it was dealt. */
  readonly cards: C[] = [];
  /** Opened cards waiting to be evaluated: none, one or two. */
  readonly opened: C[] = [];
  busy = false;
  matchedCount = 0;
  readonly requiredCount: number;
  private completeHandler?: (summary: MatchSummary) => void;

  constructor(
    private readonly table: CardTable<C>,
    private readonly deck: CardGridConfig,
  ) {
    this.requiredCount = countRequired(deck.cards);
  }

  setCompleteHandler(handler: ((summary: MatchSummary) => void) | undefined): this {
    this.completeHandler = handler;
    return this;
  }

  /** Deals a new shuffle of the deck face down, with the first row's centre at `originY`. */
  createCards(originX: number, originY: number, random?: RandomSource): void {
    for (const { card, x, y } of dealCards(this.deck, originX, originY, random)) {
      const placed = this.table.placeCard(x, y, card, this.deck);
      placed.setClickHandler((clicked) => void this.choose(clicked));
      this.cards.push(placed);
    }
  }

  /** The click routine: opens the card and, when it is the second, deals with the pair. */
  async choose(card: C): Promise<void> {
    if (this.busy || card.isMatched || card.isOpen || card.isFlipping) return;
    this.busy = true;
    try {
      await card.open();
      this.opened.push(card);
      if (this.opened.length < 2) return;
      try {
        await this.evaluate(this.opened[0], this.opened[1]);
      } finally {
        this.opened.length = 0;
      }
    } finally {
      this.busy = false;
    }
  }

  destroy(): void {
    for (const card of this.cards) card.destroy();
    this.cards.length = 0;
    this.opened.length = 0;
    this.completeHandler = undefined;
  }

  private async evaluate(first: C, second: C): Promise<void> {
    if (!cardsPair(first.cardData, second.cardData)) {
      this.table.showVerdict(false);
      await this.table.wait(FEEDBACK_MS);
      await Promise.all([first.close(), second.close()]);
      return;
    }
    first.setMatched();
    second.setMatched();
    this.matchedCount += 2;
    this.table.showVerdict(true);
    if (this.matchedCount === this.requiredCount) {
      this.completeHandler?.({
        matchedCardCount: this.matchedCount,
        requiredCardCount: this.requiredCount,
        totalCardCount: this.cards.length,
      });
    }
  }
}
