/** The logical canvas of a game (all positions are in these pixels) and its font stacks. */
export interface GameLayout {
  readonly w: number;
  readonly h: number;
  readonly cX: number;
  readonly cY: number;
  readonly font: {
    /** Chinese text. */
    readonly tw: string;
    /** Digits on the meters. */
    readonly en: string;
    /** Version text, loading percentage, frame-rate text. */
    readonly mono: string;
  };
}

export const CANVAS_WIDTH = 720;

/** The font stacks, the same in every game. */
export const GAME_FONTS = Object.freeze({
  tw: 'Microsoft JhengHei, sans-serif',
  en: 'arial, sans-serif',
  mono: 'Consolas, monospace',
});

export function makeGameLayout(h: number): GameLayout {
  return Object.freeze({
    w: CANVAS_WIDTH,
    h,
    cX: CANVAS_WIDTH / 2,
    cY: h / 2,
    font: GAME_FONTS,
  });
}
