// Stage decorations beside the title scene: a hanging vine with lanterns, a floating island
// with a young spruce, and a cluster of mushrooms and crystals.
import { svgDoc } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE, GOLD, SKY } from '../lib/palette.mjs';
import { shaded, glow } from '../lib/shapes.mjs';
import { leaf, lantern, spruce, mushroom, crystal, terracedHill } from '../lib/motifs.mjs';
import { sparkle } from '../lib/props.mjs';

const O = OUTLINE.warm;

function vine() {
  const W = 205;
  const H = 702;
  const parts = [];
  const stem = 'M100 0C70 90 140 170 104 260C70 350 130 430 100 520C80 590 110 640 100 690';
  parts.push(`<path d="${stem}" fill="none" stroke="${O}" stroke-width="16" stroke-linecap="round"/><path d="${stem}" fill="none" stroke="${WOOD.mid}" stroke-width="9" stroke-linecap="round"/>`);
  const leaves = [[92, 40, -150], [110, 90, -20], [96, 150, 200], [118, 215, -30], [90, 300, 190], [116, 360, -25], [98, 440, 195], [114, 500, -20], [96, 580, 190], [104, 640, -30]];
  leaves.forEach(([x, y, a], i) => parts.push(leaf(x, y, 54 - (i % 3) * 6, a, { sw: 3.5, colour: [FOLIAGE.bright, FOLIAGE.light, FOLIAGE.mid][i % 3] })));
  // Two lanterns hang from the vine.
  parts.push(glow(60, 260, 90, GOLD.bright, 0.5) + glow(150, 520, 80, GOLD.bright, 0.5));
  parts.push(`<path d="M100 180Q70 190 60 200" fill="none" stroke="${O}" stroke-width="4"/>`);
  parts.push(lantern(60, 198, 90, { sw: 5 }));
  parts.push(`<path d="M104 450Q140 455 150 470" fill="none" stroke="${O}" stroke-width="4"/>`);
  parts.push(lantern(150, 468, 76, { sw: 5, body: SKY.teal }));
  parts.push(sparkle(30, 380, 12, GOLD.bright) + sparkle(170, 640, 10, GOLD.bright));
  return svgDoc(W, H, parts.join('\n'));
}

function island() {
  const W = 238;
  const H = 279;
  const parts = [];
  // Rocky underside hanging below the grassy top.
  parts.push(shaded('M22 150C40 200 80 250 120 272C150 250 190 200 216 150Z', WOOD.mid, { outline: O, sw: 5, angle: 0, light: 0.25, dark: 0.3 }));
  parts.push(`<path d="M70 180L98 236M150 176L130 240M110 160V200" stroke="${WOOD.dark}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>`);
  parts.push(terracedHill({ cx: 119, baseY: 168, width: 212, height: 46, terraces: 2, sw: 5, tilt: 0.22, wall: '#c99a6e' }));
  parts.push(spruce({ cx: 108, top: 12, bottom: 140, width: 96, tiers: 4, detail: 'small', sw: 4 }));
  parts.push(mushroom(176, 138, 40, { sw: 4 }));
  parts.push(sparkle(200, 50, 12, GOLD.bright) + sparkle(30, 90, 9, GOLD.bright));
  return svgDoc(W, H, parts.join('\n'));
}

function cluster() {
  const W = 273;
  const H = 246;
  const parts = [];
  parts.push(glow(150, 150, 120, SKY.teal, 0.35));
  parts.push(shaded('M10 238C20 200 70 186 140 186C210 186 262 200 266 238Z', FOLIAGE.mid, { outline: O, sw: 5, angle: 90 }));
  parts.push(crystal(178, 214, 46, 150, { base: '#b58be0', sw: 5, angle: 8 }));
  parts.push(crystal(222, 222, 34, 96, { base: SKY.teal, sw: 5, angle: 24 }));
  parts.push(crystal(140, 222, 30, 84, { base: '#f09bb6', sw: 5, angle: -18 }));
  parts.push(mushroom(70, 226, 120, { sw: 5, angle: -6 }));
  parts.push(mushroom(124, 232, 62, { sw: 4.5, angle: 10, cap: WOOD.orange }));
  parts.push(leaf(20, 232, 46, -60, { sw: 3.5 }) + leaf(250, 236, 40, -120, { sw: 3.5, colour: FOLIAGE.light }));
  parts.push(sparkle(240, 60, 12, '#ffffff') + sparkle(110, 60, 9, GOLD.bright));
  return svgDoc(W, H, parts.join('\n'));
}

export const decorPictures = [
  { path: 'assets/images/hero_deco_1.png', width: 205, height: 702, svg: vine },
  { path: 'assets/images/hero_deco_2.png', width: 238, height: 279, svg: island },
  { path: 'assets/images/hero_deco_3.png', width: 273, height: 246, svg: cluster },
];
