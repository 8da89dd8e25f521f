// The Squirrel game's play objects: the climbing squirrel seen from behind, the six kinds that
// come down the trunk, the hearts and the steering buttons. Each is drawn in its own frame box
// (origin top left) so that the rules and result pictures can reuse it scaled.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, SKY, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, linearGradient, outlinedText, place } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, starPath } from '../lib/shapes.mjs';
import { acorn, leaf, mushroom } from '../lib/motifs.mjs';
import { homeButton } from '../lib/button.mjs';

export const HEART_RED = '#d9503c';
export const POISON_PURPLE = '#8e4fa8';
const FUR = WOOD.orange;
const FUR_DARK = darken(WOOD.orange, 0.22);

/** A limb: a rounded stroke with the warm outline under the fur, ending in a darker paw. */
function limb(points, width, { fur = FUR, sw = 4 } = {}) {
  const d = points.map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${fmt(x)} ${fmt(y)}`).join('');
  const [px, py] = points[points.length - 1];
  const paw = width * 0.42;
  return `<path d="${d}" fill="none" stroke="${OUTLINE.warm}" stroke-width="${fmt(width + sw * 2)}" stroke-linecap="round" stroke-linejoin="round"/>
<path d="${d}" fill="none" stroke="${fur}" stroke-width="${fmt(width)}" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="${fmt(px)}" cy="${fmt(py)}" r="${fmt(paw)}" fill="${FUR_DARK}"/>`;
}

/** A point and unit normal on a cubic Bézier at t. */
function bezierAt([p0, p1, p2, p3], t) {
  const u = 1 - t;
  const at = (i) => u * u * u * p0[i] + 3 * u * u * t * p1[i] + 3 * u * t * t * p2[i] + t * t * t * p3[i];
  const dt = (i) => 3 * u * u * (p1[i] - p0[i]) + 6 * u * t * (p2[i] - p1[i]) + 3 * t * t * (p3[i] - p2[i]);
  const len = Math.hypot(dt(0), dt(1)) || 1;
  return { x: at(0), y: at(1), nx: -dt(1) / len, ny: dt(0) / len };
}

/** The bushy tail hanging down behind the climber and curling up at its tip; the same in both frames. */
function tail() {
  const spine = [[44, 106], [10, 146], [14, 200], [58, 188]];
  const n = 24;
  const width = (t) => 8 + 17 * Math.sin((Math.PI / 2) * Math.min(1, t / 0.6)) - 7 * Math.max(0, (t - 0.6) / 0.4);
  const left = [];
  const right = [];
  for (let i = 0; i <= n; i++) {
    const { x, y, nx, ny } = bezierAt(spine, i / n);
    const w = width(i / n);
    left.push(`${fmt(x + nx * w)} ${fmt(y + ny * w)}`);
    right.push(`${fmt(x - nx * w)} ${fmt(y - ny * w)}`);
  }
  // A round, plump tip.
  const r = fmt(width(1));
  const d = `M${left.join('L')}A${r} ${r} 0 0 0 ${right.reverse().join('L')}Z`;
  const band = [];
  for (let i = 2; i < n - 1; i++) {
    const { x, y, nx, ny } = bezierAt(spine, i / n);
    band.push(`${i === 2 ? 'M' : 'L'}${fmt(x + nx * width(i / n) * 0.4)} ${fmt(y + ny * width(i / n) * 0.4)}`);
  }
  const clip = uid('tc');
  return `<defs><clipPath id="${clip}"><path d="${d}"/></clipPath></defs>
${shaded(d, FUR, { sw: 4.5, angle: 30, light: 0.28, dark: 0.3 })}
<g clip-path="url(#${clip})">
<path d="${band.join('')}" fill="none" stroke="${lighten(PARCHMENT.cream, 0.15)}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round" opacity="0.45"/>
<path d="M20 146l6 4 5 -5M20 172l6 4 6 -4M40 194l6 3 4 -6" fill="none" stroke="${FUR_DARK}" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>
</g>`;
}

/**
 * sprite_role_1_1 / _2, 88 x 216: the squirrel from behind, climbing. Head, back and tail sit
 * exactly in the same place in both frames; only the four limbs swap their reach.
 * The play body (x 14..74, y 10..130) covers the head and back.
 */
export function climber(frameNo) {
  const reachLeft = frameNo === 1;
  const m = (x) => (reachLeft ? x : 88 - x);
  const parts = [];
  parts.push(tail());
  // Hind legs: one pushing down, one drawn up; the haunches cover where they join.
  parts.push(limb([[m(28), 104], [m(16), 118], [m(14), 136]], 13));
  parts.push(limb([[m(60), 104], [m(72), 106], [m(76), 92]], 13));
  // Fore legs: one reaching above the head, one gripping at shoulder height.
  parts.push(limb([[m(30), 64], [m(18), 44], [m(14), 22]], 11));
  parts.push(limb([[m(58), 64], [m(70), 66], [m(76), 56]], 11));
  // Back: narrow shoulders, round haunches, a darker stripe down the spine.
  const back = 'M44 50C58 50 66 62 68 80C70 96 72 112 58 118C50 121 38 121 30 118C16 112 18 96 20 80C22 62 30 50 44 50Z';
  parts.push(shaded(back, FUR, { sw: 4.5, angle: 0, light: 0.3, dark: 0.25 }));
  parts.push(`<path d="M44 58C43 74 43 94 44 112" fill="none" stroke="${FUR_DARK}" stroke-width="6" stroke-linecap="round" opacity="0.65"/>`);
  parts.push(`<path d="M22 104Q30 114 40 112M66 104Q58 114 48 112" fill="none" stroke="${FUR_DARK}" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>`);
  parts.push(gloss('M26 72Q25 86 28 98', { width: 3.5, opacity: 0.5 }));
  // Ears with tufts, then the back of the head.
  for (const s of [-1, 1]) {
    const ear = `M${44 + s * 5} 24Q${44 + s * 12} 2 ${44 + s * 18} 4Q${44 + s * 22} 16 ${44 + s * 19} 30Z`;
    parts.push(shaded(ear, FUR, { sw: 4, angle: 90, light: 0.25, dark: 0.2 }));
    parts.push(`<path d="M${44 + s * 17} 6l${s * 1} -5M${44 + s * 18} 6l${s * 5} -3" stroke="${OUTLINE.warm}" stroke-width="2.5" stroke-linecap="round"/>`);
  }
  parts.push(shaded(ellipsePath(44, 36, 22, 19), FUR, { sw: 4.5, angle: 30, light: 0.32, dark: 0.25 }));
  parts.push(gloss('M29 31Q33 23 41 21', { width: 3, opacity: 0.6 }));
  // Cheek fluff peeking out either side of the head.
  parts.push(`<path d="M23 40q-4 4 0 9M65 40q4 4 0 9" fill="none" stroke="${lighten(PARCHMENT.cream, 0.2)}" stroke-width="3" stroke-linecap="round"/>`);
  return parts.join('\n');
}

/** obj_1, 78 x 82: a rolled scroll with a question mark. */
export function questionScroll() {
  const parts = [];
  const sheet = 'M14 12H64V70H14Z';
  parts.push(shaded(sheet, PARCHMENT.cream, { sw: 4, light: 0.5, dark: 0.12 }));
  parts.push(`<path d="M20 60H58" stroke="${darken(PARCHMENT.cream, 0.25)}" stroke-width="2.5" stroke-linecap="round"/>`);
  parts.push(outlinedText(39, 56, '?', { size: 46, fill: HEART_RED, stroke: OUTLINE.warm, strokeWidth: 7 }));
  for (const y of [12, 70]) {
    parts.push(shaded(roundRectPath(8, y - 7, 62, 14, 7), lighten(WOOD.light, 0.2), { sw: 4, angle: 90 }));
    parts.push(shaded(ellipsePath(8, y, 5, 8), WOOD.dark, { sw: 3.5 }));
    parts.push(shaded(ellipsePath(70, y, 5, 8), WOOD.dark, { sw: 3.5 }));
  }
  parts.push(gloss('M18 8H44', { width: 2.5, opacity: 0.7 }));
  return parts.join('\n');
}

/** obj_2, 81 x 91: an acorn with a leaf. */
export function acornProp() {
  return `${leaf(44, 20, 32, -30, { colour: FOLIAGE.bright, sw: 3 })}
${acorn(38, 40, 56, { sw: 4.5, angle: -8 })}`;
}

/** obj_3, 92 x 77: a purple poison mushroom with a small one beside it. */
export function poisonMushroom() {
  return `${mushroom(72, 72, 30, { cap: darken(POISON_PURPLE, 0.1), sw: 3.5, angle: 8 })}
${mushroom(38, 73, 68, { cap: POISON_PURPLE, sw: 4.5 })}
<g fill="${lighten(POISON_PURPLE, 0.55)}" stroke="${OUTLINE.warm}" stroke-width="2">
<circle cx="68" cy="20" r="4"/><circle cx="78" cy="10" r="3"/><circle cx="84" cy="28" r="2.5"/></g>`;
}

/** obj_4, 74 x 89: a heater shield, gold rim, sky field with a white star. */
export function shield() {
  const outer = 'M37 4C48 10 60 12 70 11C71 44 62 70 37 85C12 70 3 44 4 11C14 12 26 10 37 4Z';
  const inner = 'M37 14C46 18 54 20 61 20C61 45 54 63 37 75C20 63 13 45 13 20C20 20 28 18 37 14Z';
  return `${shaded(outer, GOLD.mid, { sw: 4.5, angle: 110, light: 0.4, dark: 0.25 })}
${shaded(inner, SKY.blue, { sw: 3, angle: 110, light: 0.35, dark: 0.3 })}
<path d="M37 14V75" stroke="${lighten(SKY.blue, 0.25)}" stroke-width="3" opacity="0.6"/>
${shadedRound(starPath(37, 43, 15, 7), WHITE, { sw: 3, light: 0, dark: 0.1 })}
${gloss('M10 18Q12 34 18 46', { width: 3, opacity: 0.7 })}`;
}

/** A heart path of width w centred on cx, top at y. */
function heartPath(cx, y, w) {
  const h = w * 0.82;
  const s = w / 2;
  return `M${fmt(cx)} ${fmt(y + h)}C${fmt(cx - s * 0.45)} ${fmt(y + h * 0.8)} ${fmt(cx - s * 1.02)} ${fmt(y + h * 0.5)} ${fmt(cx - s)} ${fmt(y + h * 0.26)}C${fmt(cx - s * 0.98)} ${fmt(y - h * 0.02)} ${fmt(cx - s * 0.42)} ${fmt(y - h * 0.08)} ${fmt(cx)} ${fmt(y + h * 0.2)}C${fmt(cx + s * 0.42)} ${fmt(y - h * 0.08)} ${fmt(cx + s * 0.98)} ${fmt(y - h * 0.02)} ${fmt(cx + s)} ${fmt(y + h * 0.26)}C${fmt(cx + s * 1.02)} ${fmt(y + h * 0.5)} ${fmt(cx + s * 0.45)} ${fmt(y + h * 0.8)} ${fmt(cx)} ${fmt(y + h)}Z`;
}

/** obj_5, 80 x 91: a round potion bottle with red liquid and a heart. */
export function potion() {
  const glass = 'M31 22V36C16 42 8 54 8 66C8 80 22 88 40 88C58 88 72 80 72 66C72 54 64 42 49 36V22Z';
  const liquid = 'M10 62C20 56 30 60 40 58C50 56 60 60 70 60C71 76 58 85 40 85C22 85 9 77 10 62Z';
  const id = uid('gl');
  return `<defs>${verticalGradient(id, 22, 88, [[0, lighten(SKY.pale, 0.5), 0.9], [1, SKY.pale, 0.9]])}</defs>
<path d="${glass}" fill="url(#${id})"/>
${shaded(liquid, HEART_RED, { sw: 0, angle: 100, light: 0.25, dark: 0.2 })}
<path d="${heartPath(40, 64, 18)}" fill="${lighten(HEART_RED, 0.7)}"/>
<path d="${glass}" fill="none" stroke="${OUTLINE.warm}" stroke-width="4.5" stroke-linejoin="round"/>
${shaded(roundRectPath(28, 16, 24, 9, 4), lighten(SKY.pale, 0.3), { sw: 3.5 })}
${shaded(roundRectPath(31, 4, 18, 14, 4), WOOD.light, { sw: 3.5, angle: 90 })}
${gloss('M17 56Q18 46 28 42', { width: 4, opacity: 0.85 })}
<circle cx="56" cy="48" r="3" fill="${WHITE}" opacity="0.7"/>`;
}

/** obj_6, 95 x 76: a cut log lying across, rings on its end, a twig with a leaf. */
export function log() {
  const body = 'M24 22L80 12C88 11 92 24 92 38C92 50 88 60 80 60L24 66Z';
  const parts = [];
  parts.push(shaded(body, WOOD.mid, { sw: 4.5, angle: 90, light: 0.28, dark: 0.3 }));
  parts.push(`<path d="M36 30L84 22M40 48L86 44M30 57L60 54" fill="none" stroke="${WOOD.dark}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>`);
  parts.push(gloss('M30 26L74 18', { width: 3, opacity: 0.45 }));
  // The cut end, seen a little from the left.
  parts.push(shaded(ellipsePath(24, 44, 20, 22), lighten(WOOD.light, 0.35), { sw: 4.5, angle: 120, light: 0.2, dark: 0.2 }));
  parts.push(`<g fill="none" stroke="${WOOD.orange}" stroke-width="2.5"><ellipse cx="24" cy="44" rx="13" ry="15"/><ellipse cx="24" cy="44" rx="6.5" ry="8"/></g>`);
  parts.push(`<circle cx="24" cy="44" r="2.5" fill="${WOOD.dark}"/>`);
  parts.push(`<path d="M56 18Q58 8 66 4" fill="none" stroke="${WOOD.dark}" stroke-width="4" stroke-linecap="round"/>`);
  parts.push(leaf(65, 5, 22, -10, { colour: FOLIAGE.bright, sw: 2.5 }));
  return parts.join('\n');
}

