// The title scene: the great spruce over its terraced garden, the cloud band, the title.
import { svgDoc, verticalGradient, linearGradient, blurFilter, fmt, uid, escapeXml } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE, GOLD, WHITE, lighten, mix } from '../lib/palette.mjs';
import { spruce, terracedHill, leafSprig, acorn } from '../lib/motifs.mjs';
import { shaded, roundRectPath, glow } from '../lib/shapes.mjs';
import { sparkle } from '../lib/props.mjs';
import { seeded } from '../lib/random.mjs';
import { ridge } from '../lib/landscape.mjs';

const IMG = 'assets/images';
const TITLE = '雲杉漫遊記';
// Sandstone of the garden walls.
const STONE = mix(WOOD.light, '#f8e7c4', 0.45);

function bgMain() {
  const W = 1920;
  const H = 1188;
  const rand = seeded(7);
  const far = uid('far');
  const mid = uid('mid');
  const near = uid('near');
  const parts = [];
  parts.push(`<defs>${verticalGradient(far, 560, 900, [[0, '#bfe3c9'], [1, '#9fd0b0']])}
${verticalGradient(mid, 680, 1000, [[0, '#8fcf7c'], [1, '#5fae68']])}
${verticalGradient(near, 820, 1188, [[0, FOLIAGE.light], [1, '#4f9f5a']])}</defs>`);
  // Sunlight from the top left.
  parts.push(glow(260, 120, 520, '#fffbe0', 0.55));
  // Far ridge with pale trees.
  parts.push(`<path d="${ridge(W, 640, H, 7, 90, rand)}" fill="url(#${far})"/>`);
  for (const [x, s] of [[120, 0.9], [230, 0.7], [330, 1], [1580, 1], [1690, 0.75], [1800, 0.95], [1880, 0.7]]) {
    parts.push(`<g opacity="0.75">${spruce({ cx: x, top: 600 - 160 * s, bottom: 640, width: 110 * s, tiers: 4, detail: 'small', sw: 0, colours: { bright: '#9fd4b2', mid: '#86c4a0', deep: '#74b391', light: '#c6ead2' } })}</g>`);
  }
  // Middle ridge with rounder green trees.
  parts.push(`<path d="${ridge(W, 760, H, 6, 70, rand)}" fill="url(#${mid})" stroke="${mix(OUTLINE.warm, '#5fae68', 0.5)}" stroke-width="3"/>`);
  for (const [x, s] of [[60, 1.1], [190, 0.8], [300, 1.25], [420, 0.9], [1500, 0.95], [1620, 1.3], [1740, 0.85], [1860, 1.15]]) {
    parts.push(spruce({ cx: x, top: 770 - 250 * s, bottom: 780, width: 150 * s, tiers: 5, detail: 'small', sw: 4 }));
  }
  // Near meadow the garden stands on.
  parts.push(`<path d="M0 ${H}V900Q480 820 960 840T1920 900V${H}Z" fill="url(#${near})" stroke="${OUTLINE.warm}" stroke-width="4"/>`);
  // The round terraced garden and the great spruce on its top.
  parts.push(terracedHill({ cx: 960, baseY: 1080, width: 1240, height: 340, terraces: 4, sw: 6, shrubs: true, tilt: 0.22, wall: STONE }));
  parts.push(spruce({ cx: 960, top: 140, bottom: 790, width: 600, tiers: 8, detail: 'full', sw: 6, trunk: 0.1 }));
  // A few fireflies of light around the crown.
  for (const [x, y, r] of [[560, 300, 14], [1380, 240, 12], [620, 560, 10], [1330, 520, 15], [1480, 400, 9], [450, 430, 9]]) {
    parts.push(glow(x, y, r * 3, GOLD.bright, 0.5) + sparkle(x, y, r, '#fffbe0'));
  }
  return svgDoc(W, H, parts.join('\n'));
}

