// The Flip game's tags, the parchment of its rules board, and its rules and result pictures, made
// from its own cards.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, SKY, WHITE, RED, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, place, verticalGradient, outlinedText } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, glow, softShadow } from '../lib/shapes.mjs';
import { outlinedSparkle, sparkle } from '../lib/props.mjs';
import { verdictTag } from '../lib/tags.mjs';
import { leaf } from '../lib/motifs.mjs';
import { CARD_W, CARD_H, cardBack, taxFace, monthFace } from './cards.mjs';

/** The rules board's face: warm parchment that black text reads on. */
export const PARCHMENT_PANEL = {
  top: lighten(PARCHMENT.warm, 0.4),
  bottom: PARCHMENT.cream,
  shadow: darken(PARCHMENT.cream, 0.25),
  texture: WOOD.light,
};

const RIGHT_GREEN = '#2fa866';
const SKIN = '#f6c9a0';

/** A pill with a gold rim around a face of `colour`, filling w x h. */
function pill(w, h, colour) {
  return `${shaded(roundRectPath(3, 3, w - 6, h - 6, (h - 6) / 2), GOLD.mid, { sw: 4.5, angle: 90, light: 0.45, dark: 0.25 })}
${shaded(roundRectPath(10, 10, w - 20, h - 20, (h - 20) / 2), colour, { sw: 2.5, angle: 90, light: 0.3, dark: 0.2 })}
${gloss(`M${fmt(h / 2)} 15H${fmt(w - h / 2)}`, { width: 3, opacity: 0.5 })}`;
}

/** tag_right / tag_wrong, 216 x 72. */
export function verdict(right, w = 216, h = 72) {
  return verdictTag(right, pill(w, h, right ? RIGHT_GREEN : RED), h);
}

const card = (markup, cx, cy, s, angle = 0) => place(markup, CARD_W, CARD_H, cx, cy, s, angle);

/** A cartoon hand pointing up, its fingertip at (x, y), scaled by s and turned by angle. */
function pointingHand(x, y, s, angle) {
  const o = { sw: 4, angle: 110, light: 0.3, dark: 0.18 };
  return `<g transform="translate(${fmt(x)} ${fmt(y)}) rotate(${fmt(angle)}) scale(${fmt(s)})">
${shaded(roundRectPath(-18, 76, 52, 20, 6), SKY.blue, { ...o, light: 0.25 })}
${shaded(roundRectPath(-22, 34, 54, 48, 16), SKIN, o)}
${shaded(roundRectPath(6, 30, 15, 26, 7.5), SKIN, o)}${shaded(roundRectPath(18, 34, 14, 24, 7), SKIN, o)}
${shaded('M-20 50Q-36 44 -38 56Q-36 68 -18 70Z', SKIN, o)}
${shaded(roundRectPath(-9, 0, 18, 58, 9), SKIN, o)}
<path d="M-3 8Q0 5 3 8" fill="none" stroke="${darken(SKIN, 0.3)}" stroke-width="2" stroke-linecap="round"/>
</g>`;
}

/** Tap marks: three short strokes fanning out from (x, y). */
function tapMarks(x, y, r) {
  return [-140, -95, -50]
    .map((a) => {
      const t = (a * Math.PI) / 180;
      return `<path d="M${fmt(x + Math.cos(t) * r)} ${fmt(y + Math.sin(t) * r)}L${fmt(x + Math.cos(t) * (r + 16))} ${fmt(y + Math.sin(t) * (r + 16))}" stroke="${WOOD.orange}" stroke-width="6" stroke-linecap="round"/>`;
    })
    .join('');
}

