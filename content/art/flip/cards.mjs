// The Flip game's cards, 200 x 252: the orange back with its golden emblem, three local-tax faces
// (a picture and a caption) and five month faces (a calendar leaf with the English name and the
// number). Taxes and months have frames of their own colour, so a player learns the two kinds
// without the frames giving any pair away.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, SKY, WHITE, RED, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, outlinedText, plainText } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, starPath, glow } from '../lib/shapes.mjs';
import { spruce } from '../lib/motifs.mjs';
import { sparkle } from '../lib/props.mjs';

export const CARD_W = 200;
export const CARD_H = 252;
const R = 22;
const SW = 5;
/** The light face inside a card's coloured frame. */
const INSET = 12;

/** The card's body: a shaded, outlined rounded rectangle in `colour`, with a lit top-left edge. */
function cardBody(colour) {
  return `${shaded(roundRectPath(SW / 2 + 1, SW / 2 + 1, CARD_W - SW - 2, CARD_H - SW - 2, R), colour, { sw: SW, angle: 110, light: 0.3, dark: 0.25 })}
${gloss(`M${R + 4} 9H${CARD_W * 0.6}`, { width: 3.5, opacity: 0.55 })}`;
}

/** The parchment face inside the frame, with a fine line in the frame's colour. */
function cardFace(colour) {
  const fill = uid('cf');
  const x = INSET;
  const w = CARD_W - 2 * INSET;
  const h = CARD_H - 2 * INSET;
  return `<defs>${verticalGradient(fill, x, x + h, [[0, lighten(PARCHMENT.warm, 0.5)], [1, PARCHMENT.cream]])}</defs>
<path d="${roundRectPath(x, x, w, h, R - 8)}" fill="url(#${fill})" stroke="${darken(colour, 0.35)}" stroke-width="2.5"/>`;
}

/** card_0: an orange card with a lattice, a gold inner border and a golden spruce medallion. */
export function cardBack() {
  const clip = uid('cb');
  const inner = roundRectPath(INSET, INSET, CARD_W - 2 * INSET, CARD_H - 2 * INSET, R - 8);
  let lattice = '';
  for (let k = -CARD_H; k < CARD_W + CARD_H; k += 28) {
    lattice += `M${k} 0L${k + CARD_H} ${CARD_H}M${k} ${CARD_H}L${k + CARD_H} 0`;
  }
  const cx = CARD_W / 2;
  const cy = CARD_H / 2;
  const goldTree = { bright: GOLD.bright, mid: GOLD.warm, deep: darken(GOLD.mid, 0.25), light: lighten(GOLD.bright, 0.5) };
  const corner = (x, y) => `<path d="${starPath(x, y, 9, 3.6, 4)}" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="2" stroke-linejoin="round"/>`;
  return `${cardBody(WOOD.orange)}
<defs><clipPath id="${clip}"><path d="${inner}"/></clipPath></defs>
<path d="${inner}" fill="${darken(WOOD.orange, 0.08)}"/>
<g clip-path="url(#${clip})"><path d="${lattice}" stroke="${lighten(WOOD.orange, 0.25)}" stroke-width="2.5" opacity="0.45"/></g>
<path d="${inner}" fill="none" stroke="${OUTLINE.warm}" stroke-width="2.5"/>
<path d="${roundRectPath(INSET + 7, INSET + 7, CARD_W - 2 * INSET - 14, CARD_H - 2 * INSET - 14, R - 13)}" fill="none" stroke="${GOLD.bright}" stroke-width="3" opacity="0.9"/>
${corner(INSET + 18, INSET + 18)}${corner(CARD_W - INSET - 18, INSET + 18)}${corner(INSET + 18, CARD_H - INSET - 18)}${corner(CARD_W - INSET - 18, CARD_H - INSET - 18)}
${glow(cx, cy, 78, GOLD.bright, 0.55)}
${shadedRound(ellipsePath(cx, cy, 56, 56), GOLD.mid, { sw: 4.5, light: 0.55, dark: 0.3 })}
<circle cx="${cx}" cy="${cy}" r="46" fill="${darken(GOLD.mid, 0.12)}" stroke="${darken(GOLD.mid, 0.4)}" stroke-width="2.5"/>
<circle cx="${cx}" cy="${cy}" r="51" fill="none" stroke="${lighten(GOLD.bright, 0.5)}" stroke-width="2" stroke-dasharray="4 5"/>
${spruce({ cx, top: cy - 36, bottom: cy + 36, width: 60, tiers: 4, detail: 'small', sw: 2.5, trunk: 0.14, colours: goldTree })}
<path d="${starPath(cx, cy - 40, 9, 4)}" fill="${lighten(GOLD.bright, 0.4)}" stroke="${OUTLINE.warm}" stroke-width="2" stroke-linejoin="round"/>
${gloss(`M${cx - 44} ${cy - 18}A48 48 0 0 1 ${cx - 18} ${cy - 45}`, { width: 4, opacity: 0.7 })}`;
}

