// The Squirrel game's page: inside the forest, the great spruce's trunk rising through misty
// layers of trees, its boughs reaching out to the sides.
import { OUTLINE, WOOD, FOLIAGE, GOLD, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, linearGradient } from '../lib/svg.mjs';
import { glow } from '../lib/shapes.mjs';
import { spruce, mushroom, leaf } from '../lib/motifs.mjs';
import { seeded } from '../lib/random.mjs';
import { W, H, lightShafts } from '../lib/backdrop.mjs';
import { ridge } from '../lib/landscape.mjs';

const MIST = '#cfeadf';
/** Narrower than the game's trunk (460 of the canvas's 720) wherever the page is shown. */
const TRUNK_WIDTH = 280;

/** A row of spruce silhouettes in one depth layer, tinted towards the mist. */
function treeRow(rand, { count, baseY, height, width, tint, opacity = 1, outline = 0 }) {
  const colours = {
    bright: mix(FOLIAGE.bright, MIST, tint),
    mid: mix(FOLIAGE.mid, MIST, tint),
    deep: mix(FOLIAGE.deep, MIST, tint),
    light: mix(FOLIAGE.light, MIST, tint),
  };
  const parts = [];
  for (let i = 0; i < count; i++) {
    const x = ((i + 0.2 + rand() * 0.6) * (W + 200)) / count - 100;
    const s = 0.75 + rand() * 0.5;
    parts.push(spruce({
      cx: x, top: baseY - height * s, bottom: baseY + 20, width: width * s, tiers: 6,
      detail: outline ? 'small' : 'tiny', sw: outline, colours,
      outline: mix(OUTLINE.warm, MIST, tint * 0.8),
    }));
  }
  return `<g opacity="${opacity}">${parts.join('\n')}</g>`;
}

/** The great trunk in the middle, with bark furrows and a lit left side. */
function trunk(cx, w) {
  const bark = uid('bk');
  const parts = [];
  parts.push(`<defs>${linearGradient(bark, [[0, lighten(WOOD.mid, 0.3)], [0.35, WOOD.mid], [1, darken(WOOD.dark, 0.3)]], { angle: 0 })}</defs>`);
  const x0 = cx - w / 2;
  const x1 = cx + w / 2;
  parts.push(`<path d="M${fmt(x0)} -10V${H - 120}Q${fmt(x0 - 60)} ${H - 30} ${fmt(x0 - 160)} ${H + 10}H${fmt(x1 + 160)}Q${fmt(x1 + 60)} ${H - 30} ${fmt(x1)} ${H - 120}V-10Z" fill="url(#${bark})" stroke="${OUTLINE.warm}" stroke-width="6"/>`);
  let furrows = '';
  const rand = seeded(5);
  for (let i = 0; i < 9; i++) {
    const x = x0 + (w * (i + 0.5)) / 9;
    let y = -10;
    furrows += `M${fmt(x)} ${fmt(y)}`;
    while (y < H - 140) {
      const dy = 120 + rand() * 140;
      furrows += `Q${fmt(x + (rand() - 0.5) * 24)} ${fmt(y + dy / 2)} ${fmt(x + (rand() - 0.5) * 10)} ${fmt(y + dy)}`;
      y += dy;
    }
  }
  parts.push(`<path d="${furrows}" fill="none" stroke="${darken(WOOD.dark, 0.4)}" stroke-width="5" stroke-linecap="round" opacity="0.45"/>`);
  parts.push(`<path d="M${fmt(x0 + w * 0.1)} 0V${H - 160}" stroke="${lighten(WOOD.light, 0.3)}" stroke-width="10" stroke-linecap="round" opacity="0.3"/>`);
  return parts.join('\n');
}

