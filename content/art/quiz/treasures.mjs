// The six treasures of the magic hall, 150 x 150 each. Each has its own silhouette and its own
// colour (red mushroom, blue gem, green leaf, amber hive, pink fruit, brown cone), so that a
// player tells them apart at a glance, also at 0.8 in the collection book.
import { OUTLINE, GOLD, PARCHMENT, FOLIAGE, WOOD, SKY, WHITE, lighten, darken, mix } from '../lib/palette.mjs';
import { fmt, uid, verticalGradient, linearGradient } from '../lib/svg.mjs';
import { shaded, shadedRound, gloss, glow, ellipsePath, roundRectPath, softShadow } from '../lib/shapes.mjs';
import { sparkle } from '../lib/props.mjs';

export const PRIZE_SIZE = 150;
const SW = 5;
const INK = OUTLINE.deep;

/** A small twinkle in the treasure's glow: the same magic touch on all six. */
function twinkles(points) {
  return points.map(([x, y, r]) => sparkle(x, y, r, lighten(GOLD.bright, 0.55))).join('');
}

/** prize_1 "智慧發票菇": a red toadstool whose stalk is a rolled invoice slip. */
function invoiceMushroom() {
  const s = PRIZE_SIZE;
  const cx = s / 2;
  const stalk = `M${cx - 21} 82Q${cx - 26} 118 ${cx - 30} 132H${cx + 30}Q${cx + 26} 118 ${cx + 21} 82Z`;
  const cap = `M${cx - 62} 84C${cx - 66} 28 ${cx + 66} 28 ${cx + 62} 84Q${cx} 100 ${cx - 62} 84Z`;
  const spots = [[-30, 58, 11], [4, 44, 9], [32, 62, 10], [-6, 72, 6], [48, 78, 5], [-46, 78, 5]]
    .map(([x, y, r]) => `<ellipse cx="${fmt(cx + x)}" cy="${y}" rx="${r}" ry="${fmt(r * 0.82)}" fill="${PARCHMENT.warm}" stroke="${darken('#d94a3a', 0.3)}" stroke-width="1.5"/>`)
    .join('');
  // The stalk carries invoice lines and a zigzag tear at its foot.
  const lines = [96, 106, 116].map((y, i) => `<path d="M${cx - 15} ${y}H${cx + (i === 2 ? 4 : 15)}" stroke="${SKY.blue}" stroke-width="3" stroke-linecap="round"/>`).join('');
  return `${glow(cx, 80, 72, '#ffb3a3', 0.45)}
${softShadow(cx, 136, 40, 6, { opacity: 0.35 })}
${shaded(stalk, WHITE, { outline: INK, sw: SW, angle: 0, light: 0, dark: 0.12 })}
<rect x="${cx - 15}" y="86" width="30" height="6" rx="2" fill="${SKY.teal}"/>
${lines}
<path d="M${cx - 30} 132l7 -6 7 6 8 -6 8 6 8 -6 7 6 7 -6" fill="none" stroke="${INK}" stroke-width="3" stroke-linejoin="round"/>
${shaded(cap, '#d94a3a', { outline: INK, sw: SW, angle: 110, light: 0.3, dark: 0.28 })}
${spots}
${gloss(`M${cx - 44} 60Q${cx - 36} 40 ${cx - 14} 34`, { width: 5, opacity: 0.6 })}
${twinkles([[24, 28, 9], [128, 40, 7]])}`;
}

