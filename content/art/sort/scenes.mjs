// The rules and result pictures of the Sort game, built from its play pieces.
import { OUTLINE, GOLD, PARCHMENT, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, outlinedText } from '../lib/svg.mjs';
import { shaded, shadedRound, glow, roundRectPath, ellipsePath, softShadow } from '../lib/shapes.mjs';
import { sparkle } from '../lib/props.mjs';
import { BALL_BLUE, BALL_PURPLE, RIGHT_GREEN, WRONG_RED, GEM, place, polygon } from './common.mjs';
import { fragment, fragmentByKey } from './fragments.mjs';
import { BALL_W, BALL_H, ball } from './ball.mjs';
import { ballLabel, alarmClock, AMETHYST } from './ui.mjs';

const LABEL_BELOW = 90;

/** A fragment by key, centred on (cx, cy). */
function piece(key, cx, cy, s, angle = 0, held = false) {
  const f = fragmentByKey(key);
  return place(fragment(f, { held }), f.w, f.h, cx, cy, s, angle);
}

/** A crystal ball with its label under it, as the play shows them. */
function labelledBall(colour, text, cx, cy, s, lit = false) {
  return `${place(ball(colour, { lit }), BALL_W, BALL_H, cx, cy, s)}
${place(ballLabel(text, colour), 292, 80, cx, cy + LABEL_BELOW * s, s)}`;
}

/** A pointing hand whose fingertip is at (x, y). */
function hand(x, y, s = 1, angle = 0) {
  const skin = '#ffe2c6';
  const body = `${shaded(roundRectPath(-30, 92, 60, 34, 8), AMETHYST, { sw: 4, angle: 90 })}
${shaded(roundRectPath(-36, 44, 72, 64, 24), skin, { sw: 4, angle: 120, light: 0.3, dark: 0.12 })}
${shaded(roundRectPath(-12, 0, 24, 76, 12), skin, { sw: 4, angle: 120, light: 0.3, dark: 0.12 })}
<path d="M12 60H30M12 74H32M14 88H30" stroke="${OUTLINE.warm}" stroke-width="3" stroke-linecap="round"/>
${shaded(ellipsePath(-36, 72, 12, 22), skin, { sw: 4, angle: 120, light: 0.3, dark: 0.12 })}
<path d="M-6 10Q0 6 6 10" stroke="${darken(skin, 0.2)}" stroke-width="3" fill="none" stroke-linecap="round"/>`;
  return `<g transform="translate(${fmt(x)} ${fmt(y)}) rotate(${fmt(angle)}) scale(${fmt(s)})">${body}</g>`;
}

/** A curved gold arrow from (x1, y1) to (x2, y2), bending through (qx, qy). */
function curvedArrow(x1, y1, qx, qy, x2, y2, colour = GOLD.bright) {
  const a = Math.atan2(y2 - qy, x2 - qx);
  const head = 22;
  const hx = (k) => fmt(x2 - Math.cos(a + k) * head);
  const hy = (k) => fmt(y2 - Math.sin(a + k) * head);
  const d = `M${fmt(x1)} ${fmt(y1)}Q${fmt(qx)} ${fmt(qy)} ${fmt(x2 - Math.cos(a) * 10)} ${fmt(y2 - Math.sin(a) * 10)}`;
  const tip = `M${fmt(x2)} ${fmt(y2)}L${hx(0.55)} ${hy(0.55)}L${hx(-0.55)} ${hy(-0.55)}Z`;
  return `<path d="${d}" fill="none" stroke="${OUTLINE.warm}" stroke-width="14" stroke-linecap="round"/>
<path d="${tip}" fill="${OUTLINE.warm}" stroke="${OUTLINE.warm}" stroke-width="8" stroke-linejoin="round"/>
<path d="${d}" fill="none" stroke="${colour}" stroke-width="7" stroke-linecap="round" stroke-dasharray="1 0"/>
<path d="${tip}" fill="${colour}"/>`;
}

/** intro_1, 389 x 497: a hand takes a fragment from the heap; arrows lead to both balls. */
export function introSort(w = 389, h = 497) {
  return `${piece('item_n_2', 92, 46, 0.5, -12)}
${piece('item_l_5', 296, 40, 0.5, 10)}
${piece('item_n_10', 62, 150, 0.5, 14)}
${piece('item_l_2', 324, 146, 0.5, -16)}
${curvedArrow(150, 214, 80, 236, 88, 300)}
${curvedArrow(240, 214, 310, 236, 302, 300)}
${piece('item_l_7', 194, 164, 0.58, -6, true)}
${hand(206, 178, 0.62, -10)}
${labelledBall(BALL_BLUE, '國稅', 98, 388, 0.52)}
${labelledBall(BALL_PURPLE, '地方稅', 292, 388, 0.52)}
${sparkle(196, 300, 12, GOLD.bright)}${sparkle(370, 250, 9, WHITE)}${sparkle(16, 250, 9, WHITE)}`;
}

