// tile_tree: the great spruce's trunk as a strip that repeats top to bottom without a seam.
// Everything on the trunk is periodic in y with the frame's height: curves are sums of sines
// with whole periods, and each placed detail is drawn again one period above and below, so the
// last pixel row continues into the first. Beside the trunk the strip is transparent, save for
// two boughs with spruce tiers.
import { OUTLINE, WOOD, FOLIAGE, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, linearGradient } from '../lib/svg.mjs';
import { spruce } from '../lib/motifs.mjs';
import { ellipsePath, shaded } from '../lib/shapes.mjs';
import { seeded } from '../lib/random.mjs';

export const TILE_W = 776;
export const TILE_H = 1088;
const CX = TILE_W / 2;
/** Half the trunk's width: it spans x 158..618 of the strip (canvas x 130..590). */
const HALF = 230;
const BARK = mix(WOOD.mid, '#6f5b4c', 0.35);
const STEP = 8;

/** A periodic wobble: sum of sines with whole numbers of periods over the strip's height. */
function wobble(terms) {
  return (y) => terms.reduce((s, [amp, n, phase]) => s + amp * Math.sin((2 * Math.PI * n * y) / TILE_H + phase), 0);
}

/** Samples from one period above the frame to one below, so strokes run on past both edges. */
function samples(from = -24, to = TILE_H + 24) {
  const ys = [];
  for (let y = from; y <= to; y += STEP) ys.push(y);
  return ys;
}

const leftEdge = wobble([[5, 2, 0.4], [3, 5, 1.3]]);
const rightEdge = wobble([[6, 3, 2.1], [2.5, 7, 0.2]]);
const edgeX = (side, y) => (side < 0 ? CX - HALF + leftEdge(y) : CX + HALF + rightEdge(y));

/**
 * The same markup one period above and below, so details cut by an edge go on at the other.
 * Only copies that reach into the strip (y extent top..bottom) are drawn: the renderer cannot
 * lay out a clipped group whose content lies wholly outside the picture.
 */
function wrapped(markup, top = -TILE_H, bottom = 2 * TILE_H) {
  return [-TILE_H, 0, TILE_H]
    .filter((dy) => bottom + dy > 0 && top + dy < TILE_H)
    .map((dy) => `<g transform="translate(0 ${dy})">${markup}</g>`)
    .join('');
}

function trunkOutline() {
  const ys = samples();
  const left = ys.map((y) => `${fmt(edgeX(-1, y))} ${fmt(y)}`);
  const right = ys.slice().reverse().map((y) => `${fmt(edgeX(1, y))} ${fmt(y)}`);
  return { body: `M${left.join('L')}L${right.join('L')}Z`, left: `M${left.join('L')}`, right: `M${right.join('L')}` };
}

/**
 * Strokes given as segments with their y extent, drawn once per period copy that they reach
 * into, as one path per copy.
 */
function wrappedStrokes(segments, attrs) {
  return [-TILE_H, 0, TILE_H]
    .map((dy) => {
      const d = segments.filter((s) => s.bottom + dy > 0 && s.top + dy < TILE_H).map((s) => s.d);
      return d.length === 0 ? '' : `<g transform="translate(0 ${dy})"><path d="${d.join('')}" ${attrs}/></g>`;
    })
    .join('');
}

/** Vertical furrows in the bark, each with a lit ridge on its left, broken into plates. */
function furrows(rand) {
  const count = 9;
  const dark = [];
  const lit = [];
  const run = (x, from, to) => {
    const pts = [];
    for (let t = from; t <= to; t += STEP) pts.push(`${fmt(x(t))} ${fmt(t)}`);
    return { d: `M${pts.join('L')}`, top: from - 10, bottom: to + 10 };
  };
  for (let i = 0; i < count; i++) {
    const x0 = CX - HALF + ((i + 0.5) * 2 * HALF) / count;
    const w = wobble([[7 + rand() * 5, 1 + Math.floor(rand() * 3), rand() * 6], [3, 4 + Math.floor(rand() * 3), rand() * 6]]);
    // Plates: runs of furrow with short gaps between them, placed within one period.
    let y = rand() * 120;
    while (y < TILE_H) {
      const len = 150 + rand() * 170;
      dark.push(run((t) => x0 + w(t), y, y + len));
      if (len > 80) lit.push(run((t) => x0 + w(t) - 9, y + 20, y + len - 30));
      y += len + 26 + rand() * 40;
    }
  }
  return `${wrappedStrokes(dark, `fill="none" stroke="${darken(BARK, 0.45)}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.75"`)}
${wrappedStrokes(lit, `fill="none" stroke="${lighten(BARK, 0.3)}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" opacity="0.45"`)}`;
}

/** Short cross cracks between the furrows. */
function cracks(rand) {
  const segments = [];
  for (let i = 0; i < 26; i++) {
    const x = CX - HALF + 30 + rand() * (2 * HALF - 60);
    const y = rand() * TILE_H;
    const len = 16 + rand() * 22;
    segments.push({ d: `M${fmt(x)} ${fmt(y)}q${fmt(len / 2)} ${fmt(-4 + rand() * 8)} ${fmt(len)} ${fmt(-2 + rand() * 4)}`, top: y - 8, bottom: y + 8 });
  }
  return wrappedStrokes(segments, `fill="none" stroke="${darken(BARK, 0.45)}" stroke-width="4" stroke-linecap="round" opacity="0.6"`);
}

