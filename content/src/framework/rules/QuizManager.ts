import type { RandomSource } from './random';
import { shuffleInPlace } from './shuffle';

/**
 * Deals records so that none repeats before the whole set has been dealt. Each new round
 * reshuffles the previous round's order, so a round's last record may open the next one.
 */
export class QuizManager<T> {
  private readonly order: T[];
  private position = 0;

  constructor(records: readonly T[], private readonly random: RandomSource = Math.random) {
    this.order = shuffleInPlace([...records], random);
  }

  getNext(): T {
    if (this.order.length === 0) {
      throw new Error('QuizManager has no records to deal');
    }
    if (this.position >= this.order.length) {
      this.reset();
    }
    const record = this.order[this.position];
    this.position += 1;
    return record;
  }

  reset(): void {
    shuffleInPlace(this.order, this.random);
    this.position = 0;
  }
}
