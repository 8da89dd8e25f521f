// The big wooden board behind rules, questions and results: a grained frame with rivets and
// leafy top corners around a dark panel that white text reads on.
import { OUTLINE, WOOD, FOLIAGE, GOLD, RED, lighten, darken } from './palette.mjs';
import { fmt, uid, verticalGradient, blurFilter } from './svg.mjs';
import { shadedRound, gloss, roundRectPath, ellipsePath, rivet } from './shapes.mjs';
import { leaf } from './motifs.mjs';

/** The deep forest panel: gradient top and bottom, inner shadow, faint leaf texture. */
export const FOREST_PANEL = { top: '#0f5a46', bottom: '#093f33', shadow: '#04241d', texture: FOLIAGE.bright };

/** A leafy cluster with two berries for a board corner; `flip` mirrors it for the right side. */
export function cornerLeaves(x, y, s, flip) {
  const k = flip ? -1 : 1;
  return `<g transform="translate(${fmt(x)} ${fmt(y)}) scale(${k} 1)">
${leaf(0, 0, 58 * s, -8, { colour: FOLIAGE.mid, sw: 4 })}
${leaf(0, 0, 64 * s, 38, { colour: FOLIAGE.bright, sw: 4 })}
${leaf(0, 0, 46 * s, 78, { colour: FOLIAGE.light, sw: 4 })}
${shadedRound(ellipsePath(4, 4, 13 * s, 13 * s), RED, { sw: 3.5 })}
${shadedRound(ellipsePath(20 * s, -8 * s, 10 * s, 10 * s), GOLD.warm, { sw: 3.5 })}
</g>`;
}

/** Faint leaf shapes in the panel's corners: texture that stays under the text's contrast. */
function faintLeaves(w, h, t, colour) {
  const shape = (x, y, s, a) => `<path transform="translate(${fmt(x)} ${fmt(y)}) rotate(${a}) scale(${fmt(s)})" d="M0 0Q35 -22 80 0Q35 22 0 0Z"/>`;
  return `<g fill="${colour}" opacity="0.07">
${shape(t + 10, h - t - 40, 1.6, -40)}${shape(t + 20, h - t - 20, 1.2, -10)}${shape(w - t - 10, h - t - 40, 1.6, -140)}${shape(w - t - 20, h - t - 20, 1.2, -170)}
${shape(t + 6, h * 0.45, 1.1, -20)}${shape(w - t - 6, h * 0.55, 1.1, -160)}
</g>`;
}

/**
 * The whole board, filling w x h. Options: `frameWidth` and corner radius `r` of the wooden
 * ring, `wood` its colour, `panel` the panel's colours (FOREST_PANEL's fields), `leaves` the
 * leafy top corners (by default only on boards at least 400 wide, where they fit).
 */
export function woodenBoard(w, h, { frameWidth = 30, r = 44, wood = WOOD.mid, panel = FOREST_PANEL, leaves = w >= 400 } = {}) {
  const t = frameWidth;
  const outer = roundRectPath(4, 4, w - 8, h - 8, r);
  const inner = roundRectPath(t, t, w - 2 * t, h - 2 * t, r - 16);
  const parts = [];
  const ring = uid('rg');
  const woodFill = uid('wd');
  parts.push(`<defs>${verticalGradient(woodFill, 0, h, [[0, lighten(wood, 0.18)], [0.5, wood], [1, darken(wood, 0.12)]])}
<clipPath id="${ring}"><path d="${outer}${inner}" clip-rule="evenodd"/></clipPath></defs>`);
  parts.push(`<path d="${outer}" fill="url(#${woodFill})" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  // Grain runs along each side of the frame.
  const grain = [];
  const g = darken(wood, 0.35);
  for (const k of [0.3, 0.62]) {
    const o = 4 + (t - 4) * k;
    grain.push(`M${fmt(r)} ${fmt(o)}C${fmt(w * 0.3)} ${fmt(o - 3)} ${fmt(w * 0.55)} ${fmt(o + 4)} ${fmt(w - r)} ${fmt(o)}`);
    grain.push(`M${fmt(r)} ${fmt(h - o)}C${fmt(w * 0.35)} ${fmt(h - o + 3)} ${fmt(w * 0.6)} ${fmt(h - o - 4)} ${fmt(w - r)} ${fmt(h - o)}`);
    grain.push(`M${fmt(o)} ${fmt(r)}C${fmt(o + 3)} ${fmt(h * 0.3)} ${fmt(o - 4)} ${fmt(h * 0.6)} ${fmt(o)} ${fmt(h - r)}`);
    grain.push(`M${fmt(w - o)} ${fmt(r)}C${fmt(w - o - 3)} ${fmt(h * 0.35)} ${fmt(w - o + 4)} ${fmt(h * 0.65)} ${fmt(w - o)} ${fmt(h - r)}`);
  }
  parts.push(`<g clip-path="url(#${ring})" fill="none" stroke="${g}" stroke-width="2.5" stroke-linecap="round" opacity="0.55"><path d="${grain.join('')}"/></g>`);
  // Lit top-left bevel of the frame.
  parts.push(gloss(`M${fmt(r)} 11H${fmt(w * 0.6)}M11 ${fmt(r)}V${fmt(h * 0.4)}`, { width: 4, opacity: 0.35 }));
  // The panel, with an inner shadow along its top and left edges.
  const panelFill = uid('pn');
  const clip = uid('pc');
  const blur = uid('pb');
  parts.push(`<defs>${verticalGradient(panelFill, t, h - t, [[0, panel.top], [1, panel.bottom]])}
<clipPath id="${clip}"><path d="${inner}"/></clipPath>${blurFilter(blur, 10)}</defs>`);
  parts.push(`<path d="${inner}" fill="url(#${panelFill})"/>`);
  parts.push(`<g clip-path="url(#${clip})">
<path d="${inner}" fill="none" stroke="${panel.shadow}" stroke-width="26" opacity="0.6" filter="url(#${blur})" transform="translate(5 7)"/>
${faintLeaves(w, h, t, panel.texture)}
</g>`);
  parts.push(`<path d="${inner}" fill="none" stroke="${OUTLINE.deep}" stroke-width="4"/>`);
  parts.push(`<path d="${roundRectPath(t + 7, t + 7, w - 2 * t - 14, h - 2 * t - 14, r - 22)}" fill="none" stroke="${GOLD.mid}" stroke-width="2" opacity="0.35"/>`);
  for (const [x, y] of [[t / 2 + 2, t / 2 + 2], [w - t / 2 - 2, t / 2 + 2], [t / 2 + 2, h - t / 2 - 2], [w - t / 2 - 2, h - t / 2 - 2]]) {
    parts.push(rivet(x, y, 7));
  }
  if (leaves) {
    parts.push(cornerLeaves(30, 30, 1, false));
    parts.push(cornerLeaves(w - 30, 30, 1, true));
  }
  return parts.join('\n');
}
