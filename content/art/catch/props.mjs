// The Catch game's play objects: the phone and the four falling kinds. Each is drawn in its own
// frame box (origin top left) so that the rules and result pictures can reuse it scaled.
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, SKY, WHITE, RED, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, starPath } from '../lib/shapes.mjs';

/** Barcode bars from a fixed pattern, so every render is the same. */
export function barcode(x, y, w, h, { colour = OUTLINE.deep, seed = 7 } = {}) {
  let s = seed;
  const next = () => {
    s = (s * 9301 + 49297) % 233280;
    return s / 233280;
  };
  const bars = [];
  let cx = x;
  const unit = w / 46;
  let dark = true;
  while (cx < x + w - unit * 0.5) {
    const span = Math.min(unit * (1 + Math.floor(next() * 3)), x + w - cx);
    if (dark) bars.push(`<rect x="${fmt(cx)}" y="${fmt(y)}" width="${fmt(span)}" height="${fmt(h)}"/>`);
    cx += span;
    dark = !dark;
  }
  return `<g fill="${colour}">${bars.join('')}</g>`;
}

/** Union of circles with one outline: strokes first, fills over them. */
function blob(circles, fill, { sw = 5, outline = OUTLINE.warm } = {}) {
  const c = (x, y, r, extra) => `<circle cx="${fmt(x)}" cy="${fmt(y)}" r="${fmt(r)}" ${extra}/>`;
  return `<g>${circles.map(([x, y, r]) => c(x, y, r, `fill="${outline}" stroke="${outline}" stroke-width="${fmt(sw * 2)}"`)).join('')}
${circles.map(([x, y, r]) => c(x, y, r, `fill="${fill}"`)).join('')}</g>`;
}

/** player_1, 138 x 219: a phone showing the invoice barcode; its top edge is the catch zone. */
export function phone({ sw = 5 } = {}) {
  const parts = [];
  // A gold rim on the top edge marks where carriers are caught.
  parts.push(shaded(roundRectPath(4, 4, 130, 211, 24), FOLIAGE.deep, { sw, angle: 110, light: 0.3, dark: 0.35 }));
  parts.push(`<path d="M26 6.5H112" stroke="${GOLD.bright}" stroke-width="4" stroke-linecap="round" opacity="0.9"/>`);
  parts.push(gloss('M12 40V150', { width: 4, opacity: 0.35 }));
  // Speaker slot and home bar.
  parts.push(`<rect x="54" y="13" width="30" height="6" rx="3" fill="${darken(FOLIAGE.deep, 0.5)}"/>`);
  parts.push(`<rect x="50" y="199" width="38" height="7" rx="3.5" fill="${lighten(FOLIAGE.deep, 0.45)}" stroke="${OUTLINE.warm}" stroke-width="2"/>`);
  // Screen.
  const screen = uid('ph');
  parts.push(`<defs>${verticalGradient(screen, 26, 190, [[0, WHITE], [1, PARCHMENT.warm]])}</defs>`);
  parts.push(`<path d="${roundRectPath(14, 26, 110, 164, 12)}" fill="url(#${screen})" stroke="${OUTLINE.warm}" stroke-width="3"/>`);
  // Header of the carrier screen: a little cloud and the word for mobile barcode.
  const clip = uid('pc');
  parts.push(`<defs><clipPath id="${clip}"><path d="${roundRectPath(14, 26, 110, 164, 12)}"/></clipPath></defs>`);
  parts.push(`<g clip-path="url(#${clip})"><rect x="14" y="26" width="110" height="34" fill="${FOLIAGE.bright}"/>
<rect x="14" y="58" width="110" height="3" fill="${FOLIAGE.mid}"/></g>`);
  parts.push(cloudIcon(30, 44, 12, WHITE));
  parts.push(`<text x="83" y="49.5" font-size="16" font-weight="700" text-anchor="middle" fill="${WHITE}">手機條碼</text>`);
  parts.push(`<rect x="22" y="70" width="94" height="68" rx="5" fill="${WHITE}" stroke="${lighten(OUTLINE.ink, 0.6)}" stroke-width="1.5"/>`);
  parts.push(barcode(28, 76, 82, 46));
  parts.push(`<text x="69" y="133.5" font-size="12" font-weight="700" text-anchor="middle" letter-spacing="1.5" fill="${OUTLINE.ink}">/TX3+8Q2</text>`);
  // Saved-invoice rows with a gold check.
  for (const [i, y] of [150, 170].entries()) {
    parts.push(`<circle cx="30" cy="${y}" r="6" fill="${GOLD.mid}" stroke="${OUTLINE.warm}" stroke-width="1.5"/>`);
    parts.push(`<path d="M27 ${y}l2.5 2.5 4-5" fill="none" stroke="${OUTLINE.warm}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>`);
    parts.push(`<rect x="42" y="${y - 4}" width="${i === 0 ? 70 : 56}" height="8" rx="4" fill="${lighten(OUTLINE.ink, 0.75)}"/>`);
  }
  return parts.join('\n');
}

