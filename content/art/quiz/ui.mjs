// Frames, boards, buttons and the tab bar of the Quiz game. Nine-slices keep their ornaments
// inside the corner insets the game gives them; their middles and edges are plain.
import { fmt, uid, verticalGradient, linearGradient, radialGradient, blurFilter } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath } from '../lib/shapes.mjs';
import { coin } from '../lib/motifs.mjs';
import { optionSlice } from '../lib/slices.mjs';
import { plaqueButton } from '../lib/button.mjs';
import { NIGHT, TEAL, RUSSET, INK, GOLD, WHITE, lighten, darken, twinkle, goldStar, words } from './look.mjs';

/** A gold band between two rounded outlines: the frame of every night panel. */
function goldFrame(x, y, w, h, r, band, { sw = 4 } = {}) {
  const outer = roundRectPath(x, y, w, h, r);
  const inner = roundRectPath(x + band, y + band, w - 2 * band, h - 2 * band, Math.max(2, r - band));
  const id = uid('gf');
  return `<defs>${linearGradient(id, [[0, lighten(GOLD.bright, 0.35)], [0.5, GOLD.mid], [1, darken(GOLD.mid, 0.3)]], { angle: 90 })}</defs>
<path d="${outer}${inner}" fill="url(#${id})" fill-rule="evenodd" stroke="${INK}" stroke-width="${fmt(sw)}" stroke-linejoin="round"/>`;
}

/** A filled night panel inside a gold frame. */
function nightPanel(s, { w = s, h = s, r, band, fill, alpha = 1, line = true } = {}) {
  const inset = 4;
  const parts = [];
  parts.push(`<path d="${roundRectPath(inset + band - 1, inset + band - 1, w - 2 * (inset + band - 1), h - 2 * (inset + band - 1), Math.max(2, r - band))}" fill="${fill}" fill-opacity="${alpha}"/>`);
  parts.push(goldFrame(inset, inset, w - 2 * inset, h - 2 * inset, r, band));
  if (line) {
    const k = inset + band + 6;
    parts.push(`<path d="${roundRectPath(k, k, w - 2 * k, h - 2 * k, Math.max(2, r - band - 6))}" fill="none" stroke="${GOLD.mid}" stroke-width="2" opacity="0.45"/>`);
  }
  return parts.join('\n');
}

/** Star ornaments sitting on a frame's four corners, each within `within` px of its corner. */
function cornerStars(w, h, at, r) {
  return [[at, at], [w - at, at], [at, h - at], [w - at, h - at]].map(([x, y]) => twinkle(x, y, r)).join('');
}

/** ns_1, 200 x 200 (insets 60): the backdrop panel of every screen. */
export function backdropSlice(s = 200) {
  return `${nightPanel(s, { r: 40, band: 11, fill: NIGHT.mid })}
${cornerStars(s, s, 15.5, 12)}`;
}

/** ns_2..ns_4, 120 x 120 (insets 30): the option rows, a night-blue plain one and the shared right and wrong. */
export function optionRow(kind, s = 120) {
  const look = kind === 'plain' ? { top: lighten(NIGHT.light, 0.05), bottom: NIGHT.mid, edge: TEAL, opacity: 0.9 } : kind;
  return optionSlice(look, s);
}

/** ns_5, 104 x 52 (insets 26): the pill of the coin and progress boards. */
export function hudSlice(w = 104, h = 52) {
  const fill = uid('hs');
  return `<defs>${verticalGradient(fill, 2, h - 2, [[0, NIGHT.light], [1, NIGHT.deep]])}</defs>
<path d="${roundRectPath(2, 2, w - 4, h - 4, 24)}" fill="url(#${fill})" fill-opacity="0.95" stroke="${INK}" stroke-width="3"/>
<path d="${roundRectPath(5.5, 5.5, w - 11, h - 11, 20.5)}" fill="none" stroke="${GOLD.mid}" stroke-width="3"/>`;
}

/** ns_6, 120 x 120 (insets 40): a teal crystal frame, a spare of the set. */
export function crystalSlice(s = 120) {
  const fill = uid('cf');
  return `<defs>${verticalGradient(fill, 4, s - 4, [[0, '#1d5f66'], [1, '#0d3540']])}</defs>
<path d="${roundRectPath(4, 4, s - 8, s - 8, 26)}" fill="url(#${fill})" stroke="${INK}" stroke-width="4"/>
<path d="${roundRectPath(10, 10, s - 20, s - 20, 20)}" fill="none" stroke="${lighten(TEAL, 0.35)}" stroke-width="3"/>
${[[20, 20], [s - 20, 20], [20, s - 20], [s - 20, s - 20]].map(([x, y]) => `<path d="M${x} ${y - 7}L${x + 6} ${y}L${x} ${y + 7}L${x - 6} ${y}Z" fill="${lighten(TEAL, 0.5)}" stroke="${INK}" stroke-width="1.5"/>`).join('')}`;
}

