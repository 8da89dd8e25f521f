// Small storybook props shared by the home page and the games: invoices, a phone, scrolls,
// a crystal ball, a magic wand, playing cards and sparkles.
import { OUTLINE, WOOD, PARCHMENT, GOLD, SKY, WHITE, lighten, darken } from './palette.mjs';
import { fmt, uid, linearGradient, radialGradient } from './svg.mjs';
import { shaded, shadedRound, roundRectPath, ellipsePath, gloss, starPath, glow } from './shapes.mjs';

/** A paper invoice slip with a zigzag bottom edge, printed lines and a red stamp dot. */
export function invoice(cx, cy, w, h, { sw = 4, outline = OUTLINE.warm, angle = 0, tint = WHITE } = {}) {
  const x = -w / 2;
  const y = -h / 2;
  const teeth = 6;
  let d = `M${fmt(x)} ${fmt(y)}H${fmt(x + w)}V${fmt(y + h)}`;
  for (let i = 1; i <= teeth; i++) {
    d += `L${fmt(x + w - (w * (i - 0.5)) / teeth)} ${fmt(y + h - h * 0.05)}L${fmt(x + w - (w * i) / teeth)} ${fmt(y + h)}`;
  }
  d += 'Z';
  const lines = [0.3, 0.45, 0.6, 0.72].map((f, i) => `<path d="M${fmt(x + w * 0.18)} ${fmt(y + h * f)}H${fmt(x + w * (i === 3 ? 0.55 : 0.82))}" stroke="${darken(SKY.blue, 0.2)}" stroke-width="${fmt(Math.max(1.5, h * 0.035))}" stroke-linecap="round" opacity="0.7"/>`).join('');
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
${shaded(d, tint, { outline, sw, angle: 120, light: 0, dark: 0.1 })}
<rect x="${fmt(x + w * 0.18)}" y="${fmt(y + h * 0.1)}" width="${fmt(w * 0.64)}" height="${fmt(h * 0.1)}" rx="${fmt(h * 0.03)}" fill="${SKY.teal}"/>
${lines}
<circle cx="${fmt(x + w * 0.74)}" cy="${fmt(y + h * 0.74)}" r="${fmt(w * 0.11)}" fill="none" stroke="#d0503c" stroke-width="${fmt(Math.max(1.5, w * 0.04))}"/>
</g>`;
}

/** A smartphone, screen lit, seen from the front. */
export function phone(cx, cy, w, h, { sw = 4, outline = OUTLINE.warm, angle = 0, body = '#4b6f8c', screen = SKY.pale } = {}) {
  const x = -w / 2;
  const y = -h / 2;
  const id = uid('ph');
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
${shaded(roundRectPath(x, y, w, h, w * 0.16), body, { outline, sw, angle: 110 })}
<defs>${linearGradient(id, [[0, WHITE], [0.5, screen], [1, lighten(SKY.teal, 0.3)]], { angle: 120 })}</defs>
<path d="${roundRectPath(x + w * 0.1, y + h * 0.1, w * 0.8, h * 0.76, w * 0.06)}" fill="url(#${id})" stroke="${darken(body, 0.4)}" stroke-width="${fmt(sw * 0.5)}"/>
<rect x="${fmt(-w * 0.12)}" y="${fmt(y + h * 0.045)}" width="${fmt(w * 0.24)}" height="${fmt(h * 0.025)}" rx="${fmt(h * 0.012)}" fill="${darken(body, 0.4)}"/>
<circle cx="0" cy="${fmt(y + h * 0.93)}" r="${fmt(w * 0.06)}" fill="${lighten(body, 0.3)}" stroke="${darken(body, 0.4)}" stroke-width="${fmt(sw * 0.4)}"/>
${gloss(`M${fmt(x + w * 0.2)} ${fmt(y + h * 0.2)}L${fmt(x + w * 0.45)} ${fmt(y + h * 0.13)}`, { width: Math.max(2, w * 0.05), opacity: 0.8 })}
</g>`;
}

