// The five game cards of the home page menu: stage number, a scene of the game, its title
// and a drawn go-button, so that the whole card reads as one button.
import { svgDoc, outlinedText, plainText, verticalGradient, uid, fmt } from '../lib/svg.mjs';
import { OUTLINE, WOOD, FOLIAGE, PARCHMENT, GOLD, SKY, WHITE, lighten } from '../lib/palette.mjs';
import { roundRectPath, plaque, shaded, glow, starPath, softShadow } from '../lib/shapes.mjs';
import { acorn, crystal, coin, cloud, leaf, spruce } from '../lib/motifs.mjs';
import { invoice, phone, crystalBall, wand, sparkle, card } from '../lib/props.mjs';
import { squirrel } from '../lib/critters.mjs';

const W = 294;
const H = 540;
const GO_LABEL = '開始';
// The scene window inside the frame.
const SX = 16;
const SY = 16;
const SW = W - 32;
const SH = 330;

function log(cx, cy, len, r, angle) {
  return `<g transform="translate(${fmt(cx)} ${fmt(cy)}) rotate(${angle})">
${shaded(roundRectPath(-len / 2, -r, len, 2 * r, r), WOOD.mid, { sw: 4, angle: 90 })}
<path d="M${fmt(-len * 0.3)} ${fmt(-r * 0.3)}H${fmt(len * 0.2)}M${fmt(-len * 0.1)} ${fmt(r * 0.35)}H${fmt(len * 0.35)}" stroke="${WOOD.dark}" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="${fmt(len / 2 - r * 0.2)}" cy="0" rx="${fmt(r * 0.55)}" ry="${fmt(r * 0.95)}" fill="${WOOD.light}" stroke="${OUTLINE.warm}" stroke-width="4"/>
<ellipse cx="${fmt(len / 2 - r * 0.2)}" cy="0" rx="${fmt(r * 0.25)}" ry="${fmt(r * 0.45)}" fill="none" stroke="${WOOD.mid}" stroke-width="2.5"/>
</g>`;
}

