// The crystal fragments: a faceted shard per tax with its name across the middle. The resting
// look ("_off") and the held look (the same shard ringed in brown) share one frame size, so the
// shard keeps a margin for the ring.
import { OUTLINE, WOOD, WHITE, lighten, darken } from '../lib/palette.mjs';
import { fmt, uid, linearGradient, outlinedText } from '../lib/svg.mjs';
import { seeded } from '../lib/random.mjs';
import { GEM, polygon } from './common.mjs';

/**
 * key, caption, frame size, crystal colour, caption lines. Colours are mixed across the two kinds
 * on purpose: the player has to know the tax, not match a colour to a ball.
 */
export const FRAGMENTS = [
  { key: 'item_n_1', caption: ['營利事業', '所得稅'], w: 284, h: 137, colour: GEM.teal },
  { key: 'item_n_2', caption: ['綜合所得稅'], w: 281, h: 134, colour: GEM.lavender },
  { key: 'item_n_3', caption: ['特種貨物', '及勞務稅'], w: 282, h: 139, colour: GEM.rose },
  { key: 'item_n_4', caption: ['遺產及贈與稅'], w: 313, h: 137, colour: GEM.blue },
  { key: 'item_n_5', caption: [], w: 248, h: 134, colour: GEM.mint },
  { key: 'item_n_6', caption: ['期貨交易稅'], w: 283, h: 130, colour: GEM.amber },
  { key: 'item_n_7', caption: ['證券交易稅'], w: 283, h: 130, colour: GEM.mint },
  { key: 'item_n_8', caption: ['營業稅'], w: 286, h: 124, colour: GEM.lavender },
  { key: 'item_n_9', caption: ['菸酒稅'], w: 208, h: 149, colour: GEM.teal },
  { key: 'item_n_10', caption: ['貨物稅'], w: 237, h: 127, colour: GEM.rose },
  { key: 'item_l_1', caption: ['契稅'], w: 247, h: 133, colour: GEM.blue },
  { key: 'item_l_2', caption: ['印花稅'], w: 248, h: 134, colour: GEM.amber },
  { key: 'item_l_3', caption: ['娛樂稅'], w: 313, h: 136, colour: GEM.teal },
  { key: 'item_l_4', caption: ['使用牌照稅'], w: 277, h: 137, colour: GEM.rose },
  { key: 'item_l_5', caption: ['地價稅'], w: 277, h: 137, colour: GEM.mint },
  { key: 'item_l_6', caption: ['土地增值稅'], w: 285, h: 130, colour: GEM.lavender },
  { key: 'item_l_7', caption: ['房屋稅'], w: 313, h: 137, colour: GEM.blue },
];

export const fragmentByKey = (key) => {
  const f = FRAGMENTS.find((x) => x.key === key);
  if (!f) throw new Error(`no fragment ${key}`);
  return f;
};

/** Room between the frame's edge and the shard, for the held look's ring. */
const MARGIN = 12;
const OUTLINE_WIDTH = 5;
const RING_WIDTH = 18;
const MAX_CAPTION = 46;
const TWO_LINE_CAPTION = 37;

/** An irregular ten-sided shard filling the box, its widest part across the middle. */
function shardPoints(w, h, seed) {
  const r = seeded(seed);
  const j = (a, b) => a + (b - a) * r();
  const m = MARGIN;
  return [
    [m, h * j(0.44, 0.58)],
    [w * j(0.07, 0.13), m + (h - 2 * m) * j(0.1, 0.2)],
    [w * j(0.3, 0.42), m],
    [w * j(0.62, 0.72), m + (h - 2 * m) * j(0, 0.08)],
    [w - m - w * j(0.03, 0.07), m + (h - 2 * m) * j(0.14, 0.24)],
    [w - m, h * j(0.42, 0.58)],
    [w - m - w * j(0.04, 0.09), h - m - (h - 2 * m) * j(0.06, 0.14)],
    [w * j(0.58, 0.7), h - m],
    [w * j(0.28, 0.4), h - m - (h - 2 * m) * j(0, 0.08)],
    [w * j(0.06, 0.11), h - m - (h - 2 * m) * j(0.14, 0.24)],
  ];
}