/** A small cloud glyph (no outline) for screens and labels. */
export function cloudIcon(cx, cy, r, fill) {
  return `<g fill="${fill}"><circle cx="${fmt(cx - r * 0.55)}" cy="${fmt(cy + r * 0.15)}" r="${fmt(r * 0.45)}"/>
<circle cx="${fmt(cx)}" cy="${fmt(cy - r * 0.15)}" r="${fmt(r * 0.6)}"/><circle cx="${fmt(cx + r * 0.6)}" cy="${fmt(cy + r * 0.18)}" r="${fmt(r * 0.42)}"/>
<rect x="${fmt(cx - r * 0.95)}" y="${fmt(cy + r * 0.1)}" width="${fmt(r * 1.95)}" height="${fmt(r * 0.5)}" rx="${fmt(r * 0.25)}"/></g>`;
}

/** obj_1, 137 x 104: a puffy cloud carrying a mobile-barcode tag. */
export function cloudCarrier({ sw = 5 } = {}) {
  const circles = [[32, 66, 22], [62, 44, 30], [98, 50, 25], [114, 70, 18], [70, 66, 22], [46, 74, 14], [92, 74, 14], [22, 76, 12]];
  const parts = [];
  const g = uid('cc');
  parts.push(`<defs>${verticalGradient(g, 10, 100, [[0, WHITE], [0.55, '#f4fbfd'], [1, SKY.pale]])}</defs>`);
  parts.push(blob(circles, `url(#${g})`, { sw }));
  parts.push(gloss('M40 47Q48 30 66 25', { width: 5, opacity: 0.9 }));
  parts.push(`<path d="M100 36Q112 40 116 54" fill="none" stroke="${SKY.blue}" stroke-width="3" stroke-linecap="round" opacity="0.45"/>`);
  // Barcode tag with a tiny phone badge.
  parts.push(`<g transform="rotate(-6 70 66)">`);
  parts.push(`<path d="${roundRectPath(40, 52, 64, 34, 6)}" fill="${WHITE}" stroke="${OUTLINE.warm}" stroke-width="3"/>`);
  parts.push(barcode(46, 57, 52, 20, { seed: 11 }));
  parts.push(`<rect x="46" y="79" width="52" height="3" rx="1.5" fill="${SKY.blue}"/>`);
  parts.push('</g>');
  parts.push(`<path d="${roundRectPath(100, 66, 22, 32, 5)}" fill="${FOLIAGE.deep}" stroke="${OUTLINE.warm}" stroke-width="3"/>`);
  parts.push(`<rect x="104" y="71" width="14" height="20" rx="2" fill="${lighten(SKY.pale, 0.4)}"/>`);
  parts.push(`<path d="M106.5 75v12M109 75v12M112.5 75v12M115 75v12" stroke="${OUTLINE.deep}" stroke-width="1.4"/>`);
  return parts.join('\n');
}