/** ns_7, 120 x 120 (insets 40): a recessed slot of the collection book, gold brackets. */
export function slotSlice(s = 120) {
  const fill = uid('sl');
  const blur = uid('sb');
  const clip = uid('sc');
  const box = roundRectPath(5, 5, s - 10, s - 10, 20);
  const bracket = (x, y, dx, dy) => `M${fmt(x + dx * 26)} ${fmt(y)}H${fmt(x)}V${fmt(y + dy * 26)}`;
  const b = 12;
  return `<defs>${verticalGradient(fill, 5, s - 5, [[0, NIGHT.deep], [1, NIGHT.mid]])}<clipPath id="${clip}"><path d="${box}"/></clipPath>${blurFilter(blur, 5)}</defs>
<path d="${box}" fill="url(#${fill})" fill-opacity="0.95"/>
<g clip-path="url(#${clip})"><path d="${box}" fill="none" stroke="#000" stroke-width="14" opacity="0.5" filter="url(#${blur})" transform="translate(3 4)"/></g>
<path d="${box}" fill="none" stroke="${INK}" stroke-width="4"/>
<path d="${roundRectPath(9, 9, s - 18, s - 18, 16)}" fill="none" stroke="${TEAL}" stroke-width="2" opacity="0.5"/>
<path d="${bracket(b, b, 1, 1)}${bracket(s - b, b, -1, 1)}${bracket(b, s - b, 1, -1)}${bracket(s - b, s - b, -1, -1)}" fill="none" stroke="${INK}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>
<path d="${bracket(b, b, 1, 1)}${bracket(s - b, b, -1, 1)}${bracket(b, s - b, 1, -1)}${bracket(s - b, s - b, -1, -1)}" fill="none" stroke="${GOLD.mid}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>`;
}

/** ns_8, 120 x 120 (insets 36): the reveal window, a deep violet night in a bright gold frame. */
export function revealSlice(s = 120) {
  const fill = uid('rv');
  return `<defs>${verticalGradient(fill, 10, s - 10, [[0, '#2d2a6b'], [1, '#1a1845']])}</defs>
<path d="${roundRectPath(12, 12, s - 24, s - 24, 16)}" fill="url(#${fill})"/>
${goldFrame(3, 3, s - 6, s - 6, 26, 10)}
<path d="${roundRectPath(18, 18, s - 36, s - 36, 10)}" fill="none" stroke="${lighten(GOLD.bright, 0.3)}" stroke-width="1.5" opacity="0.6"/>
${[[8.5, 8.5], [s - 8.5, 8.5], [8.5, s - 8.5], [s - 8.5, s - 8.5]].map(([x, y]) => shadedRound(ellipsePath(x, y, 6, 6), TEAL, { outline: INK, sw: 2 })).join('')}`;
}

/** ns_9, 180 x 120 (insets 60): the points box, a warm parchment plaque for dark text. */
export function pointsSlice(w = 180, h = 120) {
  const fill = uid('pt');
  return `<defs>${verticalGradient(fill, 10, h - 10, [[0, '#fff6dc'], [1, '#f5dfa8']])}</defs>
<path d="${roundRectPath(11, 11, w - 22, h - 22, 30)}" fill="url(#${fill})"/>
${goldFrame(3, 3, w - 6, h - 6, 38, 9)}
<path d="${roundRectPath(17, 17, w - 34, h - 34, 24)}" fill="none" stroke="${darken(GOLD.mid, 0.2)}" stroke-width="2" opacity="0.6"/>
${twinkle(24, h / 2, 8)}${twinkle(w - 24, h / 2, 8)}`;
}

/** ns_10, 200 x 200 (insets 80): a rule box, a lighter night panel with gold filigree corners. */
export function ruleSlice(s = 200) {
  const curl = (x, y, kx, ky) => `M${fmt(x + kx * 8)} ${fmt(y + ky * 52)}C${fmt(x + kx * 8)} ${fmt(y + ky * 22)} ${fmt(x + kx * 22)} ${fmt(y + ky * 8)} ${fmt(x + kx * 52)} ${fmt(y + ky * 8)}`;
  const o = 12;
  return `${nightPanel(s, { r: 30, band: 5, fill: NIGHT.light, alpha: 0.7, line: false })}
<path d="${curl(o, o, 1, 1)}${curl(s - o, o, -1, 1)}${curl(o, s - o, 1, -1)}${curl(s - o, s - o, -1, -1)}" fill="none" stroke="${GOLD.mid}" stroke-width="3" stroke-linecap="round" opacity="0.85"/>
${cornerStars(s, s, 24, 8)}`;
}

