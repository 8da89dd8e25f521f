/** How a card is drawn and turned; the play object provides it, tests fake it. */
export interface CardView {
  /** Turns the card over to show its face (true) or its back; resolves when the turn has ended. */
  turn(toFace: boolean): Promise<void>;
  /** Takes the card out of input, or lets it take input again. */
  setTakesInput(on: boolean): void;
  /** Dims the face for good: the card is part of a found pair. */
  dim(): void;
}

/**
 * The three flags of a card and the rules that guard its turns, without the drawing: a card
 * turns one way at a time, and a matched card stays face up and takes no input.
 */
export class CardState {
  /** Face up, or turning face up. */
  isOpen = false;
  /** Part of a found pair; never cleared. */
  isMatched = false;
  /** A turn is running. */
  isFlipping = false;

  constructor(private readonly view: CardView) {}

  /** Whether a click may choose the card. */
  get takesClick(): boolean {
    return !this.isOpen && !this.isMatched && !this.isFlipping;
  }

  /** Turns the card face up; does nothing if it is open, matched or turning. */
  async open(): Promise<void> {
    if (!this.takesClick) return;
    this.isOpen = true;
    await this.runTurn(true);
  }

  /** Turns the card face down; does nothing unless it is open, not matched and not turning. */
  async close(): Promise<void> {
    if (!this.isOpen || this.isMatched || this.isFlipping) return;
    this.isOpen = false;
    await this.runTurn(false);
  }

  setMatched(): void {
    this.isMatched = true;
    this.isOpen = true;
    this.view.setTakesInput(false);
    this.view.dim();
  }

  private async runTurn(toFace: boolean): Promise<void> {
    this.isFlipping = true;
    this.view.setTakesInput(false);
    try {
      await this.view.turn(toFace);
    } finally {
      this.isFlipping = false;
      if (!this.isMatched) this.view.setTakesInput(true);
    }
  }
}
