// The Flip game's page: a garden under the great spruce at dusk. Paper lanterns hang from the
// boughs at both sides and fireflies drift over the terraces; the middle, where the cards lie,
// keeps to a calm evening sky.
import { OUTLINE, FOLIAGE, GOLD, WHITE, lighten, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient } from '../lib/svg.mjs';
import { glow } from '../lib/shapes.mjs';
import { spruce, lantern } from '../lib/motifs.mjs';
import { sparkle } from '../lib/props.mjs';
import { seeded } from '../lib/random.mjs';
import { ridge } from '../lib/landscape.mjs';
import { W, H, vignette } from '../lib/backdrop.mjs';

const DUSK = '#2e2f63';
const VIOLET = '#5d4b8c';
const EMBER = '#f2a76b';
const GLOW = '#ffd98a';

/** Foliage colours mixed towards the evening air by `t`. */
function duskFoliage(t) {
  const air = mix(DUSK, VIOLET, 0.5);
  return {
    bright: mix(FOLIAGE.bright, air, t),
    mid: mix(FOLIAGE.mid, air, t),
    deep: mix(FOLIAGE.deep, air, t),
    light: mix(FOLIAGE.light, air, t),
  };
}

/** A crescent moon with a soft halo. */
function moon(cx, cy, r) {
  const cut = uid('mc');
  return `${glow(cx, cy, r * 3.2, lighten(GLOW, 0.5), 0.35)}
<defs><mask id="${cut}"><rect x="${fmt(cx - r * 2)}" y="${fmt(cy - r * 2)}" width="${fmt(r * 4)}" height="${fmt(r * 4)}" fill="#fff"/><circle cx="${fmt(cx + r * 0.45)}" cy="${fmt(cy - r * 0.3)}" r="${fmt(r * 0.86)}" fill="#000"/></mask></defs>
<circle cx="${fmt(cx)}" cy="${fmt(cy)}" r="${fmt(r)}" fill="${lighten(GLOW, 0.45)}" stroke="${OUTLINE.warm}" stroke-width="5" mask="url(#${cut})"/>`;
}

/** A lantern hanging on a string from a bough at (x, boughY), its top at `top`. */
function hungLantern(x, boughY, top, s, body) {
  return `<path d="M${fmt(x)} ${fmt(boughY)}V${fmt(top)}" stroke="${OUTLINE.warm}" stroke-width="3"/>
${glow(x, top + s * 0.8, s * 1.7, GLOW, 0.5)}
${lantern(x, top, s, { sw: 4, body })}`;
}

/** A grassy bank rising from the middle towards one side (`side` -1 left, 1 right). */
function bank(side, reach, y, colour, flowers, rand) {
  const edge = side < 0 ? -20 : W + 20;
  const inner = side < 0 ? reach : W - reach;
  const d = `M${fmt(edge)} ${fmt(y - 60)}C${fmt(edge + (inner - edge) * 0.5)} ${fmt(y - 80)} ${fmt(inner)} ${fmt(y)} ${fmt(inner)} ${fmt(H + 20)}H${fmt(edge)}Z`;
  const parts = [`<path d="${d}" fill="${colour}" stroke="${OUTLINE.warm}" stroke-width="5" stroke-linejoin="round"/>`];
  for (let i = 0; i < flowers; i++) {
    const t = rand() * 0.8;
    const x = edge + (inner - edge) * t;
    const fy = y - 40 + t * 60 + rand() * 120;
    parts.push(`<circle cx="${fmt(x)}" cy="${fmt(fy)}" r="${fmt(4 + rand() * 3)}" fill="${i % 3 ? lighten(GLOW, 0.3) : '#f6c1d0'}" stroke="${OUTLINE.warm}" stroke-width="2"/>`);
  }
  return parts.join('\n');
}