/** prize_2 "國稅寶石": a cut sapphire, wide table on top and a pointed pavilion. */
function taxGem() {
  const s = PRIZE_SIZE;
  const cx = s / 2;
  const base = '#3f6fd8';
  const top = 38;
  const girdle = 66;
  const tip = 134;
  const outer = `M${cx - 34} ${top}H${cx + 34}L${cx + 62} ${girdle}L${cx} ${tip}L${cx - 62} ${girdle}Z`;
  const facets = [
    [`M${cx - 34} ${top}H${cx + 34}L${cx + 20} ${girdle}H${cx - 20}Z`, lighten(base, 0.35)],
    [`M${cx - 34} ${top}L${cx - 20} ${girdle}H${cx - 62}Z`, lighten(base, 0.55)],
    [`M${cx + 34} ${top}L${cx + 62} ${girdle}H${cx + 20}Z`, base],
    [`M${cx - 62} ${girdle}H${cx - 20}L${cx} ${tip}Z`, lighten(base, 0.15)],
    [`M${cx - 20} ${girdle}H${cx + 20}L${cx} ${tip}Z`, darken(base, 0.05)],
    [`M${cx + 20} ${girdle}H${cx + 62}L${cx} ${tip}Z`, darken(base, 0.3)],
  ]
    .map(([d, c]) => `<path d="${d}" fill="${c}" stroke="${darken(base, 0.45)}" stroke-width="1.5" stroke-linejoin="round"/>`)
    .join('');
  return `${glow(cx, 82, 74, '#9fc3ff', 0.5)}
${softShadow(cx, 138, 36, 5, { opacity: 0.3 })}
${facets}
<path d="${outer}" fill="none" stroke="${INK}" stroke-width="${SW}" stroke-linejoin="round"/>
<path d="M${cx - 22} ${top + 8}L${cx - 12} ${girdle - 6}" stroke="${WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.85"/>
<path d="M${cx - 44} ${girdle + 6}L${cx - 18} ${girdle + 30}" stroke="${WHITE}" stroke-width="3.5" stroke-linecap="round" opacity="0.55"/>
${twinkles([[cx + 36, top - 8, 11], [26, 110, 7]])}`;
}

/** prize_3 "地方稅樹葉": a broad green leaf with golden veins on a little twig. */
function taxLeaf() {
  const s = PRIZE_SIZE;
  const base = FOLIAGE.bright;
  // Drawn pointing up and to the right, stem at the bottom left.
  const blade = `M34 124C18 82 40 36 118 22C122 74 98 118 34 124Z`;
  const veins = `M34 124Q70 86 112 30M52 102Q46 80 50 62M66 88Q80 84 98 86M62 92Q58 72 66 48M80 72Q96 66 108 62M76 76Q78 56 88 40`;
  return `${glow(76, 76, 72, '#b9f0a8', 0.45)}
${softShadow(74, 136, 42, 5, { opacity: 0.3 })}
<path d="M34 124Q26 132 20 140" stroke="${INK}" stroke-width="${SW + 6}" stroke-linecap="round" fill="none"/>
<path d="M34 124Q26 132 20 140" stroke="${WOOD.mid}" stroke-width="${SW}" stroke-linecap="round" fill="none"/>
${shaded(blade, base, { outline: INK, sw: SW, angle: 60, light: 0.35, dark: 0.35 })}
<path d="${veins}" fill="none" stroke="${GOLD.mid}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M34 124Q70 86 112 30" fill="none" stroke="${lighten(GOLD.bright, 0.3)}" stroke-width="2" stroke-linecap="round"/>
${gloss('M44 94Q48 62 78 42', { width: 4.5, opacity: 0.55 })}
${twinkles([[124, 100, 9], [24, 48, 7]])}`;
}

