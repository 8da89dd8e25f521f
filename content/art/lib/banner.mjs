// The ribbon banner that heads a board: an arched band with stitched edges and folded tails,
// its words in white with a dark outline.
import { OUTLINE, WOOD, FOLIAGE, GOLD, SKY, WHITE, darken } from './palette.mjs';
import { fmt, outlinedText } from './svg.mjs';
import { shaded } from './shapes.mjs';
import { outlinedSparkle } from './props.mjs';

/** The headings the rules, question and result boards share: words and ribbon colours. */
export const HEADINGS = {
  head_intro: { text: '遊戲說明', band: FOLIAGE.bright, tail: FOLIAGE.deep },
  head_quiz: { text: '有獎問答', band: SKY.blue, tail: darken(SKY.blue, 0.35) },
  head_end_1: { text: '挑戰完成', band: GOLD.warm, tail: WOOD.orange, sparkles: true },
  head_end_2: { text: '遊戲結束', band: WOOD.orange, tail: WOOD.mid },
};

/** Height of the design the measures below are given in; other heights scale them. */
const DESIGN_H = 140;

/**
 * The banner filling w x h (designed at 500 x 140; the band stretches with w, every other
 * measure scales with h). `text` its words, `band` and `tail` the ribbon's colours, `sparkles`
 * two white sparkles on the band, `size` the words' size (60 at the design height).
 */
export function ribbonBanner(w = 500, h = DESIGN_H, { text, band, tail, sparkles = false, size } = {}) {
  const v = (n) => (n * h) / DESIGN_H;
  const sw = v(5);
  const cx = w / 2;
  const top = v(26);
  const bottom = v(106);
  const arc = v(10);
  const bx0 = v(56);
  const bx1 = w - v(56);
  const tailShape = (s) => {
    const x = (n) => fmt(cx + s * (n - cx));
    return `M${x(bx0 + v(30))} ${fmt(top + v(22))}H${x(v(8))}L${x(v(34))} ${fmt((top + v(22) + bottom + v(18)) / 2)}L${x(v(8))} ${fmt(bottom + v(18))}H${x(bx0 + v(30))}Z`;
  };
  const fold = (s) => {
    const x = (n) => fmt(cx + s * (n - cx));
    return `M${x(bx0)} ${fmt(bottom)}L${x(bx0 + v(30))} ${fmt(bottom + v(18))}V${fmt(bottom)}Z`;
  };
  const bandD = `M${fmt(bx0)} ${fmt(top)}Q${fmt(cx)} ${fmt(top - arc * 2)} ${fmt(bx1)} ${fmt(top)}V${fmt(bottom)}Q${fmt(cx)} ${fmt(bottom - arc * 2)} ${fmt(bx0)} ${fmt(bottom)}Z`;
  const parts = [];
  for (const s of [-1, 1]) {
    parts.push(shaded(tailShape(s), tail, { sw, angle: 90, light: 0.2, dark: 0.25 }));
    parts.push(`<path d="${fold(s)}" fill="${darken(tail, 0.45)}" stroke="${OUTLINE.warm}" stroke-width="${fmt(sw)}" stroke-linejoin="round"/>`);
  }
  parts.push(shaded(bandD, band, { sw, angle: 90, light: 0.3, dark: 0.2 }));
  // Stitched edges along the band.
  const stitch = v(9);
  parts.push(`<path d="M${fmt(bx0 + v(10))} ${fmt(top + stitch)}Q${fmt(cx)} ${fmt(top - arc * 2 + stitch)} ${fmt(bx1 - v(10))} ${fmt(top + stitch)}M${fmt(bx0 + v(10))} ${fmt(bottom - stitch)}Q${fmt(cx)} ${fmt(bottom - arc * 2 - stitch)} ${fmt(bx1 - v(10))} ${fmt(bottom - stitch)}" fill="none" stroke="${WHITE}" stroke-width="${fmt(v(2.5))}" stroke-dasharray="${fmt(v(9))} ${fmt(v(7))}" opacity="0.6"/>`);
  if (sparkles) {
    parts.push(outlinedSparkle(bx0 + v(26), top + v(30), v(11), WHITE, { sw: v(2) }));
    parts.push(outlinedSparkle(bx1 - v(24), bottom - v(28), v(13), WHITE, { sw: v(2) }));
  }
  const textSize = size ?? v(60);
  const t = (n) => (n * textSize) / 60;
  parts.push(outlinedText(cx, (top + bottom) / 2 - arc + v(21), text, { size: textSize, strokeWidth: t(11), shadow: t(4), spacing: t(4) }));
  return parts.join('\n');
}

/** One of the shared headings by its frame name, at w x h. */
export function heading(name, w = 500, h = DESIGN_H) {
  return ribbonBanner(w, h, HEADINGS[name]);
}
