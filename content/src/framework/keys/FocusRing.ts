// Which target has the keyboard's focus, without Phaser: Tab's walk, what happens when the
// focused target goes away, and the screens that hand their only way on the focus at once.

/** How the ring judges a target. */
export interface RingJudge<T> {
  /** Still on screen in a running scene: a focused target keeps the focus while it is. */
  present(target: T): boolean;
  /** Takes a press now; Tab walks over those only. */
  focusable(target: T): boolean;
}

/** One screen's targets in Tab's order; `owner` tells the screens apart (a scene). */
export interface RingScreen<T> {
  readonly owner: unknown;
  readonly targets: readonly T[];
  /** When nothing has the focus, the screen's first focusable target takes it. */
  readonly autofocus: boolean;
}

interface Entry<T> {
  readonly target: T;
  readonly screen: RingScreen<T>;
}

/**
 * The focus over the screens of the running scenes, given bottom first. Tab walks all of them
 * in that order; a screen that gives its only way on (a rules page, a result) is looked at top
 * first when nothing has the focus.
 */
export class FocusRing<T> {
  private focused?: T;
  private order: Array<Entry<T>> = [];

  constructor(
    private readonly judge: RingJudge<T>,
    private readonly onChange: (from: T | undefined, to: T | undefined) => void,
  ) {}

  get current(): T | undefined {
    return this.focused;
  }

  /**
   * Reads the screens anew. A focused target that went away hands the focus to the one that
   * followed it on its own screen; a screen that gives its only way on takes the focus when
   * nothing has it, or when its focused target stopped taking presses while another does.
   */
  refresh(screens: ReadonlyArray<RingScreen<T>>): void {
    const before = this.order;
    this.order = screens.flatMap((screen) => screen.targets.map((target) => ({ target, screen })));
    const current = this.focused;
    if (current !== undefined) {
      const entry = this.order.find((e) => e.target === current);
      if (!entry || !this.judge.present(current)) {
        this.set(this.follower(before, current));
      } else if (entry.screen.autofocus && !this.judge.focusable(current)) {
        const other = entry.screen.targets.find((t) => t !== current && this.usable(t));
        if (other) this.set(other);
      }
    }
    if (this.focused !== undefined) return;
    for (const screen of [...screens].reverse()) {
      if (!screen.autofocus) continue;
      const first = screen.targets.find((t) => this.usable(t));
      if (first) {
        this.set(first);
        return;
      }
    }
  }

  /** Tab (1) or Shift+Tab (−1): the next focusable target, round the ring. */
  move(screens: ReadonlyArray<RingScreen<T>>, direction: 1 | -1): T | undefined {
    this.refresh(screens);
    const order = this.order.map((e) => e.target);
    const n = order.length;
    const from = this.focused === undefined ? -1 : order.indexOf(this.focused);
    const start = from === -1 ? (direction === 1 ? -1 : n) : from;
    for (let i = 1; i <= n; i++) {
      const candidate = order[(((start + direction * i) % n) + n) % n];
      if (this.usable(candidate)) {
        this.set(candidate);
        return candidate;
      }
    }
    return this.focused;
  }

  /** Puts the focus on `target`, or takes it away. */
  set(target: T | undefined): void {
    const from = this.focused;
    if (from === target) return;
    this.focused = target;
    this.onChange(from, target);
  }

  private usable(target: T): boolean {
    return this.judge.present(target) && this.judge.focusable(target);
  }

  /** The first target after `gone` on its own screen, as the screens stood, that is still there. */
  private follower(before: ReadonlyArray<Entry<T>>, gone: T): T | undefined {
    const at = before.findIndex((e) => e.target === gone);
    if (at === -1) return undefined;
    const owner = before[at].screen.owner;
    const same = [...before.slice(at + 1), ...before.slice(0, at)].filter((e) => e.screen.owner === owner);
    const still = new Set(this.order.map((e) => e.target));
    return same.find((e) => still.has(e.target) && this.usable(e.target))?.target;
  }
}
