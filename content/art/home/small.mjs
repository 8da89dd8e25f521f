// The home page's small pictures: page sky, favicon, logos, panel-head ornaments, round icons.
import { svgDoc, plainText, fmt } from '../lib/svg.mjs';
import { verticalGradient } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE, GOLD, SKY, PARCHMENT, WHITE } from '../lib/palette.mjs';
import { emblem } from '../lib/emblem.mjs';
import { leafSprig, leaf, acorn, coin, crystal } from '../lib/motifs.mjs';
import { invoice, phone, scroll } from '../lib/props.mjs';
import { badge, starPath } from '../lib/shapes.mjs';

const AGENCY = '碧溪鄉公所';
const IMG = 'assets/images';

function bgSky() {
  const body = `<defs>${verticalGradient('sky', 0, 980, [[0, '#e4f3d6'], [0.45, '#d4eedf'], [1, SKY.pale]])}</defs>
<rect width="128" height="980" fill="url(#sky)"/>`;
  return svgDoc(128, 980, body);
}

// The agency's header logo: the emblem beside its name.
function logo() {
  const body = `<g transform="translate(2 2) scale(${127 / 256})">${emblem(128)}</g>
${plainText(144, 80, AGENCY, { size: 44, fill: OUTLINE.ink, weight: 900, anchor: 'start', spacing: 1.5 })}
<path d="M146 98H360" stroke="${FOLIAGE.mid}" stroke-width="4" stroke-linecap="round"/>
<circle cx="146" cy="98" r="5" fill="${GOLD.warm}" stroke="${OUTLINE.warm}" stroke-width="2"/>`;
  return svgDoc(372, 131, body);
}

// Footer logo: light on the dark footer.
function logo2() {
  const body = `<g transform="translate(1 1) scale(${54 / 256})">${emblem(56)}</g>
${plainText(68, 41, AGENCY, { size: 34, fill: WHITE, weight: 700, anchor: 'start', spacing: 3 })}`;
  return svgDoc(350, 56, body);
}

// Leaf sprig ornaments either side of the panel head; the second is the mirror image.
function headDeco(flip) {
  const inner = `<g transform="translate(${flip ? 53 : 0} 0) scale(${flip ? -1 : 1} 1)">
<g transform="rotate(-32 9 43)">${leafSprig(9, 43, 33, { sw: 2.2 })}</g>
</g>`;
  return svgDoc(53, 53, inner);
}

const ICONS = [
  (cx, cy) => acorn(cx, cy - 4, 60, { sw: 3, angle: -12 }),
  (cx, cy) => invoice(cx, cy, 48, 62, { sw: 3, angle: -8 }),
  (cx, cy) => crystal(cx, cy + 30, 36, 62, { sw: 3, base: SKY.teal }),
  (cx, cy) => coin(cx, cy, 27, { sw: 3 }),
  (cx, cy) => leaf(cx - 26, cy + 22, 62, -45, { sw: 3, colour: FOLIAGE.bright }),
  (cx, cy) => `<path d="${starPath(cx, cy + 2, 32, 14)}" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="3" stroke-linejoin="round"/><path d="M${fmt(cx - 12)} ${fmt(cy - 8)}L${fmt(cx - 4)} ${fmt(cy - 18)}" stroke="${WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>`,
  (cx, cy) => phone(cx, cy, 38, 66, { sw: 3, angle: 8 }),
  (cx, cy) => scroll(cx, cy, 52, 48, { sw: 3, angle: -10, lines: 3 }),
];
const ICON_RINGS = [WOOD.orange, SKY.blue, SKY.teal, GOLD.mid, FOLIAGE.mid, WOOD.light, SKY.blue, WOOD.mid];

function icon(i) {
  const body = `${badge(64, 64, 58, { fill: PARCHMENT.warm, ring: ICON_RINGS[i], sw: 3 })}
${ICONS[i](64, 64)}`;
  return svgDoc(128, 128, body);
}

function favicon() {
  return svgDoc(144, 144, emblem(144), { view: [0, 0, 256, 256] });
}

export const smallPictures = [
  { path: `${IMG}/bg_sky.png`, width: 128, height: 980, svg: bgSky },
  { path: `${IMG}/favicon.png`, width: 144, height: 144, svg: favicon },
  { path: `${IMG}/logo.png`, width: 372, height: 131, svg: logo },
  { path: `${IMG}/logo_2.png`, width: 350, height: 56, svg: logo2 },
  { path: `${IMG}/head_deco_1.png`, width: 53, height: 53, svg: () => headDeco(false) },
  { path: `${IMG}/head_deco_2.png`, width: 53, height: 53, svg: () => headDeco(true) },
  ...ICONS.map((_, i) => ({ path: `${IMG}/icon_${i + 1}.png`, width: 128, height: 128, svg: () => icon(i) })),
];