/** A little car in side view, facing right, about 130 wide, its wheels resting on y = base. */
function car(cx, base) {
  const body = `M${cx - 64} ${base - 18}Q${cx - 66} ${base - 44} ${cx - 44} ${base - 46}L${cx - 28} ${base - 48}L${cx - 12} ${base - 74}Q${cx - 6} ${base - 80} ${cx + 4} ${base - 80}H${cx + 30}Q${cx + 40} ${base - 80} ${cx + 46} ${base - 72}L${cx + 58} ${base - 50}Q${cx + 68} ${base - 46} ${cx + 68} ${base - 34}V${base - 18}Q${cx + 68} ${base - 10} ${cx + 60} ${base - 10}H${cx - 56}Q${cx - 64} ${base - 10} ${cx - 64} ${base - 18}Z`;
  const wheel = (x) => `${shadedRound(ellipsePath(x, base - 12, 17, 17), '#4a4a55', { sw: 4, light: 0.3, dark: 0.3 })}
<circle cx="${x}" cy="${base - 12}" r="7" fill="${lighten(SKY.pale, 0.3)}" stroke="${OUTLINE.warm}" stroke-width="2.5"/>`;
  return `${shaded(body, RED, { sw: 4.5, angle: 100, light: 0.3, dark: 0.25 })}
<path d="M${cx - 20} ${base - 50}L${cx - 8} ${base - 70}H${cx + 6}V${base - 50}Z" fill="${lighten(SKY.pale, 0.2)}" stroke="${OUTLINE.warm}" stroke-width="3" stroke-linejoin="round"/>
<path d="M${cx + 14} ${base - 50}V${base - 70}H${cx + 32}Q${cx + 38} ${base - 70} ${cx + 40} ${base - 66}L${cx + 48} ${base - 50}Z" fill="${lighten(SKY.pale, 0.2)}" stroke="${OUTLINE.warm}" stroke-width="3" stroke-linejoin="round"/>
<path d="M${cx + 10} ${base - 44}V${base - 18}" stroke="${darken(RED, 0.35)}" stroke-width="2.5"/>
<path d="M${cx - 4} ${base - 38}h8M${cx + 22} ${base - 38}h8" stroke="${darken(RED, 0.45)}" stroke-width="3" stroke-linecap="round"/>
<circle cx="${cx + 62}" cy="${base - 34}" r="5" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="2"/>
<rect x="${cx - 66}" y="${base - 30}" width="10" height="7" rx="2" fill="${GOLD.warm}" stroke="${OUTLINE.warm}" stroke-width="2"/>
${gloss(`M${cx - 54} ${base - 38}Q${cx - 50} ${base - 44} ${cx - 36} ${base - 44}`, { width: 3.5, opacity: 0.7 })}
${wheel(cx - 36)}${wheel(cx + 40)}`;
}

