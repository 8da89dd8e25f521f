import { describe, expect, it } from 'vitest';
import { CardGrid, FEEDBACK_MS, type CardTable, type MatchSummary, type PlayCard } from '../../src/games/flip/CardGrid';
import { CardState, type CardView } from '../../src/games/flip/CardState';
import { cardsPair, countRequired, dealCards, FLIP_DECK, type CardData, type CardGridConfig } from '../../src/games/flip/deck';
import { ManualClock, seeded } from './support';

const TURN_MS = 300;
const byId = (id: string) => FLIP_DECK.cards.find((c) => c.id === id) as CardData;

describe('the Flip deck', () => {
  it.each([
    ['card_1', 'card_6', true], // vehicle licence tax, April
    ['card_5', 'card_2', true], // May, house tax
    ['card_3', 'card_8', true], // land value tax, November
    ['card_1', 'card_5', false],
    ['card_6', 'card_8', false], // two months
    ['card_4', 'card_7', false], // the two distractors never pair, not even with each other
    ['card_4', 'card_1', false],
    ['card_7', 'card_7', false],
  ])('%s with %s pairs: %s', (a, b, pair) => {
    expect(cardsPair(byId(a), byId(b))).toBe(pair);
  });

  it('holds three pairs and two distractors, so six cards are required', () => {
    expect(FLIP_DECK.cards).toHaveLength(8);
    expect(countRequired(FLIP_DECK.cards)).toBe(6);
    const perKey = new Map<string, number>();
    for (const { matchKey } of FLIP_DECK.cards) if (matchKey) perKey.set(matchKey, (perKey.get(matchKey) ?? 0) + 1);
    expect([...perKey.values()]).toEqual([2, 2, 2]);
  });
});

describe('dealing', () => {
  it('lays the deck out in two columns at x 250 and 470 and four rows from y 320', () => {
    // A source just below 1 swaps nothing: the deck's own order.
    const dealt = dealCards(FLIP_DECK, 360, 320, () => 0.999);
    expect(dealt.map((d) => [d.card.id, d.x, d.y])).toEqual([
      ['card_1', 250, 320],
      ['card_6', 470, 320],
      ['card_2', 250, 592],
      ['card_5', 470, 592],
      ['card_3', 250, 864],
      ['card_8', 470, 864],
      ['card_4', 250, 1136],
      ['card_7', 470, 1136],
    ]);
  });

  it('adds rows as the deck needs them', () => {
    const five: CardGridConfig = { ...FLIP_DECK, cards: FLIP_DECK.cards.slice(0, 5) };
    expect(dealCards(five, 360, 320, () => 0.999).map((d) => [d.x, d.y])).toEqual([
      [250, 320],
      [470, 320],
      [250, 592],
      [470, 592],
      [250, 864],
    ]);
  });

  it('shuffles a copy uniformly and leaves the deck in its order', () => {
    const order = FLIP_DECK.cards.map((c) => c.id);
    const random = seeded(7);
    const DEALS = 8000;
    const firstSlot = new Map<string, number>();
    for (let i = 0; i < DEALS; i++) {
      const dealt = dealCards(FLIP_DECK, 360, 320, random);
      expect(new Set(dealt.map((d) => d.card.id)).size).toBe(8);
      const id = (dealt[0] as { card: CardData }).card.id;
      firstSlot.set(id, (firstSlot.get(id) ?? 0) + 1);
    }
    expect(FLIP_DECK.cards.map((c) => c.id)).toEqual(order);
    // Each card leads about one deal in eight.
    for (const id of order) expect(Math.abs((firstSlot.get(id) ?? 0) / DEALS - 1 / 8)).toBeLessThan(0.02);
  });
});

/** A card on a table without drawing: it turns in 300 ms of the manual clock. */
class TestCard implements PlayCard<TestCard>, CardView {
  readonly flags = new CardState(this);
  faceUp = false;
  takesInput = true;
  dimmed = false;
  destroyed = false;
  private handler?: (card: TestCard) => void;

  constructor(
    readonly cardData: CardData,
    private readonly clock: ManualClock,
  ) {}

  get isOpen() {
    return this.flags.isOpen;
  }
  get isMatched() {
    return this.flags.isMatched;
  }
  get isFlipping() {
    return this.flags.isFlipping;
  }
  open() {
    return this.flags.open();
  }
  close() {
    return this.flags.close();
  }
  setMatched() {
    this.flags.setMatched();
  }
  setClickHandler(handler: ((card: TestCard) => void) | undefined) {
    this.handler = handler;
    return this;
  }
  destroy() {
    this.destroyed = true;
  }
  async turn(toFace: boolean) {
    await this.clock.wait(TURN_MS);
    this.faceUp = toFace;
  }
  setTakesInput(on: boolean) {
    this.takesInput = on;
  }
  dim() {
    this.dimmed = true;
  }
  /** The player releases the pointer over the card. */
  click() {
    if (this.flags.takesClick) this.handler?.(this);
  }
}

function setUpGrid() {
  const clock = new ManualClock();
  const verdicts: { at: number; right: boolean }[] = [];
  const table: CardTable<TestCard> = {
    placeCard: (_x, _y, card) => new TestCard(card, clock),
    showVerdict: (right) => void verdicts.push({ at: clock.now, right }),
    wait: (ms) => clock.wait(ms),
  };
  const completed: MatchSummary[] = [];
  const grid = new CardGrid(table, FLIP_DECK).setCompleteHandler((s) => void completed.push(s));
  grid.createCards(360, 320);
  const card = (id: string) => grid.cards.find((c) => c.cardData.id === id) as TestCard;
  /** Face up or turning, by id. */
  const shown = () => grid.cards.filter((c) => c.isOpen || c.isFlipping).map((c) => c.cardData.id).sort();
  return { clock, grid, card, shown, verdicts, completed };
}