/** prize_4 "建設蜂巢": a golden skep hive with banded coils, a door and a bee. */
function buildHive() {
  const s = PRIZE_SIZE;
  const cx = s / 2;
  const base = '#f2a51e';
  const dome = `M${cx - 54} 128C${cx - 60} 70 ${cx - 34} 28 ${cx} 26C${cx + 34} 28 ${cx + 60} 70 ${cx + 54} 128Z`;
  const clip = uid('hv');
  const bands = [46, 66, 86, 106]
    .map((y) => `<path d="M0 ${y}Q${cx} ${y + 9} ${s} ${y}" fill="none" stroke="${darken(base, 0.4)}" stroke-width="4.5"/>`)
    .join('');
  const bee = `<g transform="translate(116 40) rotate(-18)">
<ellipse cx="-4" cy="-10" rx="9" ry="6" fill="${WHITE}" stroke="${INK}" stroke-width="2" opacity="0.95"/>
<ellipse cx="6" cy="-11" rx="8" ry="5.5" fill="${WHITE}" stroke="${INK}" stroke-width="2" opacity="0.95"/>
${shadedRound(ellipsePath(0, 0, 13, 9), GOLD.bright, { outline: INK, sw: 2.5 })}
<path d="M-3 -8V8M4 -8V8" stroke="${INK}" stroke-width="3.5"/>
<circle cx="12" cy="-1" r="2" fill="${INK}"/></g>`;
  return `${glow(cx, 80, 74, '#ffe08a', 0.45)}
${softShadow(cx, 132, 52, 6, { opacity: 0.35 })}
${shaded(dome, base, { outline: INK, sw: SW, angle: 110, light: 0.35, dark: 0.3 })}
<defs><clipPath id="${clip}"><path d="${dome}"/></clipPath></defs>
<g clip-path="url(#${clip})">${bands}</g>
<path d="M${cx - 14} 128V108A14 14 0 0 1 ${cx + 14} 108V128Z" fill="${darken(WOOD.dark, 0.35)}" stroke="${INK}" stroke-width="3.5"/>
${shaded(roundRectPath(cx - 60, 124, 120, 14, 6), WOOD.mid, { outline: INK, sw: 4, angle: 90 })}
${gloss(`M${cx - 38} 70Q${cx - 34} 48 ${cx - 16} 38`, { width: 5, opacity: 0.55 })}
${bee}
${twinkles([[20, 40, 8]])}`;
}

/** prize_5 "福利果實": a round pink peach with a cleft, two leaves and a shine. */
function welfareFruit() {
  const s = PRIZE_SIZE;
  const cx = s / 2;
  const base = '#f27a9b';
  const fruit = `M${cx} 50C${cx - 20} 34 ${cx - 62} 42 ${cx - 60} 86C${cx - 58} 120 ${cx - 26} 136 ${cx} 134C${cx + 26} 136 ${cx + 58} 120 ${cx + 60} 86C${cx + 62} 42 ${cx + 20} 34 ${cx} 50Z`;
  const blush = uid('bl');
  return `${glow(cx, 84, 72, '#ffc1d2', 0.5)}
${softShadow(cx, 138, 44, 5, { opacity: 0.3 })}
<defs>${linearGradient(blush, [[0, '#ffd2a6'], [0.5, base], [1, darken(base, 0.25)]], { angle: 60 })}</defs>
<path d="${fruit}" fill="url(#${blush})" stroke="${INK}" stroke-width="${SW}" stroke-linejoin="round"/>
<path d="M${cx} 52Q${cx + 8} 90 ${cx + 2} 130" fill="none" stroke="${darken(base, 0.35)}" stroke-width="3.5" stroke-linecap="round" opacity="0.8"/>
<path d="M${cx} 48Q${cx - 2} 34 ${cx + 6} 22" fill="none" stroke="${INK}" stroke-width="9" stroke-linecap="round"/>
<path d="M${cx} 48Q${cx - 2} 34 ${cx + 6} 22" fill="none" stroke="${WOOD.mid}" stroke-width="4" stroke-linecap="round"/>
<g transform="translate(${cx + 4} 32) rotate(-28)">${shaded('M0 0Q18 -16 44 -2Q18 14 0 0Z', FOLIAGE.bright, { outline: INK, sw: 3.5, angle: 90 })}</g>
<g transform="translate(${cx} 34) rotate(-150)">${shaded('M0 0Q14 -12 34 -2Q14 10 0 0Z', FOLIAGE.mid, { outline: INK, sw: 3.5, angle: 90 })}</g>
<ellipse cx="${cx - 32}" cy="76" rx="10" ry="16" transform="rotate(20 ${cx - 32} 76)" fill="${WHITE}" opacity="0.55"/>
<path d="M${cx - 22} 118l4 -6 4 6 -4 6Z" fill="${GOLD.bright}" stroke="${INK}" stroke-width="1.5"/>
${twinkles([[128, 56, 9], [22, 112, 7]])}`;
}