/** A knot: a raised oval with growth rings and a dark heart. */
function knot(cx, cy, rx, ry) {
  const rings = [0.7, 0.45]
    .map((k) => `<ellipse cx="${fmt(cx)}" cy="${fmt(cy)}" rx="${fmt(rx * k)}" ry="${fmt(ry * k)}" fill="none" stroke="${darken(BARK, 0.35)}" stroke-width="3"/>`)
    .join('');
  return `${shaded(ellipsePath(cx, cy, rx, ry), lighten(BARK, 0.12), { sw: 4, angle: 120, light: 0.3, dark: 0.3 })}${rings}
<ellipse cx="${fmt(cx + rx * 0.05)}" cy="${fmt(cy + ry * 0.05)}" rx="${fmt(rx * 0.22)}" ry="${fmt(ry * 0.22)}" fill="${darken(BARK, 0.55)}"/>`;
}

/** A moss patch hugging the lit side of the trunk. */
function moss(x, y, s) {
  const d = `M${fmt(x)} ${fmt(y - s)}C${fmt(x + s * 0.9)} ${fmt(y - s * 0.8)} ${fmt(x + s * 0.7)} ${fmt(y - s * 0.1)} ${fmt(x + s * 1.1)} ${fmt(y + s * 0.3)}C${fmt(x + s * 0.8)} ${fmt(y + s)} ${fmt(x + s * 0.2)} ${fmt(y + s * 0.8)} ${fmt(x)} ${fmt(y + s)}Z`;
  const dots = [[0.3, -0.4], [0.55, 0.1], [0.3, 0.5]]
    .map(([a, b]) => `<circle cx="${fmt(x + a * s)}" cy="${fmt(y + b * s)}" r="${fmt(s * 0.1)}" fill="${FOLIAGE.light}"/>`)
    .join('');
  return `${shaded(d, FOLIAGE.mid, { sw: 4, angle: 110, light: 0.3, dark: 0.2 })}${dots}`;
}

/** A bough growing out of the trunk's side, with spruce tiers hanging along it. */
function bough(baseX, baseY, dir, length) {
  const ex = baseX + dir * length;
  const ey = baseY - length * 0.28;
  const d = `M${fmt(baseX)} ${fmt(baseY - 26)}Q${fmt(baseX + dir * length * 0.45)} ${fmt(baseY - 34)} ${fmt(ex)} ${fmt(ey - 8)}L${fmt(ex)} ${fmt(ey + 10)}Q${fmt(baseX + dir * length * 0.5)} ${fmt(baseY + 4)} ${fmt(baseX)} ${fmt(baseY + 30)}Z`;
  const parts = [shaded(d, WOOD.dark, { sw: 5, angle: 90, light: 0.3, dark: 0.2 })];
  for (let k = 0; k < 3; k++) {
    const t = 0.45 + k * 0.27;
    const bx = baseX + dir * length * t;
    const by = baseY - length * 0.28 * t - 10;
    const s = 1.1 - k * 0.18;
    parts.push(spruce({ cx: bx, top: by - 50 * s, bottom: by + 120 * s, width: 200 * s, tiers: 3, detail: 'small', sw: 5, trunk: 0.01 }));
  }
  return parts.join('\n');
}

export function trunkTile() {
  const rand = seeded(41);
  const { body, left, right } = trunkOutline();
  const fill = uid('tk');
  const clip = uid('tc');
  const parts = [];
  parts.push(`<defs>${linearGradient(fill, [
    [0, lighten(BARK, 0.25)],
    [0.18, lighten(BARK, 0.12)],
    [0.5, BARK],
    [0.85, darken(BARK, 0.3)],
    [1, darken(BARK, 0.42)],
  ], { angle: 0 })}<clipPath id="${clip}"><path d="${body}"/></clipPath></defs>`);
  // Boughs first: the trunk covers where they grow out of it.
  parts.push(bough(CX - HALF + 30, 330, -1, 220));
  parts.push(bough(CX + HALF - 30, 840, 1, 220));
  parts.push(`<path d="${body}" fill="url(#${fill})"/>`);
  parts.push(`<g clip-path="url(#${clip})">
${furrows(rand)}
${cracks(rand)}
${wrapped(knot(CX + 70, 560, 30, 42), 510, 610)}
${wrapped(knot(CX - 120, 980, 20, 28), 945, 1015)}
${wrapped(moss(CX - HALF - 4, 150, 44), 100, 200)}
${wrapped(moss(CX - HALF - 4, 700, 34), 660, 740)}
<path d="${left}" fill="none" stroke="${lighten(BARK, 0.45)}" stroke-width="10" transform="translate(12 0)" opacity="0.35"/>
<path d="${right}" fill="none" stroke="${darken(BARK, 0.6)}" stroke-width="22" transform="translate(-10 0)" opacity="0.3"/>
</g>`);
  parts.push(`<path d="${left}" fill="none" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  parts.push(`<path d="${right}" fill="none" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  return parts.join('\n');
}