/** The shard's table: the outline pulled towards the centre. */
function tablePoints(points, w, h) {
  const cx = w / 2;
  const cy = h / 2;
  return points.map(([x, y]) => [cx + (x - cx) * 0.8, cy + (y - cy) * 0.6]);
}

function captionSize(f) {
  const lines = f.caption;
  const longest = Math.max(...lines.map((l) => l.length));
  const fit = Math.floor(((f.w - 2 * MARGIN) * 0.84) / longest);
  return Math.min(lines.length > 1 ? TWO_LINE_CAPTION : MAX_CAPTION, fit);
}

function caption(f) {
  if (f.caption.length === 0) return '';
  const size = captionSize(f);
  const lineStep = size * 1.12;
  const first = f.h / 2 - ((f.caption.length - 1) * lineStep) / 2 + size * 0.36;
  return f.caption
    .map((line, i) =>
      outlinedText(f.w / 2, first + i * lineStep, line, { size, strokeWidth: size * 0.24, stroke: OUTLINE.deep, spacing: 1 }),
    )
    .join('');
}

/** One fragment frame; `held` adds the brown ring of the dragged look. */
export function fragment(f, { held = false } = {}) {
  const { w, h, colour } = f;
  const seed = [...f.key].reduce((s, c) => s * 31 + c.charCodeAt(0), 7);
  const outer = shardPoints(w, h, seed);
  const inner = tablePoints(outer, w, h);
  const cx = w / 2;
  const cy = h / 2;
  const parts = [];
  const outlineD = polygon(outer);
  if (held) {
    // The ring sits outside the shard's own outline; its outer half shows.
    parts.push(`<path d="${outlineD}" fill="${WOOD.dark}" stroke="${WOOD.dark}" stroke-width="${RING_WIDTH + 4}" stroke-linejoin="round"/>`);
    parts.push(`<path d="${outlineD}" fill="${WOOD.mid}" stroke="${WOOD.mid}" stroke-width="${RING_WIDTH}" stroke-linejoin="round"/>`);
  }
  parts.push(`<path d="${outlineD}" fill="${colour}"/>`);
  // Facets between the outline and the table, lit from the top left.
  for (let i = 0; i < outer.length; i++) {
    const k = (i + 1) % outer.length;
    const mx = (outer[i][0] + outer[k][0]) / 2 - cx;
    const my = (outer[i][1] + outer[k][1]) / 2 - cy;
    const light = -(mx / (w / 2) + (my / (h / 2)) * 1.2) / 2;
    const shade = light > 0 ? lighten(colour, Math.min(0.6, light * 0.7)) : darken(colour, Math.min(0.4, -light * 0.45));
    parts.push(`<path d="${polygon([outer[i], outer[k], inner[k], inner[i]])}" fill="${shade}" stroke="${darken(colour, 0.3)}" stroke-width="1.5" stroke-linejoin="round" stroke-opacity="0.5"/>`);
  }
  const table = uid('ft');
  parts.push(`<defs>${linearGradient(table, [[0, lighten(colour, 0.35)], [0.6, lighten(colour, 0.12)], [1, colour]], { angle: 110 })}</defs>`);
  parts.push(`<path d="${polygon(inner)}" fill="url(#${table})" stroke="${lighten(colour, 0.55)}" stroke-width="2" stroke-linejoin="round"/>`);
  // A glint on the top-left facet.
  const [ax, ay] = outer[1];
  const [bx, by] = outer[2];
  parts.push(`<path d="M${fmt(ax + (bx - ax) * 0.25 + 6)} ${fmt(ay + (by - ay) * 0.25 + 7)}L${fmt(ax + (bx - ax) * 0.7 + 4)} ${fmt(ay + (by - ay) * 0.7 + 7)}" stroke="${WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.75"/>`);
  parts.push(`<path d="${outlineD}" fill="none" stroke="${OUTLINE.warm}" stroke-width="${OUTLINE_WIDTH}" stroke-linejoin="round"/>`);
  parts.push(caption(f));
  return parts.join('\n');
}
