// The Squirrel game's rules and result pictures, built from the play objects and the trunk.
import { OUTLINE, WOOD, FOLIAGE, GOLD, SKY, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, outlinedText } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, glow, roundRectPath, ellipsePath, softShadow, starPath } from '../lib/shapes.mjs';
import { spruce, leaf, acorn } from '../lib/motifs.mjs';
import { squirrel } from '../lib/critters.mjs';
import { sparkle } from '../lib/props.mjs';
import { prop, HEART_RED } from './props.mjs';

const BARK = '#7e5a3c';

/** A straight piece of trunk between x0 and x1, from y0 to y1, with a few furrows. */
function trunkPiece(x0, x1, y0, y1) {
  const id = uid('tp');
  const w = x1 - x0;
  const furrows = [0.2, 0.42, 0.64, 0.84]
    .map((k, i) => `M${fmt(x0 + w * k)} ${fmt(y0)}q${i % 2 ? 8 : -8} ${fmt((y1 - y0) / 2)} 0 ${fmt(y1 - y0)}`)
    .join('');
  return `<defs><linearGradient id="${id}" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="${lighten(BARK, 0.25)}"/><stop offset="0.5" stop-color="${BARK}"/><stop offset="1" stop-color="${darken(BARK, 0.35)}"/></linearGradient></defs>
<rect x="${fmt(x0)}" y="${fmt(y0)}" width="${fmt(w)}" height="${fmt(y1 - y0)}" fill="url(#${id})"/>
<path d="${furrows}" fill="none" stroke="${darken(BARK, 0.45)}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
<path d="M${fmt(x0)} ${fmt(y0)}V${fmt(y1)}M${fmt(x1)} ${fmt(y0)}V${fmt(y1)}" stroke="${OUTLINE.warm}" stroke-width="6"/>`;
}

/** A framed window onto the forest, its content clipped to the frame. */
function forestWindow(w, h, body) {
  const clip = uid('fw');
  const sky = uid('fs');
  const frame = roundRectPath(6, 6, w - 12, h - 12, 30);
  return `<defs>${verticalGradient(sky, 6, h, [[0, '#e6f5e9'], [0.6, '#cfeadf'], [1, '#8cc5a4']])}<clipPath id="${clip}"><path d="${frame}"/></clipPath></defs>
<path d="${frame}" fill="url(#${sky})"/>
<g clip-path="url(#${clip})">${body}</g>
<path d="${frame}" fill="none" stroke="${OUTLINE.warm}" stroke-width="6"/>
<path d="${roundRectPath(14, 14, w - 28, h - 28, 23)}" fill="none" stroke="${WHITE}" stroke-width="3" opacity="0.5"/>`;
}

/** A curved dashed arrow from (x0, y0) to (x1, y1), bending through (cx, cy). */
function dodgeArrow(x0, y0, cx, cy, x1, y1) {
  const a = Math.atan2(y1 - cy, x1 - cx);
  const head = (da) => `${fmt(x1 - Math.cos(a + da) * 18)} ${fmt(y1 - Math.sin(a + da) * 18)}`;
  return `<path d="M${fmt(x0)} ${fmt(y0)}Q${fmt(cx)} ${fmt(cy)} ${fmt(x1)} ${fmt(y1)}" fill="none" stroke="${WHITE}" stroke-width="6" stroke-dasharray="12 9" stroke-linecap="round"/>
<path d="M${head(0.5)}L${fmt(x1)} ${fmt(y1)}L${head(-0.5)}" fill="none" stroke="${WHITE}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>`;
}

