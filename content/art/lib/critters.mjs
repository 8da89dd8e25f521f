// Woodland critters for small scenes: a squirrel seen from the side.
import { OUTLINE, WOOD, PARCHMENT, WHITE, darken } from './palette.mjs';
import { fmt } from './svg.mjs';
import { shaded, ellipsePath } from './shapes.mjs';

/**
 * A running squirrel in profile facing right, size s (about its body length), centred at
 * (cx, cy); `angle` tilts it (e.g. -80 to climb a trunk).
 */
export function squirrel(cx, cy, s, { sw = 4, outline = OUTLINE.warm, angle = 0, fur = WOOD.orange } = {}) {
  const tail = `M${fmt(-s * 0.3)} ${fmt(s * 0.1)}C${fmt(-s * 0.9)} ${fmt(s * 0.2)} ${fmt(-s * 1.05)} ${fmt(-s * 0.5)} ${fmt(-s * 0.7)} ${fmt(-s * 0.78)}C${fmt(-s * 0.45)} ${fmt(-s * 0.95)} ${fmt(-s * 0.1)} ${fmt(-s * 0.75)} ${fmt(-s * 0.3)} ${fmt(-s * 0.5)}C${fmt(-s * 0.5)} ${fmt(-s * 0.35)} ${fmt(-s * 0.45)} ${fmt(-s * 0.1)} ${fmt(-s * 0.2)} ${fmt(-s * 0.08)}Z`;
  const body = ellipsePath(0, 0, s * 0.38, s * 0.26);
  const head = ellipsePath(s * 0.38, -s * 0.2, s * 0.22, s * 0.19);
  const ear = `M${fmt(s * 0.3)} ${fmt(-s * 0.33)}L${fmt(s * 0.28)} ${fmt(-s * 0.55)}L${fmt(s * 0.42)} ${fmt(-s * 0.36)}Z`;
  const leg = (x, y, a) => `<g transform="translate(${fmt(x)} ${fmt(y)}) rotate(${a})">${shaded(ellipsePath(0, s * 0.1, s * 0.08, s * 0.15), darken(fur, 0.15), { outline, sw })}</g>`;
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${fmt(angle)})">
${shaded(tail, fur, { outline, sw, angle: 120, light: 0.35 })}
<path d="M${fmt(-s * 0.55)} ${fmt(-s * 0.6)}C${fmt(-s * 0.75)} ${fmt(-s * 0.45)} ${fmt(-s * 0.7)} ${fmt(-s * 0.15)} ${fmt(-s * 0.45)} ${fmt(-s * 0.05)}" fill="none" stroke="${PARCHMENT.cream}" stroke-width="${fmt(sw * 1.2)}" stroke-linecap="round" opacity="0.7"/>
${leg(-s * 0.18, s * 0.12, 40)}
${shaded(body, fur, { outline, sw, angle: 110 })}
<path d="M${fmt(s * 0.05)} ${fmt(s * 0.2)}Q${fmt(s * 0.3)} ${fmt(s * 0.12)} ${fmt(s * 0.3)} ${fmt(-s * 0.08)}" fill="none" stroke="${PARCHMENT.cream}" stroke-width="${fmt(sw * 2)}" stroke-linecap="round"/>
${leg(s * 0.2, s * 0.1, -50)}
${shaded(ear, fur, { outline, sw })}
${shaded(head, fur, { outline, sw, angle: 110 })}
<ellipse cx="${fmt(s * 0.5)}" cy="${fmt(-s * 0.14)}" rx="${fmt(s * 0.09)}" ry="${fmt(s * 0.07)}" fill="${PARCHMENT.cream}"/>
<circle cx="${fmt(s * 0.44)}" cy="${fmt(-s * 0.25)}" r="${fmt(s * 0.05)}" fill="${OUTLINE.deep}"/>
<circle cx="${fmt(s * 0.455)}" cy="${fmt(-s * 0.265)}" r="${fmt(s * 0.018)}" fill="${WHITE}"/>
<circle cx="${fmt(s * 0.6)}" cy="${fmt(-s * 0.17)}" r="${fmt(s * 0.03)}" fill="${OUTLINE.warm}"/>
</g>`;
}