/** prize_6 "誠實松果": a chestnut-brown pine cone of overlapping scales with a green sprig. */
function honestyCone() {
  const s = PRIZE_SIZE;
  const cx = s / 2;
  const base = '#9a5b2e';
  const body = `M${cx} 136C${cx - 30} 130 ${cx - 44} 96 ${cx - 40} 66C${cx - 36} 40 ${cx - 16} 26 ${cx} 26C${cx + 16} 26 ${cx + 36} 40 ${cx + 40} 66C${cx + 44} 96 ${cx + 30} 130 ${cx} 136Z`;
  const clip = uid('pc');
  // Rows of scales, each a rounded tip pointing down, lighter towards the top left.
  const rows = [
    { y: 44, xs: [-14, 14], w: 26 },
    { y: 62, xs: [-26, 0, 26], w: 28 },
    { y: 80, xs: [-32, -10, 12, 34], w: 26 },
    { y: 98, xs: [-28, 0, 28], w: 28 },
    { y: 116, xs: [-16, 12], w: 26 },
  ];
  let scales = '';
  rows.forEach(({ y, xs, w }, r) => {
    for (const x of xs) {
      const c = mix(lighten(base, 0.3), darken(base, 0.25), (r + (x + 34) / 68) / 5);
      scales += `<path d="M${fmt(cx + x - w / 2)} ${y}Q${fmt(cx + x)} ${y - 8} ${fmt(cx + x + w / 2)} ${y}Q${fmt(cx + x + w * 0.35)} ${y + 16} ${fmt(cx + x)} ${y + 20}Q${fmt(cx + x - w * 0.35)} ${y + 16} ${fmt(cx + x - w / 2)} ${y}Z" fill="${c}" stroke="${darken(base, 0.5)}" stroke-width="2.5" stroke-linejoin="round"/>`;
      scales += `<path d="M${fmt(cx + x - w * 0.2)} ${y + 4}Q${fmt(cx + x)} ${y + 1} ${fmt(cx + x + w * 0.2)} ${y + 4}" stroke="${lighten(base, 0.55)}" stroke-width="2" fill="none" stroke-linecap="round"/>`;
    }
  });
  const needles = [-60, -40, -20, 0, 20]
    .map((a) => `<path d="M0 0L30 0" transform="rotate(${a})" stroke="${FOLIAGE.deep}" stroke-width="6" stroke-linecap="round"/><path d="M0 0L30 0" transform="rotate(${a})" stroke="${FOLIAGE.light}" stroke-width="2.5" stroke-linecap="round"/>`)
    .join('');
  return `${glow(cx, 82, 72, '#f3c58e', 0.45)}
${softShadow(cx, 140, 34, 5, { opacity: 0.3 })}
<path d="${body}" fill="${darken(base, 0.3)}"/>
<defs><clipPath id="${clip}"><path d="${body}"/></clipPath></defs>
<g clip-path="url(#${clip})">${scales}</g>
<path d="${body}" fill="none" stroke="${INK}" stroke-width="${SW}" stroke-linejoin="round"/>
<g transform="translate(${cx + 6} 28)">${needles}</g>
<path d="M${cx - 2} 30Q${cx} 18 ${cx + 8} 12" fill="none" stroke="${INK}" stroke-width="9" stroke-linecap="round"/>
<path d="M${cx - 2} 30Q${cx} 18 ${cx + 8} 12" fill="none" stroke="${WOOD.mid}" stroke-width="4" stroke-linecap="round"/>
${gloss(`M${cx - 30} 74Q${cx - 28} 54 ${cx - 14} 42`, { width: 4.5, opacity: 0.5 })}
${twinkles([[24, 50, 8], [126, 112, 8]])}`;
}

/** The treasures by atlas frame, in the order of the hall's table. */
export const TREASURES = {
  prize_1: invoiceMushroom,
  prize_2: taxGem,
  prize_3: taxLeaf,
  prize_4: buildHive,
  prize_5: welfareFruit,
  prize_6: honestyCone,
};