/** intro_1, 635 x 488: a hand taps a card back; the rule; a month and its tax with the right tag. */
export function introPairing(w = 635, h = 488) {
  const tipX = w / 2 + 26;
  const tipY = 110;
  return `${glow(w / 2, 86, 90, GOLD.bright, 0.45)}
${softShadow(w / 2 + 4, 160, 52, 7, { opacity: 0.25 })}
${card(cardBack(), w / 2, 84, 0.52, -4)}
${tapMarks(tipX, tipY, 20)}
${pointingHand(tipX, tipY, 0.82, -24)}
${outlinedText(w / 2, 226, '地方稅稅目需正確配對開徵月份', { size: 34, strokeWidth: 8, spacing: 1, shadow: 2 })}
${softShadow(112, 474, 80, 8, { opacity: 0.25 })}${softShadow(523, 474, 80, 8, { opacity: 0.25 })}
${card(monthFace('card_5'), 112, 360, 0.86, -4)}
${card(taxFace('card_2'), 523, 360, 0.86, 4)}
${place(verdict(true), 216, 72, w / 2, 360, 0.92)}
${outlinedSparkle(w / 2 - 84, 310, 12)}${outlinedSparkle(w / 2 + 90, 414, 10)}${outlinedSparkle(w / 2 + 70, 306, 8, WHITE)}`;
}

/** An alarm clock of face radius r at (cx, cy) with `label` written on its face. */
function labelledClock(cx, cy, r, label) {
  const ticks = Array.from({ length: 12 }, (_, i) => {
    const a = (i * Math.PI) / 6;
    return `M${fmt(cx + Math.sin(a) * r * 0.74)} ${fmt(cy - Math.cos(a) * r * 0.74)}L${fmt(cx + Math.sin(a) * r * 0.84)} ${fmt(cy - Math.cos(a) * r * 0.84)}`;
  }).join('');
  const bell = (dir) =>
    shadedRound(`M${fmt(cx + dir * r * 0.3)} ${fmt(cy - r * 0.98)}A${fmt(r * 0.42)} ${fmt(r * 0.42)} 0 0 ${dir > 0 ? 1 : 0} ${fmt(cx + dir * r * 0.98)} ${fmt(cy - r * 0.42)}Z`, GOLD.mid, { sw: 4, light: 0.5, dark: 0.2 });
  const size = label.length > 1 ? r * 0.78 : r * 0.95;
  return `<path d="M${fmt(cx - r * 0.6)} ${fmt(cy + r * 0.8)}L${fmt(cx - r * 0.78)} ${fmt(cy + r * 1.1)}M${fmt(cx + r * 0.6)} ${fmt(cy + r * 0.8)}L${fmt(cx + r * 0.78)} ${fmt(cy + r * 1.1)}" stroke="${OUTLINE.warm}" stroke-width="7" stroke-linecap="round"/>
${bell(-1)}${bell(1)}
${shadedRound(ellipsePath(cx, cy, r, r), WOOD.orange, { sw: 5, light: 0.4, dark: 0.3 })}
<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r * 0.9)}" fill="${lighten(PARCHMENT.pale, 0.5)}" stroke="${OUTLINE.warm}" stroke-width="3"/>
<path d="${ticks}" stroke="${WOOD.mid}" stroke-width="3" stroke-linecap="round"/>
${outlinedText(cx, cy + size * 0.36, label, { size, fill: WOOD.label, stroke: WHITE, strokeWidth: 5 })}
${gloss(`M${fmt(cx - r * 0.8)} ${fmt(cy - r * 0.25)}A${fmt(r * 0.85)} ${fmt(r * 0.85)} 0 0 1 ${fmt(cx - r * 0.3)} ${fmt(cy - r * 0.8)}`, { width: 4, opacity: 0.75 })}`;
}

/** A speech bubble of colour `fill` around (cx, cy), its tail towards `tail` (-1 left, 1 right). */
function bubble(cx, cy, rx, ry, fill, letter, tail) {
  const d = `${ellipsePath(cx, cy, rx, ry)}`;
  const t = `M${fmt(cx + tail * rx * 0.2)} ${fmt(cy + ry * 0.8)}L${fmt(cx + tail * rx * 0.75)} ${fmt(cy + ry * 1.35)}L${fmt(cx + tail * rx * 0.6)} ${fmt(cy + ry * 0.6)}Z`;
  return `${shaded(t, fill, { sw: 4 })}${shadedRound(d, fill, { sw: 4.5, light: 0.35, dark: 0.2 })}
<path d="M${fmt(cx + tail * rx * 0.24)} ${fmt(cy + ry * 0.76)}L${fmt(cx + tail * rx * 0.6)} ${fmt(cy + ry * 0.62)}" stroke="${fill}" stroke-width="6"/>
${outlinedText(cx, cy + ry * 0.36, letter, { size: ry * 1.05, strokeWidth: 7, stroke: OUTLINE.deep })}`;
}