/** A finish pennant on a pole, its foot at (x, y). */
function finishFlag(x, y) {
  return `<path d="M${fmt(x)} ${fmt(y)}V${fmt(y - 110)}" stroke="${OUTLINE.warm}" stroke-width="9" stroke-linecap="round"/>
<path d="M${fmt(x)} ${fmt(y)}V${fmt(y - 110)}" stroke="${WOOD.light}" stroke-width="4" stroke-linecap="round"/>
${shaded(`M${fmt(x + 3)} ${fmt(y - 108)}L${fmt(x + 104)} ${fmt(y - 84)}L${fmt(x + 3)} ${fmt(y - 58)}Z`, HEART_RED, { sw: 4.5, angle: 90 })}
${outlinedText(x + 42, y - 74, '終點', { size: 24, strokeWidth: 5 })}
${shadedRound(ellipsePath(x, y - 114, 7, 7), GOLD.mid, { sw: 3 })}`;
}

/** intro_1, 560 x 520: tap the two buttons to steer the squirrel up the trunk past a log. */
export function introSteer(w = 560, h = 520) {
  const body = `
${spruce({ cx: 70, top: 60, bottom: 470, width: 200, tiers: 5, detail: 'small', sw: 4, colours: { bright: '#8fcfa4', mid: '#6fb38c', deep: '#5a9c7a', light: '#b7e2c2' }, outline: '#5f7f6d' })}
${spruce({ cx: 500, top: 90, bottom: 500, width: 210, tiers: 5, detail: 'small', sw: 4, colours: { bright: '#8fcfa4', mid: '#6fb38c', deep: '#5a9c7a', light: '#b7e2c2' }, outline: '#5f7f6d' })}
${trunkPiece(160, 400, -10, h + 10)}
${finishFlag(300, 110)}
${prop('obj_6', 236, 200, 1.15, -6)}
${prop('obj_2', 330, 250, 0.9)}
${dodgeArrow(236, 400, 340, 350, 330, 290)}
${prop('sprite_role_1_1', 236, 404, 0.8)}
${prop('ctrl_left', 70, 440, 0.85)}${prop('ctrl_right', 490, 440, 0.85)}
${outlinedText(w / 2, 500, '點選左右按鈕', { size: 30, strokeWidth: 8, spacing: 3 })}`;
  return forestWindow(w, h, body);
}

/** A squirrel in profile standing proud on a bough, an acorn held up. */
function proudSquirrel(cx, cy, s) {
  return `${squirrel(cx, cy, s, { angle: -10 })}
${acorn(cx + s * 0.62, cy - s * 0.72, s * 0.34, { angle: 16 })}`;
}

/** end_win, 520 x 400, placed 40 px right of centre: the squirrel on the treetop with its acorns. */
export function endWin(w = 520, h = 400) {
  const cx = 220; // shows on the board's centre line
  const rays = [];
  for (let i = 0; i < 12; i++) {
    const a = (i * Math.PI) / 6;
    const a1 = a + 0.14;
    rays.push(`M${cx} 190L${fmt(cx + Math.cos(a) * 240)} ${fmt(190 + Math.sin(a) * 240)}L${fmt(cx + Math.cos(a1) * 240)} ${fmt(190 + Math.sin(a1) * 240)}Z`);
  }
  const fade = uid('ef');
  const mask = uid('em');
  return `<defs><radialGradient id="${fade}" cx="${cx}" cy="190" r="200" gradientUnits="userSpaceOnUse"><stop offset="0.3" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
<mask id="${mask}"><rect width="${w}" height="${h}" fill="url(#${fade})"/></mask></defs>
${glow(cx, 190, 190, GOLD.bright, 0.55)}
<g mask="url(#${mask})"><path d="${rays.join('')}" fill="${GOLD.bright}" opacity="0.3"/></g>
${spruce({ cx, top: 200, bottom: 392, width: 340, tiers: 3, detail: 'full', sw: 5, trunk: 0.01 })}
${shaded(`M${cx + 60} 282Q${cx + 180} 262 ${w - 20} 280L${w - 22} 296Q${cx + 180} 284 ${cx + 60} 302Z`, WOOD.dark, { sw: 5, angle: 90 })}
${leaf(w - 60, 282, 44, -40, { sw: 3.5 })}${leaf(w - 90, 290, 40, 30, { colour: FOLIAGE.light, sw: 3.5 })}
${acorn(cx + 190, 246, 40, { angle: -10 })}${acorn(cx + 236, 252, 34, { angle: 14 })}
${softShadow(cx, 214, 80, 10, { opacity: 0.3 })}
${proudSquirrel(cx - 4, 150, 150)}
${sparkle(cx - 150, 70, 18, WHITE)}${sparkle(cx + 150, 60, 22, GOLD.bright)}${sparkle(cx - 120, 210, 13, GOLD.bright)}${sparkle(cx + 250, 150, 16, WHITE)}
${shadedRound(starPath(cx + 110, 120, 20, 9), GOLD.mid, { sw: 3, light: 0.55, dark: 0.2 })}
${shadedRound(starPath(cx - 190, 140, 16, 7), GOLD.mid, { sw: 3, light: 0.55, dark: 0.2 })}`;
}

