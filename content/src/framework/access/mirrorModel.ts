// What the screen mirror shows, without Phaser or the DOM: each running scene's screen as a list
// of said things in reading order.
import type { FocusTarget } from '../keys/FocusTarget';

export interface SaidText {
  readonly kind: 'text';
  /** The drawn object it comes from, which keeps its element from step to step. */
  readonly key: object;
  readonly text: string;
  /** The screen's heading: on a screen with a way on, its first picture of words, else its first text. */
  readonly heading: boolean;
  /** The live region announces it as it shows. */
  readonly announced: boolean;
}

export interface SaidTarget {
  readonly kind: 'target';
  readonly key: FocusTarget;
  readonly role: 'button' | 'radio' | 'cell';
  readonly name: string;
  readonly checked?: boolean;
  /** Takes no press now (a button out of input, a paired card). */
  readonly disabled: boolean;
  /** For a cell: its row of the grid, by where it lies. */
  readonly row: number;
}

export type Said = SaidText | SaidTarget;

export interface SaidScreen {
  /** The scene, which keeps the screen's element from step to step. */
  readonly key: object;
  readonly items: readonly Said[];
}

/** One line per item, so that a step that changed nothing said changes nothing in the page. */
export function signature(screens: readonly SaidScreen[]): string {
  return screens
    .map((s) =>
      s.items
        .map((i) => (i.kind === 'text' ? `${i.heading ? '#' : ''}${i.text}` : `${i.role}:${i.name}:${i.checked}:${i.disabled}:${i.row}`))
        .join('\n'),
    )
    .join('\n--\n');
}
