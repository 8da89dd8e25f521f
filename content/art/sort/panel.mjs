// The two separate pictures: the yellow rules/question/result board (683 x 1126) and the glow
// behind the play (1540 x 1540), a soft golden starburst.
import { OUTLINE, GOLD, PARCHMENT, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, blurFilter } from '../lib/svg.mjs';
import { roundRectPath } from '../lib/shapes.mjs';
import { crystal } from '../lib/motifs.mjs';
import { sparkle } from '../lib/props.mjs';
import { GEM, TRIM } from './common.mjs';
import { AMETHYST } from './ui.mjs';

export const BOARD_W = 683;
export const BOARD_H = 1126;

/** Crystals growing from a corner of the frame; `sx`, `sy` mirror them into each corner. */
function cornerCluster(x, y, sx, sy, colours) {
  const [a, b, c] = colours;
  return `<g transform="translate(${x} ${y}) scale(${sx} ${sy}) translate(38 38) scale(0.72)">
${crystal(10, 34, 30, 70, { base: a, sw: 4, angle: -50 })}
${crystal(30, 20, 28, 62, { base: b, sw: 4, angle: -10 })}
${crystal(18, 26, 38, 92, { base: c, sw: 4.5, angle: -32 })}
</g>`;
}

/** board_1.png: a gold-framed yellow panel, quiet in the middle where the dark text goes. */
export function boardPanel(w = BOARD_W, h = BOARD_H) {
  const frameW = 24;
  const outer = roundRectPath(6, 6, w - 12, h - 12, 48);
  const inner = roundRectPath(frameW + 6, frameW + 6, w - 2 * frameW - 12, h - 2 * frameW - 12, 32);
  const rim = uid('br');
  const face = uid('bf');
  const shade = uid('bs');
  const clip = uid('bc');
  const parts = [];
  parts.push(`<defs>${verticalGradient(rim, 0, h, [[0, GOLD.bright], [0.5, GOLD.mid], [1, darken(GOLD.mid, 0.2)]])}
${verticalGradient(face, frameW, h - frameW, [[0, lighten(PARCHMENT.cream, 0.75)], [0.5, lighten(GOLD.bright, 0.72)], [1, lighten(GOLD.mid, 0.55)]])}
${blurFilter(shade, 12)}<clipPath id="${clip}"><path d="${inner}"/></clipPath></defs>`);
  // Soft drop shadow, the amethyst band, the gold frame, then the face.
  parts.push(`<path d="${roundRectPath(14, 18, w - 24, h - 26, 48)}" fill="${OUTLINE.deep}" opacity="0.3"/>`);
  parts.push(`<path d="${outer}" fill="${AMETHYST}" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  parts.push(`<path d="${roundRectPath(14, 14, w - 28, h - 28, 42)}" fill="url(#${rim})" stroke="${TRIM}" stroke-width="3"/>`);
  parts.push(`<path d="${inner}" fill="url(#${face})" stroke="${TRIM}" stroke-width="4"/>`);
  parts.push(`<g clip-path="url(#${clip})">
<path d="${inner}" fill="none" stroke="${darken(GOLD.mid, 0.3)}" stroke-width="22" opacity="0.35" filter="url(#${shade})" transform="translate(4 6)"/>
${faintFacets(w, h)}
</g>`);
  parts.push(`<path d="${roundRectPath(frameW + 16, frameW + 16, w - 2 * frameW - 32, h - 2 * frameW - 32, 24)}" fill="none" stroke="${GOLD.mid}" stroke-width="2.5" stroke-dasharray="14 10" opacity="0.6"/>`);
  parts.push(`<path d="M62 ${frameW - 3}H${w * 0.55}" stroke="${WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>`);
  parts.push(cornerCluster(8, 8, 1, 1, [GEM.teal, GEM.lavender, AMETHYST]));
  parts.push(cornerCluster(w - 8, 8, -1, 1, [GEM.rose, GEM.teal, GEM.lavender]));
  parts.push(cornerCluster(8, h - 8, 1, -1, [GEM.lavender, GEM.mint, GEM.blue]));
  parts.push(cornerCluster(w - 8, h - 8, -1, -1, [GEM.teal, GEM.rose, AMETHYST]));
  parts.push(sparkle(96, 40, 12, WHITE));
  parts.push(sparkle(w - 110, h - 34, 12, WHITE));
  return parts.join('\n');
}

/** Large faint facets in the panel's corners: texture that stays well under the text. */
function faintFacets(w, h) {
  const facet = (pts) => `<path d="${pts.map(([x, y], i) => `${i ? 'L' : 'M'}${fmt(x)} ${fmt(y)}`).join('')}Z"/>`;
  return `<g fill="${WHITE}" opacity="0.35">
${facet([[30, h - 30], [30, h - 260], [220, h - 30]])}${facet([[w - 30, h - 30], [w - 30, h - 200], [w - 260, h - 30]])}
</g>
<g fill="${GOLD.mid}" opacity="0.12">
${facet([[30, 30], [260, 30], [30, 200]])}${facet([[w - 30, 30], [w - 220, 30], [w - 30, 240]])}
</g>`;
}

/** effect_1.png: rays and a bright heart; the play's glow fades it in and out. */
export function glowBurst(s = 1540) {
  const c = s / 2;
  const fade = uid('ef');
  const mask = uid('em');
  const heart = uid('eh');
  const rays = [];
  const n = 28;
  for (let i = 0; i < n; i++) {
    const a = (i * 2 * Math.PI) / n;
    const spread = i % 2 ? 0.035 : 0.075;
    const L = c;
    rays.push(`M${c} ${c}L${fmt(c + Math.cos(a - spread) * L)} ${fmt(c + Math.sin(a - spread) * L)}L${fmt(c + Math.cos(a + spread) * L)} ${fmt(c + Math.sin(a + spread) * L)}Z`);
  }
  return `<defs><radialGradient id="${fade}" cx="${c}" cy="${c}" r="${c}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fff"/><stop offset="0.45" stop-color="#888"/><stop offset="1" stop-color="#000"/></radialGradient>
<mask id="${mask}"><rect width="${s}" height="${s}" fill="url(#${fade})"/></mask>
<radialGradient id="${heart}" cx="${c}" cy="${c}" r="${c * 0.6}" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="${WHITE}" stop-opacity="0.95"/><stop offset="0.35" stop-color="${lighten(GOLD.bright, 0.55)}" stop-opacity="0.6"/><stop offset="1" stop-color="${GOLD.bright}" stop-opacity="0"/></radialGradient></defs>
<g mask="url(#${mask})"><path d="${rays.join('')}" fill="${lighten(GOLD.bright, 0.45)}"/></g>
<circle cx="${c}" cy="${c}" r="${c * 0.6}" fill="url(#${heart})"/>`;
}
