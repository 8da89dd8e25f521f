// The Catch game's rules and result pictures, built from the play objects.
import { OUTLINE, WOOD, FOLIAGE, GOLD, SKY, WHITE, RED, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, outlinedText } from '../lib/svg.mjs';
import { shaded, gloss, glow, roundRectPath, softShadow } from '../lib/shapes.mjs';
import { cloud } from '../lib/motifs.mjs';
import { outlinedSparkle } from '../lib/props.mjs';
import { PROPS, place, star } from './props.mjs';

const prop = (name, cx, cy, s = 1, angle = 0) => {
  const p = PROPS[name];
  return place(p.draw(), p.w, p.h, cx, cy, s, angle);
};

/** A chunky arrow pointing along +x (dir 1) or -x (dir -1), tip at (x, y). */
function arrow(x, y, len, dir, colour = GOLD.mid) {
  const k = dir;
  const head = len * 0.5;
  const half = len * 0.3;
  const shaft = len * 0.14;
  const d = `M${fmt(x)} ${fmt(y)}L${fmt(x - k * head)} ${fmt(y - half)}V${fmt(y - shaft)}H${fmt(x - k * len)}V${fmt(y + shaft)}H${fmt(x - k * head)}V${fmt(y + half)}Z`;
  return shaded(d, colour, { sw: 5, angle: 90, light: 0.4, dark: 0.2 });
}

/** Speed lines above a falling object. */
function fallLines(cx, top, spread = 26) {
  return `<g stroke="${SKY.blue}" stroke-width="4" stroke-linecap="round" opacity="0.7">
<path d="M${fmt(cx - spread)} ${fmt(top - 34)}v22M${fmt(cx)} ${fmt(top - 46)}v30M${fmt(cx + spread)} ${fmt(top - 34)}v22"/></g>`;
}

/** A sky window with a grassy terrace at its foot: the play field in miniature. */
function skyWindow(w, h, groundY, body) {
  const clip = uid('sw');
  const sky = uid('sk');
  const frame = roundRectPath(6, 6, w - 12, h - 12, 30);
  return `<defs>${verticalGradient(sky, 6, groundY, [[0, SKY.pale], [1, lighten(SKY.pale, 0.6)]])}<clipPath id="${clip}"><path d="${frame}"/></clipPath></defs>
<path d="${frame}" fill="url(#${sky})"/>
<g clip-path="url(#${clip})">
${cloud(w * 0.2, h * 0.2, 120, { shade: '#e6f4f8' })}${cloud(w * 0.82, h * 0.34, 96, { shade: '#e6f4f8' })}
<path d="M0 ${fmt(groundY)}Q${fmt(w * 0.3)} ${fmt(groundY - 26)} ${fmt(w * 0.6)} ${fmt(groundY - 8)}T${fmt(w)} ${fmt(groundY - 14)}V${fmt(h)}H0Z" fill="${FOLIAGE.light}" stroke="${OUTLINE.warm}" stroke-width="4"/>
<path d="M0 ${fmt(groundY + 34)}Q${fmt(w * 0.5)} ${fmt(groundY + 14)} ${fmt(w)} ${fmt(groundY + 30)}V${fmt(h)}H0Z" fill="${FOLIAGE.mid}" stroke="${OUTLINE.warm}" stroke-width="4"/>
${body}
</g>
<path d="${frame}" fill="none" stroke="${OUTLINE.warm}" stroke-width="6"/>
<path d="${roundRectPath(14, 14, w - 28, h - 28, 23)}" fill="none" stroke="${WHITE}" stroke-width="3" opacity="0.5"/>`;
}

