// The small boards at the top of a play that the Hud writes its numbers on: a wooden plaque
// with a light face, and a round badge at its left (a clock, a star).
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, RED, lighten } from './palette.mjs';
import { fmt, uid, verticalGradient } from './svg.mjs';
import { shaded, shadedRound, gloss, roundRectPath, ellipsePath, starPath } from './shapes.mjs';

/**
 * The plaque, w x h: a wooden frame from x = faceLeft - 8 to the right edge, its light face from
 * faceLeft, and `icon` (markup) drawn over its left end. `wood` and `face` recolour it.
 */
export function hudBoard(w, h, faceLeft, icon, { wood = WOOD.mid, face = PARCHMENT.cream } = {}) {
  const parts = [];
  parts.push(`<path d="${roundRectPath(faceLeft - 8, 14, w - faceLeft + 4, h - 26, 24)}" fill="${OUTLINE.deep}" opacity="0.25" transform="translate(2 4)"/>`);
  parts.push(shaded(roundRectPath(faceLeft - 8, 12, w - faceLeft + 4, h - 26, 24), wood, { sw: 4, angle: 90, light: 0.25, dark: 0.25 }));
  const faceFill = uid('hf');
  parts.push(`<defs>${verticalGradient(faceFill, 20, h - 22, [[0, lighten(face, 0.5)], [1, face]])}</defs>`);
  parts.push(`<path d="${roundRectPath(faceLeft, 19, w - faceLeft - 11, h - 40, 17)}" fill="url(#${faceFill})" stroke="${OUTLINE.warm}" stroke-width="2.5"/>`);
  parts.push(gloss(`M${fmt(faceLeft + 50)} 24.5H${fmt(w - 30)}`, { width: 3, opacity: 0.8 }));
  parts.push(icon);
  return parts.join('\n');
}

/** A wall clock of radius r centred at (cx, cy), with a gold hanger; `rim` colours its case. */
export function clockBadge(cx, cy, r, { rim = WOOD.orange } = {}) {
  const ticks = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
    .map((i) => {
      const a = (i * Math.PI) / 6;
      const r0 = i % 3 === 0 ? r * 0.58 : r * 0.66;
      return `M${fmt(cx + Math.sin(a) * r0)} ${fmt(cy - Math.cos(a) * r0)}L${fmt(cx + Math.sin(a) * r * 0.72)} ${fmt(cy - Math.cos(a) * r * 0.72)}`;
    })
    .join('');
  return `${shaded(roundRectPath(cx - 7, cy - r - 9, 14, 10, 3), GOLD.mid, { sw: 2.5 })}
${shadedRound(ellipsePath(cx, cy, r, r), rim, { sw: 4, light: 0.4, dark: 0.3 })}
<circle cx="${cx}" cy="${cy}" r="${fmt(r * 0.78)}" fill="${lighten(PARCHMENT.pale, 0.4)}" stroke="${OUTLINE.warm}" stroke-width="2.5"/>
<path d="${ticks}" stroke="${WOOD.dark}" stroke-width="2.5" stroke-linecap="round"/>
<path d="M${cx} ${cy}V${fmt(cy - r * 0.5)}M${cx} ${cy}L${fmt(cx + r * 0.36)} ${fmt(cy + r * 0.12)}" stroke="${OUTLINE.warm}" stroke-width="4" stroke-linecap="round"/>
<circle cx="${cx}" cy="${cy}" r="4" fill="${RED}" stroke="${OUTLINE.warm}" stroke-width="1.5"/>
${gloss(`M${fmt(cx - r * 0.75)} ${fmt(cy - r * 0.2)}A${fmt(r * 0.8)} ${fmt(r * 0.8)} 0 0 1 ${fmt(cx - r * 0.25)} ${fmt(cy - r * 0.75)}`, { width: 3, opacity: 0.7 })}`;
}

/** A gold star on a round badge of radius r centred at (cx, cy); `ring` colours the badge. */
export function starBadge(cx, cy, r, { ring = FOLIAGE.bright, star = GOLD.mid } = {}) {
  const k = r / 40;
  return `${shadedRound(ellipsePath(cx, cy, r, r), ring, { sw: 4, light: 0.35, dark: 0.35 })}
${shadedRound(starPath(cx, cy + 1.5 * k, 30 * k, 14 * k), star, { sw: 3, light: 0.55, dark: 0.2 })}
${gloss(`M${fmt(cx - 30 * k)} ${fmt(cy - 8 * k)}A${fmt(32 * k)} ${fmt(32 * k)} 0 0 1 ${fmt(cx - 10 * k)} ${fmt(cy - 30 * k)}`, { width: 3, opacity: 0.6 })}`;
}

/** board_time: the clock badge and a plaque for the seconds. Options as hudBoard's. */
export function timeBoard(w = 200, h = 96, colours = {}) {
  // The clock's hanger stays inside lower boards.
  const r = Math.min(38, (h - 20) / 2);
  return hudBoard(w, h, 64, clockBadge(46, h / 2, r), colours);
}

/** board_point: the star badge and a plaque for the points. Options as hudBoard's. */
export function pointBoard(w = 250, h = 96, colours = {}) {
  return hudBoard(w, h, 70, starBadge(50, h / 2, 40), colours);
}