/** A cottage with a red roof, a chimney, a door and a lit window; its floor at y = base. */
function house(cx, base) {
  const wall = `M${cx - 48} ${base}V${base - 58}L${cx} ${base - 96}L${cx + 48} ${base - 58}V${base}Z`;
  const roof = `M${cx - 64} ${base - 50}L${cx} ${base - 108}L${cx + 64} ${base - 50}L${cx + 54} ${base - 42}L${cx} ${base - 92}L${cx - 54} ${base - 42}Z`;
  return `${shaded(`M${cx + 22} ${base - 92}V${base - 118}H${cx + 40}V${base - 76}Z`, WOOD.light, { sw: 4, angle: 0 })}
${shaded(wall, PARCHMENT.cream, { sw: 4.5, angle: 110, light: 0.4, dark: 0.15 })}
${shaded(roof, RED, { sw: 4.5, angle: 100, light: 0.3, dark: 0.25 })}
${shaded(roundRectPath(cx - 14, base - 42, 28, 42, 10), WOOD.mid, { sw: 3.5, angle: 0 })}
<circle cx="${cx + 8}" cy="${base - 20}" r="2.5" fill="${GOLD.bright}"/>
<rect x="${cx + 22}" y="${base - 54}" width="20" height="20" rx="3" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="3"/>
<path d="M${cx + 32} ${base - 54}v20M${cx + 22} ${base - 44}h20" stroke="${OUTLINE.warm}" stroke-width="2"/>
<rect x="${cx - 42}" y="${base - 54}" width="20" height="20" rx="3" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="3"/>
<path d="M${cx - 32} ${base - 54}v20M${cx - 42} ${base - 44}h20" stroke="${OUTLINE.warm}" stroke-width="2"/>
${gloss(`M${cx - 46} ${base - 58}L${cx - 8} ${base - 96}`, { width: 3, opacity: 0.6 })}`;
}

/** A cut gem on a small grassy plot: the value of land. */
function gemOnLand(cx, base) {
  const top = base - 110;
  const crown = top + 26;
  const tip = base - 22;
  const half = 50;
  const table = 24;
  const outline = `M${cx - table} ${top}H${cx + table}L${cx + half} ${crown}L${cx} ${tip}L${cx - half} ${crown}Z`;
  const GEM = '#3fb6c8';
  return `${shadedRound(ellipsePath(cx, base - 12, 66, 16), FOLIAGE.light, { sw: 4, light: 0.3, dark: 0.25 })}
<path d="M${cx - 52} ${base - 16}q4 -8 8 -10M${cx + 44} ${base - 14}q3 -8 9 -9" stroke="${FOLIAGE.mid}" stroke-width="3" stroke-linecap="round" fill="none"/>
${glow(cx, crown + 10, 70, WHITE, 0.6)}
<path d="${outline}" fill="${GEM}"/>
<path d="M${cx - table} ${top}L${cx - half} ${crown}H${cx - 16}Z" fill="${lighten(GEM, 0.55)}"/>
<path d="M${cx - table} ${top}H${cx + table}L${cx + 16} ${crown}H${cx - 16}Z" fill="${lighten(GEM, 0.35)}"/>
<path d="M${cx + table} ${top}L${cx + half} ${crown}H${cx + 16}Z" fill="${darken(GEM, 0.1)}"/>
<path d="M${cx - half} ${crown}H${cx - 16}L${cx} ${tip}Z" fill="${lighten(GEM, 0.2)}"/>
<path d="M${cx - 16} ${crown}H${cx + 16}L${cx} ${tip}Z" fill="${GEM}"/>
<path d="M${cx + 16} ${crown}H${cx + half}L${cx} ${tip}Z" fill="${darken(GEM, 0.3)}"/>
<path d="M${cx - half} ${crown}H${cx + half}M${cx - table} ${top}L${cx - 16} ${crown}L${cx} ${tip}L${cx + 16} ${crown}L${cx + table} ${top}" fill="none" stroke="${darken(GEM, 0.45)}" stroke-width="2"/>
<path d="${outline}" fill="none" stroke="${OUTLINE.warm}" stroke-width="4.5" stroke-linejoin="round"/>
${sparkle(cx - 36, top - 2, 10, WHITE)}${sparkle(cx + 44, top + 12, 7, GOLD.bright)}`;
}

/** The three local taxes: picture and caption. */
const TAXES = {
  card_1: { caption: '使用牌照稅', picture: car },
  card_2: { caption: '房屋稅', picture: house },
  card_3: { caption: '地價稅', picture: gemOnLand },
};

const TAX_FRAME = FOLIAGE.mid;

