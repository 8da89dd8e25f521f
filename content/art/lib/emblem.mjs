// The program's emblem: a great spruce on a round terraced hill inside a sky badge.
// Drawn in a 256-unit box; smaller renders drop details and thicken the lines so that the
// silhouette stays legible down to 16 pixels.
import { OUTLINE, SKY, FOLIAGE, WOOD, GOLD, lighten } from './palette.mjs';
import { uid, radialGradient, fmt } from './svg.mjs';
import { spruce, terracedHill, cloud } from './motifs.mjs';
import { starPath } from './shapes.mjs';

/** Detail settings by the pixel size the emblem is rendered at. */
function levelFor(px) {
  if (px <= 16) return { sw: 22, ring: 0, tiers: 3, detail: 'tiny', terraces: 1, clouds: false, star: false };
  if (px <= 24) return { sw: 15, ring: 0, tiers: 3, detail: 'tiny', terraces: 1, clouds: false, star: false };
  if (px <= 32) return { sw: 11, ring: 10, tiers: 4, detail: 'small', terraces: 2, clouds: false, star: false };
  if (px <= 48) return { sw: 8, ring: 12, tiers: 4, detail: 'small', terraces: 2, clouds: true, star: true };
  if (px <= 64) return { sw: 7, ring: 13, tiers: 5, detail: 'small', terraces: 2, clouds: true, star: true };
  return { sw: 4.5, ring: 14, tiers: 5, detail: 'full', terraces: 3, clouds: true, star: true };
}

/** Emblem markup in a 256 x 256 design box, tuned for rendering at `px` pixels. */
export function emblem(px) {
  const L = levelFor(px);
  const clip = uid('em');
  const sky = uid('es');
  const r = 128 - L.sw / 2 - 1;
  const inner = r - L.ring;
  const parts = [];
  parts.push(`<defs><clipPath id="${clip}"><circle cx="128" cy="128" r="${fmt(inner)}"/></clipPath>${radialGradient(sky, [[0, '#f4fbf2'], [0.55, lighten(SKY.pale, 0.2)], [1, SKY.pale]], { cx: 0.35, cy: 0.3, r: 0.8 })}</defs>`);
  // Ring of wood around the badge (larger sizes only).
  if (L.ring > 0) {
    parts.push(`<circle cx="128" cy="128" r="${fmt(r)}" fill="${WOOD.orange}" stroke="${OUTLINE.warm}" stroke-width="${fmt(L.sw)}"/>`);
    parts.push(`<path d="M${fmt(128 - r * 0.8)} ${fmt(128 - r * 0.35)}A${fmt(r - L.ring / 2)} ${fmt(r - L.ring / 2)} 0 0 1 ${fmt(128 - r * 0.2)} ${fmt(128 - r * 0.88)}" fill="none" stroke="${lighten(WOOD.light, 0.45)}" stroke-width="${fmt(L.ring * 0.35)}" stroke-linecap="round"/>`);
  }
  parts.push(`<circle cx="128" cy="128" r="${fmt(inner)}" fill="url(#${sky})"/>`);
  parts.push(`<g clip-path="url(#${clip})">`);
  if (L.clouds) {
    parts.push(cloud(62, 96, 70, { fill: '#ffffff', shade: '#e3f1f5' }));
    parts.push(cloud(198, 120, 60, { fill: '#ffffff', shade: '#e3f1f5' }));
  }
  // Distant meadow, then the terraced hill, then the tree on top.
  parts.push(`<ellipse cx="128" cy="262" rx="190" ry="80" fill="${FOLIAGE.mid}" stroke="${OUTLINE.warm}" stroke-width="${fmt(L.sw)}"/>`);
  parts.push(terracedHill({ cx: 128, baseY: 236, width: L.terraces === 1 ? 190 : 200, height: L.terraces === 1 ? 40 : 62, terraces: L.terraces, sw: L.sw, tilt: 0.2 }));
  parts.push('</g>');
  const hillTop = L.terraces === 1 ? 236 - 40 / 1.6 - 10 : 236 - 62 * (L.terraces / (L.terraces + 0.6)) - 10;
  const treeTop = L.star ? 38 : L.detail === 'tiny' ? 40 : 30;
  parts.push(spruce({ cx: 128, top: treeTop, bottom: hillTop + 8, width: L.detail === 'tiny' ? 150 : 140, tiers: L.tiers, detail: L.detail, sw: L.sw, trunk: 0.14, silhouette: L.detail === 'tiny' }));
  if (L.star) {
    parts.push(`<path d="${starPath(128, treeTop - 6, 20, 9)}" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="${fmt(L.sw * 0.8)}" stroke-linejoin="round"/>`);
  }
  // Outer outline last so it is never covered.
  parts.push(`<circle cx="128" cy="128" r="${fmt(L.ring > 0 ? r : inner)}" fill="none" stroke="${OUTLINE.warm}" stroke-width="${fmt(L.sw)}"/>`);
  if (L.ring > 0) parts.push(`<circle cx="128" cy="128" r="${fmt(inner)}" fill="none" stroke="${OUTLINE.warm}" stroke-width="${fmt(L.sw * 0.7)}"/>`);
  return parts.join('\n');
}