/** A band of puffy clouds whose tops run along the top of the picture, mist below. */
function bgCloud() {
  const W = 1920;
  const H = 642;
  const rand = seeded(21);
  const puffs = (baseY, rMin, rMax) => {
    let d = `M0 ${H}V${fmt(baseY)}`;
    let x = 0;
    while (x < W) {
      const r = rMin + rand() * (rMax - rMin);
      const x1 = Math.min(W + r, x + r * 1.6);
      d += `A${fmt(r)} ${fmt(r)} 0 0 1 ${fmt(x1)} ${fmt(baseY + (rand() - 0.5) * 30)}`;
      x = x1;
    }
    return `${d}V${H}Z`;
  };
  const back = uid('cb');
  const front = uid('cf');
  const soft = uid('cs');
  const parts = [`<defs>${verticalGradient(back, 40, 360, [[0, '#f4fbfd'], [1, '#d9eef4']])}
${verticalGradient(front, 120, 520, [[0, WHITE], [0.5, '#f5fbfc'], [1, '#e4f2f6']])}
${blurFilter(soft, 6)}</defs>`];
  parts.push(`<path d="${puffs(150, 70, 140)}" fill="url(#${back})" filter="url(#${soft})"/>`);
  parts.push(`<path d="${puffs(230, 60, 120)}" fill="url(#${front})"/>`);
  // Shading under the front row's bumps, lit from above.
  parts.push(`<path d="${puffs(330, 80, 150)}" fill="#eef7fa"/>`);
  parts.push(`<rect y="420" width="${W}" height="${H - 420}" fill="#eef7fa"/>`);
  return svgDoc(W, H, parts.join('\n'));
}

function heroTitle() {
  const W = 590;
  const H = 392;
  const fillId = uid('tf');
  const parts = [`<defs>${linearGradient(fillId, [[0, '#fffdf0'], [0.55, '#fff3c4'], [1, GOLD.bright]], { angle: 90 })}</defs>`];
  // Crown: a little spruce with sprigs either side, sparkles.
  parts.push(glow(295, 110, 130, '#fffbe0', 0.7));
  parts.push(leafSprig(200, 128, 90, { flip: true, sw: 4 }));
  parts.push(leafSprig(390, 128, 90, { sw: 4 }));
  parts.push(spruce({ cx: 295, top: 22, bottom: 150, width: 112, tiers: 4, detail: 'small', sw: 4.5 }));
  // Wooden branch under the title, with acorns.
  parts.push(shaded(roundRectPath(70, 270, 450, 46, 23), WOOD.mid, { sw: 5, angle: 90 }));
  parts.push(`<path d="M110 292H300M340 286H480" stroke="${WOOD.dark}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>`);
  parts.push(leafSprig(112, 298, 62, { flip: true, sw: 4 }) + leafSprig(478, 298, 62, { sw: 4 }));
  parts.push(acorn(150, 335, 44, { sw: 4, angle: -20 }) + acorn(440, 338, 44, { sw: 4, angle: 18 }));
  // The title, one glyph at a time with a gentle bounce.
  const chars = [...TITLE];
  chars.forEach((ch, i) => {
    const x = 295 + (i - 2) * 108;
    const y = 258 + (i % 2 === 0 ? 0 : -10);
    const rot = [-6, 3, -2, 4, 6][i];
    const t = escapeXml(ch);
    const common = `x="0" y="0" font-size="106" font-weight="900" text-anchor="middle"`;
    parts.push(`<g transform="translate(${x} ${y}) rotate(${rot})">
<text ${common} fill="${WHITE}" stroke="${WHITE}" stroke-width="30" stroke-linejoin="round">${t}</text>
<text ${common} transform="translate(0 6)" fill="${OUTLINE.warm}" stroke="${OUTLINE.warm}" stroke-width="16" stroke-linejoin="round">${t}</text>
<text ${common} fill="${OUTLINE.warm}" stroke="${OUTLINE.warm}" stroke-width="16" stroke-linejoin="round">${t}</text>
<text ${common} fill="url(#${fillId})" stroke="${lighten(GOLD.mid, 0.1)}" stroke-width="1.5">${t}</text>
</g>`);
  });
  for (const [x, y, r] of [[40, 190, 14], [556, 170, 16], [120, 80, 10], [480, 70, 12]]) parts.push(sparkle(x, y, r, GOLD.bright));
  return svgDoc(W, H, parts.join('\n'));
}

export const scenePictures = [
  { path: `${IMG}/bg_main.png`, width: 1920, height: 1188, svg: bgMain },
  { path: `${IMG}/bg_cloud.png`, width: 1920, height: 642, svg: bgCloud },
  { path: `${IMG}/hero_title.png`, width: 590, height: 392, svg: heroTitle },
];
