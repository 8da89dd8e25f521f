// Shared pieces of the game pages' backgrounds. They are shown with "cover" scaling behind a
// 720-wide transparent game canvas, so the middle stays calm and detail gathers at the sides.
import { fmt, uid } from './svg.mjs';

export const W = 1920;
export const H = 1294;

/** Soft light shafts from a point above the picture, fading out downwards. */
export function lightShafts(x, y, shafts, { colour = '#fffbe0', opacity = 0.18, length = 1400 } = {}) {
  const fade = uid('lf');
  const paths = shafts
    .map(([angle, spread]) => {
      const a0 = ((angle - spread / 2) * Math.PI) / 180;
      const a1 = ((angle + spread / 2) * Math.PI) / 180;
      return `M${fmt(x)} ${fmt(y)}L${fmt(x + Math.cos(a0) * length)} ${fmt(y + Math.sin(a0) * length)}L${fmt(x + Math.cos(a1) * length)} ${fmt(y + Math.sin(a1) * length)}Z`;
    })
    .join('');
  return `<defs><radialGradient id="${fade}" cx="${fmt(x)}" cy="${fmt(y)}" r="${fmt(length)}" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="${colour}" stop-opacity="${opacity}"/><stop offset="1" stop-color="${colour}" stop-opacity="0"/></radialGradient></defs>
<path d="${paths}" fill="url(#${fade})"/>`;
}

/** A dark vignette that settles the corners and keeps the eye in the middle. */
export function vignette(colour, opacity = 0.45) {
  const id = uid('vg');
  return `<defs><radialGradient id="${id}" cx="${W / 2}" cy="${H / 2}" r="${fmt(W * 0.62)}" gradientUnits="userSpaceOnUse">
<stop offset="0.55" stop-color="${colour}" stop-opacity="0"/><stop offset="1" stop-color="${colour}" stop-opacity="${opacity}"/></radialGradient></defs>
<rect width="${W}" height="${H}" fill="url(#${id})"/>`;
}