/** Dizzy stars circling over a head at (cx, cy). */
function dizzy(cx, cy, r) {
  const stars = [0, 2.1, 4.2]
    .map((a) => shadedRound(starPath(cx + Math.cos(a) * r, cy + Math.sin(a) * r * 0.35, 13, 6), GOLD.bright, { sw: 3, light: 0.5, dark: 0.15 }))
    .join('');
  return `<ellipse cx="${fmt(cx)}" cy="${fmt(cy)}" rx="${fmt(r)}" ry="${fmt(r * 0.35)}" fill="none" stroke="${WHITE}" stroke-width="3" stroke-dasharray="8 8" opacity="0.8"/>${stars}`;
}

/** end_lose, 420 x 380: the squirrel sat on the ground among logs, stars circling its head. */
export function endLose(w = 420, h = 380) {
  return `${glow(w / 2, 220, 190, SKY.pale, 0.5)}
${shaded(`M30 ${h - 60}Q${w / 2} ${h - 96} ${w - 30} ${h - 60}Q${w - 10} ${h - 30} ${w - 40} ${h - 20}H40Q10 ${h - 30} 30 ${h - 60}Z`, FOLIAGE.light, { sw: 5, angle: 90 })}
${leaf(60, h - 58, 46, -120, { sw: 3.5 })}${leaf(w - 70, h - 62, 42, -60, { colour: FOLIAGE.mid, sw: 3.5 })}
${prop('obj_6', 96, h - 92, 1.3, -12)}
${prop('obj_6', 330, h - 86, 1.2, 10)}
${softShadow(w / 2, h - 54, 90, 10, { opacity: 0.3 })}
${squirrel(w / 2, h - 130, 170, { angle: 12 })}
${dizzy(w / 2 + 60, 120, 66)}
${prop('hp_off', 84, 100, 0.5, -14)}${prop('hp_off', 344, 70, 0.42, 12)}`;
}

/** point_end_1 / point_end_2, 140 x 140: a medal with an acorn, gold for a win, wood for a loss. */
export function acornMedal(won) {
  const rim = won ? GOLD.mid : WOOD.mid;
  const face = won ? GOLD.bright : WOOD.light;
  const ribbon = won ? HEART_RED : FOLIAGE.mid;
  return `${shaded('M46 70L30 134L52 120L62 138L70 76Z', ribbon, { sw: 4.5, angle: 90 })}
${shaded('M94 70L110 134L88 120L78 138L70 76Z', darken(ribbon, 0.15), { sw: 4.5, angle: 90 })}
${shadedRound(ellipsePath(70, 62, 54, 54), rim, { sw: 5, light: 0.45, dark: 0.3 })}
<circle cx="70" cy="62" r="42" fill="${face}" stroke="${darken(rim, 0.35)}" stroke-width="3"/>
${acorn(70, 56, 52, { sw: 4 })}
${gloss('M28 48A44 44 0 0 1 52 18', { width: 4, opacity: 0.7 })}`;
}
