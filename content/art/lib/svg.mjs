// Small SVG building blocks: the document, gradients, outlined text and unique ids.
import { FONT_FAMILY } from './fonts.mjs';
import { OUTLINE, WHITE } from './palette.mjs';

/** A whole SVG document of exactly width x height pixels (viewBox in the same units
 *  unless `view` gives a design box that is scaled to fit). */
export function svgDoc(width, height, body, { defs = '', view } = {}) {
  const vb = view ?? [0, 0, width, height];
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="${vb.join(' ')}" font-family="${FONT_FAMILY}">
<defs>${defs}</defs>
${body}
</svg>`;
}

let counter = 0;
/** A fresh id, so that helpers can carry their own defs without clashes. */
export function uid(prefix = 'g') {
  counter += 1;
  return `${prefix}${counter}`;
}

const fmt = (n) => (Number.isInteger(n) ? `${n}` : n.toFixed(2));
export { fmt };

/** Linear gradient; `angle` in degrees, 90 = top to bottom, 135 = top-left to bottom-right. */
export function linearGradient(id, stops, { angle = 90, units } = {}) {
  const r = (angle * Math.PI) / 180;
  const dx = Math.cos(r) / 2;
  const dy = Math.sin(r) / 2;
  const u = units ? ` gradientUnits="${units}"` : '';
  return `<linearGradient id="${id}" x1="${fmt(0.5 - dx)}" y1="${fmt(0.5 - dy)}" x2="${fmt(0.5 + dx)}" y2="${fmt(0.5 + dy)}"${u}>${stopsXml(stops)}</linearGradient>`;
}

/** Vertical gradient in user space between y1 and y2. */
export function verticalGradient(id, y1, y2, stops) {
  return `<linearGradient id="${id}" x1="0" y1="${fmt(y1)}" x2="0" y2="${fmt(y2)}" gradientUnits="userSpaceOnUse">${stopsXml(stops)}</linearGradient>`;
}

/** Radial gradient; cx, cy, r as fractions of the shape's box. */
export function radialGradient(id, stops, { cx = 0.5, cy = 0.5, r = 0.5, fx, fy } = {}) {
  const f = fx !== undefined ? ` fx="${fx}" fy="${fy}"` : '';
  return `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}"${f}>${stopsXml(stops)}</radialGradient>`;
}

/** stops: [[offset, colour, opacity?], ...] */
function stopsXml(stops) {
  return stops
    .map(([o, c, a]) => `<stop offset="${o}" stop-color="${c}"${a === undefined ? '' : ` stop-opacity="${a}"`}/>`)
    .join('');
}

/** Gaussian blur filter for soft shadows and glows. */
export function blurFilter(id, deviation) {
  return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${deviation}"/></filter>`;
}

export function escapeXml(text) {
  return String(text).replace(/[<>&"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' })[c]);
}

/**
 * Text with a thick outline under the fill (outline drawn first so it never eats the glyphs).
 * Options: size, fill, stroke, strokeWidth, weight (700 or 900), anchor, spacing, shadow
 * (extra offset copy in the outline colour, for a storybook drop).
 */
export function outlinedText(x, y, text, opts = {}) {
  const {
    size = 48,
    fill = WHITE,
    stroke = OUTLINE.warm,
    strokeWidth = size * 0.16,
    weight = 900,
    anchor = 'middle',
    spacing = 0,
    shadow = 0,
    extra = '',
  } = opts;
  const common = `x="${fmt(x)}" y="${fmt(y)}" font-size="${fmt(size)}" font-weight="${weight}" text-anchor="${anchor}" letter-spacing="${fmt(spacing)}" ${extra}`;
  const t = escapeXml(text);
  const drop = shadow
    ? `<text ${common.replace(`y="${fmt(y)}"`, `y="${fmt(y + shadow)}"`)} fill="${stroke}" stroke="${stroke}" stroke-width="${fmt(strokeWidth)}" stroke-linejoin="round">${t}</text>`
    : '';
  return `${drop}<text ${common} fill="${stroke}" stroke="${stroke}" stroke-width="${fmt(strokeWidth)}" stroke-linejoin="round">${t}</text><text ${common} fill="${fill}">${t}</text>`;
}

/** Draws `markup` (made in a w x h box) centred on (cx, cy), scaled by s and turned by angle. */
export function place(markup, w, h, cx, cy, s = 1, angle = 0) {
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)}) scale(${fmt(s)}) translate(${fmt(-w / 2)} ${fmt(-h / 2)})">${markup}</g>`;
}

/** Plain text (no outline). */
export function plainText(x, y, text, { size = 24, fill = OUTLINE.ink, weight = 700, anchor = 'middle', spacing = 0, extra = '' } = {}) {
  return `<text x="${fmt(x)}" y="${fmt(y)}" font-size="${fmt(size)}" font-weight="${weight}" text-anchor="${anchor}" letter-spacing="${fmt(spacing)}" fill="${fill}" ${extra}>${escapeXml(text)}</text>`;
}