/** panel_1, 660 x 108: the tab bar at the foot of every screen; dividers between the tabs. */
export const TAB_CENTRES = [105, 330, 555];
export function tabBar(w = 660, h = 108) {
  const fill = uid('tb');
  const parts = [];
  parts.push(`<defs>${verticalGradient(fill, 6, h - 6, [[0, NIGHT.light], [1, NIGHT.ink]])}</defs>`);
  parts.push(`<path d="${roundRectPath(4, 6, w - 8, h - 10, 30)}" fill="url(#${fill})" stroke="${INK}" stroke-width="4"/>`);
  parts.push(`<path d="M30 8.5H${w - 30}" stroke="${GOLD.mid}" stroke-width="4" stroke-linecap="round"/>`);
  parts.push(`<path d="${roundRectPath(10, 12, w - 20, h - 22, 25)}" fill="none" stroke="${GOLD.mid}" stroke-width="1.5" opacity="0.4"/>`);
  for (const x of [(TAB_CENTRES[0] + TAB_CENTRES[1]) / 2, (TAB_CENTRES[1] + TAB_CENTRES[2]) / 2]) {
    parts.push(`<path d="M${x} 24V${h - 20}" stroke="${GOLD.mid}" stroke-width="2" opacity="0.55"/>`);
    parts.push(`<path d="M${x} ${h / 2 - 7}L${x + 5} ${h / 2}L${x} ${h / 2 + 7}L${x - 5} ${h / 2}Z" fill="${GOLD.mid}" stroke="${INK}" stroke-width="1.5"/>`);
  }
  return parts.join('\n');
}

/** panel_1_l, panel_1_c, panel_1_r, 204 x 92: the lit tab, rounded where the bar is. */
export function tabLight(side, w = 204, h = 92) {
  const r = 26;
  const left = side === 'l' ? r : 6;
  const right = side === 'r' ? r : 6;
  const d = `M${2 + left} 2H${w - 2 - right}A${right} ${right} 0 0 1 ${w - 2} ${2 + right}V${h - 2 - right}A${right} ${right} 0 0 1 ${w - 2 - right} ${h - 2}H${2 + left}A${left} ${left} 0 0 1 2 ${h - 2 - left}V${2 + left}A${left} ${left} 0 0 1 ${2 + left} 2Z`;
  const fill = uid('tl');
  const shine = uid('ts');
  return `<defs>${verticalGradient(fill, 2, h - 2, [[0, '#2f7f8c'], [1, '#17485a']])}
${radialGradient(shine, [[0, GOLD.bright, 0.75], [0.6, GOLD.warm, 0.2], [1, GOLD.warm, 0]], { cx: 0.5, cy: 1, r: 0.75 })}</defs>
<path d="${d}" fill="url(#${fill})"/>
<path d="${d}" fill="url(#${shine})"/>
<path d="${d}" fill="none" stroke="${GOLD.bright}" stroke-width="3.5"/>
${gloss(`M${2 + left + 6} 8H${w - 2 - right - 6}`, { width: 3, opacity: 0.5 })}`;
}

/** A tab's label: a small icon on the left and its words beside it (204 x 92 box, 200 x 88 art). */
function tabLabel(icon, text, w = 200, h = 88) {
  const size = text.length > 2 ? 28 : 34;
  return `${icon}
${words(128, h / 2 + size * 0.36, text, size, { spacing: text.length > 2 ? 0 : 4 })}`;
}

/** btn_1: the trial tab, a scroll. */
export function trialTab() {
  const scroll = `<g transform="translate(44 44) rotate(-12)">
${shaded('M-18 -24H18V24H-18Z', '#f8e7c4', { outline: INK, sw: 3.5, light: 0.5, dark: 0.1 })}
<path d="M-10 -10H10M-10 -1H10M-10 8H4" stroke="${RUSSET}" stroke-width="3" stroke-linecap="round"/>
${shaded(roundRectPath(-23, -31, 46, 12, 6), '#de8658', { outline: INK, sw: 3.5, angle: 90 })}
${shaded(roundRectPath(-23, 19, 46, 12, 6), '#de8658', { outline: INK, sw: 3.5, angle: 90 })}
</g>`;
  return tabLabel(scroll, '試煉');
}

/** btn_2: the magic hall tab, a crystal ball. */
export function hallTab() {
  const ball = `${shaded('M26 70L32 58H56L62 70Z', '#8a5624', { outline: INK, sw: 3.5, angle: 0 })}
${shadedRound(ellipsePath(44, 38, 24, 24), '#7f6ad8', { outline: INK, sw: 3.5, light: 0.6, dark: 0.3 })}
<path d="M32 44C38 30 50 48 56 32" fill="none" stroke="${WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>
${gloss('M28 34A17 17 0 0 1 38 22', { width: 3.5, opacity: 0.85 })}
${twinkle(64, 16, 7)}`;
  return tabLabel(ball, '魔法殿堂');
}

