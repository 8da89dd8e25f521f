// The Sort game's page: a crystal cave opening onto a softly lit glade, crystal clusters
// glowing along the rock walls.
import { OUTLINE, FOLIAGE, GOLD, SKY, WHITE, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient } from '../lib/svg.mjs';
import { glow } from '../lib/shapes.mjs';
import { crystal, mushroom, spruce } from '../lib/motifs.mjs';
import { seeded } from '../lib/random.mjs';
import { W, H, lightShafts, vignette } from '../lib/backdrop.mjs';
import { ridge } from '../lib/landscape.mjs';

const ROCK = '#2f5f66';
const ROCK_DARK = '#1c3c44';
const LAVENDER = '#a78bd8';
const CRYSTALS = [SKY.teal, SKY.blue, LAVENDER, '#7fd6c6'];

/** A cluster of crystals fanning out from (cx, bottom). */
function cluster(cx, bottom, s, rand, { base } = {}) {
  const parts = [];
  const n = 4;
  const colour = base ?? CRYSTALS[Math.floor(rand() * CRYSTALS.length)];
  parts.push(glow(cx, bottom - 80 * s, 200 * s, lighten(colour, 0.4), 0.55));
  const order = [-1, 1, -2, 2, 0].slice(0, n + 1);
  for (const k of order) {
    const angle = k * 16 + (rand() - 0.5) * 8;
    const h = (k === 0 ? 190 : 150 - Math.abs(k) * 25) * s;
    const w = (k === 0 ? 62 : 46) * s;
    parts.push(crystal(cx + k * 22 * s, bottom, w, h, { base: colour, sw: Math.max(3, 5 * s), outline: OUTLINE.ink, angle }));
  }
  return parts.join('\n');
}

/** The cave mouth: rock masses framing the sides and the top, lit on their inner edges. */
function caveWalls(rand) {
  const rock = uid('rk');
  const parts = [];
  parts.push(`<defs>${verticalGradient(rock, 0, H, [[0, ROCK_DARK], [0.5, ROCK], [1, ROCK_DARK]])}</defs>`);
  const jag = (points) => points.map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${fmt(x)} ${fmt(y)}`).join('') + 'Z';
  const left = jag([[-20, -20], [520, -20], [470, 90], [380, 160], [400, 300], [300, 420], [330, 600], [250, 760], [290, 940], [180, 1080], [220, 1200], [160, H + 20], [-20, H + 20]]);
  const right = jag([[W + 20, -20], [W - 540, -20], [W - 460, 110], [W - 380, 170], [W - 410, 330], [W - 300, 450], [W - 350, 640], [W - 250, 780], [W - 300, 960], [W - 190, 1090], [W - 230, H + 20], [W + 20, H + 20]]);
  const top = jag([[400, -20], [W - 400, -20], [W - 520, 60], [W - 700, 90], [1150, 70], [960, 110], [780, 70], [640, 100], [500, 50]]);
  for (const d of [top, left, right]) {
    parts.push(`<path d="${d}" fill="url(#${rock})" stroke="${OUTLINE.ink}" stroke-width="6" stroke-linejoin="round"/>`);
  }
  // Facets and cracks on the rock.
  let cracks = '';
  for (let i = 0; i < 18; i++) {
    const side = i % 2 ? 1 : -1;
    const x = side < 0 ? 30 + rand() * 220 : W - 30 - rand() * 220;
    const y = 60 + rand() * (H - 120);
    cracks += `M${fmt(x)} ${fmt(y)}l${fmt(side * (20 + rand() * 40))} ${fmt(30 + rand() * 50)}l${fmt(-side * 20)} ${fmt(30 + rand() * 30)}`;
  }
  parts.push(`<path d="${cracks}" fill="none" stroke="${darken(ROCK_DARK, 0.3)}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>`);
  return parts.join('\n');
}

export function backdrop() {
  const rand = seeded(41);
  const air = uid('air');
  const floor = uid('fl');
  const parts = [];
  parts.push(`<defs>${verticalGradient(air, 0, 1000, [[0, '#d9f2ec'], [0.6, '#a9ddd2'], [1, '#7cc4b6']])}
${verticalGradient(floor, 980, H, [[0, '#3f8f78'], [1, '#23604f']])}</defs>`);
  parts.push(`<rect width="${W}" height="${H}" fill="url(#${air})"/>`);
  // The glade beyond the mouth: misty spruces and a soft sun.
  parts.push(glow(W / 2, 200, 700, '#fffbe0', 0.7));
  parts.push(`<path d="${ridge(W, 860, H, 6, 50, rand)}" fill="${mix(FOLIAGE.mid, '#d9f2ec', 0.6)}"/>`);
  for (const [x, s] of [[620, 0.8], [760, 0.6], [1180, 0.7], [1300, 0.9]]) {
    parts.push(`<g opacity="0.65">${spruce({ cx: x, top: 860 - 300 * s, bottom: 880, width: 160 * s, tiers: 5, detail: 'tiny', sw: 0, colours: { bright: '#a6d8c8', mid: '#8fcab8', deep: '#7dbaa8', light: '#cdeee2' } })}</g>`);
  }
  parts.push(lightShafts(W / 2, -100, [[70, 6], [82, 8], [95, 5], [108, 7]], { opacity: 0.35, length: 1500 }));
  // Mossy cave floor.
  parts.push(`<path d="M-10 1000Q480 960 960 985T${W + 10} 990V${H + 10}H-10Z" fill="url(#${floor})" stroke="${OUTLINE.ink}" stroke-width="5"/>`);
  parts.push(`<ellipse cx="${W / 2}" cy="1130" rx="520" ry="70" fill="${lighten('#3f8f78', 0.25)}" opacity="0.35"/>`);
  parts.push(caveWalls(rand));
  // Crystal clusters on the walls and the floor.
  parts.push(cluster(250, 1230, 1.3, rand, { base: SKY.teal }));
  parts.push(cluster(W - 260, 1240, 1.4, rand, { base: LAVENDER }));
  parts.push(cluster(470, 1100, 0.8, rand, { base: SKY.blue }));
  parts.push(cluster(W - 480, 1090, 0.75, rand, { base: '#7fd6c6' }));
  parts.push(cluster(120, 560, 0.9, rand, { base: LAVENDER }));
  parts.push(cluster(W - 120, 520, 0.95, rand, { base: SKY.teal }));
  parts.push(`<g transform="rotate(180 420 70)">${cluster(420, 70, 0.6, rand, { base: SKY.blue })}</g>`);
  parts.push(`<g transform="rotate(180 ${W - 460} 80)">${cluster(W - 460, 80, 0.6, rand, { base: LAVENDER })}</g>`);
  parts.push(mushroom(640, 1170, 60, { sw: 4, cap: GOLD.warm }));
  parts.push(mushroom(1300, 1180, 70, { sw: 4, cap: LAVENDER }));
  // Floating sparks.
  for (let i = 0; i < 22; i++) {
    const x = rand() * W;
    const y = 120 + rand() * 1000;
    if (Math.abs(x - W / 2) < 320) continue;
    parts.push(glow(x, y, 20 + rand() * 16, i % 3 ? WHITE : GOLD.bright, 0.7));
  }
  parts.push(vignette('#0b2a2e', 0.4));
  return parts.join('\n');
}