/** A rolled parchment scroll, partly opened, with written lines. */
export function scroll(cx, cy, w, h, { sw = 4, outline = OUTLINE.warm, angle = 0, lines = 4 } = {}) {
  const x = -w / 2;
  const y = -h / 2;
  const rr = Math.max(5, w * 0.09);
  const ink = Array.from({ length: lines }, (_, i) => {
    const ly = y + h * (0.25 + (0.5 * i) / Math.max(1, lines - 1));
    return `<path d="M${fmt(x + w * 0.2)} ${fmt(ly)}H${fmt(x + w * (i === lines - 1 ? 0.55 : 0.8))}" stroke="${WOOD.mid}" stroke-width="${fmt(Math.max(1.5, h * 0.03))}" stroke-linecap="round" opacity="0.8"/>`;
  }).join('');
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
${shaded(`M${fmt(x + w * 0.05)} ${fmt(y)}H${fmt(x + w * 0.95)}V${fmt(y + h)}H${fmt(x + w * 0.05)}Z`, PARCHMENT.cream, { outline, sw, light: 0.5, dark: 0.1 })}
${ink}
${shaded(roundRectPath(x - rr * 0.2, y - rr, w + rr * 0.4, rr * 2, rr), lighten(WOOD.light, 0.25), { outline, sw, angle: 90 })}
${shaded(roundRectPath(x - rr * 0.2, y + h - rr, w + rr * 0.4, rr * 2, rr), lighten(WOOD.light, 0.25), { outline, sw, angle: 90 })}
${shaded(ellipsePath(x - rr * 0.2, y, rr * 0.55, rr), WOOD.dark, { outline, sw: sw * 0.8 })}
${shaded(ellipsePath(x + w + rr * 0.2, y, rr * 0.55, rr), WOOD.dark, { outline, sw: sw * 0.8 })}
${shaded(ellipsePath(x - rr * 0.2, y + h, rr * 0.55, rr), WOOD.dark, { outline, sw: sw * 0.8 })}
${shaded(ellipsePath(x + w + rr * 0.2, y + h, rr * 0.55, rr), WOOD.dark, { outline, sw: sw * 0.8 })}
</g>`;
}

/** A crystal ball on a little wooden stand, with a swirl of colour inside. */
export function crystalBall(cx, cy, r, { sw = 4, outline = OUTLINE.warm, colour = SKY.teal, stand = WOOD.mid } = {}) {
  const id = uid('cb');
  const swirl = uid('cs');
  return `${glow(cx, cy, r * 1.5, lighten(colour, 0.4), 0.5)}
${shaded(`M${fmt(cx - r * 0.75)} ${fmt(cy + r * 1.15)}L${fmt(cx - r * 0.55)} ${fmt(cy + r * 0.7)}H${fmt(cx + r * 0.55)}L${fmt(cx + r * 0.75)} ${fmt(cy + r * 1.15)}Z`, stand, { outline, sw, angle: 0 })}
<defs>${radialGradient(id, [[0, WHITE, 0.95], [0.35, lighten(colour, 0.55), 0.9], [0.85, colour, 0.95], [1, darken(colour, 0.3), 1]], { cx: 0.4, cy: 0.38, r: 0.65, fx: 0.32, fy: 0.3 })}
${radialGradient(swirl, [[0, WHITE, 0.9], [1, lighten(colour, 0.3), 0]])}</defs>
<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}" fill="url(#${id})" stroke="${outline}" stroke-width="${fmt(sw)}"/>
<path d="M${fmt(cx - r * 0.5)} ${fmt(cy + r * 0.2)}C${fmt(cx - r * 0.2)} ${fmt(cy - r * 0.4)} ${fmt(cx + r * 0.5)} ${fmt(cy + r * 0.4)} ${fmt(cx + r * 0.45)} ${fmt(cy - r * 0.25)}" fill="none" stroke="${WHITE}" stroke-width="${fmt(r * 0.1)}" stroke-linecap="round" opacity="0.55"/>
<circle cx="${fmt(cx + r * 0.05)}" cy="${fmt(cy + r * 0.05)}" r="${fmt(r * 0.35)}" fill="url(#${swirl})"/>
${gloss(`M${fmt(cx - r * 0.62)} ${fmt(cy - r * 0.2)}A${fmt(r * 0.66)} ${fmt(r * 0.66)} 0 0 1 ${fmt(cx - r * 0.2)} ${fmt(cy - r * 0.62)}`, { width: r * 0.12, opacity: 0.85 })}
${shaded(roundRectPath(cx - r * 0.9, cy + r * 1.1, r * 1.8, r * 0.3, r * 0.1), darken(stand, 0.15), { outline, sw, angle: 90 })}`;
}

/** A magic wand: dark stick, gold tip star, a few sparkles. */
export function wand(x1, y1, x2, y2, { sw = 4, outline = OUTLINE.warm, star = 26 } = {}) {
  const a = Math.atan2(y2 - y1, x2 - x1);
  const len = Math.hypot(x2 - x1, y2 - y1);
  const deg = (a * 180) / Math.PI;
  return `<g transform="translate(${fmt(x1)} ${fmt(y1)}) rotate(${fmt(deg)})">
${shaded(roundRectPath(0, -star * 0.16, len, star * 0.32, star * 0.16), '#4a3550', { outline, sw, angle: 90 })}
<rect x="${fmt(len * 0.06)}" y="${fmt(-star * 0.16)}" width="${fmt(len * 0.1)}" height="${fmt(star * 0.32)}" fill="${GOLD.mid}" stroke="${outline}" stroke-width="${fmt(sw * 0.6)}"/>
</g>
${glow(x2, y2, star * 2, GOLD.bright, 0.7)}
<path d="${starPath(x2, y2, star, star * 0.45)}" fill="${GOLD.bright}" stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round"/>
${sparkle(x2 + star * 1.4, y2 - star * 0.9, star * 0.4)}${sparkle(x2 - star * 1.2, y2 - star * 1.3, star * 0.3)}`;
}

/** A four-point sparkle. */
export function sparkle(cx, cy, r, colour = WHITE, opacity = 0.95) {
  const q = r * 0.22;
  return `<path d="M${fmt(cx)} ${fmt(cy - r)}Q${fmt(cx + q)} ${fmt(cy - q)} ${fmt(cx + r)} ${fmt(cy)}Q${fmt(cx + q)} ${fmt(cy + q)} ${fmt(cx)} ${fmt(cy + r)}Q${fmt(cx - q)} ${fmt(cy + q)} ${fmt(cx - r)} ${fmt(cy)}Q${fmt(cx - q)} ${fmt(cy - q)} ${fmt(cx)} ${fmt(cy - r)}Z" fill="${colour}" opacity="${opacity}"/>`;
}

/** A four-point sparkle with an outline, for pictures that sit on light or busy ground. */
export function outlinedSparkle(cx, cy, r, colour = GOLD.bright, { sw = 2.5, outline = OUTLINE.warm } = {}) {
  const k = r * 0.28;
  return `<path d="M${fmt(cx)} ${fmt(cy - r)}Q${fmt(cx + k)} ${fmt(cy - k)} ${fmt(cx + r)} ${fmt(cy)}Q${fmt(cx + k)} ${fmt(cy + k)} ${fmt(cx)} ${fmt(cy + r)}Q${fmt(cx - k)} ${fmt(cy + k)} ${fmt(cx - r)} ${fmt(cy)}Q${fmt(cx - k)} ${fmt(cy - k)} ${fmt(cx)} ${fmt(cy - r)}Z" fill="${colour}" stroke="${outline}" stroke-width="${fmt(sw)}" stroke-linejoin="round"/>`;
}

/** A playing card, face up (parchment with a coloured border) or face down (patterned back). */
export function card(cx, cy, w, h, { sw = 4, outline = OUTLINE.warm, angle = 0, faceUp = true, colour = WOOD.orange, body = '' } = {}) {
  const x = -w / 2;
  const y = -h / 2;
  const r = w * 0.12;
  const inner = faceUp
    ? `<path d="${roundRectPath(x + w * 0.09, y + w * 0.09, w * 0.82, h - w * 0.18, r * 0.6)}" fill="${PARCHMENT.warm}" stroke="${darken(colour, 0.25)}" stroke-width="${fmt(sw * 0.5)}"/>${body}`
    : `<path d="${roundRectPath(x + w * 0.12, y + w * 0.12, w * 0.76, h - w * 0.24, r * 0.5)}" fill="none" stroke="${lighten(colour, 0.45)}" stroke-width="${fmt(sw * 0.6)}"/>
<path d="${starPath(0, 0, w * 0.22, w * 0.1)}" fill="${GOLD.bright}" stroke="${outline}" stroke-width="${fmt(sw * 0.6)}" stroke-linejoin="round"/>`;
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
${shaded(roundRectPath(x, y, w, h, r), colour, { outline, sw, angle: 110 })}
${inner}
</g>`;
}