/** One plastic card at (cx, cy), rotated; `face(w, h)` draws its face in card space. */
function card(cx, cy, w, h, angle, base, face, { sw = 5 } = {}) {
  const x = -w / 2;
  const y = -h / 2;
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
<path d="${roundRectPath(x + 3, y + 5, w, h, 10)}" fill="${OUTLINE.deep}" opacity="0.22"/>
${shaded(roundRectPath(x, y, w, h, 10), base, { sw, angle: 115, light: 0.32, dark: 0.25 })}
${face(x, y, w, h)}
${gloss(`M${fmt(x + 12)} ${fmt(y + 7)}H${fmt(x + w * 0.55)}`, { width: 3.5, opacity: 0.55 })}
</g>`;
}

/** Contactless waves pointing right, at (x, y). */
function waves(x, y, s, colour) {
  return [0.35, 0.65, 0.95]
    .map((k) => `<path d="M${fmt(x + s * k * 0.6)} ${fmt(y - s * k)}A${fmt(s * k * 1.2)} ${fmt(s * k * 1.2)} 0 0 1 ${fmt(x + s * k * 0.6)} ${fmt(y + s * k)}" fill="none" stroke="${colour}" stroke-width="${fmt(s * 0.16)}" stroke-linecap="round"/>`)
    .join('');
}

/** A little train face for the transit card. */
function train(x, y, s, colour, window) {
  return `<path d="${roundRectPath(x - s * 0.5, y - s * 0.6, s, s * 1.05, s * 0.28)}" fill="${colour}"/>
<rect x="${fmt(x - s * 0.36)}" y="${fmt(y - s * 0.46)}" width="${fmt(s * 0.72)}" height="${fmt(s * 0.38)}" rx="${fmt(s * 0.08)}" fill="${window}"/>
<circle cx="${fmt(x - s * 0.24)}" cy="${fmt(y + s * 0.22)}" r="${fmt(s * 0.09)}" fill="${window}"/><circle cx="${fmt(x + s * 0.24)}" cy="${fmt(y + s * 0.22)}" r="${fmt(s * 0.09)}" fill="${window}"/>
<path d="M${fmt(x - s * 0.3)} ${fmt(y + s * 0.48)}l${fmt(-s * 0.16)} ${fmt(s * 0.22)}M${fmt(x + s * 0.3)} ${fmt(y + s * 0.48)}l${fmt(s * 0.16)} ${fmt(s * 0.22)}" stroke="${colour}" stroke-width="${fmt(s * 0.1)}" stroke-linecap="round"/>`;
}

/** obj_2, 146 x 123: two e-ticket transit cards fanned out. */
export function transitCards({ sw = 5 } = {}) {
  const back = card(64, 46, 108, 68, -13, SKY.blue, (x, y, w, h) =>
    `<path d="M${fmt(x)} ${fmt(y + h * 0.62)}Q${fmt(x + w * 0.5)} ${fmt(y + h * 0.38)} ${fmt(x + w)} ${fmt(y + h * 0.7)}V${fmt(y + h - 10)}Q${fmt(x + w)} ${fmt(y + h)} ${fmt(x + w - 10)} ${fmt(y + h)}H${fmt(x + 10)}Q${fmt(x)} ${fmt(y + h)} ${fmt(x)} ${fmt(y + h - 10)}Z" fill="${lighten(SKY.blue, 0.35)}"/>
${waves(x + w - 34, y + 22, 16, WHITE)}
<rect x="${fmt(x + 12)}" y="${fmt(y + 14)}" width="30" height="8" rx="4" fill="${WHITE}" opacity="0.85"/>`, { sw });
  const front = card(82, 76, 110, 70, 8, WOOD.orange, (x, y, w, h) =>
    `<path d="M${fmt(x)} ${fmt(y + h * 0.58)}Q${fmt(x + w * 0.45)} ${fmt(y + h * 0.8)} ${fmt(x + w)} ${fmt(y + h * 0.5)}V${fmt(y + h - 10)}Q${fmt(x + w)} ${fmt(y + h)} ${fmt(x + w - 10)} ${fmt(y + h)}H${fmt(x + 10)}Q${fmt(x)} ${fmt(y + h)} ${fmt(x)} ${fmt(y + h - 10)}Z" fill="${GOLD.mid}"/>
${train(x + 28, y + 30, 30, WHITE, WOOD.orange)}
${waves(x + w - 34, y + 26, 15, WHITE)}
<rect x="${fmt(x + w - 42)}" y="${fmt(y + h - 17)}" width="30" height="6" rx="3" fill="${WOOD.dark}" opacity="0.55"/>`, { sw });
  return `${back}\n${front}`;
}

/** A gold payment chip. */
function chip(x, y, w, h) {
  return `${shaded(roundRectPath(x, y, w, h, 4), GOLD.mid, { sw: 2, light: 0.5, dark: 0.2 })}
<path d="M${fmt(x + w / 3)} ${fmt(y)}V${fmt(y + h)}M${fmt(x + (2 * w) / 3)} ${fmt(y)}V${fmt(y + h)}M${fmt(x)} ${fmt(y + h / 2)}H${fmt(x + w / 3)}M${fmt(x + (2 * w) / 3)} ${fmt(y + h / 2)}H${fmt(x + w)}" stroke="${darken(GOLD.mid, 0.4)}" stroke-width="1.5"/>`;
}

/** obj_3, 150 x 125: a credit card over a debit card. */
export function bankCards({ sw = 5 } = {}) {
  const back = card(84, 46, 110, 70, 12, WOOD.mid, (x, y, w, h) =>
    `<rect x="${fmt(x + 2)}" y="${fmt(y + 14)}" width="${fmt(w - 4)}" height="15" fill="${OUTLINE.deep}" opacity="0.8"/>
<rect x="${fmt(x + 12)}" y="${fmt(y + 38)}" width="52" height="12" rx="2" fill="${PARCHMENT.pale}"/>
<path d="M${fmt(x + 16)} ${fmt(y + 44)}q4 -5 8 0t8 0 8 0 8 0" fill="none" stroke="${WOOD.dark}" stroke-width="1.6"/>`, { sw });
  const front = card(68, 78, 112, 72, -9, FOLIAGE.mid, (x, y, w, h) =>
    `<path d="M${fmt(x + w * 0.55)} ${fmt(y)}Q${fmt(x + w * 0.75)} ${fmt(y + h * 0.55)} ${fmt(x + w)} ${fmt(y + h * 0.6)}V${fmt(y + 10)}Q${fmt(x + w)} ${fmt(y)} ${fmt(x + w - 10)} ${fmt(y)}Z" fill="${FOLIAGE.bright}" opacity="0.55"/>
${chip(x + 14, y + 18, 24, 18)}
<g fill="${WHITE}" opacity="0.95">${[0, 1, 2, 3].map((g) => [0, 1, 2].map((d) => `<circle cx="${fmt(x + 16 + g * 22 + d * 5.5)}" cy="${fmt(y + 50)}" r="2.2"/>`).join('')).join('')}</g>
<rect x="${fmt(x + 14)}" y="${fmt(y + 58)}" width="34" height="5" rx="2.5" fill="${WHITE}" opacity="0.6"/>
<circle cx="${fmt(x + w - 30)}" cy="${fmt(y + h - 17)}" r="9" fill="${GOLD.warm}" stroke="${OUTLINE.warm}" stroke-width="1.5"/>
<circle cx="${fmt(x + w - 18)}" cy="${fmt(y + h - 17)}" r="9" fill="${WOOD.light}" stroke="${OUTLINE.warm}" stroke-width="1.5" opacity="0.9"/>`, { sw });
  return `${back}\n${front}`;
}

/** One paper receipt with a torn zig-zag bottom, in receipt space (0, 0) .. (w, h). */
function receipt(w, h, { sw = 4, seed = 3 } = {}) {
  const teeth = 6;
  let d = `M4 0H${fmt(w - 4)}Q${fmt(w)} 0 ${fmt(w)} 4V${fmt(h - 6)}`;
  for (let i = teeth; i > 0; i--) {
    const x1 = (w * (i - 0.5)) / teeth;
    const x0 = (w * (i - 1)) / teeth;
    d += `L${fmt(x1)} ${fmt(h)}L${fmt(x0)} ${fmt(h - 6)}`;
  }
  d += 'V4Q0 0 4 0Z';
  const lines = [0.3, 0.42, 0.54, 0.66]
    .map((k, i) => `<rect x="${fmt(w * 0.14)}" y="${fmt(h * k)}" width="${fmt(w * (i % 2 ? 0.5 : 0.7))}" height="${fmt(h * 0.045)}" rx="1.5" fill="${lighten(OUTLINE.ink, 0.55)}"/>`)
    .join('');
  return `${shaded(d, PARCHMENT.pale, { sw, angle: 120, light: 0.5, dark: 0.2 })}
<rect x="${fmt(w * 0.14)}" y="${fmt(h * 0.1)}" width="${fmt(w * 0.72)}" height="${fmt(h * 0.11)}" rx="2" fill="${lighten(OUTLINE.ink, 0.35)}"/>
${lines}${barcode(w * 0.14, h * 0.76, w * 0.72, h * 0.1, { colour: lighten(OUTLINE.ink, 0.25), seed })}
<path d="M${fmt(w * 0.05)} ${fmt(h * 0.46)}L${fmt(w * 0.4)} ${fmt(h * 0.5)}L${fmt(w * 0.95)} ${fmt(h * 0.43)}" fill="none" stroke="${darken(PARCHMENT.pale, 0.25)}" stroke-width="1.5" opacity="0.7"/>`;
}

/** A red "avoid" badge with a white cross. */
export function avoidBadge(cx, cy, r, { sw = 4 } = {}) {
  return `${shadedRound(ellipsePath(cx, cy, r, r), RED, { sw, light: 0.35, dark: 0.3 })}
<path d="M${fmt(cx - r * 0.38)} ${fmt(cy - r * 0.38)}L${fmt(cx + r * 0.38)} ${fmt(cy + r * 0.38)}M${fmt(cx + r * 0.38)} ${fmt(cy - r * 0.38)}L${fmt(cx - r * 0.38)} ${fmt(cy + r * 0.38)}" stroke="${WHITE}" stroke-width="${fmt(r * 0.26)}" stroke-linecap="round"/>`;
}

/** obj_4, 130 x 124: crumpled paper invoices with a red cross: the one to avoid. */
export function paperInvoices({ sw = 5 } = {}) {
  return `<g transform="translate(14 18) rotate(-12 30 48)">${receipt(60, 92, { sw, seed: 5 })}</g>
<g transform="translate(52 10) rotate(9 30 48)">${receipt(60, 94, { sw, seed: 9 })}</g>
<path d="M70 40l6 -8M92 52l5 6" stroke="${OUTLINE.warm}" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>
${avoidBadge(100, 96, 22, { sw: 4 })}`;
}

/** A five-point gold star. */
export function star(cx, cy, r, { sw = 3 } = {}) {
  return shadedRound(starPath(cx, cy, r, r * 0.48), GOLD.mid, { sw, light: 0.55, dark: 0.2 });
}

export { place } from '../lib/svg.mjs';

export const PROPS = {
  player_1: { w: 138, h: 219, draw: phone },
  obj_1: { w: 137, h: 104, draw: cloudCarrier },
  obj_2: { w: 146, h: 123, draw: transitCards },
  obj_3: { w: 150, h: 125, draw: bankCards },
  obj_4: { w: 130, h: 124, draw: paperInvoices },
};