/** intro_2, 489 x 271: seconds left become points, and a right answer adds 50. */
export function introPoints(w = 489, h = 271) {
  const labelY = 244;
  const label = (x, text, size = 32) => outlinedText(x, labelY, text, { size, fill: GOLD.bright, strokeWidth: 8, shadow: 2 });
  const arrow = (x) => `<path d="M${x} 170V194M${x - 9} 186L${x} 196L${x + 9} 186" fill="none" stroke="${WOOD.orange}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>`;
  return `${labelledClock(74, 92, 56, '?')}
${labelledClock(226, 92, 56, '10')}
${bubble(364, 74, 46, 38, SKY.blue, 'Q', -1)}
${bubble(420, 116, 44, 36, RIGHT_GREEN, 'A', 1)}
${arrow(74)}${arrow(226)}${arrow(392)}
${label(74, '+?積分', 30)}${label(226, '+10積分', 30)}${label(392, '答對+50積分', 28)}
${outlinedSparkle(148, 34, 9)}${outlinedSparkle(300, 28, 8, WHITE)}`;
}

/** Warm rays from (cx, cy), fading out. */
function rays(cx, cy, r, w, h) {
  const fade = uid('rf');
  const mask = uid('rm');
  const paths = [];
  for (let i = 0; i < 14; i++) {
    const a = (i * Math.PI) / 7;
    const a1 = a + 0.12;
    paths.push(`M${fmt(cx)} ${fmt(cy)}L${fmt(cx + Math.cos(a) * r)} ${fmt(cy + Math.sin(a) * r)}L${fmt(cx + Math.cos(a1) * r)} ${fmt(cy + Math.sin(a1) * r)}Z`);
  }
  return `<defs><radialGradient id="${fade}" cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}" gradientUnits="userSpaceOnUse"><stop offset="0.25" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
<mask id="${mask}"><rect width="${w}" height="${h}" fill="url(#${fade})"/></mask></defs>
<g mask="url(#${mask})"><path d="${paths.join('')}" fill="${GOLD.bright}" opacity="0.35"/></g>`;
}

/** end_img_win, 528 x 306: the three found pairs fanned out in a golden glow. */
export function endWin(w = 528, h = 306) {
  const pair = (cx, cy, tax, month, tilt) => `${softShadow(cx, cy + 72, 84, 8, { opacity: 0.28 })}
${card(taxFace(tax), cx - 38, cy + 4, 0.44, -7 + tilt)}
${card(monthFace(month), cx + 38, cy - 4, 0.44, 7 + tilt)}`;
  const confetti = [[40, 40, GOLD.bright], [110, 22, RED], [420, 30, SKY.blue], [486, 58, FOLIAGE.light], [28, 150, SKY.blue], [500, 170, RED], [250, 14, FOLIAGE.light]]
    .map(([x, y, c], i) => `<rect x="${x}" y="${y}" width="12" height="7" rx="2" fill="${c}" stroke="${OUTLINE.warm}" stroke-width="1.5" transform="rotate(${(i * 37) % 90 - 45} ${x + 6} ${y + 3})"/>`)
    .join('');
  return `${glow(w / 2, 150, 170, GOLD.bright, 0.55)}
${rays(w / 2, 150, 260, w, h)}
${confetti}
${pair(92, 182, 'card_1', 'card_6', -4)}
${pair(w - 92, 182, 'card_3', 'card_8', 4)}
${pair(w / 2, 150, 'card_2', 'card_5', 0)}
${outlinedSparkle(w / 2 - 96, 60, 14)}${outlinedSparkle(w / 2 + 104, 70, 12, WHITE)}${outlinedSparkle(34, 96, 10)}${outlinedSparkle(w - 30, 110, 11)}`;
}