/** hp_on / hp_off, 120 x 96: a red heart, or the same heart emptied. */
export function heart(on) {
  const d = heartPath(60, 8, 104);
  if (!on) {
    return `${shaded(d, '#9b8f88', { sw: 5, angle: 110, light: 0.2, dark: 0.25 })}
<path d="${heartPath(60, 22, 66)}" fill="${darken('#9b8f88', 0.2)}" opacity="0.6"/>`;
  }
  return `${shaded(d, HEART_RED, { sw: 5, angle: 110, light: 0.35, dark: 0.28 })}
${gloss('M24 30Q28 18 40 18', { width: 7, opacity: 0.8 })}
<circle cx="26" cy="42" r="4" fill="${WHITE}" opacity="0.75"/>`;
}

/** Points of a flat-topped hexagon. */
function hexPath(cx, cy, rx, ry) {
  const pts = [0, 60, 120, 180, 240, 300].map((a) => {
    const r = (a * Math.PI) / 180;
    return `${fmt(cx + rx * Math.cos(r))} ${fmt(cy + ry * Math.sin(r))}`;
  });
  return `M${pts.join('L')}Z`;
}

/** ctrl_left / ctrl_right, 128 x 128: a hexagonal wooden button with a gold arrow. */
export function steerButton(dir) {
  const parts = [];
  const lip = hexPath(64, 68, 58, 54);
  const face = hexPath(64, 60, 58, 52);
  parts.push(`<path d="${hexPath(66, 72, 58, 54)}" fill="${OUTLINE.deep}" opacity="0.25"/>`);
  parts.push(`<path d="${lip}" fill="${WOOD.dark}" stroke="${OUTLINE.warm}" stroke-width="5" stroke-linejoin="round"/>`);
  parts.push(shaded(face, WOOD.orange, { sw: 5, angle: 90, light: 0.3, dark: 0.15 }));
  const grain = uid('gr');
  parts.push(`<defs><clipPath id="${grain}"><path d="${face}"/></clipPath></defs>
<g clip-path="url(#${grain})" fill="none" stroke="${darken(WOOD.orange, 0.25)}" stroke-width="2.5" stroke-linecap="round" opacity="0.55">
<path d="M14 40C40 34 70 46 116 38M12 82C44 88 80 76 118 84"/></g>`);
  parts.push(`<path d="${hexPath(64, 60, 47, 42)}" fill="none" stroke="${lighten(WOOD.light, 0.4)}" stroke-width="2.5" opacity="0.6" stroke-linejoin="round"/>`);
  const k = dir === 'left' ? -1 : 1;
  const x = (v) => fmt(64 + k * v);
  const arrow = `M${x(30)} 60L${x(2)} 34V48H${x(-28)}V72H${x(2)}V86Z`;
  parts.push(shaded(arrow, GOLD.bright, { sw: 5, angle: 90, light: 0.45, dark: 0.2 }));
  parts.push(gloss(`M${x(-20)} 54H${x(-4)}`, { width: 3, opacity: 0.8 }));
  return parts.join('\n');
}

export const PROPS = {
  sprite_role_1_1: { w: 88, h: 216, draw: () => climber(1) },
  sprite_role_1_2: { w: 88, h: 216, draw: () => climber(2) },
  obj_1: { w: 78, h: 82, draw: questionScroll },
  obj_2: { w: 81, h: 91, draw: acornProp },
  obj_3: { w: 92, h: 77, draw: poisonMushroom },
  obj_4: { w: 74, h: 89, draw: shield },
  obj_5: { w: 80, h: 91, draw: potion },
  obj_6: { w: 95, h: 76, draw: log },
  hp_on: { w: 120, h: 96, draw: () => heart(true) },
  hp_off: { w: 120, h: 96, draw: () => heart(false) },
  ctrl_left: { w: 128, h: 128, draw: () => steerButton('left') },
  ctrl_right: { w: 128, h: 128, draw: () => steerButton('right') },
  btn_home: { w: 96, h: 96, draw: homeButton },
};

/** A prop drawn at (cx, cy), scaled and turned. */
export const prop = (name, cx, cy, s = 1, angle = 0) => {
  const p = PROPS[name];
  return place(p.draw(), p.w, p.h, cx, cy, s, angle);
};