/** A local-tax face: a sky window with the picture, the caption on a green band below. */
export function taxFace(name) {
  const { caption, picture } = TAXES[name];
  const sky = uid('ts');
  const win = roundRectPath(24, 24, CARD_W - 48, 140, 14);
  const clip = uid('tc');
  const size = caption.length > 3 ? 31 : 40;
  return `${cardBody(TAX_FRAME)}
${cardFace(TAX_FRAME)}
<defs>${verticalGradient(sky, 24, 164, [[0, lighten(SKY.pale, 0.35)], [1, SKY.pale]])}<clipPath id="${clip}"><path d="${win}"/></clipPath></defs>
<path d="${win}" fill="url(#${sky})"/>
<g clip-path="url(#${clip})"><path d="M24 150Q100 138 176 148V170H24Z" fill="${FOLIAGE.light}" opacity="0.7"/></g>
<path d="${win}" fill="none" stroke="${darken(TAX_FRAME, 0.3)}" stroke-width="2.5"/>
${picture(CARD_W / 2, 152)}
${shaded(roundRectPath(18, 178, CARD_W - 36, 54, 16), TAX_FRAME, { sw: 4, angle: 90, light: 0.3, dark: 0.2 })}
${outlinedText(CARD_W / 2, 205 + size * 0.36, caption, { size, strokeWidth: 8, stroke: OUTLINE.deep, spacing: caption.length > 3 ? 0 : 4 })}`;
}

/** The five months: English name and number. */
const MONTHS = {
  card_4: { name: 'MARCH', number: 3 },
  card_5: { name: 'MAY', number: 5 },
  card_6: { name: 'APRIL', number: 4 },
  card_7: { name: 'SEPTEMBER', number: 9 },
  card_8: { name: 'NOVEMBER', number: 11 },
};

const MONTH_FRAME = SKY.blue;

/** A month face: a calendar leaf with rings, the English name on its red header, the number below. */
export function monthFace(name) {
  const { name: month, number } = MONTHS[name];
  const header = roundRectPath(INSET, INSET, CARD_W - 2 * INSET, 62, R - 8);
  const clip = uid('mh');
  const ring = (x) => `<circle cx="${x}" cy="22" r="5" fill="${OUTLINE.deep}"/>
<path d="M${x} 22V6" stroke="${lighten(SKY.pale, 0.3)}" stroke-width="5" stroke-linecap="round"/>
<path d="M${x} 22V6" stroke="${OUTLINE.warm}" stroke-width="1.5" stroke-linecap="round" opacity="0.6"/>`;
  const nameSize = month.length > 8 ? 25 : month.length > 7 ? 27 : 32;
  const digits = String(number);
  const numberSize = digits.length > 1 ? 92 : 104;
  // The number and 月 share one baseline, centred together.
  const digitW = numberSize * 0.56 * digits.length;
  const monthW = 52;
  const left = CARD_W / 2 - (digitW + monthW) / 2;
  let days = '';
  for (let row = 0; row < 2; row++) {
    for (let col = 0; col < 7; col++) days += `<rect x="${34 + col * 19}" y="${204 + row * 14}" width="13" height="8" rx="2"/>`;
  }
  return `${cardBody(MONTH_FRAME)}
${cardFace(MONTH_FRAME)}
<defs><clipPath id="${clip}"><path d="${header}"/></clipPath></defs>
<g clip-path="url(#${clip})">${shaded(`M0 0H${CARD_W}V${INSET + 62}H0Z`, RED, { sw: 0, angle: 90, light: 0.25, dark: 0.2 })}</g>
<path d="M${INSET} ${INSET + 62}H${CARD_W - INSET}" stroke="${darken(RED, 0.45)}" stroke-width="3"/>
<path d="${header}" fill="none" stroke="${darken(MONTH_FRAME, 0.35)}" stroke-width="2.5"/>
${ring(62)}${ring(CARD_W - 62)}
${outlinedText(CARD_W / 2, INSET + 31 + nameSize * 0.36 + 4, month, { size: nameSize, strokeWidth: 7, stroke: OUTLINE.deep, spacing: month.length > 7 ? 1 : 3 })}
${outlinedText(left + digitW / 2, 178, digits, { size: numberSize, fill: WOOD.label, stroke: WHITE, strokeWidth: 6, spacing: -2 })}
${plainText(left + digitW + monthW / 2, 176, '月', { size: 50, fill: WOOD.label, weight: 900 })}
<g fill="${MONTH_FRAME}" opacity="0.35">${days}</g>`;
}