/** An hourglass on wooden plates, its sand all run down; centred at (cx, cy), height hh. */
function hourglass(cx, cy, hh) {
  const top = cy - hh / 2;
  const bottom = cy + hh / 2;
  const plateH = hh * 0.08;
  const gw = hh * 0.3;
  const neck = hh * 0.04;
  const gTop = top + plateH;
  const gBottom = bottom - plateH;
  const glass = `M${fmt(cx - gw)} ${fmt(gTop)}H${fmt(cx + gw)}C${fmt(cx + gw)} ${fmt(cy - hh * 0.14)} ${fmt(cx + neck)} ${fmt(cy - hh * 0.05)} ${fmt(cx + neck)} ${fmt(cy)}C${fmt(cx + neck)} ${fmt(cy + hh * 0.05)} ${fmt(cx + gw)} ${fmt(cy + hh * 0.14)} ${fmt(cx + gw)} ${fmt(gBottom)}H${fmt(cx - gw)}C${fmt(cx - gw)} ${fmt(cy + hh * 0.14)} ${fmt(cx - neck)} ${fmt(cy + hh * 0.05)} ${fmt(cx - neck)} ${fmt(cy)}C${fmt(cx - neck)} ${fmt(cy - hh * 0.05)} ${fmt(cx - gw)} ${fmt(cy - hh * 0.14)} ${fmt(cx - gw)} ${fmt(gTop)}Z`;
  const clip = uid('hg');
  const sand = `M${fmt(cx - gw)} ${fmt(gBottom)}V${fmt(gBottom - hh * 0.16)}Q${fmt(cx)} ${fmt(gBottom - hh * 0.3)} ${fmt(cx + gw)} ${fmt(gBottom - hh * 0.16)}V${fmt(gBottom)}Z`;
  const post = (x) => shaded(roundRectPath(x - 6, gTop - 2, 12, gBottom - gTop + 4, 5), WOOD.mid, { sw: 4, angle: 0 });
  return `<defs><clipPath id="${clip}"><path d="${glass}"/></clipPath></defs>
<path d="${glass}" fill="${lighten(SKY.pale, 0.5)}" opacity="0.85"/>
<g clip-path="url(#${clip})">${shaded(sand, GOLD.warm, { sw: 0, angle: 90, light: 0.3, dark: 0.2 })}</g>
<path d="${glass}" fill="none" stroke="${OUTLINE.warm}" stroke-width="4.5" stroke-linejoin="round"/>
${gloss(`M${fmt(cx - gw * 0.7)} ${fmt(gTop + 12)}Q${fmt(cx - gw * 0.6)} ${fmt(cy - hh * 0.16)} ${fmt(cx - neck * 2)} ${fmt(cy - hh * 0.06)}`, { width: 5, opacity: 0.7 })}
${post(cx - gw - 14)}${post(cx + gw + 14)}
${shaded(roundRectPath(cx - gw - 30, top, 2 * gw + 60, plateH, plateH / 2), WOOD.orange, { sw: 4.5, angle: 90 })}
${shaded(roundRectPath(cx - gw - 30, bottom - plateH, 2 * gw + 60, plateH, plateH / 2), WOOD.orange, { sw: 4.5, angle: 90 })}`;
}

/** end_img_lose, 436 x 388: time ran out: the hourglass has run down among cards still face down. */
export function endLose(w = 436, h = 388) {
  return `${glow(w / 2, 190, 170, lighten(SKY.blue, 0.4), 0.45)}
${softShadow(w / 2, 356, 170, 12, { opacity: 0.3 })}
${card(cardBack(), 96, 250, 0.6, -16)}
${card(cardBack(), w - 96, 250, 0.6, 14)}
${hourglass(w / 2, 196, 300)}
${leaf(60, 80, 40, 30, { colour: WOOD.orange, sw: 3 })}${leaf(380, 60, 34, 150, { colour: GOLD.warm, sw: 3 })}
${sparkle(w / 2 + 6, 40, 9, WHITE)}`;
}