/** A bough reaching out from the trunk: a branch with hanging spruce tiers along it. */
function bough(x, y, length, dir) {
  const parts = [];
  const ex = x + dir * length;
  const ey = y + length * 0.12;
  parts.push(`<path d="M${fmt(x)} ${fmt(y - 30)}Q${fmt(x + dir * length * 0.4)} ${fmt(y - 18)} ${fmt(ex)} ${fmt(ey - 4)}Q${fmt(ex + dir * 8)} ${fmt(ey)} ${fmt(ex)} ${fmt(ey + 4)}Q${fmt(x + dir * length * 0.4)} ${fmt(y + 22)} ${fmt(x)} ${fmt(y + 40)}Z" fill="${WOOD.dark}" stroke="${OUTLINE.warm}" stroke-width="5" stroke-linejoin="round"/>`);
  for (let k = 0; k < 4; k++) {
    const t = 0.38 + k * 0.19;
    const bx = x + dir * length * t;
    const by = y + length * 0.12 * t;
    const s = 1.25 - k * 0.2;
    parts.push(spruce({ cx: bx, top: by - 60 * s, bottom: by + 110 * s, width: 260 * s, tiers: 3, detail: 'small', sw: 5, trunk: 0.01 }));
  }
  return parts.join('\n');
}

export function backdrop() {
  const rand = seeded(17);
  const sky = uid('sky');
  const floor = uid('fl');
  const parts = [];
  parts.push(`<defs>${verticalGradient(sky, 0, H, [[0, '#e6f5e9'], [0.45, MIST], [1, '#8cc5a4']])}
${verticalGradient(floor, 1080, H, [[0, '#4f9f5a'], [1, '#2f7d4f']])}</defs>`);
  parts.push(`<rect width="${W}" height="${H}" fill="url(#${sky})"/>`);
  parts.push(glow(420, 80, 700, '#fffbe0', 0.65));
  // Three depths of forest, paler with distance.
  parts.push(treeRow(rand, { count: 14, baseY: 760, height: 520, width: 220, tint: 0.75, opacity: 0.9 }));
  parts.push(`<path d="${ridge(W, 820, H, 6, 40, rand)}" fill="${mix(FOLIAGE.mid, MIST, 0.6)}"/>`);
  parts.push(treeRow(rand, { count: 10, baseY: 930, height: 700, width: 300, tint: 0.5 }));
  parts.push(lightShafts(420, -60, [[50, 5], [62, 7], [76, 4], [88, 6], [104, 5]], { opacity: 0.3, length: 1600 }));
  parts.push(`<path d="${ridge(W, 1000, H, 5, 50, rand)}" fill="${mix(FOLIAGE.mid, MIST, 0.3)}" stroke="${mix(OUTLINE.warm, MIST, 0.4)}" stroke-width="4"/>`);
  parts.push(treeRow(rand, { count: 6, baseY: 1110, height: 900, width: 420, tint: 0.15, outline: 5 }));
  // Forest floor.
  parts.push(`<path d="M-10 1110Q480 1060 960 1090T1930 1100V${H + 10}H-10Z" fill="url(#${floor})" stroke="${OUTLINE.warm}" stroke-width="5"/>`);
  // The great spruce's trunk and its boughs. The game's own scrolling trunk covers this one, so
  // it stays narrower than that trunk at every window shape; only its roots show beside it.
  // Boughs first, so that the trunk covers where they grow out of it.
  parts.push(bough(W / 2 - 80, 240, 700, -1));
  parts.push(bough(W / 2 + 80, 420, 740, 1));
  parts.push(bough(W / 2 - 80, 700, 600, -1));
  parts.push(trunk(W / 2, TRUNK_WIDTH));
  // Ferns, mushrooms and fireflies on the floor, at the sides.
  for (const [x, y, a] of [[160, 1230, -60], [230, 1250, -100], [1700, 1240, -80], [1780, 1230, -120], [560, 1260, -70], [1360, 1270, -110]]) {
    parts.push(leaf(x, y, 150, a, { colour: FOLIAGE.bright, sw: 4 }));
  }
  parts.push(mushroom(420, 1200, 90, { sw: 5 }));
  parts.push(mushroom(480, 1215, 60, { sw: 4, cap: WOOD.orange }));
  parts.push(mushroom(1500, 1210, 80, { sw: 5 }));
  for (const [x, y] of [[300, 900], [640, 760], [1280, 820], [1620, 960], [1460, 640], [220, 600]]) {
    parts.push(glow(x, y, 30, GOLD.bright, 0.7));
  }
  return parts.join('\n');
}
