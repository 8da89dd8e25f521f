// The Catch game's page: a sunny terraced garden at the foot of the great spruce. Items fall
// through the open sky in the middle; the phone slides along the front lawn.
import { OUTLINE, WOOD, FOLIAGE, GOLD, WHITE, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient } from '../lib/svg.mjs';
import { shaded, shadedRound, glow, ellipsePath, roundRectPath } from '../lib/shapes.mjs';
import { spruce, cloud } from '../lib/motifs.mjs';
import { seeded } from '../lib/random.mjs';
import { W, H, lightShafts } from '../lib/backdrop.mjs';
import { ridge } from '../lib/landscape.mjs';

const STONE = mix(WOOD.light, '#f8e7c4', 0.45);
const FLOWERS = ['#ffffff', GOLD.bright, '#f28c7a', WOOD.light, '#f6c1d0'];

/** A terrace: grass top between y0 and the wall, a sandstone wall down to y1, gently arched. */
function terrace(y0, wallTop, y1, sag, rand, { grass = FOLIAGE.light, flowers = 0 } = {}) {
  const parts = [];
  const top = `M-10 ${fmt(y0)}Q${W / 2} ${fmt(y0 - sag)} ${W + 10} ${fmt(y0)}V${fmt(wallTop)}Q${W / 2} ${fmt(wallTop - sag)} -10 ${fmt(wallTop)}Z`;
  const wall = `M-10 ${fmt(wallTop)}Q${W / 2} ${fmt(wallTop - sag)} ${W + 10} ${fmt(wallTop)}V${fmt(y1)}Q${W / 2} ${fmt(y1 - sag)} -10 ${fmt(y1)}Z`;
  parts.push(shaded(wall, STONE, { sw: 5, angle: 90, light: 0.25, dark: 0.2 }));
  // Stone courses: one mortar line along the wall and staggered joints.
  const mid = (wallTop + y1) / 2;
  const yAt = (x, y) => y - sag * (1 - ((x - W / 2) / (W / 2 + 10)) ** 2);
  let joints = `M-10 ${fmt(mid)}Q${W / 2} ${fmt(mid - sag)} ${W + 10} ${fmt(mid)}`;
  for (let x = 20; x < W; x += 110) {
    const off = Math.round(rand() * 20);
    joints += `M${fmt(x + off)} ${fmt(yAt(x + off, wallTop) + 3)}V${fmt(yAt(x + off, mid))}`;
    joints += `M${fmt(x + 55 + off)} ${fmt(yAt(x + 55 + off, mid))}V${fmt(yAt(x + 55 + off, y1) - 3)}`;
  }
  parts.push(`<path d="${joints}" fill="none" stroke="${darken(STONE, 0.3)}" stroke-width="3" opacity="0.6"/>`);
  parts.push(shaded(top, grass, { sw: 5, angle: 90, light: 0.15, dark: 0.15 }));
  for (let i = 0; i < flowers; i++) {
    const x = rand() * W;
    // Flower beds stay at the sides; the middle keeps plain grass.
    if (Math.abs(x - W / 2) < 380) continue;
    const y = yAt(x, y0) + 6 + rand() * (wallTop - y0 - 14);
    parts.push(`<circle cx="${fmt(x)}" cy="${fmt(y)}" r="${fmt(5 + rand() * 4)}" fill="${FLOWERS[i % FLOWERS.length]}" stroke="${OUTLINE.warm}" stroke-width="2"/>`);
  }
  return parts.join('\n');
}

/** A round shrub with a few flowers. */
function shrub(cx, bottom, s, rand, colour = FOLIAGE.mid) {
  const parts = [];
  const balls = [[-0.5, -0.45, 0.5], [0.45, -0.5, 0.52], [0, -0.8, 0.6]];
  for (const [dx, dy, r] of balls) {
    parts.push(shadedRound(ellipsePath(cx + dx * s, bottom + dy * s, r * s, r * s * 0.9), colour, { sw: 5, light: 0.35, dark: 0.3 }));
  }
  for (let i = 0; i < 6; i++) {
    const a = rand() * Math.PI;
    parts.push(`<circle cx="${fmt(cx + Math.cos(a) * s * 0.7)}" cy="${fmt(bottom - s * 0.3 - Math.sin(a) * s * 0.7)}" r="${fmt(s * 0.08)}" fill="${FLOWERS[i % FLOWERS.length]}" stroke="${OUTLINE.warm}" stroke-width="2"/>`);
  }
  return parts.join('\n');
}