const SCENES = {
  squirrel: {
    sky: ['#dff3d2', '#a9dcae'],
    tag: FOLIAGE.mid,
    draw: () => `${spruce({ cx: 50, top: 120, bottom: 360, width: 110, tiers: 4, sw: 3, detail: 'small' })}
${spruce({ cx: 250, top: 150, bottom: 360, width: 100, tiers: 4, sw: 3, detail: 'small' })}
${shaded(`M112 ${SY}H182L188 ${SY + SH}H106Z`, WOOD.mid, { sw: 5, angle: 0, light: 0.3, dark: 0.3 })}
<path d="M130 60Q126 120 132 180M160 140Q166 220 158 300M126 240Q122 280 128 330" fill="none" stroke="${WOOD.dark}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
${leaf(182, 120, 40, -20, { sw: 3 })}${leaf(112, 270, 36, 200, { sw: 3, colour: FOLIAGE.light })}
${squirrel(150, 225, 92, { sw: 4, angle: -72 })}
${log(200, 92, 90, 17, 18)}
${acorn(62, 100, 40, { sw: 3.5, angle: -15 })}
${acorn(232, 262, 40, { sw: 3.5, angle: 20 })}
${acorn(74, 300, 34, { sw: 3.5, angle: 8 })}`,
  },
  sort: {
    sky: ['#d8f1f0', '#8ccfd0'],
    tag: SKY.teal,
    draw: () => `${sparkle(60, 70, 10)}${sparkle(230, 60, 12)}${sparkle(150, 110, 8)}
${crystal(150, 150, 30, 66, { base: '#b58be0', sw: 3.5, angle: -8 })}
${crystal(72, 170, 26, 54, { base: SKY.teal, sw: 3.5, angle: -25 })}
${crystal(226, 172, 26, 56, { base: '#f09bb6', sw: 3.5, angle: 22 })}
${glow(110, 128, 20, WHITE, 0.8)}${glow(196, 120, 18, WHITE, 0.8)}
${crystalBall(84, 262, 52, { sw: 4.5, colour: SKY.blue })}
${crystalBall(210, 262, 52, { sw: 4.5, colour: '#c07ad0' })}`,
  },
  catch: {
    sky: ['#e9f7fb', '#9fd3e6'],
    tag: SKY.blue,
    draw: () => `${cloud(150, 128, 210, { outline: OUTLINE.warm, sw: 4 })}
${invoice(72, 180, 48, 62, { sw: 3.5, angle: -18 })}
${invoice(226, 196, 48, 62, { sw: 3.5, angle: 15 })}
${invoice(150, 222, 44, 56, { sw: 3.5, angle: -4, tint: '#fff6cf' })}
${glow(150, 290, 70, GOLD.bright, 0.5)}
${phone(150, 296, 70, 112, { sw: 4.5 })}
${sparkle(108, 248, 10, GOLD.bright)}${sparkle(196, 250, 12, GOLD.bright)}`,
  },
  flip: {
    sky: ['#fbefd9', '#f3c98f'],
    tag: WOOD.orange,
    draw: () => `${card(94, 128, 80, 108, { sw: 4, angle: -12, faceUp: false, colour: SKY.teal })}
${card(206, 124, 80, 108, { sw: 4, angle: 10, faceUp: true, colour: WOOD.orange, body: plainText(0, 20, '5月', { size: 30, fill: OUTLINE.warm, weight: 900 }) + `<path d="${starPath(0, -24, 11, 5)}" fill="${GOLD.bright}" stroke="${OUTLINE.warm}" stroke-width="2"/>` })}
${card(96, 262, 80, 108, { sw: 4, angle: 8, faceUp: true, colour: FOLIAGE.mid, body: house(0, -4) })}
${card(206, 264, 80, 108, { sw: 4, angle: -6, faceUp: true, colour: SKY.blue, body: plainText(0, 20, '11月', { size: 28, fill: OUTLINE.warm, weight: 900 }) + `<circle cx="0" cy="-24" r="9" fill="${GOLD.mid}" stroke="${OUTLINE.warm}" stroke-width="2"/>` })}
${sparkle(150, 192, 14, GOLD.bright)}${sparkle(40, 200, 9)}${sparkle(258, 196, 9)}`,
  },
  quiz: {
    sky: ['#3a2350', SKY.night],
    tag: GOLD.mid,
    night: true,
    draw: () => `${hall()}
${[[40, 60], [250, 48], [200, 110], [70, 140]].map(([x, y], i) => sparkle(x, y, 7 + (i % 2) * 4, GOLD.bright)).join('')}
${glow(150, 150, 80, GOLD.bright, 0.35)}
${wand(90, 230, 190, 120, { sw: 4, star: 24 })}
${coin(70, 300, 24, { sw: 3.5 })}${coin(112, 312, 22, { sw: 3.5 })}${coin(92, 278, 22, { sw: 3.5 })}
${coin(214, 302, 26, { sw: 3.5 })}${coin(250, 290, 20, { sw: 3.5 })}`,
  },
};

function house(cx, cy) {
  return `<path d="M${fmt(cx - 20)} ${fmt(cy)}L${fmt(cx)} ${fmt(cy - 20)}L${fmt(cx + 20)} ${fmt(cy)}V${fmt(cy + 22)}H${fmt(cx - 20)}Z" fill="${WOOD.light}" stroke="${OUTLINE.warm}" stroke-width="3" stroke-linejoin="round"/>
<path d="M${fmt(cx - 26)} ${fmt(cy + 2)}L${fmt(cx)} ${fmt(cy - 24)}L${fmt(cx + 26)} ${fmt(cy + 2)}" fill="none" stroke="#c0503c" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="${fmt(cx - 6)}" y="${fmt(cy + 8)}" width="12" height="14" fill="${WOOD.dark}"/>`;
}