/** A small badge: a circle (right) or a cross (wrong). */
function markBadge(cx, cy, right) {
  const colour = right ? RIGHT_GREEN : WRONG_RED;
  const mark = right
    ? `<circle cx="${cx}" cy="${cy}" r="9" fill="none" stroke="${WHITE}" stroke-width="5"/>`
    : `<path d="M${cx - 8} ${cy - 8}L${cx + 8} ${cy + 8}M${cx + 8} ${cy - 8}L${cx - 8} ${cy + 8}" stroke="${WHITE}" stroke-width="5" stroke-linecap="round"/>`;
  return `${shadedRound(ellipsePath(cx, cy, 19, 19), colour, { sw: 4 })}${mark}`;
}

/** A question bubble and an answer bubble. */
function qaBubbles(x, y) {
  const bubble = (bx, by, bw, bh, fill, tail, letter, textFill) => `
<path d="${roundRectPath(bx, by, bw, bh, 22)}" fill="${fill}" stroke="${OUTLINE.warm}" stroke-width="4"/>
<path d="${tail}" fill="${fill}" stroke="${OUTLINE.warm}" stroke-width="4" stroke-linejoin="round"/>
<path d="M${bx + 6} ${by + bh - 10}H${bx + bw - 6}" stroke="${fill}" stroke-width="0"/>
${outlinedText(bx + bw / 2, by + bh / 2 + 15, letter, { size: 42, fill: textFill, strokeWidth: 0.01, stroke: textFill })}`;
  return `${bubble(x, y, 78, 60, PARCHMENT.warm, `M${x + 16} ${y + 58}L${x + 8} ${y + 80}L${x + 36} ${y + 58}`, 'Q', AMETHYST)}
${bubble(x + 62, y + 30, 78, 60, AMETHYST, `M${x + 120} ${y + 88}L${x + 132} ${y + 108}L${x + 102} ${y + 88}`, 'A', WHITE)}`;
}

/** intro_2, 468 x 445: right ball +5, wrong ball −5, a right answer +50. */
export function introScore(w = 468, h = 445) {
  return `${curvedArrow(150, 62, 96, 70, 104, 122, GOLD.bright)}
${curvedArrow(318, 62, 372, 70, 364, 122, GOLD.bright)}
${markBadge(66, 86, true)}${markBadge(402, 86, false)}
${piece('item_n_8', 234, 48, 0.62, -4)}
${labelledBall(BALL_BLUE, '國稅', 110, 196, 0.47)}
${labelledBall(BALL_PURPLE, '地方稅', 358, 196, 0.47)}
${outlinedText(110, 320, '+5積分', { size: 38, fill: GOLD.bright, strokeWidth: 9, shadow: 2 })}
${outlinedText(358, 320, '-5積分', { size: 38, fill: '#ff8a78', strokeWidth: 9, shadow: 2 })}
${qaBubbles(34, 340)}
${outlinedText(318, 410, '答對+50積分', { size: 42, fill: GOLD.bright, strokeWidth: 10, shadow: 3 })}`;
}