export function backdrop() {
  const rand = seeded(53);
  const sky = uid('sky');
  const parts = [];
  parts.push(`<defs>${verticalGradient(sky, 0, H, [[0, DUSK], [0.42, VIOLET], [0.68, EMBER], [0.8, lighten(EMBER, 0.35)], [1, lighten(EMBER, 0.2)]])}</defs>`);
  parts.push(`<rect width="${W}" height="${H}" fill="url(#${sky})"/>`);
  // Stars thin out towards the horizon.
  for (let i = 0; i < 70; i++) {
    const x = rand() * W;
    const y = rand() * rand() * 560;
    parts.push(sparkle(x, y, 3 + rand() * 6, i % 5 ? WHITE : GOLD.bright, 0.5 + rand() * 0.4));
  }
  parts.push(moon(1540, 200, 62));
  parts.push(glow(W / 2, 900, 760, lighten(EMBER, 0.4), 0.45));
  // Far hills with small spruces, fading into the evening air.
  parts.push(`<path d="${ridge(W, 860, H, 7, 90, rand)}" fill="${mix(VIOLET, EMBER, 0.35)}"/>`);
  for (const [x, s] of [[520, 0.7], [600, 0.9], [1300, 0.8], [1390, 0.6], [1460, 0.75]]) {
    parts.push(spruce({ cx: x, top: 840 - 170 * s, bottom: 860, width: 110 * s, tiers: 4, detail: 'tiny', sw: 0, colours: duskFoliage(0.75) }));
  }
  parts.push(`<path d="${ridge(W, 960, H, 6, 60, rand)}" fill="${mix(FOLIAGE.deep, VIOLET, 0.55)}" stroke="${mix(OUTLINE.warm, VIOLET, 0.3)}" stroke-width="4"/>`);
  // Grassy banks at both sides, the near ones lower.
  parts.push(bank(-1, 640, 1010, mix(FOLIAGE.light, VIOLET, 0.35), 14, rand));
  parts.push(bank(1, 640, 1000, mix(FOLIAGE.light, VIOLET, 0.35), 14, rand));
  parts.push(bank(-1, 470, 1120, mix(FOLIAGE.bright, VIOLET, 0.3), 12, rand));
  parts.push(bank(1, 470, 1110, mix(FOLIAGE.bright, VIOLET, 0.3), 12, rand));
  parts.push(`<path d="M-20 1210Q${W / 2} 1160 ${W + 20} 1210V${H + 20}H-20Z" fill="${mix(FOLIAGE.mid, VIOLET, 0.35)}" stroke="${OUTLINE.warm}" stroke-width="5"/>`);
  // The great spruce at the left, a younger one at the right, lanterns hung from their boughs.
  parts.push(spruce({ cx: 110, top: -600, bottom: 1180, width: 900, tiers: 8, detail: 'full', sw: 6, trunk: 0.08, colours: duskFoliage(0.35) }));
  parts.push(spruce({ cx: 1830, top: 120, bottom: 1160, width: 560, tiers: 7, detail: 'full', sw: 6, trunk: 0.1, colours: duskFoliage(0.35) }));
  parts.push(hungLantern(360, 236, 300, 60, GOLD.warm));
  parts.push(hungLantern(250, 250, 380, 52, EMBER));
  parts.push(hungLantern(430, 450, 520, 56, EMBER));
  parts.push(hungLantern(470, 660, 720, 50, GOLD.warm));
  parts.push(hungLantern(1690, 530, 590, 56, GOLD.warm));
  parts.push(hungLantern(1650, 670, 760, 52, EMBER));
  parts.push(hungLantern(1760, 400, 450, 46, EMBER));
  // Fireflies at the sides; the middle stays clear for the cards.
  for (let i = 0; i < 40; i++) {
    const left = i % 2 === 0;
    const x = left ? 40 + rand() * 560 : W - 40 - rand() * 560;
    const y = 420 + rand() * 800;
    parts.push(glow(x, y, 10 + rand() * 12, GLOW, 0.85));
    parts.push(`<circle cx="${fmt(x)}" cy="${fmt(y)}" r="2.5" fill="${lighten(GLOW, 0.6)}"/>`);
  }
  parts.push(vignette(DUSK, 0.4));
  return parts.join('\n');
}
