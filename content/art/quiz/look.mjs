// The Quiz game's night-and-gold look: deep night blues framed in gold, teal magic light,
// russet ribbons. The program's shared palette supplies the gold, teal and outlines.
import { OUTLINE, GOLD, SKY, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, outlinedText } from '../lib/svg.mjs';
import { starPath } from '../lib/shapes.mjs';

export const NIGHT = { light: '#2a4378', mid: '#1a2b55', deep: '#101c3c', ink: '#0a1229' };
export const TEAL = SKY.teal;
export const RUSSET = SKY.night;
export const INK = OUTLINE.deep;
export { GOLD, WHITE, lighten, darken };

/** A small four-point twinkle with a warm outline (frame ornaments, sparks). */
export function twinkle(cx, cy, r, { fill = lighten(GOLD.bright, 0.4), outline = INK, sw = 2 } = {}) {
  const k = r * 0.26;
  const d = `M${fmt(cx)} ${fmt(cy - r)}Q${fmt(cx + k)} ${fmt(cy - k)} ${fmt(cx + r)} ${fmt(cy)}Q${fmt(cx + k)} ${fmt(cy + k)} ${fmt(cx)} ${fmt(cy + r)}Q${fmt(cx - k)} ${fmt(cy + k)} ${fmt(cx - r)} ${fmt(cy)}Q${fmt(cx - k)} ${fmt(cy - k)} ${fmt(cx)} ${fmt(cy - r)}Z`;
  const stroke = sw > 0 ? ` stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round"` : '';
  return `<path d="${d}" fill="${fill}"${stroke}/>`;
}

/** A small gold star, outlined. */
export function goldStar(cx, cy, r, { sw = 2 } = {}) {
  return `<path d="${starPath(cx, cy, r, r * 0.48)}" fill="${GOLD.mid}" stroke="${INK}" stroke-width="${fmt(sw)}" stroke-linejoin="round"/>`;
}

/** White words with a dark outline, as the program writes its picture words. */
export function words(x, y, text, size, opts = {}) {
  return outlinedText(x, y, text, { size, stroke: INK, strokeWidth: size * 0.22, ...opts });
}