/** intro_1, 560 x 440: slide the phone left and right to catch the falling carriers. */
export function introSlide(w = 560, h = 440) {
  const groundY = 326;
  const body = `
${fallLines(120, 92)}${prop('obj_1', 120, 122, 0.78, -6)}
${fallLines(440, 60)}${prop('obj_3', 440, 96, 0.72, 8)}
${fallLines(300, 150, 22)}${prop('obj_2', 300, 178, 0.6, -4)}
${softShadow(w / 2, 390, 70, 10, { opacity: 0.3 })}
${prop('player_1', w / 2, 312, 0.68)}
${arrow(w / 2 - 134, 316, 80, -1)}${arrow(w / 2 + 134, 316, 80, 1)}
${outlinedText(w / 2, 414, '左右滑動', { size: 32, strokeWidth: 8, spacing: 3 })}`;
  return skyWindow(w, h, groundY, body);
}

/** intro_2, 580 x 400: carriers score +5, a paper invoice costs 1. */
export function introScore(w = 580, h = 400) {
  const plus = (x, y) => outlinedText(x, y, '+5', { size: 50, fill: GOLD.bright, strokeWidth: 10, shadow: 3 });
  const tile = (x, y, tw, th, fill) => `<path d="${roundRectPath(x, y, tw, th, 26)}" fill="${fill}" fill-opacity="0.16" stroke="${WHITE}" stroke-opacity="0.45" stroke-width="3"/>`;
  return `${tile(6, 6, w - 12, 236, WHITE)}
${prop('obj_1', 100, 100, 0.95)}${prop('obj_2', 290, 100, 0.95)}${prop('obj_3', 480, 100, 0.95)}
${plus(100, 222)}${plus(290, 222)}${plus(480, 222)}
${tile(96, 256, w - 192, 138, RED)}
${prop('obj_4', 230, 325, 0.92, -4)}
${outlinedText(372, 352, '-1', { size: 66, stroke: OUTLINE.warm, strokeWidth: 18, shadow: 3 })}${outlinedText(372, 352, '-1', { size: 66, stroke: RED, strokeWidth: 8 })}`;
}

/** end_img_win, 460 x 400: the phone with a heap of caught cloud invoices and sparkles. */
export function endWin(w = 460, h = 400) {
  const rays = [];
  for (let i = 0; i < 12; i++) {
    const a = (i * Math.PI) / 6;
    const a1 = a + 0.13;
    const R = 230;
    rays.push(`M${fmt(w / 2)} ${fmt(180)}L${fmt(w / 2 + Math.cos(a) * R)} ${fmt(180 + Math.sin(a) * R)}L${fmt(w / 2 + Math.cos(a1) * R)} ${fmt(180 + Math.sin(a1) * R)}Z`);
  }
  const fade = uid('ef');
  const mask = uid('em');
  return `<defs><radialGradient id="${fade}" cx="${w / 2}" cy="180" r="178" gradientUnits="userSpaceOnUse"><stop offset="0.3" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>
<mask id="${mask}"><rect width="${w}" height="${h}" fill="url(#${fade})"/></mask></defs>
${glow(w / 2, 180, 178, GOLD.bright, 0.55)}
<g mask="url(#${mask})"><path d="${rays.join('')}" fill="${GOLD.bright}" opacity="0.3"/></g>
${softShadow(w / 2, 372, 190, 16, { opacity: 0.35 })}
${prop('obj_3', 96, 300, 0.8, -18)}${prop('obj_2', 366, 302, 0.8, 16)}
${prop('player_1', w / 2, 196, 1.05, -5)}
${prop('obj_1', 92, 346, 0.9, -4)}${prop('obj_1', 368, 348, 0.92, 6)}${prop('obj_1', 230, 350, 1.0, 0)}
${prop('obj_1', 156, 300, 0.72, -10)}${prop('obj_1', 306, 298, 0.74, 10)}
${prop('obj_1', 332, 66, 0.6, 12)}${prop('obj_1', 124, 92, 0.55, -12)}
${star(72, 166, 22)}${star(396, 176, 18)}
${outlinedSparkle(58, 60, 16, WHITE)}${outlinedSparkle(408, 54, 20)}${outlinedSparkle(426, 250, 13, WHITE)}${outlinedSparkle(36, 244, 14)}${outlinedSparkle(230, 26, 12, WHITE)}`;
}