/** A short wooden fence along the front lawn. */
function fence(x0, x1, y, h) {
  const parts = [];
  parts.push(shaded(roundRectPath(x0, y - h * 0.62, x1 - x0, 14, 6), WOOD.orange, { sw: 4, angle: 90 }));
  parts.push(shaded(roundRectPath(x0, y - h * 0.3, x1 - x0, 14, 6), WOOD.orange, { sw: 4, angle: 90 }));
  for (let x = x0 + 10; x < x1; x += 64) {
    parts.push(shaded(`M${fmt(x)} ${fmt(y)}V${fmt(y - h + 12)}L${fmt(x + 13)} ${fmt(y - h)}L${fmt(x + 26)} ${fmt(y - h + 12)}V${fmt(y)}Z`, WOOD.light, { sw: 4, angle: 0, light: 0.3, dark: 0.2 }));
  }
  return parts.join('\n');
}

export function backdrop() {
  const rand = seeded(31);
  const sky = uid('sky');
  const far = uid('far');
  const lawn = uid('lawn');
  const parts = [];
  parts.push(`<defs>${verticalGradient(sky, 0, 740, [[0, '#8fd0e6'], [0.55, '#bfe6f0'], [1, '#eef8f0']])}
${verticalGradient(far, 620, 780, [[0, '#bfe3c9'], [1, '#a3d4b3']])}
${verticalGradient(lawn, 920, H, [[0, FOLIAGE.light], [1, '#5aa85f']])}</defs>`);
  parts.push(`<rect width="${W}" height="${H}" fill="url(#${sky})"/>`);
  parts.push(glow(330, 120, 560, '#fffbe0', 0.7));
  parts.push(lightShafts(330, 60, [[30, 6], [42, 4], [55, 7], [68, 3]], { opacity: 0.22, length: 1500 }));
  // A few clouds, small and high over the middle so falling items stay readable.
  parts.push(cloud(1520, 190, 300, { shade: '#e2f1f6' }));
  parts.push(cloud(1770, 340, 200, { shade: '#e2f1f6' }));
  parts.push(cloud(960, 120, 170, { shade: '#e9f5f8' }));
  parts.push(`<g opacity="0.8">${cloud(700, 420, 150, { shade: '#e9f5f8' })}${cloud(1260, 520, 130, { shade: '#e9f5f8' })}</g>`);
  // Far hills with pale spruces.
  parts.push(`<path d="${ridge(W, 700, H, 8, 70, rand)}" fill="url(#${far})"/>`);
  for (const [x, s] of [[620, 0.8], [700, 0.6], [1230, 0.7], [1330, 0.9], [1420, 0.65]]) {
    parts.push(`<g opacity="0.7">${spruce({ cx: x, top: 680 - 150 * s, bottom: 710, width: 100 * s, tiers: 4, detail: 'small', sw: 0, colours: { bright: '#a6d8b8', mid: '#8fcaa4', deep: '#7dba95', light: '#cdeed8' } })}</g>`);
  }
  // Terraces stepping down towards the front lawn.
  parts.push(terrace(740, 768, 810, 24, rand, { grass: '#9ed88a', flowers: 40 }));
  parts.push(terrace(830, 866, 920, 18, rand, { grass: FOLIAGE.light, flowers: 50 }));
  parts.push(`<path d="M-10 920Q${W / 2} 902 ${W + 10} 920V${H + 10}H-10Z" fill="url(#${lawn})" stroke="${OUTLINE.warm}" stroke-width="5"/>`);
  // Grass tufts on the lawn, thinner in the middle.
  let tufts = '';
  for (let i = 0; i < 90; i++) {
    const x = rand() * W;
    const y = 950 + rand() * 320;
    if (Math.abs(x - W / 2) < 300 && rand() < 0.7) continue;
    tufts += `M${fmt(x - 8)} ${fmt(y)}q4 -14 8 -18q1 10 3 18q4 -10 9 -12q-2 8 -2 12`;
  }
  parts.push(`<path d="${tufts}" fill="none" stroke="${darken(FOLIAGE.light, 0.3)}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>`);
  // The great spruce's foot on the left: trunk, roots and low boughs.
  parts.push(spruce({ cx: 150, top: -700, bottom: 1060, width: 1000, tiers: 8, detail: 'full', sw: 6, trunk: 0.09 }));
  // Shrubs, a fence and a young spruce on the right.
  parts.push(spruce({ cx: 1760, top: 430, bottom: 1000, width: 330, tiers: 6, detail: 'full', sw: 5 }));
  parts.push(spruce({ cx: 1560, top: 640, bottom: 990, width: 200, tiers: 5, detail: 'small', sw: 4 }));
  parts.push(fence(1380, 1920, 1075, 86));
  parts.push(shrub(1480, 1150, 110, rand, FOLIAGE.bright));
  parts.push(shrub(1800, 1200, 160, rand));
  parts.push(shrub(540, 1120, 90, rand, FOLIAGE.bright));
  parts.push(shrub(120, 1230, 170, rand));
  // Sunlit butterflies of light.
  for (const [x, y] of [[520, 640], [1400, 700], [1660, 560]]) parts.push(glow(x, y, 26, WHITE, 0.8));
  return parts.join('\n');
}