/** btn_3: the collection book tab, a book. */
export function bookTab() {
  const book = `<g transform="translate(44 46) rotate(-8)">
${shaded('M-26 -26H24V26H-26Z', '#3f6fd8', { outline: INK, sw: 3.5, angle: 110 })}
${shaded('M-26 20H24V28H-26Z', '#f8e7c4', { outline: INK, sw: 3, angle: 90 })}
<path d="M-18 -26V20" stroke="${darken('#3f6fd8', 0.4)}" stroke-width="3"/>
${goldStar(4, -4, 12, { sw: 2 })}
</g>`;
  return tabLabel(book, '圖鑑');
}

const GOLD_LOOK = { face: ['#fff1b8', GOLD.bright, GOLD.warm], lip: ['#d98a1c', '#9c5a12'], stud: WHITE };
const IDLE_LOOK = { face: ['#6c7489', '#555d72', '#474e61'], lip: ['#363c4c', '#262a36'], stud: '#7d8598' };
const BUTTON_SHAPE = { r: 34, depth: 10 };

/** btn_4, 360 x 100: the gold action button. */
export function goldButton(w = 360, h = 100) {
  return plaqueButton(w, h, { look: GOLD_LOOK, ...BUTTON_SHAPE });
}

/** btn_5, 360 x 100: the same button greyed out, for a button that cannot be used yet. */
export function idleButton(w = 360, h = 100) {
  return plaqueButton(w, h, { look: IDLE_LOOK, ...BUTTON_SHAPE });
}

/** tag_1, 164 x 40: the russet name ribbon under a treasure in the book. */
export function nameTag(w = 164, h = 40) {
  const fill = uid('nt');
  const d = `M14 4H${w - 14}L${w - 4} ${h / 2}L${w - 14} ${h - 4}H14L4 ${h / 2}Z`;
  return `<defs>${verticalGradient(fill, 4, h - 4, [[0, lighten(RUSSET, 0.2)], [1, darken(RUSSET, 0.2)]])}</defs>
<path d="${d}" fill="url(#${fill})" stroke="${INK}" stroke-width="3" stroke-linejoin="round"/>
<path d="M16 8.5H${w - 16}" stroke="${GOLD.mid}" stroke-width="2" stroke-linecap="round" opacity="0.8"/>
<path d="M16 ${h - 8.5}H${w - 16}" stroke="${GOLD.mid}" stroke-width="2" stroke-linecap="round" opacity="0.8"/>`;
}

/** icon_coin, 64 x 64; icon_coin_2, 34 x 34. */
export function coinIcon(s) {
  const r = s / 2 - (s > 40 ? 5 : 3);
  return coin(s / 2, s / 2, r, { sw: s > 40 ? 4 : 2.5, outline: INK });
}

/** icon_star, 30 x 30. */
export function starIcon(s = 30) {
  return `${shadedRound(`M${s / 2} 2.5L${fmt(s * 0.63)} ${fmt(s * 0.36)}L${s - 2.5} ${fmt(s * 0.38)}L${fmt(s * 0.7)} ${fmt(s * 0.61)}L${fmt(s * 0.8)} ${s - 3}L${s / 2} ${fmt(s * 0.78)}L${fmt(s * 0.2)} ${s - 3}L${fmt(s * 0.3)} ${fmt(s * 0.61)}L2.5 ${fmt(s * 0.38)}L${fmt(s * 0.37)} ${fmt(s * 0.36)}Z`, GOLD.bright, { outline: INK, sw: 2.5, light: 0.6, dark: 0.25 })}`;
}

/** intro_tag_1, intro_tag_2, 280 x 64: the headings of the two rule boxes. */
export function ruleTag(text, w = 280, h = 64) {
  const fill = uid('rt');
  const d = `M22 6H${w - 22}L${w - 6} ${h / 2}L${w - 22} ${h - 6}H22L6 ${h / 2}Z`;
  return `<defs>${verticalGradient(fill, 6, h - 6, [[0, '#2f8a8f'], [1, '#145060']])}</defs>
<path d="${d}" fill="url(#${fill})" stroke="${INK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M24 12H${w - 24}" stroke="${lighten(TEAL, 0.5)}" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>
${twinkle(30, h / 2, 9)}${twinkle(w - 30, h / 2, 9)}
${words(w / 2, h / 2 + 12, text, 34, { spacing: 3 })}`;
}
