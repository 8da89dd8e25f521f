import type Phaser from 'phaser';

/** What the focus marker is drawn around. */
export type FocusObject = Phaser.GameObjects.GameObject & {
  getBounds(): Phaser.Geom.Rectangle;
  readonly visible: boolean;
};

/**
 * Something on a screen that Tab can reach: a button, an answer row, a card, a fragment. Enter
 * and Space press it the way a pointer would.
 */
export interface FocusTarget {
  readonly object: FocusObject;
  /** Enter or Space went down while it had the focus. */
  keyDown(): void;
  /** That key came up again with the focus still on it: a pointer let go over it. */
  keyUp?(): void;
  /** The focus left it, or its scene stopped, between the key's down and up. */
  keyCancel?(): void;
  /** Whether it takes a press now; without this, whether its object takes input. */
  focusable?(): boolean;
  /** The marker came onto it (true) or left it, for a target that changes its own look. */
  mark?(on: boolean): void;
  /** Brings it into view when it takes the focus (a row scrolled out of its panel). */
  reveal?(): void;
  /** How a screen reader gets it, where a button named by the words drawn on it is not enough. */
  access?(): TargetAccess;
}

/**
 * What a target is to a screen reader: a button (the default), an answer option (`radio`,
 * `checked` once chosen) or a card of a grid (`cell`, its rows by where it lies); its `name`,
 * else the words drawn on it; and the drawn objects that its name already says.
 */
export interface TargetAccess {
  readonly role?: 'button' | 'radio' | 'cell';
  readonly name?: string;
  readonly checked?: boolean;
  readonly covers?: readonly object[];
}

/** The focus as a screen's own keys reach it. */
export interface FocusHandle {
  readonly current: FocusTarget | undefined;
  set(target: FocusTarget | undefined): void;
}

/**
 * One of a screen's own keys: the key names (as `KeyboardEvent.key`, letters in lower case) and
 * what they do. `press` numbers the key's press (see `KeyFocus.presses`): a key that went down
 * earlier, even one held since, has a lower number.
 */
export interface ScreenKey {
  readonly keys: readonly string[];
  readonly action: (focus: FocusHandle, press: number) => void;
}

/** What a screen offers the keyboard: its targets in Tab's order, and keys of its own. */
export interface KeyScreen {
  /** Read afresh at every key and every step, so the screen can change under it. */
  targets(): readonly FocusTarget[];
  /** The screen's only way on (a rules page, a result, "確定") takes the focus at once. */
  autofocus?: boolean | (() => boolean);
  readonly keys?: readonly ScreenKey[];
}
