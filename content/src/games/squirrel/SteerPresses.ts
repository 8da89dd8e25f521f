export type SteerDirection = 'left' | 'right';

interface Press {
  readonly id: number;
  readonly direction: SteerDirection;
}

/**
 * The presses held at once (fingers on the two buttons, steering keys), latest last. The latest
 * press wins, and releasing it hands the steering back to the one held before it.
 */
export class SteerPresses {
  private held: Press[] = [];

  press(id: number, direction: SteerDirection): void {
    this.held = this.held.filter((p) => p.id !== id);
    this.held.push({ id, direction });
  }

  release(id: number): void {
    this.held = this.held.filter((p) => p.id !== id);
  }

  clear(): void {
    this.held = [];
  }

  /** The direction of the latest press still held, if any. */
  direction(): SteerDirection | undefined {
    return this.held[this.held.length - 1]?.direction;
  }

  get size(): number {
    return this.held.length;
  }
}