/** A big cut gem (crown over pavilion), whole or still missing some facets. */
function memoryGem(cx, cy, w, h, colour, { whole = true } = {}) {
  const top = cy - h / 2;
  const girdle = cy - h * 0.12;
  const bottom = cy + h / 2;
  const l = cx - w / 2;
  const r = cx + w / 2;
  const tl = cx - w * 0.28;
  const tr = cx + w * 0.28;
  const facets = [
    [[l, girdle], [tl, top], [cx - w * 0.1, girdle], 0.45],
    [[tl, top], [tr, top], [cx + w * 0.1, girdle], 0.6],
    [[tl, top], [cx + w * 0.1, girdle], [cx - w * 0.1, girdle], 0.3],
    [[tr, top], [r, girdle], [cx + w * 0.1, girdle], 0.05],
    [[l, girdle], [cx - w * 0.1, girdle], [cx, bottom], 0.2],
    [[cx - w * 0.1, girdle], [cx + w * 0.1, girdle], [cx, bottom], -0.05],
    [[cx + w * 0.1, girdle], [r, girdle], [cx, bottom], -0.25],
  ];
  const missing = whole ? [] : [1, 3, 6];
  const parts = [];
  if (whole) parts.push(glow(cx, cy, w * 0.9, lighten(colour, 0.5), 0.9));
  facets.forEach(([a, b, c, t], i) => {
    const fill = t >= 0 ? lighten(colour, t) : darken(colour, -t);
    if (missing.includes(i)) {
      parts.push(`<path d="${polygon([a, b, c])}" fill="${WHITE}" fill-opacity="0.25" stroke="${OUTLINE.warm}" stroke-width="3" stroke-dasharray="8 7" stroke-linejoin="round"/>`);
    } else {
      parts.push(`<path d="${polygon([a, b, c])}" fill="${whole ? fill : darken(fill, 0.15)}" stroke="${darken(colour, 0.35)}" stroke-width="2" stroke-linejoin="round"/>`);
    }
  });
  const outline = polygon([[l, girdle], [tl, top], [tr, top], [r, girdle], [cx, bottom]]);
  parts.push(`<path d="${outline}" fill="none" stroke="${OUTLINE.warm}" stroke-width="5" stroke-linejoin="round"${whole ? '' : ' stroke-dasharray="16 8"'}/>`);
  if (whole) parts.push(sparkle(cx - w * 0.22, top + h * 0.18, 12));
  return parts.join('\n');
}

function burst(cx, cy, radius, colour) {
  const fade = uid('wf');
  const mask = uid('wm');
  const rays = [];
  for (let i = 0; i < 20; i++) {
    const a = (i * Math.PI) / 10;
    const sp = i % 2 ? 0.06 : 0.11;
    rays.push(`M${cx} ${cy}L${fmt(cx + Math.cos(a - sp) * radius)} ${fmt(cy + Math.sin(a - sp) * radius)}L${fmt(cx + Math.cos(a + sp) * radius)} ${fmt(cy + Math.sin(a + sp) * radius)}Z`);
  }
  return `<defs><radialGradient id="${fade}" cx="${cx}" cy="${cy}" r="${radius}" gradientUnits="userSpaceOnUse"><stop offset="0.2" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
<mask id="${mask}"><rect width="1000" height="1000" fill="url(#${fade})"/></mask></defs>
<g mask="url(#${mask})"><path d="${rays.join('')}" fill="${colour}" opacity="0.55"/></g>`;
}

/** tag_win, 545 x 436: both memory crystals made whole above their lit balls. */
export function winPicture(w = 545, h = 436) {
  return `${burst(w / 2, 190, 270, GOLD.bright)}
${softShadow(w / 2, 418, 230, 12, { opacity: 0.3 })}
${labelledBall(BALL_BLUE, '國稅', 150, 306, 0.6, true)}
${labelledBall(BALL_PURPLE, '地方稅', 395, 306, 0.6, true)}
${memoryGem(150, 104, 150, 150, BALL_BLUE)}
${memoryGem(395, 104, 150, 150, BALL_PURPLE)}
${sparkle(w / 2, 60, 20, GOLD.bright)}${sparkle(w / 2 - 10, 200, 14, WHITE)}${sparkle(30, 60, 14, WHITE)}${sparkle(515, 140, 16, GOLD.bright)}
${sparkle(40, 230, 11, GOLD.bright)}${sparkle(505, 260, 11, WHITE)}`;
}

/** tag_lose, 546 x 437: the crystals still unfinished, their balls dark, the alarm ringing. */
export function losePicture(w = 546, h = 437) {
  const ring = `<g stroke="${OUTLINE.warm}" stroke-width="5" stroke-linecap="round" fill="none">
<path d="M${w / 2 - 70} 196q-12 14 0 28M${w / 2 - 86} 188q-18 22 0 44M${w / 2 + 70} 196q12 14 0 28M${w / 2 + 86} 188q18 22 0 44"/></g>`;
  return `${softShadow(w / 2, 420, 230, 12, { opacity: 0.3 })}
${labelledBall(BALL_BLUE, '國稅', 150, 306, 0.6)}
${labelledBall(BALL_PURPLE, '地方稅', 396, 306, 0.6)}
${memoryGem(150, 104, 150, 150, BALL_BLUE, { whole: false })}
${memoryGem(396, 104, 150, 150, BALL_PURPLE, { whole: false })}
${piece('item_n_6', 74, 410, 0.36, -18)}${piece('item_l_3', 472, 412, 0.36, 14)}
${ring}
${alarmClock(w / 2, 218, 52, { sw: 5 })}`;
}

export { GEM };