// The magic hall: arches and pillars in the night, lit in gold.
function hall() {
  const arch = (x, w, top) => `<path d="M${fmt(x)} ${SY + SH}V${fmt(top + w / 2)}A${fmt(w / 2)} ${fmt(w / 2)} 0 0 1 ${fmt(x + w)} ${fmt(top + w / 2)}V${SY + SH}" fill="${lighten('#3a2350', 0.12)}" stroke="${GOLD.mid}" stroke-width="4" opacity="0.9"/>`;
  return `${arch(30, 90, 90)}${arch(174, 90, 90)}${arch(102, 90, 40)}
<rect x="${SX}" y="${SY + SH - 40}" width="${SW}" height="40" fill="#2a1838"/>
<path d="M${SX} ${SY + SH - 40}H${SX + SW}" stroke="${GOLD.mid}" stroke-width="3"/>`;
}

function gameCard({ stage, title, scene }) {
  const s = SCENES[scene];
  const clip = uid('cc');
  const skyId = uid('cs');
  const titleColour = s.night ? GOLD.bright : WHITE;
  const body = `<defs>${verticalGradient(skyId, SY, SY + SH, [[0, s.sky[0]], [1, s.sky[1]]])}
<clipPath id="${clip}"><path d="${roundRectPath(SX, SY, SW, SH, 18)}"/></clipPath></defs>
${softShadow(W / 2, H - 10, W * 0.42, 6, { opacity: 0.3 })}
${shaded(roundRectPath(4, 4, W - 8, H - 10, 26), s.night ? '#4a2f5c' : WOOD.mid, { sw: 5, angle: 90, light: 0.25, dark: 0.3 })}
<path d="${roundRectPath(SX - 4, SY + SH - 6, SW + 8, H - SY - SH - 10, 16)}" fill="${s.night ? '#2e1c3c' : PARCHMENT.cream}" stroke="${OUTLINE.warm}" stroke-width="3"/>
<g clip-path="url(#${clip})">
<rect x="${SX}" y="${SY}" width="${SW}" height="${SH}" fill="url(#${skyId})"/>
${s.draw()}
</g>
<path d="${roundRectPath(SX, SY, SW, SH, 18)}" fill="none" stroke="${OUTLINE.warm}" stroke-width="4"/>
${plaque(W / 2 - 70, 26, 140, 52, { face: s.tag, r: 22, depth: 7, sw: 4 })}
${outlinedText(W / 2, 63, stage, { size: 30, strokeWidth: 7, spacing: 2 })}
${outlinedText(W / 2, 404, title, { size: 44, fill: titleColour, stroke: OUTLINE.warm, strokeWidth: 10, spacing: 1, shadow: 3 })}
${plaque(W / 2 - 86, 430, 172, 78, { face: GOLD.warm, r: 30, depth: 10, sw: 5 })}
${outlinedText(W / 2, 482, GO_LABEL, { size: 38, fill: WOOD.label, stroke: lighten(GOLD.bright, 0.5), strokeWidth: 6, spacing: 8 })}
<path d="M${W / 2 + 62} 456l12 12-12 12" fill="none" stroke="${WOOD.label}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>`;
  return svgDoc(W, H, body);
}

// Menu position n is the stage number; the file names follow the menu's own table.
const CARDS = [
  { file: 'card_2.png', stage: '第1關', title: '松鼠大冒險', scene: 'squirrel' },
  { file: 'card_1.png', stage: '第2關', title: '水晶分類趣', scene: 'sort' },
  { file: 'card_3.png', stage: '第3關', title: '發票接接樂', scene: 'catch' },
  { file: 'card_4.png', stage: '第4關', title: '稅目翻翻樂', scene: 'flip' },
  { file: 'card_5.png', stage: '第5關', title: '魔法問答堂', scene: 'quiz' },
];

export const cardPictures = CARDS.map((c) => ({
  path: `assets/images/${c.file}`,
  width: W,
  height: H,
  svg: () => gameCard(c),
}));