describe('the click routine', () => {
  it('drops clicks while a card turns up, and on the card that waits for its partner', async () => {
    const { clock, grid, card, shown } = setUpGrid();
    card('card_1').click();
    expect([grid.busy, card('card_1').isOpen, card('card_1').takesInput]).toEqual([true, true, false]);
    await clock.settle(TURN_MS - 1);
    card('card_6').click();
    expect(shown()).toEqual(['card_1']);
    await clock.settle(1);
    expect([grid.busy, grid.opened.map((c) => c.cardData.id), card('card_1').faceUp]).toEqual([false, ['card_1'], true]);
    card('card_1').click();
    await clock.settle(TURN_MS);
    expect([grid.busy, shown(), grid.opened.length]).toEqual([false, ['card_1'], 1]);
  });

  it('shows a wrong pair, waits 600 ms, turns both back together and takes no click for 900 ms', async () => {
    const { clock, grid, card, shown, verdicts } = setUpGrid();
    card('card_4').click(); // March, a distractor
    await clock.settle(TURN_MS);
    card('card_7').click(); // September: two distractors never pair
    await clock.settle(TURN_MS);
    expect(verdicts).toEqual([{ at: 2 * TURN_MS, right: false }]);
    expect(grid.busy).toBe(true);
    card('card_1').click();
    await clock.settle(FEEDBACK_MS - 1);
    expect(shown()).toEqual(['card_4', 'card_7']);
    expect([card('card_4').isFlipping, card('card_1').isOpen]).toEqual([false, false]);
    await clock.settle(1);
    // Both turns start in the same moment.
    expect([card('card_4').isFlipping, card('card_7').isFlipping, card('card_4').isOpen]).toEqual([true, true, false]);
    card('card_2').click();
    await clock.settle(TURN_MS - 1);
    expect(grid.busy).toBe(true);
    await clock.settle(1);
    expect([grid.busy, shown(), grid.opened.length, grid.matchedCount]).toEqual([false, [], 0, 0]);
    expect([card('card_4').faceUp, card('card_7').faceUp, card('card_4').takesInput]).toEqual([false, false, true]);
    card('card_2').click();
    expect(card('card_2').isOpen).toBe(true);
  });

  it('matches a right pair, dims it for good and takes the next click at once', async () => {
    const { clock, grid, card, verdicts } = setUpGrid();
    card('card_5').click();
    await clock.settle(TURN_MS);
    card('card_2').click();
    await clock.settle(TURN_MS);
    expect(verdicts).toEqual([{ at: 2 * TURN_MS, right: true }]);
    expect([grid.busy, grid.matchedCount, grid.opened.length]).toEqual([false, 2, 0]);
    for (const id of ['card_5', 'card_2']) {
      const c = card(id);
      expect([c.isMatched, c.isOpen, c.faceUp, c.dimmed, c.takesInput]).toEqual([true, true, true, true, false]);
    }
    card('card_3').click();
    expect(grid.busy).toBe(true);
    await clock.settle(TURN_MS);
    card('card_2').click();
    await clock.settle(TURN_MS);
    expect([grid.opened.map((c) => c.cardData.id), grid.matchedCount]).toEqual([['card_3'], 2]);
  });

  it('completes once, after the third pair, without the distractors', async () => {
    const { clock, grid, card, completed } = setUpGrid();
    const pairs = [['card_6', 'card_1'], ['card_8', 'card_3'], ['card_2', 'card_5']];
    for (const [i, pair] of pairs.entries()) {
      for (const id of pair) {
        card(id).click();
        await clock.settle(TURN_MS);
      }
      expect(completed).toHaveLength(i === 2 ? 1 : 0);
    }
    expect(completed).toEqual([{ matchedCardCount: 6, requiredCardCount: 6, totalCardCount: 8 }]);
    expect([card('card_4').isOpen, card('card_7').isOpen, grid.busy]).toEqual([false, false, false]);
  });

  it('destroys every card and forgets both lists', async () => {
    const { clock, grid, card } = setUpGrid();
    const cards = [...grid.cards];
    card('card_1').click();
    await clock.settle(TURN_MS);
    grid.destroy();
    expect(cards.every((c) => c.destroyed)).toBe(true);
    expect([grid.cards.length, grid.opened.length]).toEqual([0, 0]);
  });
});

describe('a card turning', () => {
  it('ignores opening an open, matched or turning card, and closing one that is not open', async () => {
    const clock = new ManualClock();
    const c = new TestCard(byId('card_1'), clock);
    await c.close();
    expect([c.isOpen, c.isFlipping]).toEqual([false, false]);
    void c.open();
    void c.open();
    void c.close();
    expect([c.isOpen, c.isFlipping, clock.pending]).toEqual([true, true, 1]);
    await clock.settle(TURN_MS);
    await c.open();
    expect([c.isOpen, c.isFlipping, c.faceUp, c.takesInput]).toEqual([true, false, true, true]);
    c.setMatched();
    await c.close();
    expect([c.isOpen, c.faceUp, c.takesInput]).toEqual([true, true, false]);
  });

  it('takes input again after a turn unless it was matched in the meantime', async () => {
    const clock = new ManualClock();
    const c = new TestCard(byId('card_2'), clock);
    void c.open();
    c.setMatched();
    await clock.settle(TURN_MS);
    expect([c.isFlipping, c.isMatched, c.takesInput]).toEqual([false, true, false]);
  });
});
