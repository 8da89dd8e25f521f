// The Sort game's crystal palette and small placement helpers shared by its pictures.
import { SKY, GOLD, OUTLINE, RED } from '../lib/palette.mjs';
import { fmt } from '../lib/svg.mjs';

/** The crystal colours of the cave; fragments take them regardless of their tax's kind. */
export const GEM = {
  teal: SKY.teal,
  blue: SKY.blue,
  lavender: '#a78bd8',
  mint: '#7fd6c6',
  rose: '#e58fb5',
  amber: GOLD.mid,
};

/** The national ball and its label (blue), the local ball and its label (purple). */
export const BALL_BLUE = '#4f95d0';
export const BALL_PURPLE = '#a06ad2';
/** The deep brown of the loading bar, used for gold trims. */
export const TRIM = SKY.night;
export const INK = OUTLINE.deep;
export const RIGHT_GREEN = '#2fa866';
export const WRONG_RED = RED;

export { place } from '../lib/svg.mjs';

/** Polygon path data through the points. */
export function polygon(points) {
  return `${points.map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${fmt(x)} ${fmt(y)}`).join('')}Z`;
}

/** A gem-cut plaque outline: a long hexagon with pointed left and right ends. */
export function gemPlaque(x, y, w, h, point = h * 0.32) {
  return polygon([
    [x, y + h / 2],
    [x + point, y],
    [x + w - point, y],
    [x + w, y + h / 2],
    [x + w - point, y + h],
    [x + point, y + h],
  ]);
}
